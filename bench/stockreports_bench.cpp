// The stock report by category and the below-minimum report by category
// over 100,000 stock records, 100,000 products and a 100,000-line loss
// file in 50 categories: from the click on 确定 to the shown preview, beside
// a plain read() of the files the report reads (x_read).  Every run starts
// with no window loaded: the window's opening reads the stock, product and
// loss files, and is timed apart (opening_ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "benchapp.h"
#include "benchfiles.h"
#include "benchpreview.h"
#include "datafiles/datafolder.h"
#include "datafiles/productrecord.h"
#include "datafiles/record.h"
#include "desktop/application.h"
#include "desktop/scripteddesktop.h"
#include "reports/framework/reportpreview.h"
#include "reports/limits/stocklimitreport.h"
#include "reports/stock/stockreport.h"

namespace {

constexpr int kRecords = 100'000;
constexpr int kCategories = 50;

wv::ScriptedDesktop* desk = nullptr;
double readSeconds = 0;

std::string Category(int k) { return "C" + std::to_string(10 + k); }
std::string Code(int i) { return "P" + std::to_string(100000 + i); }

// One stock record per product, in one of two warehouses.
std::vector<std::string> StockFields(int i) {
  return {Code(i), i % 2 ? "01" : "02", std::to_string(i % 40), "04-01-05", std::to_string(i % 7),
          std::to_string(i % 40 + i % 7), std::to_string(1000 + i), "D1", Category(i % kCategories)};
}

std::vector<std::string> ProductFields(int i) {
  wv::ProductRecord p;
  p.productCode = Code(i);
  p.productName = "螺丝" + std::to_string(i);
  p.minStock = "20";
  p.maxStock = "30";
  p.category = Category(i % kCategories);
  return wv::ToFields(p);
}

std::vector<std::string> LossFields(int i) {
  return {Code(i), i % 2 ? "01" : "02", std::to_string(1 + i % 3), "04-01-05", "0", "10", std::to_string(3000 + i),
          "D1", Category(i % kCategories), "04-03-01", "7"};
}

std::vector<std::string> ClassFields(int k) { return {Category(k), "类别" + std::to_string(k)}; }

const std::string& Folder() {
  static const std::string folder = [] {
    static wv::bench::BenchFolder made("stockreports");
    desk = wv::bench::StartDesktop(made.path());
    wv::bench::WriteRecords("Classes.lgr", kCategories, ClassFields);
    wv::bench::WriteRecords("Stackdata.lgr", kRecords, StockFields);
    wv::bench::WriteRecords("Stockpile.lgr", kRecords, ProductFields);
    wv::bench::WriteRecords("Waste.lgr", kRecords, LossFields);
    readSeconds = wv::bench::BestOf(5, [] {
      for (const char* f : {"Stackdata.lgr", "Stockpile.lgr", "Waste.lgr"}) wv::bench::PlainRead(f);
    });
    std::printf("Stock, product and loss files: %d lines each; a plain read() of the three takes %.2f ms.\n"
                "x_read = the report's time divided by that.\n",
                kRecords, readSeconds * 1e3);
    return made.path();
  }();
  return folder;
}

// Opens the report window, ticks 所有类别统计 and times the click on 确定 to
// the shown preview.
template <class W>
void BM_ByCategory(benchmark::State& state) {
  const std::string& folder = Folder();
  const int lines = wv::bench::TimeReportRuns(
      state, {.folder = folder, .desk = desk, .readSeconds = readSeconds, .linesCounter = true},
      []() -> W& { return wv::forms::Get<W>(); },
      [](W& r) {
        r.Check1->click();
        return r.Command1;
      });
  if (lines < 8) state.SkipWithError("the preview was not filled");
}

void BM_StockReportByCategory100000(benchmark::State& state) { BM_ByCategory<wv::StockReport>(state); }
void BM_BelowMinByCategory100000(benchmark::State& state) { BM_ByCategory<wv::BelowMinReport>(state); }

BENCHMARK(BM_StockReportByCategory100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BelowMinByCategory100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
