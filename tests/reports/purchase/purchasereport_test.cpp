// The purchase report: the summary line in both copies, the conditions and
// the range note, the detail line with its frame, the sections by category
// with the unknown categories closing the report, two lines of one serial,
// the order picker of every order, an empty file, and the export.
#include "purchase_testing.h"
#include "purchasing/purchasepickers.h"
#include "reports/purchase/purchasereport.h"
#include "session/sharedstate.h"

namespace wv::testing {
namespace {

constexpr const char* kSummaryHeading = "购号\t编号\t商品名称\t\t仓库\t采购日期\t数量\t单价\t\t合计\t  货商";
constexpr const char* kDetailHeading =
    "购号\t仓库\t采购日期\t编号\t名称\t\t采购\t数量\t单位\t单价\t操作\t类别\t验收日期\t时间\t货商";

class PurchaseReportWindowTest : public PurchaseReportTest {
 protected:
  // The lines are chosen to differ: dates out of order, the name 茶叶罐 beginning with 茶叶, and a last
  // line whose price is no number and whose category Z9 is missing from the category test's
  // Classes.lgr. Summary and SummaryOf name the lines by their serials 1 to 4.
  void SetUp() override {
    PurchaseReportTest::SetUp();
    writeLines("Stofull.lgr", {Bought("2001", "101", "05-01-15", "P01", "茶叶", "W1", "3", "2.5", "C1", "1"),
                               Bought("2002", "102", "05-01-01", "P02", "咖啡", "W2", "4", "2.5", "C2", "2"),
                               Bought("2001", "101", "05-01-31", "P03", "茶叶", "W1", "1", "0.1", "C1", "3"),
                               Bought("2003", "101", "05-02-01", "P04", "茶叶罐", "W1", "2", "x", "Z9", "4")});
  }
  // The summary lines of the records by serial.
  static QString Summary(int serial) {
    // The amount is quantity times price: 3 * 2.5 shows as 7.5, but the whole 4 * 2.5 as 10.00.
    // The price "x" leaves the amount empty. Any number other than 1 to 3 gives the fourth line.
    switch (serial) {
      case 1: return Q("2001\tP01\t茶叶\t\t\tW1\t05-01-15\t3\t2.5\t\t7.5\t  S01");
      case 2: return Q("2002\tP02\t咖啡\t\t\tW2\t05-01-01\t4\t2.5\t\t10.00\t  S01");
      case 3: return Q("2001\tP03\t茶叶\t\t\tW1\t05-01-31\t1\t0.1\t\t0.1\t  S01");
      default: return Q("2003\tP04\t茶叶罐\t\t\tW1\t05-02-01\t2\tx\t\t\t  S01");
    }
  }
  // An empty list gives the heading and the closing rule alone, which is how a summary without
  // matches must look.
  static QStringList SummaryOf(std::initializer_list<int> serials) {
    QStringList out = Head(36, "采购入库报表", 106, kSummaryHeading);
    for (int s : serials) out << Summary(s);
    return out << QString(106, '-');
  }
};

TEST_F(PurchaseReportWindowTest, TheSummaryListsEveryLineWithItsAmountInBothCopiesAlike) {
  const DatedRun o = run<PurchaseReport>({"", "", "", "", ""});
  // Stops if another window or none came up, since the lines read below would not be there.
  ASSERT_EQ(o.shown, "Form35");
  EXPECT_EQ(o.note, Q("打印从：所有的记录!"));
  EXPECT_EQ(o.portrait, SummaryOf({1, 2, 3, 4}));
  EXPECT_EQ(o.landscape, o.portrait);
  EXPECT_EQ(o.portrait[7], Q("2001\tP01\t茶叶\t\t\tW1\t05-01-15\t3\t2.5\t\t7.5\t  S01"));
}

TEST_F(PurchaseReportWindowTest, TheConditionsChooseTheLinesAndTheRangeNoteNamesTheDates) {
  struct Case {
    DatedBoxes boxes;
    // This is only a view of the numbers written in the table below, which live as long as cases
    // does. A Case built in a function and returned would point at numbers already gone.
    std::initializer_list<int> listed;
    const char* note;
  };
  const Case cases[] = {
      {{"05-01-01", "05-01-31", "", "", ""}, {1, 2, 3}, "打印从：05-01-01至05-01-31的记录!"},
      {{"05-01-15", "05-01-01", "", "", ""}, {}, "打印从：05-01-15至05-01-01的记录!"},
      {{"05-01-01", "", "", "", ""}, {}, "打印从：05-01-01至的记录!"},
      {{"", "05-01-31", "101", "", ""}, {}, "打印从：至05-01-31的记录!"},
      {{"", "", "101", "", ""}, {1, 3, 4}, "打印从：所有的记录!"},
      {{"", "", "101", "茶叶", "2001"}, {1, 3}, "打印从：所有的记录!"},
      {{"05-01-01", "05-01-20", "101", "茶叶", ""}, {1}, "打印从：05-01-01至05-01-20的记录!"},
      {{"", "", "", "茶", ""}, {}, "打印从：所有的记录!"},
      {{"", "", "", "", "200"}, {}, "打印从：所有的记录!"},
      {{"", "", "", "茶叶罐", ""}, {4}, "打印从：所有的记录!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringList({c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4]}).join('|').toStdString());
    const DatedRun o = run<PurchaseReport>(c.boxes);
    EXPECT_EQ(o.note, Q(c.note));
    EXPECT_EQ(o.portrait, SummaryOf(c.listed));
    EXPECT_EQ(o.landscape, o.portrait);
  }
}

TEST_F(PurchaseReportWindowTest, TheDetailShowsTheStoredFieldsInFifteenColumnsWithinEightFrameLines) {
  // The mode "1", which the menu's third button sets, makes the same window give the detail, and
  // its preview is Form40 instead of Form35.
  const DatedRun o = run<PurchaseReport>({"", "", "", "茶叶", ""}, false, "1");
  ASSERT_EQ(o.shown, "Form40");
  const QStringList rows{Q("2001\tW1\t05-01-15\tP01\t茶叶\t\t101\t3\t个\t2.5\t王五\tC1\t05-02-01\t16:40\tS01"),
                         Q("2001\tW1\t05-01-31\tP03\t茶叶\t\t101\t1\t个\t0.1\t王五\tC1\t05-02-01\t16:40\tS01")};
  EXPECT_EQ(o.portrait, Head(45, "采购入库明细报表", 137, kDetailHeading) << rows << QString(137, '-'));
  // Fourteen fields need thirteen tabs; the second tab after the name makes fourteen, hence
  // fifteen columns. The serial and the entry time 09:00 are stored but not shown.
  EXPECT_EQ(o.portrait[7].count('\t'), 14);
  EXPECT_EQ(o.portrait.size(), rows.size() + 8);

  const DatedRun half = run<PurchaseReport>({"05-01-01", "", "", "", ""}, false, "1");
  EXPECT_EQ(half.note, Q("打印从：05-01-01至的记录!"));
  EXPECT_EQ(half.portrait, Head(45, "采购入库明细报表", 137, kDetailHeading) << QString(137, '-'));
}

TEST_F(PurchaseReportWindowTest, ByCategoryEachCategoryHasItsSectionAndUnknownCategoriesCloseTheReport) {
  // C2 stands before C1, so sections in file order differ from sections sorted by code. C3 has no
  // lines and must get no section. Z9 is missing, so its line goes to the unclassified section at
  // the end.
  writeLines("Classes.lgr", {QuotedLine({"C2", "饮料"}), QuotedLine({"C1", "茶类"}), QuotedLine({"C3", "空类"})});
  const DatedRun all = run<PurchaseReport>({"", "", "", "", ""}, false, "2");
  ASSERT_EQ(all.shown, "Form35");
  // The short rules are padded to end where the full ones do: 43 + 35 = 78 in portrait, 52 + 54 =
  // 106 in landscape.
  const QString shortP = QString(43, ' ') + QString(35, '-'), shortL = QString(52, ' ') + QString(54, '-');
  const QString ruleP(78, '-'), ruleL(106, '-');
  // A section is its lines, a short rule, the totals and a full rule. C1 adds up to 3 + 1 = 4
  // pieces and 7.5 + 0.1 = 7.6. The line priced "x" has no amount but its quantity counts, so the
  // last section totals 2 and 0.00.
  EXPECT_EQ(all.portrait,
            Head(20, "采购分类报表", 78, "编号\t名称\t\t仓库\t采购日期\t数量\t单价\t   合计")
                << Q("P02\t咖啡\t\tW2\t05-01-01\t4\t2.5\t   10.00") << shortP << Q("C2    饮料:\t\t\t\t\t4\t\t   10.00")
                << ruleP << Q("P01\t茶叶\t\tW1\t05-01-15\t3\t2.5\t   7.5") << Q("P03\t茶叶\t\tW1\t05-01-31\t1\t0.1\t   0.1")
                << shortP << Q("C1    茶类:\t\t\t\t\t4\t\t   7.6") << ruleP
                << Q("P04\t茶叶罐\t\tW1\t05-02-01\t2\tx\t   ") << shortP << Q("    未分类:\t\t\t\t\t2\t\t   0.00")
                << ruleP);
  // The figures are the same but the tabs are not, so here, unlike in the summary, each copy needs
  // its own expected text.
  EXPECT_EQ(all.landscape,
            Head(32, "采购分类报表", 106, "编号\t名称\t\t\t仓库\t采购日期\t\t数量\t\t单价\t\t合计")
                << Q("P02\t咖啡\t\t\tW2\t05-01-01\t\t4\t\t2.5\t\t10.00") << shortL
                << Q("C2    饮料:\t\t\t\t\t\t\t4\t\t\t\t10.00") << ruleL
                << Q("P01\t茶叶\t\t\tW1\t05-01-15\t\t3\t\t2.5\t\t7.5") << Q("P03\t茶叶\t\t\tW1\t05-01-31\t\t1\t\t0.1\t\t0.1")
                << shortL << Q("C1    茶类:\t\t\t\t\t\t\t4\t\t\t\t7.6") << ruleL
                << Q("P04\t茶叶罐\t\t\tW1\t05-02-01\t\t2\t\tx\t\t") << shortL
                << Q("    未分类:\t\t\t\t\t\t\t2\t\t\t\t0.00") << ruleL);

  // The range leaves out 05-01-01 and 05-02-01, and with them the whole sections of C2 and the
  // unclassified. Skipping seven lines passes over the heading.
  const DatedRun dated = run<PurchaseReport>({"05-01-02", "05-01-31", "", "", ""}, false, "2");
  EXPECT_EQ(dated.portrait.mid(7), (QStringList{Q("P01\t茶叶\t\tW1\t05-01-15\t3\t2.5\t   7.5"),
                                                Q("P03\t茶叶\t\tW1\t05-01-31\t1\t0.1\t   0.1"), shortP,
                                                Q("C1    茶类:\t\t\t\t\t4\t\t   7.6"), ruleP}));
  // Without sections there is no closing rule, as each full rule below the heading belongs to a
  // section. The summary and the detail end with a rule even when empty.
  const DatedRun half = run<PurchaseReport>({"", "05-01-31", "", "", ""}, false, "2");
  EXPECT_EQ(half.portrait, Head(20, "采购分类报表", 78, "编号\t名称\t\t仓库\t采购日期\t数量\t单价\t   合计"));
}

TEST_F(PurchaseReportWindowTest, TwoLinesOfOneSerialAreEachListedOnce) {
  // Both lines carry serial 7, so finding lines by serial alone could repeat one or lose the
  // other. SummaryOf({1, 2}) still fits, because a summary line does not show the serial and its
  // other fields are unchanged.
  writeLines("Stofull.lgr", {Bought("2001", "101", "05-01-15", "P01", "茶叶", "W1", "3", "2.5", "C1", "7"),
                             Bought("2002", "102", "05-01-01", "P02", "咖啡", "W2", "4", "2.5", "C2", "7")});
  const DatedRun o = run<PurchaseReport>({"", "", "", "", ""});
  EXPECT_EQ(o.portrait, SummaryOf({1, 2}));
}

TEST_F(PurchaseReportWindowTest, AnEmptyFileOnlySetsTheNoteAndTheWindowStaysOpen) {
  writeLines("Stofull.lgr", {});
  PurchaseReport& w = forms::Get<PurchaseReport>();
  desk_.onModal("Form42", [](Window& win) {
    auto& r = static_cast<PurchaseReport&>(win);
    Retype(r.Text1, "");
    Retype(r.Text5, "");
    Click(r.Command2);
    EXPECT_FALSE(r.isClosed());
    EXPECT_EQ(RangeNote(), Q("打印从：所有的记录!"));
    // The report left the window open, so the handler has to close it for showModal to return.
    r.close();
  });
  w.showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form42"}));
}

TEST_F(PurchaseReportWindowTest, TheOrderButtonFillsTheOrderAndItsPurchaserFromEveryOrderEverOpened) {
  writeLines("StockCode.lgr", {QuotedLine({"1999", "105", "04-12-20", "07:00", "丁"}),
                               QuotedLine({"2001", "101", "05-01-15", "08:00", "甲"})});
  writeLines("TempCode.lgr", {QuotedLine({"2005", "103", "05-01-20", "08:20", "乙"})});
  PurchaseReport& w = forms::Get<PurchaseReport>();
  desk_.onModal("Form42", [this](Window& win) {
    auto& r = static_cast<PurchaseReport&>(win);
    // Handlers nest as the windows do: the click on Command4 opens the picker and returns once it
    // has closed, so the checks after that click see the filled boxes.
    desk_.onModal("Form12", [](Window& p) {
      auto& picker = static_cast<OrderPicker&>(p);
      EXPECT_EQ(picker.Label2->text(), "3");
      // The shared Label16 holds "3" while the picker is open and must be empty again afterwards.
      EXPECT_EQ(Shared().Label16->text(), "3");
      EXPECT_EQ(picker.List1->listCount(), 2) << "every order of StockCode.lgr";
      ExpectCentred(picker);
      // Rows count from 0, so this picks order 2001 of purchaser 101.
      ClickRow(picker.listNames, 1);
      Click(picker.Command4);
    });
    Click(r.Command4);
    EXPECT_EQ(r.Text4->text(), "2001");
    EXPECT_EQ(r.Text2->text(), "101");
    EXPECT_EQ(Shared().Label16->text(), "");
    EXPECT_EQ(r.focusWidget(), r.Text4);
    Retype(r.Text1, "");
    Retype(r.Text5, "");
    Click(r.Command2);
  });
  QStringList shown;
  desk_.onModal("Form35", [&shown](Window& p) {
    shown = LinesOf(static_cast<ReportPreview&>(p).List1);
    p.close();
  });
  w.showModal();
  EXPECT_EQ(shown, SummaryOf({1, 3}));
}

TEST_F(PurchaseReportWindowTest, TheSummaryIsExportedAsItsPortraitCopy) {
  const QString folder = dir_.path() + "/out/";
  PurchaseReport& w = forms::Get<PurchaseReport>();
  desk_.onModal("Form42", [](Window& win) {
    auto& r = static_cast<PurchaseReport&>(win);
    Retype(r.Text1, "");
    Retype(r.Text5, "");
    Type(r.Text3, Q("咖啡"));
    Click(r.Command2);
  });
  desk_.onModal("Form35", [&](Window& p) {
    ExportFrom(desk_, static_cast<ReportPreview&>(p).Command2, folder);
    p.close();
  });
  w.showModal();
  // The file name carries the tests' day, 04-03-01, without its dashes.
  EXPECT_EQ(readLines("out/Pre040301.txt"), Utf8Lines(SummaryOf({2})));
}

}  // namespace
}  // namespace wv::testing
