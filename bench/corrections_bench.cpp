// Losses and returns at scale: Waste.lgr of 1,000,000 totals lines and
// Stackdata.lgr of 100,000 records.  Reading the totals into the lookup
// beside a plain read() of the same file (x_read); one question per stock
// record, as a stock report asks them; and one loss booked (a rewrite of
// each file, a history line and the serial) beside a copy of both files
// with an fsync (x_copy_fsync).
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

#include "datafiles/lossreturnbooking.h"
#include "datafiles/lossreturntotals.h"
#include "benchfiles.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/fileio.h"
#include "datafiles/record.h"

namespace {

constexpr int kStockRecords = 100'000;
constexpr int kTotals = 1'000'000;
const char* const kWarehouses[] = {"A", "B", "C", "D"};

using Clock = std::chrono::steady_clock;

std::string Code(int i) { return std::to_string(100000 + i / 4); }

std::vector<std::string> StockFields(int i) {
  return {Code(i), kWarehouses[i % 4], "1000000", "04-01-05", std::to_string(i % 97), "1000000",
          std::to_string(1000 + i), "五金部", std::to_string(1 + i % 20)};
}

// Every stock record has a total; the rest are totals of codes no longer stocked.
std::vector<std::string> TotalFields(int i) {
  return {Code(i), kWarehouses[i % 4], std::to_string(1 + i % 50) + ".5", "04-01-05", "0", "1000000",
          std::to_string(3001 + i), "五金部", std::to_string(1 + i % 20), "04-03-01", "7"};
}

class LossFolder : public wv::bench::BenchFolder {
 public:
  LossFolder() : BenchFolder("losses") {
    Enter in(*this);
    wv::bench::WriteRecords("Stackdata.lgr", kStockRecords, StockFields);
    wv::bench::WriteRecords("Waste.lgr", kTotals, TotalFields);
  }
};

LossFolder& Folder() {
  static LossFolder folder;
  return folder;
}

double readSeconds = 0, copySeconds = 0;

void BM_LossTotalsPlainRead(benchmark::State& state) {
  LossFolder::Enter in(Folder());
  std::vector<char> buffer(1 << 20);
  auto start = Clock::now();
  for (auto _ : state) {
    int fd = ::open(wv::DataPath("Waste.lgr").c_str(), O_RDONLY);
    size_t total = 0;
    for (ssize_t n; (n = ::read(fd, buffer.data(), buffer.size())) > 0;) total += static_cast<size_t>(n);
    ::close(fd);
    benchmark::DoNotOptimize(total);
  }
  readSeconds = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
}

void BM_LossTotalsRead(benchmark::State& state) {
  LossFolder::Enter in(Folder());
  auto start = Clock::now();
  for (auto _ : state) {
    wv::LossReturnTotals totals("Waste.lgr");
    totals.read();
    if (totals.size() != static_cast<size_t>(kTotals)) state.SkipWithError("wrong count");
  }
  double each = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  if (readSeconds > 0) state.counters["x_read"] = each / readSeconds;
}

// One question for each stock record, as the stock report asks them.
void BM_LossQuestionPerStockRecord(benchmark::State& state) {
  LossFolder::Enter in(Folder());
  wv::LossReturnTotals totals("Waste.lgr");
  totals.read();
  std::vector<std::pair<std::string, std::string>> keys;
  for (int i = 0; i < kStockRecords; ++i) keys.emplace_back(Code(i), kWarehouses[i % 4]);
  for (auto _ : state) {
    size_t found = 0;
    for (const auto& [code, warehouse] : keys) found += totals.quantity(code, warehouse) != "0";
    if (found != keys.size()) state.SkipWithError("a total was not found");
  }
  state.SetItemsProcessed(state.iterations() * kStockRecords);
}

void BM_BothFilesCopyWithFsync(benchmark::State& state) {
  LossFolder::Enter in(Folder());
  auto start = Clock::now();
  for (auto _ : state) {
    wv::bench::CopyWithFsync("Waste.lgr");
    wv::bench::CopyWithFsync("Stackdata.lgr");
  }
  copySeconds = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["copy_ms"] = copySeconds * 1e3;
}

void BM_LossBooking(benchmark::State& state) {
  LossFolder::Enter in(Folder());
  int i = kStockRecords / 2;
  auto start = Clock::now();
  for (auto _ : state) {
    const wv::LossReturnBooking booking{wv::LossOrReturn::Loss, Code(i), kWarehouses[i % 4], "1", "7", "04-03-01"};
    if (wv::BookLossReturn(booking).outcome != wv::BookingResult::Outcome::Booked)
      state.SkipWithError("booking failed");
    i = (i + 7919) % kStockRecords;
  }
  double each = std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  if (copySeconds > 0) state.counters["x_copy_fsync"] = each / copySeconds;
}

}  // namespace

BENCHMARK(BM_LossTotalsPlainRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LossTotalsRead)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LossQuestionPerStockRecord)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_BothFilesCopyWithFsync)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_LossBooking)->Unit(benchmark::kMillisecond)->MinTime(1.0);
