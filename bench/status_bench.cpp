// The stock-in report over an accepted-purchase history of a million lines,
// every line listed: from the click on its start button to the filled
// preview, beside a plain read() of the same file (x_read).  The opening of
// the window, which reads the file, is given apart (open_ms), and the
// processor time of the click's thread beside the time on the clock
// (click_cpu_ms: what a busy machine does not add).
#include <benchmark/benchmark.h>

#include <string>

#include "benchfiles.h"
#include "benchpreview.h"
#include "desktop/scripteddesktop.h"
#include "reports/status/stockinreport.h"

namespace {

constexpr int kLines = 1'000'000;
const char* const kHistory = "Stofull.lgr";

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
  const std::string& folder = Folder();
  const int lines = wv::bench::TimeReportRuns(
      state,
      {.folder = folder, .desk = desk, .readSeconds = readSeconds, .openingCounter = "open_ms", .cpuCounter = true},
      []() -> wv::StockInReport& { return wv::forms::Get<wv::StockInReport>(); },
      [](wv::StockInReport& r) {
        r.Text1->clear();  // every line
        r.Text2->clear();
        return r.Command2;
      });
  if (lines != kLines + 10) state.SkipWithError("not every line was listed");
}

BENCHMARK(BM_StockInReport1M)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
