// A posting run: 10,000 pending purchase lines taken into a 100,000-record
// StackdataY.lgr (25,000 products of four warehouses), beside a copy with an
// fsync of the files the run rewrites (stock, pending lines, open orders),
// which is what writing them once costs at least.
//
// These run in a data folder of their own; each run starts from the same
// files.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "benchfiles.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/fileio.h"
#include "datafiles/record.h"
#include "posting/postingrun.h"

namespace {

constexpr int kStockRecords = 100'000;
constexpr int kPendingLines = 10'000;
const char* const kWarehouses[] = {"A", "B", "C", "D"};
const char* const kRewritten[] = {"StackdataY.lgr", "StodataY.lgr", "TempCodeY.lgr"};

using Clock = std::chrono::steady_clock;

std::string Code(int i) { return std::to_string(10000 + i / 4); }

std::vector<std::string> ProductFields(int i) {
  const std::string code = Code(i * 4);
  return {code, "螺丝" + code, "69" + code, "01", "2.50", "02", "3", "01", "1", "G", "S", "五金部", "5", "50",
          std::to_string(1 + i % 20), "SUP", "A", "B", "C", "D", "1.00"};
}

std::vector<std::string> StockFields(int i) {
  return {Code(i), kWarehouses[i % 4], "1000", "04-01-05", std::to_string(i % 97), "1000",
          std::to_string(1000 + i), "五金部", std::to_string(1 + i % 20)};
}

// Lines spread over the stock file, some of records not yet there.
std::vector<std::string> PendingFields(int i) {
  const int record = (i * 7919) % (kStockRecords + kStockRecords / 10);
  return {Code(record), kWarehouses[record % 4], "04-02-20", std::to_string(2001 + i / 10), "螺丝", "101",
          std::to_string(1 + i % 9), "01", "2.50", "张三", std::to_string(200000 + i), "08:30", "SUP", "C1"};
}

std::vector<std::string> HeaderFields(int i) {
  return {std::to_string(2001 + i), "101", "04-02-20", "08:29", "张三"};
}

class PostingFolder : public wv::bench::BenchFolder {
 public:
  PostingFolder() : BenchFolder("posting") {
    using wv::bench::RecordLines;
    files_["Stockpile.lgr"] = RecordLines(kStockRecords / 4, ProductFields);
    files_["StackdataY.lgr"] = RecordLines(kStockRecords, StockFields);
    files_["StodataY.lgr"] = RecordLines(kPendingLines, PendingFields);
    files_["TempCodeY.lgr"] = RecordLines(kPendingLines / 10, HeaderFields);
  }

  // Every file as it was before any run.
  void reset() {
    std::filesystem::remove(wv::DataPath("StofullY.lgr"));
    for (const auto& [name, bytes] : files_) wv::bench::WriteBytes(name, bytes);
  }

 private:
  std::map<std::string, std::string> files_;
};

PostingFolder& Folder() {
  static PostingFolder folder;
  return folder;
}

double copySeconds = 0;

void BM_PostingFilesCopyWithFsync(benchmark::State& state) {
  PostingFolder::Enter in(Folder());
  Folder().reset();
  double total = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    for (const char* name : kRewritten) wv::bench::CopyWithFsync(name);
    total += std::chrono::duration<double>(Clock::now() - start).count();
  }
  copySeconds = total / static_cast<double>(state.iterations());
  state.counters["copy_ms"] = copySeconds * 1e3;
}

void BM_PostingRun10000LinesInto100000Records(benchmark::State& state) {
  PostingFolder::Enter in(Folder());
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Folder().reset();
    state.ResumeTiming();
    auto start = Clock::now();
    wv::PostingRun run(wv::PracticeFiles(), [] { return wv::Stamp{2004, 3, 1, 9, 5, 0}; });
    while (run.step().status == wv::PostingStep::Posted) {
    }
    total += std::chrono::duration<double>(Clock::now() - start).count();
    if (run.postedCount() != kPendingLines) state.SkipWithError("not every line was posted");
  }
  const double each = total / static_cast<double>(state.iterations());
  state.counters["run_s"] = each;
  if (copySeconds > 0) state.counters["x_copy_fsync"] = each / copySeconds;
}

}  // namespace

BENCHMARK(BM_PostingFilesCopyWithFsync)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PostingRun10000LinesInto100000Records)->Unit(benchmark::kMillisecond)->Iterations(3);
