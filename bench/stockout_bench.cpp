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
#include "datafiles/record.h"
#include "stockout/issuecommit.h"

namespace {

constexpr int kStockRecords = 100'000;
constexpr int kIssuedLines = 1'000'000;
const char* const kWarehouses[] = {"A", "B", "C", "D"};

using Clock = std::chrono::steady_clock;

std::string Code(int i) { return std::to_string(10000 + i / 4); }

void WriteFile(const std::string& name, int lines, std::vector<std::string> (*fields)(int)) {
  wv::bench::WriteRecords(name, lines, fields);
}

std::vector<std::string> StockFields(int i) {
  return {Code(i), kWarehouses[i % 4], "1000000", "04-01-05", std::to_string(i % 97), "1000000",
          std::to_string(1000 + i), "五金部", std::to_string(1 + i % 20)};
}

std::vector<std::string> IssuedFields(int i) {
  return {Code(i % kStockRecords), kWarehouses[i % 4], "04-03-01", std::to_string(5001 + i / 10), "螺丝",
          "7", "1", "01", "2.50", "张三", std::to_string(3001 + i), "09:05", "G", "五金部", "C1"};
}

class StockOutFolder {
 public:
  StockOutFolder() {
    char folder[] = "/tmp/warevane_stockoutXXXXXX";
    if (!::mkdtemp(folder)) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    path_ = folder;
    Enter in(*this);
    WriteFile("Stackdata.lgr", kStockRecords, StockFields);
    WriteFile("Stackfull.lgr", kIssuedLines, IssuedFields);
  }
  ~StockOutFolder() { std::filesystem::remove_all(path_); }

  struct Enter {
    explicit Enter(StockOutFolder& f) : before(wv::DataFolder()) { wv::SetDataFolder(f.path_); }
    ~Enter() { wv::SetDataFolder(before); }
    std::string before;
  };

 private:
  std::string path_;
};

StockOutFolder& Folder() {
  static StockOutFolder folder;
  return folder;
}

// Copies the stock file to a file beside it and flushes the copy.
void CopyStockWithFsync() {
  auto bytes = wv::ReadWholeFile(wv::DataPath("Stackdata.lgr"));
  const std::string copy = wv::DataPath("copy.tmp");
  int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (!bytes || fd < 0 || !wv::WriteAllFd(fd, bytes->data(), bytes->size()) || ::fsync(fd) != 0 || ::close(fd) != 0) {
    std::perror("copying the stock file");
    std::exit(1);
  }
  ::unlink(copy.c_str());
}

double copySeconds = 0;

void BM_StockCopyWithFsync(benchmark::State& state) {
  StockOutFolder::Enter in(Folder());
  auto start = Clock::now();
  for (auto _ : state) CopyStockWithFsync();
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
    i = (i + 7919) % kStockRecords;
  }
  double each = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  if (copySeconds > 0) state.counters["x_copy_fsync"] = each / copySeconds;
}

}  // namespace

BENCHMARK(BM_StockCopyWithFsync)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_IssueLineCommit)->Unit(benchmark::kMillisecond)->MinTime(1.0);
