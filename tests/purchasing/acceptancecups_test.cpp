// The acceptance list's "P" on a real CUPS queue, through the program's own
// print path: one landscape job on the queue's own A4 whatever its defaults, every
// column and the trailer on the sheet as the window lists them, and a queue
// that refuses the job reported after the printing notice.
#include <QPrinter>
#include <QPrinterInfo>

#include "purchasing/acceptancelist.h"
#include "support/cupsscheduler.h"
#include "support/pdftext.h"
#include "acceptance_testing.h"

namespace wv::testing {
namespace {

const QString kTime = "2004-03-01 09:05:00";  // the scripted desktop's clock

class AcceptanceCupsTest : public AcceptanceTest {
 protected:
  void SetUp() override {
    AcceptanceTest::SetUp();
    ASSERT_EQ(printing_.start({{"Store", {"orientation-requested-default=3"}}}), "");
  }
  // Lists the pending lines and prints them with "P".
  void listAndPrint() {
    runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
      listAll(w);
      noticeTicks();
      typeThen(w, "P");
      EXPECT_EQ(w.Text1->text(), "");
      leave(w);
    });
  }

  CupsPrinting printing_{desk_};
  CupsScheduler& cups_ = printing_.scheduler();
};

TEST_F(AcceptanceCupsTest, PPrintsOneLandscapeJobWithEveryColumnAndTheTrailerOnTheSheet) {
  writeSettings("[system]\nCompanyName=\"东方五金\"\n");
  writeLines("Stodata.lgr", {Pending("2001", "A100", "十字螺丝刀套装", "01", "300", "12.5", "1001", "S009"),
                             Pending("2002", "B2", "入日手至金", "02", "2", "2.5", "1002", "S010")});
  listAndPrint();
  EXPECT_TRUE(desk_.messages().empty());
  const auto jobs = cups_.jobs();
  ASSERT_EQ(jobs.size(), 1u) << cups_.log().toStdString();
  const CupsScheduler::Job& job = jobs[0];
  ExpectJob(job, "Store", "iso_a4_210x297mm", "landscape", {297, 210});
  const QString rule(106, '-');
  EXPECT_EQ(PdfLines(job.document),
            FoldedLines({Q("东方五金入库验收记录表"), rule, AcceptanceListHeader(), rule,
                         Q("2001\tA100\t十字螺丝刀套装\t\t01\t04-02-20\t\t300\t01\t12.5\t3750.00\tS009"),
                         Q("2002\tB2\t入日手至金\t\t02\t04-02-20\t\t2\t01\t2.5\t5.00\tS010"), rule,
                         Q("【共打印:2条记录!  打印时间:") + kTime + Q("   打印人员:验收员】")}));
  // Inside the area the queue's printer prints on.
  QPrinter printer(QPrinterInfo::printerInfo("Store"));
  QPageLayout layout = printer.pageLayout();
  layout.setOrientation(QPageLayout::Landscape);
  const double right = layout.paintRect(QPageLayout::Millimeter).right();
  EXPECT_LT(right, 297);
  for (const PdfWord& w : PdfWords(job.document)) EXPECT_LE(w.box.right(), right + 0.2) << w.text.toStdString();
}

TEST_F(AcceptanceCupsTest, AQueueThatRefusesTheListIsReportedAfterTheNotice) {
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1001")});
  ASSERT_EQ(cups_.reject("Store"), "");
  listAndPrint();
  EXPECT_TRUE(cups_.jobs().empty());
  ASSERT_EQ(messageTexts(), (std::vector<QString>{Q("打印机“Store”没有接受打印的文档。")}));
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form17", "Form18", "Form20"}));
}

}  // namespace
}  // namespace wv::testing
