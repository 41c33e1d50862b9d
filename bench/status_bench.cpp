// The stock-in report over an accepted-purchase history of a million lines,
// every line listed: from the click on its start button to the filled
// preview, beside a plain read() of the same file (x_read).  The opening of
// the window, which reads the file, is given apart (open_ms), and the
// processor time of the click's thread beside the time on the clock
// (click_cpu_ms: what a busy machine does not add).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <ctime>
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
#include "reports/status/stockinreport.h"

namespace {

constexpr int kLines = 1'000'000;
const char* const kHistory = "Stofull.lgr";

using Clock = std::chrono::steady_clock;
double readSeconds = 0;
wv::ScriptedDesktop* desk = nullptr;

const std::string& Folder() {
  static const std::string folder = [] {
    static wv::bench::BenchFolder made("status");
    desk = wv::bench::StartDesktop(made.path());
    readSeconds = wv::bench::WriteAcceptedHistory(kHistory, kLines);
    return made.path();
  }();
  return folder;
}

void BM_StockInReport1M(benchmark::State& state) {
  const std::string before = wv::DataFolder();
  Folder();
  wv::InstallDesktop(desk);
  wv::SetDataFolder(Folder());
  int lines = 0;
  double seconds = 0, opening = 0, cpu = 0;
  for (auto _ : state) {
    const auto opened = Clock::now();
    wv::StockInReport& w = wv::forms::Get<wv::StockInReport>();
    opening += std::chrono::duration<double>(Clock::now() - opened).count();
    const wv::bench::PreviewTiming t = wv::bench::ClickToPreview(*desk, w, [](wv::StockInReport& r) {
      r.Text1->clear();  // every line
      r.Text2->clear();
      return r.Command2;
    });
    seconds += t.seconds;
    cpu += t.cpu;
    lines = t.lines;
    state.PauseTiming();
    wv::forms::UnloadAll();
    wv::forms::FlushClosed();
    state.ResumeTiming();
  }
  wv::SetDataFolder(before);
  if (lines != kLines + 10) state.SkipWithError("not every line was listed");
  const double each = seconds / static_cast<double>(state.iterations());
  state.counters["click_to_preview_ms"] = each * 1e3;
  state.counters["click_cpu_ms"] = cpu / static_cast<double>(state.iterations()) * 1e3;
  state.counters["open_ms"] = opening / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_read"] = each / readSeconds;
}

BENCHMARK(BM_StockInReport1M)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
