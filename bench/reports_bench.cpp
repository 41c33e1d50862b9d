// A classified report over a stock-out file of a million lines in 50
// categories, built with the report kit by a small report window: from the
// start of the walk to the filled preview, beside a plain read() of the same
// file (x_read).  And the preview opening with those million lines.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchapp.h"
#include "benchfiles.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/numbers.h"
#include "datafiles/record.h"
#include "desktop/application.h"
#include "desktop/scripteddesktop.h"
#include "reports/framework/categorydriver.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportpreview.h"

namespace {

constexpr int kLines = 1'000'000;
constexpr int kCategories = 50;
const char* const kIssueFile = "Stackfull.lgr";
const char* const kNames[] = {"螺丝", "垫片", "扳手", "电钻", "胶带", "手套", "灯泡", "插座"};

using Clock = std::chrono::steady_clock;
double readSeconds = 0;

std::string Category(int k) { return "C" + std::to_string(10 + k); }

// Stackfull layout: product code, warehouse, date, voucher, name, clerk,
// quantity, unit, price, operator, serial, time, grade, department, category.
std::vector<std::string> IssueFields(int i) {
  char date[16];
  std::snprintf(date, sizeof date, "04-%02d-%02d", 1 + i % 12, 1 + i % 28);
  return {std::to_string(100000 + i % 100000), "A", date, std::to_string(5000 + i / 10),
          std::string(kNames[i % 8]) + std::to_string(i % 1000), "7", std::to_string(1 + i % 9), "个",
          std::to_string(i % 50) + ".5", "张三", std::to_string(3000 + i), "09:00", "G", "五金部",
          Category(i % kCategories)};
}

std::vector<std::string> ClassFields(int k) { return {Category(k), "类别" + std::to_string(k)}; }

// The report window: a stock-out report by category, as the report windows
// write theirs with the kit.
class ClassifiedReport : public wv::Window {
 public:
  ClassifiedReport() : Window("Form53") {}
  // Fills the preview; returns the number of lines in it.
  int build() {
    wv::SetRangeNote(wv::DateRangeNote("", ""));
    wv::TwoWidthReport out;
    out.both(wv::TitleLine(20, QString::fromUtf8("分类出库报表")));
    out.rule();
    wv::StockOutCategoryDriver driver;
    wv::WalkReportFile(kIssueFile, 15, [&](const wv::RecordView& r) {
      const std::string amount = wv::AmountText(r[7], r[9]);
      const QString portrait = wv::Text(r[1]) + '\t' + wv::Text(r[5]) + '\t' + wv::Text(r[7]) + '\t' + wv::Text(amount);
      driver.add(r[15], portrait, portrait + '\t' + wv::Text(r[3]) + '\t' + wv::Text(r[4]), {r[7], amount});
    });
    driver.writeSections(out.preview());
    return out.preview().List1->listCount();
  }
};

// The application, the data folder and the files, made on first use so
// that the other benchmarks of the program do not pay for them.
const std::string& Folder() {
  static const std::string folder = [] {
    wv::bench::EnsureApplication();
    static wv::bench::BenchFolder made("reports");
    wv::SetUpApplication(new wv::ScriptedDesktop, QString::fromStdString(made.path()));
    wv::bench::WriteRecords("Classes.lgr", kCategories, ClassFields);
    wv::bench::WriteRecords(kIssueFile, kLines, IssueFields);
    readSeconds = wv::bench::BestOf(5, [] { wv::bench::PlainRead(kIssueFile); });
    std::printf("Stock-out file: %d lines in %d categories; a plain read() takes %.2f ms.\n"
                "x_read = the report's time divided by that.\n",
                kLines, kCategories, readSeconds * 1e3);
    return made.path();
  }();
  return folder;
}

void Enter() { wv::SetDataFolder(Folder()); }

void BM_ClassifiedReport1M(benchmark::State& state) {
  Enter();
  int lines = 0;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    lines = wv::forms::Get<ClassifiedReport>().build();
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
    state.PauseTiming();
    wv::forms::UnloadAll();
    state.ResumeTiming();
  }
  state.counters["preview_lines"] = lines;
  state.counters["x_read"] = seconds / static_cast<double>(state.iterations()) / readSeconds;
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
BENCHMARK(BM_PreviewOpen1M)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
