// Label sheets on a real CUPS queue, through the program's own print path:
// the queue chosen in the printer set-up, one job per sheet at the sheet's
// own size, standing as laid out, with every label's number on it.
#include "barcode_testing.h"
#include "support/cupsscheduler.h"
#include "support/pdftext.h"

namespace wv::testing {
namespace {

class LabelCupsTest : public LabelTest {
 protected:
  void SetUp() override {
    LabelTest::SetUp();
    ASSERT_EQ(printing_.start({{"Office", {"orientation-requested-default=4"}},
                               {"Labels", {"orientation-requested-default=4"}}}),
              "");
  }

  CupsPrinting printing_{desk_};
  CupsScheduler& cups_ = printing_.scheduler();
};

TEST_F(LabelCupsTest, SheetsGoToTheQueueChosenInTheSetUpAtTheirOwnSize) {
  desk_.answerPrinter("Labels");
  Click(form().Command4);
  print("0001", "0030");
  EXPECT_TRUE(desk_.messages().empty()) << desk_.messages().front().text.toStdString();
  const auto jobs = cups_.jobs();
  ASSERT_EQ(jobs.size(), 2u) << cups_.log().toStdString();
  for (size_t p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    const CupsScheduler::Job& job = jobs[p];
    ExpectJob(job, "Labels", "Custom.190x130mm", "portrait", {190, 130});
    QStringList numbers;
    for (const PdfWord& w : PdfWords(job.document)) numbers << w.text;
    numbers.sort();
    QStringList expected;
    for (int n = static_cast<int>(p) * 24 + 1; n <= std::min(30, static_cast<int>(p + 1) * 24); ++n)
      expected << QString("A%1").arg(n, 4, 10, QChar('0'));
    EXPECT_EQ(numbers, expected);
  }
}

TEST_F(LabelCupsTest, AQueueThatRefusesTheSheetStopsTheRunWithTheMessage) {
  ASSERT_EQ(cups_.reject("Office"), "");
  print("1", "100");
  EXPECT_EQ(printed_.size(), 1u) << "the run stops at the first sheet refused";
  EXPECT_TRUE(cups_.jobs().empty());
  EXPECT_EQ(messageTexts(), (std::vector<QString>{Q("打印机无法打印这一页：打印机“Office”没有接受打印的文档。")}));
}

// A scheduler that has no queue at all.
class LabelCupsNoQueueTest : public LabelTest {
 protected:
  void SetUp() override {
    LabelTest::SetUp();
    ASSERT_EQ(printing_.start({}), "");
  }

  CupsPrinting printing_{desk_};
};

TEST_F(LabelCupsNoQueueTest, WithNoPrinterSetUpTheRunStopsSayingSo) {
  print("1", "100");
  EXPECT_EQ(printed_.size(), 1u) << "the run stops at the first sheet";
  EXPECT_TRUE(printing_.scheduler().jobs().empty());
  EXPECT_EQ(messageTexts(),
            (std::vector<QString>{Q("打印机无法打印这一页：对不起！请您检查打印机是否安装完毕，然后打印！！")}));
}

}  // namespace
}  // namespace wv::testing
