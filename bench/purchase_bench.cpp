// The purchase report by category over an accepted-purchase history of a
// million lines, every line listed in one of twenty categories: from the
// click on its start button to the filled preview, beside a plain read() of
// the same file (x_read).  The opening of the window, which reads the file,
// is given apart (open_ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "benchfiles.h"
#include "benchpreview.h"
#include "desktop/scripteddesktop.h"
#include "reports/purchase/purchasereport.h"

namespace {

constexpr int kLines = 1'000'000, kCategories = 20;
const char* const kHistory = "Stofull.lgr";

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
  const std::string& folder = Folder();
  const auto open = []() -> wv::PurchaseReport& {
    wv::PurchaseReport& w = wv::forms::Get<wv::PurchaseReport>();
    w.Label8->setText("2");
    return w;
  };
  const int lines = wv::bench::TimeReportRuns(
      state, {.folder = folder, .desk = desk, .readSeconds = readSeconds, .openingCounter = "open_ms"}, open,
      [](wv::PurchaseReport& r) {
        r.Text1->clear();  // every line
        r.Text5->clear();
        return r.Command2;
      });
  // The head, then each category's lines with its three closing lines.
  if (lines != 7 + kLines + 3 * kCategories) state.SkipWithError("not every line was listed");
}

BENCHMARK(BM_PurchaseByCategory1M)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
