// The order picker over 200,000 order headers, opened by the purchase
// report's "..": from the click to the picker shown and drawn, beside a
// plain read() of the same header file (x_read).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "benchfiles.h"
#include "benchpreview.h"
#include "purchasing/purchasepickers.h"
#include "reports/purchase/purchasereport.h"

namespace {

constexpr int kHeaders = 200'000;
const char* const kHeaderFile = "StockCode.lgr";  // every order: the report's ".." lists all
double readSeconds = 0;
wv::ScriptedDesktop* desk = nullptr;

// Header layout: order, purchaser, order date, entry time, operator.
std::vector<std::string> HeaderFields(int i) {
  char date[16];
  std::snprintf(date, sizeof date, "04-%02d-%02d", 1 + i % 12, 1 + i % 28);
  return {std::to_string(2000 + i), std::to_string(101 + i % 7), date, "09:05", "操作员"};
}

const std::string& Folder() {
  static const std::string folder = [] {
    static wv::bench::BenchFolder made("orderpicker");
    desk = wv::bench::StartDesktop(made.path());
    readSeconds = wv::bench::WriteTimedRecords("Order header file", kHeaderFile, kHeaders, HeaderFields);
    return made.path();
  }();
  return folder;
}

void BM_OrderPicker200000(benchmark::State& state) {
  const std::string& folder = Folder();
  wv::PurchaseReport* report = nullptr;
  int listed = 0;
  wv::bench::TimeOpeningRuns(
      state, {.folder = folder, .desk = desk, .readSeconds = readSeconds, .openingCounter = "click_to_shown_ms"},
      "Form12",
      [&] {
        report = &wv::forms::Get<wv::PurchaseReport>();
        wv::Shared();
      },
      [&](std::chrono::steady_clock::time_point& start) {
        desk->onModal("Form42", [&](wv::Window&) {
          start = std::chrono::steady_clock::now();
          report->Command4->click();
          report->close();
        });
        report->showModal();
      },
      [&](wv::Window& w) {
        auto& picker = static_cast<wv::OrderPicker&>(w);
        listed = picker.listNames->listCount();
        picker.Command5->click();
      });
  if (listed != kHeaders) state.SkipWithError("not every header was listed");
}

BENCHMARK(BM_OrderPicker200000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
