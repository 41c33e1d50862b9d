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

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const std::string& Folder() {
  static const std::string folder = [] {
    wv::bench::EnsureApplication();
    static wv::bench::BenchFolder made("status");
    desk = new wv::ScriptedDesktop;
    wv::SetUpApplication(desk, QString::fromStdString(made.path()));
    wv::bench::WriteRecords(kHistory, kLines, wv::bench::AcceptedFields);
    readSeconds = wv::bench::BestOf(5, [] { wv::bench::PlainRead(kHistory); });
    std::printf("Accepted-purchase history: %d lines; a plain read() takes %.2f ms.\n", kLines, readSeconds * 1e3);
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
    Clock::time_point start;
    double cpuStart = 0;
    desk->onModal("Form44", [&](wv::Window&) {
      w.Text1->clear();  // every line
      w.Text2->clear();
      start = Clock::now();
      cpuStart = ThreadSeconds();
      w.Command2->click();
    });
    desk->onModal("Form35", [&](wv::Window& p) {
      seconds += std::chrono::duration<double>(Clock::now() - start).count();
      cpu += ThreadSeconds() - cpuStart;
      lines = static_cast<wv::ReportPreview&>(p).List1->listCount();
      p.close();
    });
    w.showModal();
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
