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
void WriteFiles() {
  std::string classes;
  for (int k = 0; k < kCategories; ++k)
    classes += *wv::ToCp936(wv::QuotedLine({Category(k), "类别" + std::to_string(k)})) + "\r\n";
  std::string bytes;
  bytes.reserve(120ull * kLines);
  for (int i = 0; i < kLines; ++i) {
    char date[16];
    std::snprintf(date, sizeof date, "04-%02d-%02d", 1 + i % 12, 1 + i % 28);
    bytes += *wv::ToCp936(wv::QuotedLine({std::to_string(100000 + i % 100000), "A", date,
                                          std::to_string(5000 + i / 10), std::string(kNames[i % 8]) + std::to_string(i % 1000),
                                          "7", std::to_string(1 + i % 9), "个", std::to_string(i % 50) + ".5", "张三",
                                          std::to_string(3000 + i), "09:00", "G", "五金部", Category(i % kCategories)}));
    bytes += "\r\n";
  }
  for (auto [name, text] : {std::pair{"Classes.lgr", &classes}, std::pair{kIssueFile, &bytes}}) {
    FILE* f = std::fopen(wv::DataPath(name).c_str(), "wb");
    std::fwrite(text->data(), 1, text->size(), f);
    std::fclose(f);
  }
}

void PlainRead() {
  int fd = ::open(wv::DataPath(kIssueFile).c_str(), O_RDONLY);
  static char buffer[1 << 16];
  while (::read(fd, buffer, sizeof buffer) > 0) {
  }
  ::close(fd);
}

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
std::string& Folder() {
  static std::string folder = [] {
    if (!QCoreApplication::instance()) {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
      static int argc = 1;
      static char name[] = "warevane_bench";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);  // kept to the end of the program
    }
    char made[] = "/tmp/warevane_reportsXXXXXX";
    if (!::mkdtemp(made)) std::exit(1);
    wv::SetUpApplication(new wv::ScriptedDesktop, QString::fromUtf8(made));
    WriteFiles();
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
      auto start = Clock::now();
      PlainRead();
      best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    readSeconds = best;
    std::printf("Stock-out file: %d lines in %d categories; a plain read() takes %.2f ms.\n"
                "x_read = the report's time divided by that.\n",
                kLines, kCategories, readSeconds * 1e3);
    return std::string(made);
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
