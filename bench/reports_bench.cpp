// The classified stock-out report over a stock-out file of a million lines
// in 50 categories: from the click on its start button to the shown
// preview, beside a plain read() of the same file (x_read), and the opening
// of its window, which reads the file.  And the preview opening with those
// million lines.  And the loss report over a Waste.lgr of a million totals,
// with product names from a product file of 100,000 products: from 确定 to
// the filled preview (its window reads the file when it opens: timed apart,
// opening_ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "benchfiles.h"
#include "benchpreview.h"
#include "corrections/lossreturnreport.h"
#include "datafiles/datafolder.h"
#include "desktop/application.h"
#include "desktop/scripteddesktop.h"
#include "reports/framework/reportpreview.h"
#include "reports/stockout/classifiedstockout.h"
#include "session/sharedstate.h"

namespace {

constexpr int kLines = 1'000'000;
constexpr int kCategories = 50;
constexpr int kProducts = 100'000;
const char* const kIssueFile = "Stackfull.lgr";
const char* const kLossFile = "Waste.lgr";
const char* const kNames[] = {"螺丝", "垫片", "扳手", "电钻", "胶带", "手套", "灯泡", "插座"};

double readSeconds = 0, lossReadSeconds = 0;

std::string Category(int k) { return "C" + std::to_string(10 + k); }

std::string Date(int i) {
  char date[16];
  std::snprintf(date, sizeof date, "04-%02d-%02d", 1 + i % 12, 1 + i % 28);
  return date;
}

// Stackfull layout: product code, warehouse, date, voucher, name, clerk,
// quantity, unit, price, operator, serial, time, grade, department, category.
std::vector<std::string> IssueFields(int i) {
  return {std::to_string(100000 + i % 100000), "A", Date(i), std::to_string(5000 + i / 10),
          std::string(kNames[i % 8]) + std::to_string(i % 1000), "7", std::to_string(1 + i % 9), "个",
          std::to_string(i % 50) + ".5", "张三", std::to_string(3000 + i), "09:00", "G", "五金部",
          Category(i % kCategories)};
}

std::vector<std::string> ClassFields(int k) { return {Category(k), "类别" + std::to_string(k)}; }

// Waste layout: code, warehouse, quantity, last in, out, in, serial,
// department, category, event date, operator.
std::vector<std::string> LossFields(int i) {
  return {std::to_string(100000 + i % kProducts), i % 2 ? "A" : "B", std::to_string(1 + i % 50) + ".5", Date(i),
          "0", "100", std::to_string(3001 + i), "五金部", Category(i % kCategories), Date(i + 3), "7"};
}

std::vector<std::string> ProductFields(int i) {
  const std::string n = std::to_string(i);
  return {std::to_string(100000 + i), std::string(kNames[i % 8]) + n, "69" + std::to_string(10000000 + i), "01",
          "12.00", "02", "3", "01", "1", "G", "S", "五金部", "5", "50", Category(i % kCategories),
          "S" + std::to_string(i % 300), "A", "", "B", "", "4.00"};
}

// The desktop the benchmarks script: the report window's start is clicked
// in its modal step, and the preview's step stops the clock.
wv::ScriptedDesktop* desk = nullptr;

// The application, the data folder and the files, made on first use so
// that the other benchmarks of the program do not pay for them.
const std::string& Folder() {
  static const std::string folder = [] {
    static wv::bench::BenchFolder made("reports");
    desk = wv::bench::StartDesktop(made.path());
    wv::bench::WriteRecords("Classes.lgr", kCategories, ClassFields);
    wv::bench::WriteRecords(kIssueFile, kLines, IssueFields);
    wv::bench::WriteRecords(kLossFile, kLines, LossFields);
    wv::bench::WriteRecords("Stockpile.lgr", kProducts, ProductFields);
    readSeconds = wv::bench::BestOf(5, [] { wv::bench::PlainRead(kIssueFile); });
    lossReadSeconds = wv::bench::BestOf(5, [] { wv::bench::PlainRead(kLossFile); });
    std::printf("Stock-out file: %d lines in %d categories, a plain read() %.2f ms; loss file: %d lines, %.2f ms;\n"
                "%d products.  x_read = the report's time divided by its file's plain read.\n",
                kLines, kCategories, readSeconds * 1e3, kLines, lossReadSeconds * 1e3, kProducts);
    return made.path();
  }();
  return folder;
}

void Enter() { wv::SetDataFolder(Folder()); }

// The classified stock-out report itself: its window opened (the file read)
// outside the clock, then both dates cleared, so that every line is listed,
// and the clock runs from the click on 开始(&E) to the shown preview.
void BM_ClassifiedReport1M(benchmark::State& state) {
  const std::string& folder = Folder();
  wv::bench::TimeReportRuns(
      state, {.folder = folder, .desk = desk, .readSeconds = readSeconds, .linesCounter = true},
      []() -> wv::ClassifiedStockOutReport& { return wv::forms::Get<wv::ClassifiedStockOutReport>(); },
      [](wv::ClassifiedStockOutReport& r) {
        r.Text1->clear();
        r.Text5->clear();
        return r.Command2;
      });
}

// The loss report: its window opened (the file read) outside the clock,
// every box emptied, so that every total is listed with its product's name,
// and the clock runs from the click on 确定 to the shown preview.
void BM_LossReport1M(benchmark::State& state) {
  const std::string& folder = Folder();
  wv::bench::TimeReportRuns(
      state, {.folder = folder, .desk = desk, .readSeconds = lossReadSeconds, .linesCounter = true},
      []() -> wv::LossReturnReport& {
        wv::Shared().Label26->setText(kLossFile);
        return wv::forms::Get<wv::LossReturnReport>();
      },
      [](wv::LossReturnReport& r) {
        for (wv::TextBox* box : {r.Text1, r.Text2, r.Text3, r.Text4, r.Text5, r.Text6}) box->clear();
        return r.Command1;
      });
}

void BM_PreviewOpen1M(benchmark::State& state) {
  Enter();
  wv::ReportPreview& preview = wv::forms::Get<wv::ReportPreview>();
  for (int i = 0; i < kLines; ++i) preview.List1->addItem(QString::number(i) + "\tline");
  for (auto _ : state) {
    preview.show();
    QApplication::processEvents();
    preview.List1->scrollToBottom();
    QApplication::processEvents();
    state.PauseTiming();
    preview.hide();
    state.ResumeTiming();
  }
  wv::forms::UnloadAll();
}

BENCHMARK(BM_ClassifiedReport1M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LossReport1M)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PreviewOpen1M)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
