// The pending purchase report: its window and modes, the range note, the
// records the filled boxes list, the summary with its totals, the detail
// with its 121-dash rules, the sections by category, the order picker, an
// empty file, and the ways in and out.
#include <array>

#include "purchasing/purchasepickers.h"
#include "reports/framework/reportmenu.h"
#include "reports/framework/reportwindows.h"
#include "reports/status/pendingpurchasereport.h"
#include "session/sharedstate.h"
#include "status_testing.h"
#include "support/actions.h"

namespace wv::testing {
namespace {

using Boxes = std::array<const char*, 5>;  // from, to, purchaser, product, order

// Writes four pending lines and the category table before each test. Most tests go through
// report(), which hides the order of the boxes on the window.
class PendingPurchaseTest : public StatusReportTest {
 protected:
  void SetUp() override {
    StatusReportTest::SetUp();
    // Quantity times price gives 6.00 for A1, 7.5 for A2 and 10.00 for A3; the quantity "x" of A4
    // gives no amount. The name of A3 begins with the whole name of A1 and A4, which shows whether
    // names are matched in full. A4 also has no category.
    writeLines("Stodata.lgr", {Pending("A1", "05-01-31", "2001", "螺丝", "101", "3", "2", "C1"),
                               Pending("A2", "05-01-31", "2002", "扳手", "102", "3", "2.5", "C2"),
                               Pending("A3", "05-01-15", "2001", "螺丝钉", "101", "2.5", "4", "1"),
                               Pending("A4", "05-01-20", "2003", "螺丝", "102", "x", "2", "")});
    // Code 10 stands before code 1, so a search for a code that merely contains "1" would stop at
    // the wrong entry. The order of this table is also the order of the sections in the report by
    // category.
    writeLines("Classes.lgr", {QuotedLine({"C1", "五金"}), QuotedLine({"10", "螺丝类"}), QuotedLine({"1", "杂项"}),
                               QuotedLine({"C2", "工具"})});
  }
  // Chooses the mode by its option (nullptr: none), fills the five boxes and
  // clicks the start button.
  Outcome report(const Boxes& boxes, OptionButton* PendingPurchaseReport::*option = nullptr,
                 const char* preview = "Form35") {
    using W = PendingPurchaseReport;
    // The members follow the order of Boxes, not their numbers: Text5 is the second date. The
    // dates open filled with today, so an empty string here really clears them. The option is a
    // member pointer because the window is opened inside the run.
    return fillAndStart<W, 5>({&W::Text1, &W::Text5, &W::Text2, &W::Text3, &W::Text4}, boxes, preview, [option](W& w) {
      if (option) Click(w.*option);
    });
  }
};

TEST_F(PendingPurchaseTest, TheWindowOpensWithTodayInTheDatesAndNoModeChosen) {
  runThenLeave<PendingPurchaseReport>([](PendingPurchaseReport& w) {
    for (OptionButton* o : {w.Option1, w.Option2, w.Option3}) {
      EXPECT_FALSE(o->value());
      // The option, caption included, must end within the window's width.
      EXPECT_LE(o->geometry().right(), w.width());
    }
    EXPECT_EQ(w.Text1->text(), "05-01-31");
    EXPECT_EQ(w.Text5->text(), "05-01-31");
    for (TextBox* b : {w.Text2, w.Text3, w.Text4}) EXPECT_EQ(b->text(), "");
    // The first option and no choice at all give the same empty mode, which is why a start without
    // a choice runs the summary. The other two give "1" and "2".
    EXPECT_EQ(w.mode(), "");
    Click(w.Option3);
    EXPECT_EQ(w.mode(), "2");
    Click(w.Option2);
    EXPECT_EQ(w.mode(), "1");
    Click(w.Option1);
    EXPECT_EQ(w.mode(), "");
  });
}

TEST_F(PendingPurchaseTest, AStartAtOnceListsTodaysLinesInTheSummaryWithItsTotals) {
  // Nothing is typed, so the dates the window opened with do the filtering: A1 and A2 are dated
  // 05-01-31, A3 and A4 earlier.
  const Outcome o = run<PendingPurchaseReport>([](PendingPurchaseReport& w) { Click(w.Command2); });
  EXPECT_EQ(o.note, Q("打印从：05-01-31至05-01-31记录!"));
  EXPECT_EQ(o.shown, "Form35");
  // The totals are 3 + 3 = 6 and 6.00 + 7.5 = 13.5. Whole amounts show two decimals, while 7.5 and
  // 13.5 stay as they are. The short rule fills the right part of the page: 43 blanks + 35 dashes
  // = 78.
  EXPECT_EQ(o.portrait, (Head(21, "采购未入库报表", 78, "编号\t名称\t\t仓库\t采购日期\t数量\t单价\t   合计") <<
      QStringList{Q("A1\t螺丝\t\t01\t05-01-31\t3\t2\t   6.00"),
                                     Q("A2\t扳手\t\t01\t05-01-31\t3\t2.5\t   7.5"), QString(43, ' ') + QString(35, '-'),
                                     Q("合计：") + QString(41, ' ') + "6\t\t   13.5", QString(78, '-')}));
  // The landscape page lists the same lines with the order number in front and the supplier at the
  // end; here 54 blanks + 52 dashes make 106.
  EXPECT_EQ(o.landscape,
            (Head(36, "采购未入库报表", 106, "购号\t编号\t商品名称\t\t仓库\t采购日期\t数量\t单价\t\t合计\t  货商") <<
                QStringList{Q("2001\tA1\t螺丝\t\t\t01\t05-01-31\t3\t2\t\t6.00\t  G7"),
                         Q("2002\tA2\t扳手\t\t\t01\t05-01-31\t3\t2.5\t\t7.5\t  G7"),
                         QString(54, ' ') + QString(52, '-'), Q("合计：") + QString(57, ' ') + "6" + QString(24, ' ') + "13.5",
                         QString(106, '-')}));
}

TEST_F(PendingPurchaseTest, TheFilledBoxesDecideTheLinesListedAndTheNote) {
  // The two dates work as a pair: both filled give a range with its end days included, both empty
  // give all dates. The other filled boxes must each match as well, so 101 with 螺丝 leaves A1
  // alone. The note is made from the dates only, and is set even when nothing is listed.
  const ListedCase<Boxes> cases[] = {
      {{"", "", "", "", ""}, {"A1", "A2", "A3", "A4"}, kAll},
      {{"05-01-15", "05-01-20", "", "", ""}, {"A3", "A4"}, "打印从：05-01-15至05-01-20记录!"},
      {{"05-01-01", "05-01-31", "101", "", ""}, {"A1", "A3"}, "打印从：05-01-01至05-01-31记录!"},
      {{"05-01-01", "05-01-31", "101", "螺丝", ""}, {"A1"}, "打印从：05-01-01至05-01-31记录!"},
      {{"05-01-01", "05-01-31", "101", "螺丝", "2001"}, {"A1"}, "打印从：05-01-01至05-01-31记录!"},
      {{"05-01-01", "05-01-31", "", "螺丝", "2003"}, {"A4"}, "打印从：05-01-01至05-01-31记录!"},
      {{"05-01-01", "05-01-31", "101", "", "2001"}, {"A1", "A3"}, "打印从：05-01-01至05-01-31记录!"},
      {{"", "", "102", "", ""}, {"A2", "A4"}, kAll},
      {{"", "", "102", "螺丝", ""}, {"A4"}, kAll},
      {{"", "", "101", "", "2001"}, {"A1", "A3"}, kAll},
      {{"", "", "", "螺丝", ""}, {"A1", "A4"}, kAll},  // the whole name: not 螺丝钉
      {{"05-01-16", "05-01-31", "", "螺丝", ""}, {"A1", "A4"}, "打印从：05-01-16至05-01-31记录!"},
      {{"", "", "", "螺丝", "2001"}, {"A1"}, kAll},
      {{"", "", "", "", "2002"}, {"A2"}, kAll},
      {{"05-01-01", "05-01-20", "", "", "2001"}, {"A3"}, "打印从：05-01-01至05-01-20记录!"},
      {{"", "", "101", "螺丝钉", "2001"}, {"A3"}, kAll},
      {{"05-01-01", "", "", "", ""}, {}, "打印从：05-01-01至记录!"},  // one date lists nothing
      {{"", "05-01-31", "101", "", ""}, {}, "打印从：至05-01-31记录!"},
      {{"05-01-31", "05-01-15", "", "", ""}, {}, "打印从：05-01-31至05-01-15记录!"},
      {{"", "", "", "A1", ""}, {}, kAll},                // the code is not the name
      {{"", "", " 101", "", ""}, {}, kAll},              // spaces count
  };
  ExpectListed(cases, [this](const Boxes& boxes) { return report(boxes); });
}

TEST_F(PendingPurchaseTest, TheTotalLinesAddQuantitiesAndAmountsOfTheLinesListed) {
  // A4 is listed but has no usable quantity, so its amount total is 0.00; where no line is listed
  // at all, the total stays a plain 0.
  const TotalsCase<Boxes> cases[] = {
      {{"", "", "", "", "2002"}, "3", "7.5"},
      {{"05-01-31", "05-01-31", "101", "", ""}, "3", "6.00"},
      {{"", "", "101", "", ""}, "5.5", "16.00"},   // 3 + 2.5; 6.00 + 10.00
      {{"", "", "", "", "2003"}, "0", "0.00"},     // a quantity that is no number adds nothing
      {{"", "", "", "", "9999"}, "0", "0"},        // no line listed
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.boxes[4]);
    const Outcome o = report(c.boxes);
    // Seven head lines and three closing lines are the least a summary has. The assertion comes
    // before the lines are picked by counting back from the end.
    ASSERT_GE(o.portrait.size(), 10);
    // The total is the last line but one, since a full rule closes the page.
    EXPECT_EQ(o.portrait[o.portrait.size() - 2], Q("合计：") + QString(41, ' ') + c.quantity + "\t\t   " + c.amount);
    EXPECT_EQ(o.landscape[o.landscape.size() - 2],
              Q("合计：") + QString(57, ' ') + c.quantity + QString(24, ' ') + c.amount);
  }
  // A single date lists nothing, but the preview still opens: 7 + 3 = 10 lines.
  const Outcome none = report({"05-01-01", "", "", "", ""});
  EXPECT_EQ(none.portrait.size(), 10) << "the head, the short rule, the total line and the rule";
}

// Many lines add up as their texts do, in the summary's totals and in the
// sections by category: 28 amounts of 3.30 are 92.4, 28 quantities of 0.1
// are 2.8.
TEST_F(PendingPurchaseTest, ManyLinesAddUpToTheirExactSumsInTheTotalsAndTheSections) {
  std::vector<std::string> lines;
  // Each line is worth 0.1 x 33 = 3.3. Neither 0.1 nor 3.3 has an exact binary form, so plain
  // floating-point adding can drift over 28 lines and show in the printed total.
  for (int i = 0; i < 28; ++i) lines.push_back(Pending("A" + std::to_string(i), "05-01-31", "2001", "螺丝", "101", "0.1", "33", "C1"));
  writeLines("Stodata.lgr", lines);
  const Outcome summary = report({"", "", "", "", ""});
  ASSERT_EQ(summary.portrait.size(), 7 + 28 + 3);
  // Index 36 is the total line: 7 head lines, 28 rows and the short rule take 0 to 35.
  EXPECT_EQ(summary.portrait[36], Q("合计：") + QString(41, ' ') + "2.8\t\t   92.4");
  const Outcome sections = report({"", "", "", "", ""}, &PendingPurchaseReport::Option3);
  // All lines share category C1, so there is one section, with the same three closing lines as the
  // summary and its sum at the same index.
  ASSERT_EQ(sections.portrait.size(), 7 + 28 + 3);
  EXPECT_EQ(sections.portrait[36], Q("C1    五金:\t\t\t\t\t2.8\t\t   92.4"));
}

TEST_F(PendingPurchaseTest, TheDetailListsEveryFieldBetweenRulesOf121) {
  // The detail opens in another preview than the summary, and its lines keep the order of the
  // file: A1, then A3.
  const Outcome o = report({"", "", "101", "", ""}, &PendingPurchaseReport::Option2, "Form40");
  EXPECT_EQ(o.note, Q("打印从：所有的记录!"));
  EXPECT_EQ(o.portrait,
            (Head(41, "采购未入库明细报表", 121,
                  "购号\t仓库\t采购日期\t编号\t名称\t\t采购\t数量\t单位\t单价\t操作\t类别\t时间\t货商") <<
                QStringList{Q("2001\t01\t05-01-31\tA1\t螺丝\t\t101\t3\t个\t2\t王五\tC1\t10:30\tG7"),
                         Q("2001\t01\t05-01-15\tA3\t螺丝钉\t\t101\t2.5\t个\t4\t王五\t1\t10:30\tG7"),
                         QString(121, '-')}));
  const Outcome none = report({"05-01-01", "", "", "", ""}, &PendingPurchaseReport::Option2, "Form40");
  // The detail has no total line, so an empty one is the 7 head lines and one rule.
  EXPECT_EQ(none.portrait.size(), 8) << "the head and the closing rule";
  // Detail chosen, then the summary again: the summary runs.
  const Outcome back = run<PendingPurchaseReport>([](PendingPurchaseReport& w) {
    Click(w.Option2);
    Click(w.Option1);
    Click(w.Command2);
  });
  EXPECT_EQ(back.shown, "Form35");
}

TEST_F(PendingPurchaseTest, ByCategoryEachCategoryWithLinesGetsItsSectionAndUnknownOnesTheLast) {
  // All boxes are empty, so the four lines are split by category alone.
  const Outcome o = report({"", "", "", "", ""}, &PendingPurchaseReport::Option3);
  // The landscape short rule here is 52 blanks + 54 dashes, not the 54 + 52 of the summary; both
  // make 106.
  const QString shortP = QString(43, ' ') + QString(35, '-'), shortL = QString(52, ' ') + QString(54, '-');
  const QString ruleP(78, '-'), ruleL(106, '-');
  // Category 1 is listed under its own code, not under 10 that holds it;
  // the empty category goes to the closing section.
  EXPECT_EQ(o.portrait,
            (Head(20, "采购未入库分类报表", 78, "编号\t名称\t\t仓库\t采购日期\t数量\t单价\t   合计") <<
                QStringList{Q("A1\t螺丝\t\t01\t05-01-31\t3\t2\t   6.00"), shortP, Q("C1    五金:\t\t\t\t\t3\t\t   6.00"), ruleP,
                         Q("A3\t螺丝钉\t\t01\t05-01-15\t2.5\t4\t   10.00"), shortP,
                         Q("1    杂项:\t\t\t\t\t2.5\t\t   10.00"), ruleP,
                         Q("A2\t扳手\t\t01\t05-01-31\t3\t2.5\t   7.5"), shortP, Q("C2    工具:\t\t\t\t\t3\t\t   7.5"), ruleP,
                         Q("A4\t螺丝\t\t01\t05-01-20\tx\t2\t   "), shortP, Q("    未分类:\t\t\t\t\t0\t\t   0.00"), ruleP}));
  EXPECT_EQ(o.landscape,
            (Head(32, "采购未入库分类报表", 106, "编号\t名称\t\t\t仓库\t采购日期\t\t数量\t\t单价\t\t合计") <<
                QStringList{Q("A1\t螺丝\t\t\t01\t05-01-31\t\t3\t\t2\t\t6.00"), shortL,
                         Q("C1    五金:\t\t\t\t\t\t\t3\t\t\t\t6.00"), ruleL,
                         Q("A3\t螺丝钉\t\t\t01\t05-01-15\t\t2.5\t\t4\t\t10.00"), shortL,
                         Q("1    杂项:\t\t\t\t\t\t\t2.5\t\t\t\t10.00"), ruleL,
                         Q("A2\t扳手\t\t\t01\t05-01-31\t\t3\t\t2.5\t\t7.5"), shortL,
                         Q("C2    工具:\t\t\t\t\t\t\t3\t\t\t\t7.5"), ruleL,
                         Q("A4\t螺丝\t\t\t01\t05-01-20\t\tx\t\t2\t\t"), shortL,
                         Q("    未分类:\t\t\t\t\t\t\t0\t\t\t\t0.00"), ruleL}));
  // One date: the head only.
  EXPECT_EQ(report({"", "05-01-31", "", "", ""}, &PendingPurchaseReport::Option3).portrait.size(), 7);
  // No category table: every line in the closing section.
  writeLines("Classes.lgr", {});
  // A2 still carries C2, but with the table empty that code is unknown, so the line moves to the
  // closing section. mid(7) skips the head.
  const Outcome bare = report({"", "", "", "", "2002"}, &PendingPurchaseReport::Option3);
  EXPECT_EQ(bare.portrait.mid(7), (QStringList{Q("A2\t扳手\t\t01\t05-01-31\t3\t2.5\t   7.5"), shortP,
                                                Q("    未分类:\t\t\t\t\t3\t\t   7.5"), ruleP}));
}

TEST_F(PendingPurchaseTest, TheOrderButtonFillsTheOrderAndItsPurchaserFromTheOpenOrders) {
  // The two files hold different orders, so the count of 2 in the picker shows that 1999 from the
  // second file is left out.
  writeLines("TempCode.lgr", {QuotedLine({"2001", "101", "05-01-15", "08:00", "甲"}),
                              QuotedLine({"2003", "102", "05-01-20", "08:20", "乙"})});
  writeLines("StockCode.lgr", {QuotedLine({"1999", "105", "04-12-20", "07:00", "丁"})});
  const Outcome o = run<PendingPurchaseReport>([this](PendingPurchaseReport& w) {
    Shared().Label16->setText("x");  // left by another window: not "3"
    // Set before the click, because the click opens the picker and goes on only after it has
    // closed.
    desk_.onModal("Form12", [](Window& p) {
      auto& picker = static_cast<OrderPicker&>(p);
      EXPECT_EQ(picker.Label2->text(), "4");
      EXPECT_EQ(picker.List1->listCount(), 2) << "the open orders";
      ExpectCentred(picker);
      // Rows count from 0, so this is the second open order, 2003 of purchaser 102.
      ClickRow(picker.listNames, 1);
      Click(picker.Command4);
    });
    Click(w.Command4);
    EXPECT_EQ(w.Text4->text(), "2003");
    EXPECT_EQ(w.Text2->text(), "102");
    EXPECT_EQ(Shared().Label16->text(), "");
    EXPECT_EQ(w.focusWidget(), w.Text4);
    // Cancelled, the picker leaves the boxes.
    desk_.onModal("Form12", [](Window& p) { Click(static_cast<OrderPicker&>(p).Command5); });
    // The second visit to the picker is cancelled, so the order chosen before must still stand in
    // the box.
    Click(w.Command4);
    EXPECT_EQ(w.Text4->text(), "2003");
    // The dates still hold today, while A4 is dated 05-01-20. Clearing both lets the picked order
    // and purchaser decide the result.
    Retype(w.Text1, "");
    Retype(w.Text5, "");
    Click(w.Command2);
  });
  EXPECT_EQ(Listed(o), QStringList{"A4"});
}

TEST_F(PendingPurchaseTest, AnEmptyFileOnlySetsTheNoteAndTheWindowStays) {
  writeLines("Stodata.lgr", {});
  // Each of the three modes must stop at the empty file in the same way, without a preview.
  for (auto option : {&PendingPurchaseReport::Option1, &PendingPurchaseReport::Option2, &PendingPurchaseReport::Option3}) {
    // Put back in each pass, so that the note set by the mode before cannot pass for this one's.
    SetRangeNote("earlier");
    const Outcome o = report({"", "", "", "", ""}, option, "");
    EXPECT_EQ(o.note, Q("打印从：所有的记录!"));
    EXPECT_EQ(o.shown, "");
  }
  // The last run starts with the file missing, with no mode chosen and with dates filled.
  std::remove(path("Stodata.lgr").c_str());
  report({"05-01-31", "05-01-31", "", "", ""}, nullptr, "");
  EXPECT_TRUE(exists("Stodata.lgr")) << "the missing file is made empty";
}

TEST_F(PendingPurchaseTest, ThePurchaseReportMenuReachesItAndCancelAndEscLeadBackToTheReportMenu) {
  // The window must be found under its form name, and carry that name itself, before the ways out
  // are tried.
  ASSERT_NE(ReportWindow("Form22"), nullptr);
  EXPECT_EQ(ReportWindow("Form22")->objectName(), "Form22");
  // The two rounds below start with the forms unloaded, after the lookup above.
  forms::UnloadAll();
  for (bool byEsc : {false, true}) {
    SCOPED_TRACE(byEsc ? "Esc" : "cancel");
    // Without this the second round would still list the windows of the first, and the exact
    // comparison at the end would fail.
    desk_.clearRecords();
    desk_.onModal("Form22", [byEsc](Window& w) {
      auto& r = static_cast<PendingPurchaseReport&>(w);
      // Esc is pressed inside a text box, so the key has to work while the user is typing there.
      if (byEsc)
        Press(r.Text1, Qt::Key_Escape);
      else
        Click(r.Command3);
    });
    desk_.onModal("Form31", [](Window& w) { w.close(); });
    forms::Get<PendingPurchaseReport>().showModal();
    // The report window is opened directly here, so the report menu in second place comes from
    // leaving it, not from the way in.
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form22", "Form31"}));
  }
}

}  // namespace
}  // namespace wv::testing
