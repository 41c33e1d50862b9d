// Printing a report on a real CUPS queue, through the program's own print
// path (the system desktop's printers and jobs): each job carries its paper,
// one-sided printing and its orientation whatever the queue's defaults, the
// spooled document holds the report's lines and trailer, and a queue that
// refuses the job is reported, with nothing claimed as printed.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "reports/framework/printdialog.h"
#include "reports/framework/printroutines.h"
#include "support/cupsscheduler.h"
#include "support/pdftext.h"
#include "framework_testing.h"

namespace wv::testing {
namespace {

const QString kTime = "2004-03-01 09:05:00";  // the scripted desktop's clock

class CupsPrintTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    // A queue whose stored defaults are landscape and two-sided: a job that
    // did not say how it stands would come out turned.
    ASSERT_EQ(printing_.start({{"Office", {"orientation-requested-default=4", "sides-default=two-sided-long-edge"}}}),
              "");
    ASSERT_EQ(cups_.queueAttribute("Office", "orientation-requested-default"), "landscape");
    ASSERT_EQ(cups_.queueAttribute("Office", "sides-default"), "two-sided-long-edge");
    Shared().Label24->setText(Q("打印从：04-01-01至04-02-29记录!"));
  }
  // Prints the preview's copy through the print dialog.
  void printThroughDialog(bool landscape) {
    runInside<PrintDialog>([&](PrintDialog& d) {
      if (landscape) Click(d.Option2);
      Click(d.Command1);
      EXPECT_TRUE(d.isClosed());
    });
  }

  CupsPrinting printing_{desk_};
  CupsScheduler& cups_ = printing_.scheduler();
};

TEST_F(CupsPrintTest, PortraitAndLandscapeCopiesArriveAsOneJobEachStandingAsChosen) {
  const QString rule78(78, '-'), rule106(106, '-');
  const QStringList portrait{Q("                    东方五金损耗报表"), rule78,
                             Q("商品编号\t商品名称\t仓库\t数量\t金额"), rule78,
                             Q("A001\t入库手套\t01\t12\t36.00"), Q("A002\t日用金至\t02\t3.5\t7.00"), rule78};
  QStringList landscape = portrait;
  for (QString& l : landscape)
    if (l == rule78) l = rule106;
  fillPreview(portrait, landscape);
  EXPECT_EQ(printing_.system().printers(), QStringList{"Office"});
  printThroughDialog(false);
  printThroughDialog(true);
  EXPECT_TRUE(desk_.messages().empty()) << desk_.messages().front().text.toStdString();

  const auto jobs = cups_.jobs();
  ASSERT_EQ(jobs.size(), 2u) << cups_.log().toStdString();
  const QString trailer = Q("【打印从：04-01-01至04-02-29记录! 打印时间:") + kTime + Q(" 打印人员:0042】");
  struct Expected {
    const char* orientation;
    double width, height;
    QStringList lines;
  };
  const Expected expected[] = {{"portrait", 210, 297, FoldedLines(portrait) << trailer},
                               {"landscape", 297, 210, FoldedLines(landscape) << trailer}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const CupsScheduler::Job& job = jobs[i];
    EXPECT_EQ(job.state, "pending");
    ExpectJob(job, "Office", "iso_a4_210x297mm", expected[i].orientation, {expected[i].width, expected[i].height});
    EXPECT_EQ(PdfLines(job.document), expected[i].lines);
  }
}

TEST_F(CupsPrintTest, AQueueThatRefusesTheJobIsReportedAndNothingIsClaimedAsPrinted) {
  fillPreview({"x"}, {"x"});
  ASSERT_EQ(cups_.reject("Office"), "");
  runInside<PrintDialog>([&](PrintDialog& d) {
    Click(d.Command1);
    EXPECT_TRUE(d.isClosed());
    EXPECT_FALSE(d.ProgressBar1->isVisibleTo(&d));
    EXPECT_NE(d.ProgressBar1->value(), 5000) << "no progress run after a refused print";
  });
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("打印机“Office”没有接受打印的文档。"));
  EXPECT_EQ(desk_.messages()[0].icon, Icon::Exclamation);
  EXPECT_TRUE(cups_.jobs().empty());

  // The detail print, without a dialog, says the same after its notice.
  desk_.clearRecords();
  LeaveThrough(desk_, {"Form20"});
  EXPECT_FALSE(PrintDetailList({"a", "b"}));
  EXPECT_EQ(messageTexts(), (std::vector<QString>{Q("打印机“Office”没有接受打印的文档。")}));
}

// The same path on queues set up otherwise: a default paper other than A4,
// a default printer that is gone or is an instance of a queue, a scheduler
// that does not answer.
class CupsQueueDefaultsTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    Shared().Label24->setText(Q("打印从：所有的记录!"));
    fillPreview({"A1\tx", "B2\ty"}, {"A1\tx", "B2\ty"});
  }
  // Prints the preview's copy through the print dialog; whether the
  // dialog's progress run showed the print done.
  bool printThroughDialog(bool landscape) {
    bool done = false;
    runInside<PrintDialog>([&](PrintDialog& d) {
      if (landscape) Click(d.Option2);
      Click(d.Command1);
      EXPECT_TRUE(d.isClosed());
      done = d.ProgressBar1->value() == 5000;
    });
    return done;
  }

  CupsPrinting printing_{desk_};
  CupsScheduler& cups_ = printing_.scheduler();
};

TEST_F(CupsQueueDefaultsTest, JobsGoOnTheQueuesOwnDefaultPaperInsideItsMargins) {
  // A PostScript queue whose paper is Letter and which stands landscape.
  ASSERT_EQ(printing_.start({{"Letters", {"media-default=Letter", "orientation-requested-default=4"},
                             "drv:///sample.drv/generic.ppd"}}),
            "");
  ASSERT_EQ(cups_.queueAttribute("Letters", "media-default").section(',', 0, 0), "Letter");
  EXPECT_TRUE(printThroughDialog(false));
  EXPECT_TRUE(printThroughDialog(true));
  EXPECT_TRUE(desk_.messages().empty()) << desk_.messages().front().text.toStdString();
  const auto jobs = cups_.jobs();
  ASSERT_EQ(jobs.size(), 2u) << cups_.log().toStdString();
  const double letterWidth = 215.9, letterHeight = 279.4, margin = 12 * 25.4 / 72;  // the driver's 12 points
  ExpectJob(jobs[0], "Letters", "Letter", "portrait", {letterWidth, letterHeight});
  ExpectJob(jobs[1], "Letters", "Letter", "landscape", {letterHeight, letterWidth});
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const double width = i == 0 ? letterWidth : letterHeight, points = i == 0 ? 13 : 14;
    const auto words = PdfWords(jobs[i].document);
    ASSERT_FALSE(words.empty());
    // The list five columns in from the printer's margin.
    EXPECT_NEAR(words.front().box.left(), margin + 5 * points / 2 * 25.4 / 72, 0.2) << words.front().text.toStdString();
    for (const PdfWord& w : words) EXPECT_LE(w.box.right(), width - margin + 0.1) << w.text.toStdString();
  }
}

// Sets an environment variable while it lives.
class Environment {
 public:
  Environment(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name)),
                                                            was_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~Environment() {
    if (had_) qputenv(name_, was_);
    else qunsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  QByteArray was_;
};

TEST_F(CupsQueueDefaultsTest, WhenTheDefaultPrinterTheUserNamesIsGoneTheUserIsToldAndNothingPrints) {
  ASSERT_EQ(printing_.start({{"Office", {}}, {"Second", {}}}), "");
  {
    const Environment gone("LPDEST", "Gone");  // the user's default, removed since
    EXPECT_FALSE(printThroughDialog(false)) << "no progress run: nothing was printed";
    EXPECT_EQ(messageTexts(), (std::vector<QString>{NoPrinterText()}));
    desk_.clearRecords();
    EXPECT_FALSE(PrintAcceptanceList({"1\tA1\tx"}, "h", "1"));
    EXPECT_EQ(messageTexts(), (std::vector<QString>{NoPrinterText()}));
    EXPECT_TRUE(cups_.jobs().empty()) << "nothing goes to another printer";
  }
  // With the user's default back to the system's, the print goes there.
  desk_.clearRecords();
  EXPECT_TRUE(printThroughDialog(false));
  const auto jobs = cups_.jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].queue, "Office");
}

// A default printer that is an instance of a queue (made with lpoptions -p,
// its paper Letter where the queue's is A4), chosen with lpoptions -d or
// named in LPDEST: the program names it "queue/instance", and the job goes
// to that queue with the instance's own options.
TEST_F(CupsQueueDefaultsTest, ADefaultThatIsAQueuesInstanceIsNamedSoAndPrintsOnItsQueueAsTheInstanceSays) {
  ASSERT_EQ(printing_.start({{"Office", {}}, {"Second", {}}}), "");
  ASSERT_EQ(cups_.queueAttribute("Second", "media-default"), "iso_a4_210x297mm");
  ASSERT_EQ(cups_.userOptions({"-p", "Second/letters", "-o", "media=na_letter_8.5x11in"}), "");
  ASSERT_EQ(printing_.system().defaultPrinter(), "Office") << "the system's default, until the user names one";

  struct Case {
    const char* how;
    std::function<QString()> choose;  // names the user's default; "" when done
  };
  std::optional<Environment> named;
  const Case cases[] = {
      {"LPDEST", [&] {
         named.emplace("LPDEST", "Second/letters");
         return QString();
       }},
      {"lpoptions -d", [&] {
         named.reset();
         return cups_.userOptions({"-d", "Second/letters"});
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_EQ(c.choose(), "");
    desk_.clearRecords();
    const size_t before = cups_.jobs().size();
    EXPECT_EQ(printing_.system().defaultPrinter(), "Second/letters");
    EXPECT_TRUE(printThroughDialog(false));
    EXPECT_TRUE(messageTexts().empty()) << messageTexts().front().toStdString();
    const auto jobs = cups_.jobs();
    ASSERT_EQ(jobs.size(), before + 1) << cups_.log().toStdString();
    ExpectJob(jobs.back(), "Second", "na_letter_8.5x11in", "portrait", {215.9, 279.4});
    EXPECT_EQ(PdfLines(jobs.back().document).mid(0, 2), (QStringList{"A1 x", "B2 y"}));
  }
}

// Resumes the scheduler a long while on, unless it ends first: a program
// that waited for the scheduler would go on only then, and print.
class ResumeLater {
 public:
  ResumeLater(CupsScheduler& cups, std::chrono::seconds after) : cups_(cups) {
    EXPECT_TRUE(cups_.pause());
    waiter_ = std::thread([this, after] {
      std::unique_lock lock(mutex_);
      ended_.wait_for(lock, after, [this] { return ending_; });
      cups_.resume();
    });
  }
  ~ResumeLater() {
    {
      std::lock_guard lock(mutex_);
      ending_ = true;
    }
    ended_.notify_one();
    waiter_.join();
  }

 private:
  CupsScheduler& cups_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool ending_ = false;
  std::thread waiter_;
};

TEST_F(CupsQueueDefaultsTest, AStoppedSchedulerIsGivenUpOnAsNoPrinterAndTheProgramGoesOn) {
  ASSERT_EQ(printing_.start({{"Office", {}}}), "");
  {
    const ResumeLater resume(cups_, std::chrono::seconds(60));
    EXPECT_FALSE(printThroughDialog(false));
    EXPECT_FALSE(PrintAcceptanceList({"1\tA1\tx"}, "h", "1"));
    EXPECT_EQ(messageTexts(), (std::vector<QString>{NoPrinterText(), NoPrinterText()}));
  }
  EXPECT_TRUE(cups_.jobs().empty()) << "nothing printed once the scheduler answered again";
  EXPECT_GE(desk_.busyCalls(), 2) << "the busy pointer while the program waited";
  // Answering again, it prints.
  desk_.clearRecords();
  EXPECT_TRUE(printThroughDialog(false));
  EXPECT_EQ(cups_.jobs().size(), 1u);
}

}  // namespace
}  // namespace wv::testing
