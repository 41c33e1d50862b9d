// The product table with 100,000 products: loading Stockpile.lgr into the
// product window (the table, its indexes and the code list), and looking up
// 100,000 codes the way the other windows do, by setting the search box and
// reading the boxes.  The in-memory table without the window is timed too.
//
// These run in a data folder of their own, so they leave the stock file of
// the other benchmarks alone.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "benchapp.h"
#include "benchfiles.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/productcatalog.h"
#include "datafiles/productrecord.h"
#include "datafiles/record.h"
#include "desktop/window.h"
#include "products/producttable.h"

namespace {

constexpr int kProducts = 100'000;
const char* const kNames[] = {"螺丝", "垫片", "扳手", "电钻", "胶带", "手套", "灯泡", "插座"};
const char* const kWarehouses[] = {"A", "B", "C", "D"};

std::string Code(int i) { return std::to_string(10000 + i); }

std::vector<std::string> ProductFields(int i) {
  std::string n = std::to_string(i);
  return {Code(i),        std::string(kNames[i % 8]) + n, "69" + std::to_string(10000000 + i), "01", "12.00", "02", "3",
          "01",           "1",  "G", "S", std::to_string(1 + i % 5), "5",  "50", std::to_string(1 + i % 20),
          "S" + std::to_string(i % 300), kWarehouses[i % 4], "", kWarehouses[(i + 1) % 4], "", "4.00"};
}

// A data folder with the product file, for as long as the program runs.
class ProductFolder : public wv::bench::BenchFolder {
 public:
  ProductFolder() : BenchFolder("products") {
    Enter enter(*this);
    wv::bench::WriteRecords(wv::kProductFile, kProducts, ProductFields);
  }
};

ProductFolder& Folder() {
  static ProductFolder folder;
  return folder;
}

// A plain read() of the product file, for the figures beside it (x_read).
double ReadSeconds() {
  static const double seconds = [] {
    ProductFolder::Enter in(Folder());
    return wv::bench::BestOf(5, [] { wv::bench::PlainRead(wv::kProductFile); });
  }();
  return seconds;
}

using wv::bench::EnsureApplication;

std::vector<std::string> LookupCodes() {
  std::vector<std::string> codes;
  codes.reserve(kProducts);
  for (int i = 0; i < kProducts; ++i) codes.push_back(Code(static_cast<int>((i * 7919LL) % kProducts)));
  return codes;
}

void BM_ProductWindowLoad100000(benchmark::State& state) {
  EnsureApplication();
  ProductFolder::Enter in(Folder());
  for (auto _ : state) {
    wv::ProductTable& table = wv::forms::Get<wv::ProductTable>();
    if (table.listNames->count() != kProducts) state.SkipWithError("products lost");
    state.PauseTiming();
    table.closeWindow();
    wv::forms::FlushClosed();
    state.ResumeTiming();
  }
}

void BM_ProductWindowLookups100000(benchmark::State& state) {
  EnsureApplication();
  ProductFolder::Enter in(Folder());
  wv::ProductTable& table = wv::forms::Get<wv::ProductTable>();
  const auto codes = LookupCodes();
  for (auto _ : state) {
    for (const std::string& code : codes) {
      table.txtSearch->setText(QString::fromStdString(code));
      if (table.Text1->text().toStdString() != code) {
        state.SkipWithError("wrong product");
        break;
      }
    }
  }
  table.closeWindow();
  wv::forms::FlushClosed();
}

void BM_CatalogLoad100000(benchmark::State& state) {
  ProductFolder::Enter in(Folder());
  const double read = ReadSeconds();
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    wv::ProductCatalog catalog;
    catalog.Load();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (catalog.size() != kProducts) state.SkipWithError("products lost");
    benchmark::DoNotOptimize(catalog);
  }
  state.counters["read_ms"] = read * 1e3;
  state.counters["x_read"] = seconds / static_cast<double>(state.iterations()) / read;
}

void BM_CatalogLookups100000(benchmark::State& state) {
  ProductFolder::Enter in(Folder());
  wv::ProductCatalog catalog;
  catalog.Load();
  const auto codes = LookupCodes();
  for (auto _ : state) {
    for (const std::string& code : codes) {
      int row = catalog.LookupRow(code);
      if (row < 0 || catalog.code(row) != code) {
        state.SkipWithError("wrong product");
        break;
      }
    }
  }
}

BENCHMARK(BM_ProductWindowLoad100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ProductWindowLookups100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CatalogLoad100000)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_CatalogLookups100000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
