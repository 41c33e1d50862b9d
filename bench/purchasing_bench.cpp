// One purchase line committed with a merge into a pending-line file of
// 100,000 lines (the pending lines of the pair found, all removed and the
// merged line appended in one rewrite, the serial drawn and written back),
// beside a copy of the same file with fsync, as a ratio (x_copy); and one
// pending line changed in the line editor's save (the line replaced by its
// serial while it is still pending, its two edit-log lines with their
// serials, the operation log line), beside the same copy.
//
// It runs in a data folder of its own.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "benchfiles.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/purchaseedits.h"
#include "datafiles/purchasefiles.h"
#include "datafiles/record.h"

namespace {

constexpr int kLines = 100'000;
const char* const kWarehouses[] = {"01", "02", "03"};
using Clock = std::chrono::steady_clock;

std::string Code(int i) { return std::to_string(100000 + i / 3); }

wv::PurchaseLineRecord Line(int i) {
  wv::PurchaseLineRecord l;
  l.productCode = Code(i);
  l.warehouse = kWarehouses[i % 3];
  l.orderDate = "04-03-01";
  l.orderNumber = std::to_string(2000 + i / 20);
  l.productName = "螺丝" + std::to_string(i);
  l.purchaser = "101";
  l.quantity = std::to_string(1 + i % 50);
  l.unit = "01";
  l.unitPrice = "12.00";
  l.operatorName = "操作员";
  l.serial = std::to_string(1000 + i);
  l.entryTime = "09:05";
  l.supplierCode = "S" + std::to_string(i % 300);
  l.category = std::to_string(1 + i % 20);
  return l;
}

class PendingFolder : public wv::bench::BenchFolder {
 public:
  PendingFolder() : BenchFolder("purchasing") {
    Enter in(*this);
    wv::bench::WriteRecords("Stodata.lgr", kLines, [](int i) { return wv::ToFields(Line(i)); });
  }
};

PendingFolder& Folder() {
  static PendingFolder folder;
  return folder;
}

double copySeconds = 0;

void BM_PendingCopyFsync100000(benchmark::State& state) {
  PendingFolder::Enter in(Folder());
  double best = 1e9;
  for (auto _ : state) best = std::min(best, wv::bench::Seconds([] { wv::bench::CopyWithFsync("Stodata.lgr"); }));
  copySeconds = best;
}

void BM_PurchaseLineCommitWithMerge100000(benchmark::State& state) {
  PendingFolder::Enter in(Folder());
  if (copySeconds == 0) copySeconds = wv::bench::Seconds([] { wv::bench::CopyWithFsync("Stodata.lgr"); });
  int i = kLines / 2;
  auto start = Clock::now();
  for (auto _ : state) {
    wv::PurchaseLineRecord l = Line(i);
    l.quantity = "3";
    const wv::LineCommit done = wv::CommitPurchaseLine(wv::RealFiles(), l);
    if (done.status != wv::LineCommit::Written || !done.merged) state.SkipWithError("no merge");
    i += 1;
  }
  const double each =
      std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["copy_ms"] = copySeconds * 1e3;
  state.counters["x_copy"] = each / copySeconds;
}

void BM_PurchaseLineEditSave100000(benchmark::State& state) {
  PendingFolder::Enter in(Folder());
  // Lines the merges above leave alone.
  int i = kLines / 4;
  auto start = Clock::now();
  for (auto _ : state) {
    wv::LineEdit edit;
    edit.before = Line(i);
    edit.after = Line(i);
    edit.after.quantity = "7.5";
    edit.after.warehouse = "09";
    edit.editDate = "04-03-01";
    edit.editorName = "操作员";
    edit.employeeNumber = "326";
    if (wv::SavePurchaseLineEdit(edit).status != wv::LineEditStatus::Done) state.SkipWithError("not saved");
    i += 1;
  }
  const double each =
      std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["copy_ms"] = copySeconds * 1e3;
  state.counters["x_copy"] = copySeconds > 0 ? each / copySeconds : 0;
}

BENCHMARK(BM_PendingCopyFsync100000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PurchaseLineCommitWithMerge100000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PurchaseLineEditSave100000)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
