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
  using Clock = std::chrono::steady_clock;
  const std::string before = wv::DataFolder();
  const std::string& folder = Folder();
  wv::InstallDesktop(desk);
  wv::SetDataFolder(folder);
  double seconds = 0;
  int listed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    wv::PurchaseReport& report = wv::forms::Get<wv::PurchaseReport>();
    wv::Shared();
    state.ResumeTiming();
    Clock::time_point start;
    desk->onModal("Form42", [&](wv::Window&) {
      start = Clock::now();
      report.Command4->click();
      report.close();
    });
    desk->onModal("Form12", [&](wv::Window& w) {
      wv::bench::UntilDrawn(w);
      seconds += std::chrono::duration<double>(Clock::now() - start).count();
      auto& picker = static_cast<wv::OrderPicker&>(w);
      listed = picker.listNames->listCount();
      picker.Command5->click();
    });
    report.showModal();
    state.PauseTiming();
    wv::forms::UnloadAll();
    wv::forms::FlushClosed();
    state.ResumeTiming();
  }
  wv::SetDataFolder(before);
  if (listed != kHeaders) state.SkipWithError("not every header was listed");
  const auto n = static_cast<double>(state.iterations());
  state.counters["click_to_shown_ms"] = seconds / n * 1e3;
  state.counters["x_read"] = seconds / n / readSeconds;
}

BENCHMARK(BM_OrderPicker200000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
