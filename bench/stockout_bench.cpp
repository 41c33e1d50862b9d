// One stock-out line committed against a 100,000-record Stackdata.lgr while
// Stackfull.lgr holds 1,000,000 issued lines, beside a copy of the stock
// file with an fsync (what any whole rewrite of that file costs at least).
//
// These run in a data folder of their own.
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
#include "datafiles/fileio.h"
#include "datafiles/issuecommit.h"
#include "datafiles/record.h"

namespace {

constexpr int kStockRecords = 100'000;
constexpr int kIssuedLines = 1'000'000;
const char* const kWarehouses[] = {"A", "B", "C", "D"};

using Clock = std::chrono::steady_clock;

// Four neighbouring records share a code, so only code and warehouse together name one stock
// record: i = 4 to 7 all give 10001, in A, B, C and D. The 100,000 records use the codes 10000 to
// 34999.
std::string Code(int i) { return std::to_string(10000 + i / 4); }

std::vector<std::string> StockFields(int i) {
  return {Code(i), kWarehouses[i % 4], "1000000", "04-01-05", std::to_string(i % 97), "1000000",
          std::to_string(1000 + i), "五金部", std::to_string(1 + i % 20)};
}

std::vector<std::string> IssuedFields(int i) {
  // kStockRecords is a multiple of 4, so reducing i for the code leaves the warehouse in step.
  // Each line therefore names an existing stock record, and each stock record has ten issued
  // lines.
  return {Code(i % kStockRecords), kWarehouses[i % 4], "04-03-01", std::to_string(5001 + i / 10), "螺丝",
          "7", "1", "01", "2.50", "张三", std::to_string(3001 + i), "09:05", "G", "五金部", "C1"};
}

class StockOutFolder : public wv::bench::BenchFolder {
 public:
  StockOutFolder() : BenchFolder("stockout") {
    Enter in(*this);
    wv::bench::WriteRecords("Stackdata.lgr", kStockRecords, StockFields);
    wv::bench::WriteRecords("Stackfull.lgr", kIssuedLines, IssuedFields);
  }
};

// Built on the first call and shared by both benchmarks, so the million-line file is written once
// and later calls find the folder as earlier ones left it.
StockOutFolder& Folder() {
  static StockOutFolder folder;
  return folder;
}

// Seconds for one copy, handed from the copy benchmark to the commit benchmark. It stays 0 when
// the copy was filtered out, and the ratio is then left out.
double copySeconds = 0;

void BM_StockCopyWithFsync(benchmark::State& state) {
  StockOutFolder::Enter in(Folder());
  // The clock starts after Folder() has returned, which keeps the writing of the files out of the
  // mean.
  auto start = Clock::now();
  for (auto _ : state) wv::bench::CopyWithFsync("Stackdata.lgr");
  copySeconds = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["copy_ms"] = copySeconds * 1e3;
}

void BM_IssueLineCommit(benchmark::State& state) {
  StockOutFolder::Enter in(Folder());
  const wv::FileSet files = wv::RealFiles();
  int i = kStockRecords / 2;
  const wv::IssueLineRecord base{"", "", "04-03-01", "9001", "螺丝", "7", "1", "01", "2.50", "张三", "", "09:05",
                                 "", "", ""};
  auto start = Clock::now();
  for (auto _ : state) {
    wv::IssueLineRecord line = base;
    line.productCode = Code(i);
    line.warehouse = std::string(kWarehouses[i % 4]);
    if (wv::CommitIssueLine(files, line, "5").outcome != wv::IssueCommit::Outcome::Committed)
      state.SkipWithError("commit failed");
    // 7919 shares no factor with 100,000, so the steps reach every stock record before one
    // repeats, and neighbouring commits land far apart: 50000, 57919, and so on to 97514, then
    // 5433.
    i = (i + 7919) % kStockRecords;
  }
  double each = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  if (copySeconds > 0) state.counters["x_copy_fsync"] = each / copySeconds;
}

}  // namespace

// Benchmarks run in the order they are registered; the copy must come first for x_copy_fsync to
// have its divisor.
BENCHMARK(BM_StockCopyWithFsync)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_IssueLineCommit)->Unit(benchmark::kMillisecond)->MinTime(1.0);
