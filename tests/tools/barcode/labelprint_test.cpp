// Printing label sheets: the refusal, the pages of a number range, the two
// numbering modes, what each label is given, and a sheet read back from PDF
// with its labels at their places in millimetres.
#include "barcode_testing.h"
#include "support/pdftext.h"

namespace wv::testing {
namespace {

using LabelPrintTest = LabelTest;

const char* const kRefusal = "条码样式、确认方式、线宽、条码宽、高、纸张高宽等必须输入！";

TEST_F(LabelPrintTest, RefusesWhatDoesNotFitOrIsMissing) {
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"5 columns of 40 mm on 190", [this] { retype(form().Text8, "5"); }},
      {"labels too high", [this] { retype(form().Text5, "21"); }},
      {"no start number", [this] { retype(form().text9, " "); }},
      {"no left-right gap", [this] { retype(form().Text6, ""); }},
      {"label width not a number", [this] { retype(form().Text4, "4x"); }},
      {"empty paper height", [this] { retype(form().Text2, ""); }},
      {"zero rows", [this] { retype(form().Text3, "0"); }},
  };
  pick(form().Combo1, "7-Code-128");
  pick(form().Combo5, Q("3-普通"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    retype(form().text9, "1");
    retype(form().Text11, "30");
    c.change();
    desk_.clearRecords();
    Click(form().Command2);
    ASSERT_EQ(desk_.messages().size(), 1u);
    EXPECT_EQ(desk_.messages()[0].text, Q(kRefusal));
    EXPECT_EQ(desk_.messages()[0].title, Q("信息提示"));
    EXPECT_EQ(desk_.messages()[0].icon, Icon::Exclamation);
    EXPECT_EQ(desk_.messages()[0].buttons, Buttons::Ok);
    EXPECT_FALSE(preview()->isVisible());
    EXPECT_TRUE(printed_.empty());
    // Back to the defaults for the next case.
    forms::UnloadAll();
    form_ = &forms::Get<barcode::LabelWindow>();
    form_->showModeless();
    desk_.clearRecords();
    pick(form().Combo1, "7-Code-128");
    pick(form().Combo5, Q("3-普通"));
  }
}

TEST_F(LabelPrintTest, NoStyleOrNoLineWeightIsRefused) {
  retype(form().text9, "1");
  retype(form().Text11, "3");
  Click(form().Command2);
  pick(form().Combo1, "7-Code-128");
  Click(form().Command2);  // still no line weight
  ASSERT_EQ(messageTexts().size(), 2u);
  EXPECT_EQ(messageTexts()[0], Q(kRefusal));
  EXPECT_EQ(messageTexts()[1], Q(kRefusal));
  EXPECT_TRUE(printed_.empty());
}

TEST_F(LabelPrintTest, IncrementingNumbersFillAsManyPagesAsTheRangeNeeds) {
  print("1", "30");
  ASSERT_EQ(printed_.size(), 2u);
  EXPECT_EQ(printed_[0].labels.size(), 24u);
  EXPECT_EQ(values(printed_[0]).front(), "A1");
  EXPECT_EQ(values(printed_[0]).back(), "A24");
  EXPECT_EQ(values(printed_[1]), QStringList({"A25", "A26", "A27", "A28", "A29", "A30"}));
  EXPECT_TRUE(preview()->isVisible());
  EXPECT_TRUE(desk_.messages().empty());

  printed_.clear();
  print("0001", "0030");
  ASSERT_EQ(printed_.size(), 2u);
  EXPECT_EQ(values(printed_[0])[6], "A0007");
  EXPECT_EQ(values(printed_[1]).back(), "A0030");
  // The last page stays on the preview: six labels shown, eighteen hidden.
  int shown = 0;
  for (int i = 0; i < preview()->elementCount(); ++i) shown += preview()->element(i)->shown() ? 1 : 0;
  EXPECT_EQ(preview()->elementCount(), 24);
  EXPECT_EQ(shown, 6);
}

TEST_F(LabelPrintTest, EdgesOfTheNumberRange) {
  struct Case {
    const char* start;
    const char* end;
    const char* prefix;
    std::vector<QStringList> pages;
  };
  const Case cases[] = {
      {"1", "1", "A", {{"A1"}}},
      {"1", "", "A", {}},  // an empty end reads as 0: nothing printed
      {"99", "100", "", {{"99", "100"}}},  // widened, not cut
      {"32767", "32768", "A", {{"A32767", "A32768"}}},  // past 16 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.start) + ".." + c.end);
    printed_.clear();
    retype(form().Text10, c.prefix);
    print(c.start, c.end);
    ASSERT_EQ(printed_.size(), c.pages.size());
    for (size_t p = 0; p < c.pages.size(); ++p) EXPECT_EQ(values(printed_[p]), c.pages[p]);
    EXPECT_TRUE(preview()->isVisible());
  }
}

TEST_F(LabelPrintTest, SameNumberFillsAWholePage) {
  Click(form().op1[0]);
  EXPECT_TRUE(form().op1[0]->value());
  EXPECT_FALSE(form().op1[1]->value());
  print("1000", "1000");
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(values(printed_[0]), QStringList(QVector<QString>(24, "A1000").toList()));
}

TEST_F(LabelPrintTest, EveryLabelIsGivenTheChosenSettingsAndItsPlace) {
  pick(form().Combo1, "0-UPC-A");
  pick(form().Combo2, "2-5-Digit sapplemen");
  pick(form().Combo4, Q("1-无效时空白"));  // passes 1, as the entry above it
  pick(form().Combo3, "3-270");
  pick(form().Combo5, Q("6-浓"));
  form().ck1->setFocus();
  Press(form().ck1, Qt::Key_Space);
  print("1", "6");
  ASSERT_EQ(printed_.size(), 1u);
  const auto& labels = printed_[0].labels;
  ASSERT_EQ(labels.size(), 6u);
  EXPECT_EQ(printed_[0].paperMm, QSizeF(190, 130));
  for (const auto& label : labels) {
    EXPECT_EQ(label.settings.style, 0);
    EXPECT_EQ(label.settings.subStyle, 2);
    EXPECT_EQ(label.settings.validation, 1);
    EXPECT_EQ(label.settings.direction, 3);
    EXPECT_EQ(label.settings.lineWeight, 6);
    EXPECT_FALSE(label.settings.showData);
  }
  // Label 6 sits in row 1, column 1 of cells 47.5 x 21.67 mm, 1 mm in.
  const QRectF mm = labels[5].mm;
  EXPECT_NEAR(mm.left(), 1 + 47.5, 1e-9);
  EXPECT_NEAR(mm.top(), 1 + 130.0 / 6, 1e-9);
  EXPECT_NEAR(mm.width(), 40, 1e-9);
  EXPECT_NEAR(mm.height(), 14, 1e-9);
}

TEST_F(LabelPrintTest, UnchosenSubStyleAndValidationKeepWhatTheElementHad) {
  pick(form().Combo1, "0-UPC-A");
  pick(form().Combo2, "1-2-Digit sapplemen");
  pick(form().Combo4, Q("1-无效时修复"));
  print("1", "1");
  pick(form().Combo1, "7-Code-128");  // empties both lists
  printed_.clear();
  print("1", "2");
  ASSERT_EQ(printed_.size(), 1u);
  ASSERT_EQ(printed_[0].labels.size(), 2u);
  // Element 0 stays between prints and keeps its own; element 1 is new.
  EXPECT_EQ(printed_[0].labels[0].settings.subStyle, 1);
  EXPECT_EQ(printed_[0].labels[0].settings.validation, 1);
  EXPECT_EQ(printed_[0].labels[1].settings.subStyle, 0);
  EXPECT_EQ(printed_[0].labels[1].settings.validation, 0);
  EXPECT_EQ(printed_[0].labels[0].settings.direction, 0);  // no direction chosen
}

TEST_F(LabelPrintTest, ASecondPrintLaysOutItsPagesAnew) {
  print("1", "30");
  ASSERT_EQ(preview()->elementCount(), 24);
  retype(form().Text3, "2");
  retype(form().Text8, "2");
  printed_.clear();
  print("5", "7");
  EXPECT_EQ(preview()->elementCount(), 4);
  ASSERT_EQ(printed_.size(), 1u);
  EXPECT_EQ(values(printed_[0]), QStringList({"A5", "A6", "A7"}));
  EXPECT_NEAR(printed_[0].labels[2].mm.top(), 1 + 65, 1e-9);
}

TEST_F(LabelPrintTest, APrinterThatCannotPrintStopsTheRunWithAMessage) {
  desk_.setPrinters({Q("标签打印机")});
  desk_.setPrinterRefuses(true);
  print("1", "100");
  EXPECT_EQ(printed_.size(), 1u);
  ASSERT_EQ(desk_.printJobs().size(), 1u);
  ASSERT_EQ(messageTexts().size(), 1u);
  EXPECT_EQ(messageTexts()[0], Q("打印机无法打印这一页：打印机“标签打印机”没有接受打印的文档。"));
  EXPECT_EQ(desk_.messages()[0].title, Q("信息提示"));
}

TEST_F(LabelPrintTest, WithNoPrinterTheRunStopsSayingNoPrinterIsSetUp) {
  desk_.setPrinters({});
  print("1", "100");
  EXPECT_EQ(printed_.size(), 1u) << "the run stops at the first sheet";
  EXPECT_EQ(messageTexts(),
            (std::vector<QString>{Q("打印机无法打印这一页：对不起！请您检查打印机是否安装完毕，然后打印！！")}));
}

// A sheet asks the system for its printer and is laid out and handed on
// under the busy pointer, which is off again once the run has ended.
TEST_F(LabelPrintTest, EverySheetIsPrintedUnderTheBusyPointer) {
  print("1", "30");
  ASSERT_EQ(printed_.size(), 2u);
  EXPECT_EQ(desk_.busyThroughJobs(), (std::vector<bool>{true, true}));
  EXPECT_EQ(desk_.busyDepth(), 0);
  // F9 in the preview prints the sheet on show the same way.
  desk_.clearRecords();
  Press(preview(), Qt::Key_F9);
  EXPECT_EQ(desk_.busyThroughJobs(), std::vector<bool>{true});
  EXPECT_EQ(desk_.busyDepth(), 0);
}

TEST_F(LabelPrintTest, APrintedSheetHasItsLabelsAtTheirPlacesInMillimetres) {
  desk_.answerPrinter(Q("标签打印机"));
  Click(form().Command4);
  print("0001", "0030");
  // One print job of one page for each sheet, on the printer chosen.
  ASSERT_EQ(desk_.printJobs().size(), 2u);
  for (size_t p = 0; p < 2; ++p) {
    SCOPED_TRACE(p);
    const PrintRecord& job = desk_.printJobs()[p];
    EXPECT_TRUE(job.ended);
    EXPECT_EQ(job.settings.printer, Q("标签打印机"));
    EXPECT_EQ(job.settings.orientation, PageOrientation::Portrait);
    EXPECT_EQ(job.pages, 1);
    // The page is the sheet of paper (PDF page sizes are whole points).
    const QSizeF size = PdfPageSizeMm(job.pdf);
    EXPECT_NEAR(size.width(), 190, 0.36);
    EXPECT_NEAR(size.height(), 130, 0.36);
    QStringList texts;
    for (const PdfWord& w : PdfWords(job.pdf)) {
      SCOPED_TRACE(w.text.toStdString());
      texts << w.text;
      // The n-th label of its page sits in row n / 4, column n % 4.
      const int i = w.text.mid(1).toInt() - 1 - static_cast<int>(p) * 24;
      ASSERT_GE(i, 0);
      const int row = i / 4, column = i % 4;
      const double left = 1 + column * 47.5, top = 1 + row * 130.0 / 6;
      // The text is centred under the bars, inside the label's 40 x 14 mm.
      EXPECT_NEAR(w.box.center().x(), left + 20, 0.5);
      EXPECT_GT(w.box.top(), top + 7);
      EXPECT_LT(w.box.bottom(), top + 14 + 0.5);
    }
    texts.sort();
    ASSERT_EQ(texts.size(), p == 0 ? 24 : 6);
    const int first = static_cast<int>(p) * 24 + 1;
    for (int n = first; n < first + texts.size(); ++n)
      EXPECT_EQ(texts[n - first], QString("A%1").arg(n, 4, 10, QChar('0')));
  }
}

}  // namespace
}  // namespace wv::testing
