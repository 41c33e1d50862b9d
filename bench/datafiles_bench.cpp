// The data-file layer on a stock file of a million lines: loading it, one
// keyed rewrite, and looking up 10,000 keys, each beside the time a plain
// read() loop takes to read the same file.
//
// Lookups: the 10,000 are answered by a keyed map (product code and
// warehouse as two fields -> row), which is what a window over a file this
// large needs.  HiddenLookup::Search, the scan in file order that the small
// lookup windows use, is timed per search as well; its "per_10000_s" column
// is that time scaled to 10,000 searches.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/lookup.h"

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

void WriteStockFile() {
  std::string bytes;
  bytes.reserve(80ull * kLines);
  for (int i = 0; i < kLines; ++i) {
    bytes += *wv::ToCp936(wv::QuotedLine(StockFields(i)));
    bytes += "\r\n";
  }
  int fd = ::open(wv::DataPath(kFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::close(fd) != 0) {
    std::perror("writing the stock file");
    std::exit(1);
  }
  fileBytes = static_cast<long long>(bytes.size());
}

long long PlainRead() {
  int fd = ::open(wv::DataPath(kFile).c_str(), O_RDONLY);
  static char buf[1 << 16];
  long long total = 0;
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) total += n;
  ::close(fd);
  return total;
}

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

// Changing one record in the middle: the whole file is copied with the
// record moved to the end.
void BM_KeyedRewrite(benchmark::State& state) {
  BesideRead beside(state);
  int line = kLines / 2;
  for (auto _ : state) {
    auto fields = StockFields(line);
    fields[2] = std::to_string(line % 500 + 1);  // a new balance
    if (wv::ReplaceKeyedRecord(kFile, kStockFields, {{1, fields[0]}, {2, fields[1]}}, fields) !=
        wv::RewriteStatus::Ok)
      state.SkipWithError("rewrite failed");
    line += 3;
  }
}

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

void BM_HiddenLookupSearch(benchmark::State& state) {
  wv::HiddenLookup lookup;
  lookup.Load(Rows(), [](const wv::TextRecord& r) { return r[1]; });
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
BENCHMARK(BM_LoadRecords)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KeyedRewrite)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_BuildKeyIndex)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_KeyIndexLookups10000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HiddenLookupSearch)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  char folder[] = "/tmp/warevane_benchXXXXXX";
  if (!::mkdtemp(folder)) {
    std::perror("mkdtemp");
    return 1;
  }
  wv::SetDataFolder(folder);
  WriteStockFile();
  double best = 1e9;
  for (int i = 0; i < 5; ++i) {
    auto start = Clock::now();
    PlainRead();
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  readSeconds = best;
  std::printf("Stock file: %d lines, %.1f MB; a plain read() loop reads it in %.2f ms (read_ms).\n"
              "x_read = each figure divided by that time.\n",
              kLines, static_cast<double>(fileBytes) / 1e6, readSeconds * 1e3);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  for (const char* name : {kFile, wv::kLockFileName}) ::unlink(wv::DataPath(name).c_str());
  ::rmdir(folder);
  return 0;
}
