// The data-file layer on a stock file of a million lines, each figure
// beside the time a plain read() loop takes to read the same file (x_read):
// loading the record table (and its peak memory beside the file's size),
// the first load of a process timed apart,
// a walk summing one numeric column, LoadRecords, 10,000 exact lookups by
// product code and warehouse through the index, HiddenLookup searches, and
// a keyed rewrite of a 100,000-line and of the 1,000,000-line file, each
// beside a copy of the same file with an fsync (x_copy).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "benchfiles.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/lookup.h"
#include "datafiles/recordtable.h"
#include "datafiles/stockrecord.h"

namespace {

constexpr int kLines = 1'000'000;
constexpr int kLookups = 10'000;
constexpr int kStockFields = 9;
const char* const kFile = "Stackdata.lgr";
const char* const kWarehouses[] = {"A", "B", "C"};
const char* const kDepartments[] = {"五金部", "电器部", "食品部", "日用品部"};

double readSeconds = 0;  // one plain read() pass over the file
long long fileBytes = 0;

using Clock = std::chrono::steady_clock;

std::string Code(int line) { return std::to_string(100000 + line / 3); }
std::string Warehouse(int line) { return kWarehouses[line % 3]; }

// Stackdata layout: product code, warehouse, balance, last-in date, total
// out, total in, serial, department, category.
std::vector<std::string> StockFields(int i) {
  char date[16];
  std::snprintf(date, sizeof date, "04-%02d-%02d", 1 + i % 12, 1 + i % 28);
  return {Code(i), Warehouse(i), std::to_string(i % 500), date, std::to_string(i % 97),
          std::to_string(i % 500 + i % 97), std::to_string(1000 + i), kDepartments[i % 4],
          std::to_string(1 + i % 20)};
}

// The smaller file of the rewrite figures: the first 100,000 lines.
const char* const kSmallFile = "Stack100k.lgr";
constexpr int kSmallLines = 100'000;

long long WriteStockFile(const char* name, int lines) {
  const std::string bytes = wv::bench::RecordLines(lines, StockFields);
  wv::bench::WriteBytes(name, bytes);
  return static_cast<long long>(bytes.size());
}

using wv::bench::CopyWithFsync;

// Peak memory (kB) since the last reset, above what was resident then.
long StatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
  return 0;
}
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

long long PlainRead() { return wv::bench::PlainRead(kFile); }

// Times the loop by hand as well, to put each figure beside the plain read.
struct BesideRead {
  explicit BesideRead(benchmark::State& s) : state(s), start(Clock::now()) {}
  ~BesideRead() {
    double perIteration =
        std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
    state.counters["read_ms"] = readSeconds * 1e3;
    state.counters["x_read"] = perIteration / readSeconds;
  }
  benchmark::State& state;
  Clock::time_point start;
};

void BM_PlainRead(benchmark::State& state) {
  BesideRead beside(state);
  for (auto _ : state) benchmark::DoNotOptimize(PlainRead());
  state.SetBytesProcessed(state.iterations() * fileBytes);
}

void BM_LoadRecords(benchmark::State& state) {
  BesideRead beside(state);
  for (auto _ : state) {
    auto rows = wv::LoadRecords(kFile, kStockFields);
    if (rows.size() != static_cast<size_t>(kLines)) state.SkipWithError("lines lost");
    benchmark::DoNotOptimize(rows);
  }
}

// The first large read of a process also pays for memory the process has
// never used (on this machine most of that is the kernel's page faults);
// later reads reuse it.  That first read is timed on its own (first_ms,
// first_x_read) before the loop, which times the reads after it.
template <class Load>
void FirstLoad(benchmark::State& state, double& first, Load load) {
  if (first < 0) first = wv::bench::Seconds(load);
  state.counters["first_ms"] = first * 1e3;
  state.counters["first_x_read"] = first / readSeconds;
}

void BM_TableLoad(benchmark::State& state) {
  long peakKb = 0, firstPeakKb = 0;
  auto load = [&](long& peak) {
    const long before = StatusKb("VmRSS:");
    ResetPeak();
    wv::RecordTable table;
    table.load(kFile, kStockFields);
    if (table.size() != static_cast<size_t>(kLines)) state.SkipWithError("lines lost");
    peak = std::max(peak, StatusKb("VmHWM:") - before);
  };
  static double first = -1;
  FirstLoad(state, first, [&] { load(firstPeakKb); });
  {
    BesideRead beside(state);
    for (auto _ : state) load(peakKb);
  }
  state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
  state.counters["peak_x_file"] = static_cast<double>(peakKb) * 1024.0 / static_cast<double>(fileBytes);
  if (firstPeakKb) state.counters["first_peak_x_file"] = static_cast<double>(firstPeakKb) * 1024.0 / static_cast<double>(fileBytes);
}

void BM_WalkSumOneColumn(benchmark::State& state) {
  auto walk = [&] {
    double sum = 0;
    size_t records = 0;
    wv::WalkRecords(kFile, kStockFields, [&](const wv::RecordView& r) {
      if (auto q = r.number(wv::StockRecord::Balance)) sum += *q;
      ++records;
    });
    if (records != static_cast<size_t>(kLines)) state.SkipWithError("lines lost");
    benchmark::DoNotOptimize(sum);
  };
  static double first = -1;
  FirstLoad(state, first, walk);
  BesideRead beside(state);
  for (auto _ : state) walk();
}

// Changing one record in the middle: the whole file is copied with the
// record moved to the end.  Each rewrite is followed by a copy with fsync
// of the same file, timed apart, so that both meet the disk in the same
// state; x_copy = the rewrites' time over the copies' time.  The first
// rewrite of the process, which also reads the file into memory the process
// has never used, is timed on its own (first_x_copy).
void KeyedRewrite(benchmark::State& state, const char* file, int lines) {
  BesideRead beside(state);
  int line = lines / 2;
  double rewrites = 0, copies = 0;
  auto rewrite = [&] {
    auto fields = StockFields(line);
    fields[2] = std::to_string(line % 500 + 1);  // a new balance
    const auto start = Clock::now();
    if (wv::ReplaceKeyedRecord(file, kStockFields, {{1, fields[0]}, {2, fields[1]}}, fields) !=
        wv::RewriteStatus::Ok)
      state.SkipWithError("rewrite failed");
    line += 3;
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  auto copy = [&] { return wv::bench::Seconds([&] { CopyWithFsync(file); }); };
  static std::map<std::string, double> firsts;  // per file: the first rewrite of the process over its copy
  if (!firsts.count(file)) {
    const double firstRewrite = rewrite();
    firsts[file] = firstRewrite / copy();
  }
  state.counters["first_x_copy"] = firsts[file];
  for (auto _ : state) {
    rewrites += rewrite();
    state.PauseTiming();
    copies += copy();
    state.ResumeTiming();
  }
  state.counters["copy_fsync_ms"] = copies / static_cast<double>(state.iterations()) * 1e3;
  state.counters["x_copy"] = rewrites / copies;
}
void BM_KeyedRewrite100000(benchmark::State& state) { KeyedRewrite(state, kSmallFile, kSmallLines); }
void BM_KeyedRewrite1000000(benchmark::State& state) { KeyedRewrite(state, kFile, kLines); }

const std::vector<wv::TextRecord>& Rows() {
  static const std::vector<wv::TextRecord> rows = wv::LoadRecords(kFile, kStockFields);
  return rows;
}

std::vector<int> LookupLines() {
  std::vector<int> lines;
  for (int i = 0; i < kLookups; ++i) lines.push_back(static_cast<int>((i * 7919LL) % kLines));
  return lines;
}

using KeyIndex = std::map<std::pair<std::string, std::string>, size_t>;

KeyIndex BuildIndex(const std::vector<wv::TextRecord>& rows) {
  KeyIndex index;
  // The last record of a key decides, as in a lookup window.
  for (size_t i = 0; i < rows.size(); ++i) index[{rows[i][1], rows[i][2]}] = i;
  return index;
}

void BM_BuildKeyIndex(benchmark::State& state) {
  const auto& rows = Rows();
  BesideRead beside(state);
  for (auto _ : state) benchmark::DoNotOptimize(BuildIndex(rows));
}

void BM_KeyIndexLookups10000(benchmark::State& state) {
  const auto& rows = Rows();
  const KeyIndex index = BuildIndex(rows);
  const auto lines = LookupLines();
  BesideRead beside(state);
  for (auto _ : state) {
    size_t found = 0;
    for (int line : lines) {
      auto it = index.find({Code(line), Warehouse(line)});
      if (it != index.end() && rows[it->second][1] == Code(line)) ++found;
    }
    if (found != lines.size()) state.SkipWithError("key not found");
  }
}

// The 10,000 lookups a large window makes, through the exact index of the
// record table (built once, as a window does at its opening).
void BM_IndexLookups10000(benchmark::State& state) {
  static wv::RecordTable table;
  if (table.empty()) table.load(kFile, kStockFields);
  auto built = Clock::now();
  wv::ExactIndex index(table, {1, 2});
  const double buildSeconds = std::chrono::duration<double>(Clock::now() - built).count();
  const auto lines = LookupLines();
  std::vector<std::pair<std::string, std::string>> keys;
  for (int line : lines) keys.emplace_back(Code(line), Warehouse(line));
  BesideRead beside(state);
  for (auto _ : state) {
    size_t found = 0;
    for (const auto& [code, warehouse] : keys) {
      auto row = index.last({code, warehouse});
      if (row && table.field(*row, 1) == code) ++found;
    }
    if (found != keys.size()) state.SkipWithError("key not found");
  }
  state.counters["index_build_ms"] = buildSeconds * 1e3;
}

void BM_HiddenLookupSearch(benchmark::State& state) {
  wv::HiddenLookup lookup;
  lookup.Load(Rows(), [](const wv::TextRecord& r) { return r[wv::StockRecord::ProductCode]; });
  const auto lines = LookupLines();
  size_t next = 0;
  BesideRead beside(state);
  auto start = Clock::now();
  for (auto _ : state) {
    const std::string code = Code(lines[next++ % lines.size()]);
    if (!lookup.Search(code) || lookup.fields()[1] != code) state.SkipWithError("key not found");
  }
  double perSearch =
      std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["per_10000_s"] = perSearch * kLookups;
}

BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_TableLoad)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WalkSumOneColumn)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_KeyedRewrite100000)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KeyedRewrite1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_IndexLookups10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoadRecords)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildKeyIndex)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KeyIndexLookups10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HiddenLookupSearch)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const wv::bench::BenchFolder folder("bench");
  wv::SetDataFolder(folder.path());
  fileBytes = WriteStockFile(kFile, kLines);
  const long long smallBytes = WriteStockFile(kSmallFile, kSmallLines);
  readSeconds = wv::bench::BestOf(5, [] { PlainRead(); });
  std::printf("Stock file: %d lines, %.1f MB; a plain read() loop reads it in %.2f ms (read_ms).\n"
              "x_read = each figure divided by that time; first_ms and first_x_read = the first load\n"
              "or walk of the process, before the timed ones.\n"
              "The 100,000-line file is %.1f MB.  x_copy = the keyed rewrites divided by a copy with\n"
              "fsync of the same file made after each of them (copy_fsync_ms); first_x_copy = the\n"
              "first rewrite of the process over its copy.\n"
              "peak_x_file = the table's peak memory divided by the file's size (first_peak_x_file with\n"
              "the room the parsing threads keep for the next read, taken at the first load).\n",
              kLines, static_cast<double>(fileBytes) / 1e6, readSeconds * 1e3, static_cast<double>(smallBytes) / 1e6);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
