// The purchase report by category over an accepted-purchase history of a
// million lines, every line listed in one of twenty categories: from the
// click on its start button to the filled preview, beside a plain read() of
// the same file (x_read).  The opening of the window, which reads the file,
// is given apart (open_ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "benchapp.h"
#include "benchfiles.h"
#include "benchpreview.h"
#include "datafiles/datafolder.h"
#include "desktop/application.h"
#include "desktop/desktop.h"
#include "desktop/scripteddesktop.h"
#include "reports/framework/reportpreview.h"
#include "reports/purchase/purchasereport.h"

namespace {

constexpr int kLines = 1'000'000, kCategories = 20;
const char* const kHistory = "Stofull.lgr";

using Clock = std::chrono::steady_clock;
double readSeconds = 0;
wv::ScriptedDesktop* desk = nullptr;

const std::string& Folder() {
  static const std::string folder = [] {
    static wv::bench::BenchFolder made("purchase");
    desk = wv::bench::StartDesktop(made.path());
    readSeconds = wv::bench::WriteAcceptedHistory(kHistory, kLines);
    wv::bench::WriteRecords("Classes.lgr", kCategories, [](int k) {
      std::string code = "C", name = "类";
      code += std::to_string(k);
      name += std::to_string(k);
      return std::vector<std::string>{code, name};
    });
    return made.path();
  }();
  return folder;
}

void BM_PurchaseByCategory1M(benchmark::State& state) {
  const std::string before = wv::DataFolder();
  Folder();
  wv::InstallDesktop(desk);
  wv::SetDataFolder(Folder());
  int lines = 0;
  double seconds = 0, opening = 0;
  for (auto _ : state) {
    const auto opened = Clock::now();
    wv::PurchaseReport& w = wv::forms::Get<wv::PurchaseReport>();
    w.Label8->setText("2");
    opening += std::chrono::duration<double>(Clock::now() - opened).count();
    const wv::bench::PreviewTiming t = wv::bench::ClickToPreview(*desk, w, [](wv::PurchaseReport& r) {
      r.Text1->clear();  // every line
      r.Text5->clear();
      return r.Command2;
    });
    seconds += t.seconds;
    lines = t.lines;
    state.PauseTiming();
    wv::forms::UnloadAll();
    wv::forms::FlushClosed();
    state.ResumeTiming();
  }
  wv::SetDataFolder(before);
  // The head, then each category's lines with its three closing lines.
  if (lines != 7 + kLines + 3 * kCategories) state.SkipWithError("not every line was listed");
  const double each = seconds / static_cast<double>(state.iterations());
  state.counters["click_to_preview_ms"] = each * 1e3;
  state.counters["open_ms"] = opening / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_read"] = each / readSeconds;
}

BENCHMARK(BM_PurchaseByCategory1M)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
