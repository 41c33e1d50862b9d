// The stock-out report: the summary with its amounts, totals and exact
// lines in both copies, the detail with its fifteen fields, which lines the
// filled boxes list, the keyboard start and its note, one visit per line,
// an empty file, and the export of each preview to a file on disk.
#include <QDir>

#include "reports/stockout/stockoutreport.h"
#include "stockout_testing.h"

namespace wv::testing {
namespace {

// The tests write Stackfull.lgr first, then open the window, start it and compare the preview's
// lines. Boxes are given in the order first date, last date, clerk, name, category. A summary is
// seven head lines, the listed lines, then a short rule, the total and a full rule, so n lines
// give n + 10; the indexes 7 and 10 below rest on this.
class StockOutSummaryTest : public StockOutReportTest {};

TEST_F(StockOutSummaryTest, TheSummaryListsAmountsAndTotalsUnderItsHeadInBothCopies) {
  writeLines("Stackfull.lgr", {Out("A1", "04-03-01", "12", "螺丝", "3", "2", "C1", "3001"),
                               Out("B2", "04-03-02", "12", "扳手", "1", "2.5", "C1", "3002"),
                               Out("C3", "04-03-09", "7", "电钻", "1.5", "3", "C2", "3003")});
  const Outcome all = run<StockOutReport>({"", "", "", "", ""});
  ASSERT_EQ(all.shown, "Form35");
  EXPECT_EQ(all.note, Q("打印从：所有的记录!"));
  EXPECT_EQ(all.portrait, Head(24, "出库报表", 78, kPortraitHeading)
                              << Q("A1\t螺丝\t\t01\t04-03-01\t3\t2\t   6.00") << Q("B2\t扳手\t\t01\t04-03-02\t1\t2.5\t   2.5")
                              << Q("C3\t电钻\t\t01\t04-03-09\t1.5\t3\t   4.5") << QString(43, ' ') + QString(35, '-')
                              << Q("出库合计：") + QString(41, ' ') + "5.5" + QString(17, ' ') + "13.00"
                              << QString(78, '-'));
  // The short rule starts after 43 spaces in both copies; here 63 dashes fill it up to 106,
  // against 35 up to 78 in portrait.
  EXPECT_EQ(all.landscape, Head(36, "出库报表", 106, kLandscapeHeading)
                               << Q("A1\t螺丝\t\t\t01\t04-03-01\t\t3\t\t2\t\t6.00")
                               << Q("B2\t扳手\t\t\t01\t04-03-02\t\t1\t\t2.5\t\t2.5")
                               << Q("C3\t电钻\t\t\t01\t04-03-09\t\t1.5\t\t3\t\t4.5") << QString(43, ' ') + QString(63, '-')
                               << Q("出库合计：") + QString(57, ' ') + "5.5" + QString(29, ' ') + "13.00"
                               << QString(106, '-'));

  // Amounts 6.00 and 2.5 add up to 8.5, quantities 3 and 1 to 4.
  const Outcome two = run<StockOutReport>({"04-03-01", "04-03-02", "", "", ""});
  EXPECT_EQ(two.portrait.mid(7, 2).join('|'), Q("A1\t螺丝\t\t01\t04-03-01\t3\t2\t   6.00|B2\t扳手\t\t01\t04-03-02\t1\t2.5\t   2.5"));
  // Index 10 is the total line because two lines are listed: 7 head lines, 2 lines and the short
  // rule come before it. The quantity total is a bare 4, while a whole amount would carry two
  // decimals.
  EXPECT_EQ(two.portrait[10], Q("出库合计：") + QString(41, ' ') + "4" + QString(17, ' ') + "8.5");
  EXPECT_EQ(two.landscape[10], Q("出库合计：") + QString(57, ' ') + "4" + QString(29, ' ') + "8.5");
}

TEST_F(StockOutSummaryTest, AmountsAreShortNumbersWithTwoDecimalsOnlyWhenWhole) {
  struct Case {
    const char *quantity, *price, *amount;
  };
  // 0.1 x 3 guards the rounding, since in binary doubles the product is 0.30000000000000004 and
  // must still print as 0.3. 4 x 2.5 is whole although its price is not, so it gets 10.00. A
  // quantity that is no number, or is empty, leaves the amount blank rather than 0.
  for (Case c : {Case{"3", "2", "6.00"}, Case{"1.5", "3", "4.5"}, Case{"0.1", "3", "0.3"}, Case{"3", "2.5", "7.5"},
                 Case{"4", "2.5", "10.00"}, Case{"x", "2", ""}, Case{"", "2", ""}}) {
    SCOPED_TRACE(std::string(c.quantity) + " x " + c.price);
    writeLines("Stackfull.lgr", {Out("A1", "04-03-01", "12", "螺丝", c.quantity, c.price, "C1", "3001")});
    const Outcome o = run<StockOutReport>({"", "", "", "", ""});
    ASSERT_EQ(o.portrait.size(), 11);
    // The last tab field is the amount. Portrait keeps its three leading spaces even when the
    // amount is blank; landscape has none.
    EXPECT_EQ(o.portrait[7].section('\t', -1), Q("   ") + c.amount);
    EXPECT_EQ(o.landscape[7].section('\t', -1), Q(c.amount));
  }
}

TEST_F(StockOutSummaryTest, ASingleDateListsNothingAndTheTotalsStayZero) {
  writeLines("Stackfull.lgr", {Out("A1", "04-03-01", "12", "螺丝", "3", "2", "C1", "3001")});
  // The second case also fills the clerk with 12, which the line matches, to show that a lone date
  // still rules everything out.
  for (Boxes boxes : {Boxes{"04-03-01", "", "", "", ""}, Boxes{"", "04-03-01", "12", "", ""}}) {
    const Outcome o = run<StockOutReport>(boxes);
    // A total with nothing added prints as 0, not 0.00, unlike other whole amounts.
    EXPECT_EQ(o.portrait, Head(24, "出库报表", 78, kPortraitHeading)
                              << QString(43, ' ') + QString(35, '-')
                              << Q("出库合计：") + QString(41, ' ') + "0" + QString(17, ' ') + "0" << QString(78, '-'));
    EXPECT_EQ(o.landscape.size(), 10);
  }
}

TEST_F(StockOutSummaryTest, TheFilledBoxesSelectByTheirTable) {
  // A1 meets every condition used below, and each other line misses at least one: A2 and A5 by
  // date, A3 by clerk 012 and category C10, A4 by its longer name, A5 also by the lower-case c1. A
  // wrongly loose comparison therefore lets a known line through.
  writeLines("Stackfull.lgr", {Out("A1", "04-03-01", "12", "螺丝", "1", "1", "C1", "1"),
                               Out("A2", "04-02-15", "12", "扳手", "1", "1", "C1", "2"),
                               Out("A3", "04-03-01", "012", "螺丝", "1", "1", "C10", "3"),
                               Out("A4", "04-03-05", "7", "螺丝钉", "1", "1", "C1", "4"),
                               Out("A5", "04-02-28", "12", "螺丝", "1", "1", "c1", "5")});
  struct Case {
    Boxes boxes;
    QStringList listed;
  };
  const char *f = "04-03-01", *t = "04-03-05";
  // Dates work as text only in the padded form: 04-03-01 sorts before 04-3-1 because 0 is less
  // than 3 at the fourth character, so that range finds nothing. A reversed range is not swapped,
  // and finds nothing either.
  const Case cases[] = {
      {{"", "", "", "", ""}, {"A1", "A2", "A3", "A4", "A5"}},
      {{f, t, "", "", ""}, {"A1", "A3", "A4"}},
      {{f, t, "12", "", ""}, {"A1"}},
      {{f, t, "12", "螺丝", ""}, {"A1"}},
      {{f, t, "12", "螺丝", "C1"}, {"A1"}},
      {{f, t, "", "螺丝", "C1"}, {"A1"}},
      {{f, t, "12", "", "C1"}, {"A1"}},
      {{"", "", "12", "", ""}, {"A1", "A2", "A5"}},  // not 012
      {{"", "", "12", "螺丝", ""}, {"A1", "A5"}},
      {{"", "", "12", "", "C1"}, {"A1", "A2"}},
      {{"", "", "", "螺丝", ""}, {"A1", "A3", "A5"}},  // the whole name: not 螺丝钉
      {{f, t, "", "螺丝", ""}, {"A1", "A3"}},
      {{"", "", "", "螺丝", "C1"}, {"A1"}},
      {{"", "", "", "", "C1"}, {"A1", "A2", "A4"}},  // not C10, not c1
      {{f, t, "", "", "C1"}, {"A1", "A4"}},
      {{"", "", "12", "螺丝", "C1"}, {"A1"}},
      {{"04-03-01", "04-03-01", "", "", ""}, {"A1", "A3"}},  // both ends included
      {{"04-3-1", "04-3-9", "", "", ""}, {}},                // compared as text
      {{t, f, "", "", ""}, {}},
      {{f, "", "12", "螺丝", "C1"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringList({c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4]}).join('|').toStdString());
    const Outcome o = run<StockOutReport>(c.boxes);
    QStringList listed;
    // Stops short of the three closing lines. With nothing listed the size is 10, so 7 + 3 < 10
    // fails at once and the list stays empty.
    for (int i = 7; i + 3 < o.portrait.size(); ++i) listed << o.portrait[i].section('\t', 0, 0);
    EXPECT_EQ(listed, c.listed);
  }
}

TEST_F(StockOutSummaryTest, EveryLineIsListedOnceInFileOrderWhateverItsSerial) {
  // Both lines carry serial 3001, so a report that looked lines up by serial would drop one or
  // repeat it. The totals 1 + 2 = 3 and 2.00 + 4.00 = 6.00 confirm one visit each.
  writeLines("Stackfull.lgr", {Out("A1", "04-03-01", "12", "螺丝", "1", "2", "C1", "3001"),
                               Out("A2", "04-03-01", "12", "扳手", "2", "2", "C1", "3001")});
  const Outcome o = run<StockOutReport>({"", "", "", "", ""});
  EXPECT_EQ(o.portrait.mid(7, 2), (QStringList{Q("A1\t螺丝\t\t01\t04-03-01\t1\t2\t   2.00"),
                                               Q("A2\t扳手\t\t01\t04-03-01\t2\t2\t   4.00")}));
  EXPECT_EQ(o.portrait[10], Q("出库合计：") + QString(41, ' ') + "3" + QString(17, ' ') + "6.00");
}

TEST_F(StockOutSummaryTest, EnterWalksToTheStartAndStartsOnceWithTheKeysNote) {
  writeLines("Stackfull.lgr", {Out("A1", "04-03-01", "12", "螺丝", "3", "2", "C1", "3001")});
  StockOutReport& report = forms::Get<StockOutReport>();
  desk_.onModal("Form34", [](Window& w) {
    auto& r = static_cast<StockOutReport&>(w);
    r.Text1->setFocus();
    Enter(r.Text1, "04-03-01");
    // The last date is Text5, so Enter must go from Text1 to Text5 before Text2; the box numbers
    // do not follow the walking order.
    EXPECT_EQ(r.focusWidget(), r.Text5);
    Enter(r.Text5, "04-03-05");
    Enter(r.Text2, "12");
    Enter(r.Text3, Q("螺丝"));
    Enter(r.Text4, "");
    ASSERT_EQ(r.focusWidget(), r.Command2);
    Press(r.Command2, Qt::Key_Return);
    EXPECT_TRUE(r.isClosed());
  });
  QStringList lines;
  desk_.onModal("Form35", [&lines](Window& w) {
    // Started by key, the note ends in 记录! without the 的 that a click puts before it.
    EXPECT_EQ(RangeNote(), Q("打印从：04-03-01至04-03-05记录!"));
    lines = LinesOf(static_cast<ReportPreview&>(w).List1);
    w.close();
  });
  report.showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form34", "Form35"}));
  EXPECT_EQ(lines.size(), 11);
}

TEST_F(StockOutSummaryTest, AnEmptyFileOnlySetsTheNoteAndTheWindowStays) {
  for (bool byKey : {false, true}) {
    desk_.onModal("Form34", [byKey](Window& w) {
      auto& r = static_cast<StockOutReport&>(w);
      r.Text1->clear();
      // Typing adds to the date the box opens with, which gives 04-03-01x. The note repeats it as
      // typed, and with Text1 cleared nothing stands between 从 and 至.
      Type(r.Text5, "x");
      if (byKey)
        Press(r.Command2, Qt::Key_Return);
      else
        Click(r.Command2);
      EXPECT_FALSE(r.isClosed());
      EXPECT_EQ(RangeNote(), byKey ? Q("打印从：至04-03-01x记录!") : Q("打印从：至04-03-01x的记录!"));
      r.close();
    });
    forms::Get<StockOutReport>().showModal();
  }
  // One Form34 for each pass and no Form35: with no lines in the file, no preview opens.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form34", "Form34"}));
  EXPECT_TRUE(exists("Stackfull.lgr"));
}

TEST_F(StockOutSummaryTest, TheDetailListsTheFifteenFieldsOfEachLine) {
  writeLines("Stackfull.lgr", {Out("A1", "04-03-01", "12", "螺丝", "3", "2", "C1", "3001"),
                               Out("B2", "04-03-02", "7", "扳手", "1", "2.5", "C2", "3002")});
  const char* heading = "商号\t仓库\t出库日期\t购号\t名称\t\t采购\t出库\t单位\t单价\t操作\t序号\t时间\t等级\t部门\t类别";
  const Outcome o = run<StockOutReport>({"", "", "12", "", ""}, true, "1");
  ASSERT_EQ(o.shown, "Form40");
  // The note speaks of the dates alone, so it says all records although clerk 12 narrows the list
  // to A1.
  EXPECT_EQ(o.note, Q("打印从：所有的记录!"));
  EXPECT_EQ(o.portrait, Head(45, "出库明细报表", 137, heading)
                            << Q("A1\t01\t04-03-01\t5001\t螺丝\t\t12\t3\t个\t2\t张三\t3001\t09:00\tG\tD1\tC1")
                            << QString(137, '-'));
  // Fifteen fields need 14 tabs; the name is followed by two, which makes 15.
  EXPECT_EQ(o.portrait[7].count('\t'), 15);
  EXPECT_TRUE(LinesOf(forms::Get<ReportPreview>().List1).isEmpty()) << "the summary preview is left alone";

  // When the file has lines but none is chosen, the preview still opens with the head and the
  // rule, unlike the empty file above.
  const Outcome none = run<StockOutReport>({"", "", "99", "", ""}, false, "1");
  EXPECT_EQ(none.portrait, Head(45, "出库明细报表", 137, heading) << QString(137, '-'));
}

// A stock-out file that is a folder is told in Chinese, and the window stays.
TEST_F(StockOutSummaryTest, AStockOutFileThatIsAFolderIsToldWithItsCause) {
  // A folder under the data file's name makes reading fail; the ASSERT ensures that it really
  // stands there before the window starts.
  ASSERT_TRUE(QDir().mkdir(dir_.path() + "/Stackfull.lgr"));
  desk_.onModal("Form34", [](Window& w) {
    auto& r = static_cast<StockOutReport&>(w);
    Click(r.Command2);
    EXPECT_FALSE(r.isClosed());
    r.close();
  });
  forms::Get<StockOutReport>().showModal();
  EXPECT_EQ(messageTexts(), std::vector<QString>{Q("无法读取数据文件 Stackfull.lgr：这是一个文件夹，不是文件")});
}

TEST_F(StockOutSummaryTest, EachPreviewExportsWhatItShowsToAFile) {
  writeLines("Stackfull.lgr", {Out("A1", "04-03-01", "12", "螺丝", "3", "2", "C1", "3001")});
  const QString folder = dir_.path() + "/out/";
  for (const QString& mode : {QString(), QString("1")}) {
    // Fetched anew in each pass, because UnloadAll at the end of the previous one drops the
    // windows.
    StockOutReport& report = forms::Get<StockOutReport>();
    // Label8 carries the mode: empty leads to the summary in Form35, 1 to the detail in Form40.
    report.Label8->setText(mode);
    desk_.onModal("Form34", [](Window& w) { Click(static_cast<StockOutReport&>(w).Command2); });
    QStringList shown;
    // Either preview: its lines are read, exported, and it is closed.
    auto readThenExport = [&](auto& p) {
      // The lines are copied before the preview closes, since the comparison with the file comes
      // only after the windows are unloaded.
      shown = LinesOf(p.List1);
      ExportFrom(desk_, p.Command2, folder);
      p.close();
    };
    if (mode.isEmpty())
      desk_.onModal("Form35", [&](Window& w) { readThenExport(static_cast<ReportPreview&>(w)); });
    else
      desk_.onModal("Form40", [&](Window& w) { readThenExport(static_cast<DetailPreview&>(w)); });
    report.showModal();
    forms::UnloadAll();
    const std::string file = mode.isEmpty() ? "out/Pre040301.txt" : "out/Full040301.txt";
    const std::vector<std::string> expected = Utf8Lines(shown);
    EXPECT_EQ(readLines(file), expected) << file;
    // One line listed: the summary has 7 + 1 + 3 = 11 lines, while the detail has no totals and
    // closes with its rule alone, 7 + 1 + 1 = 9.
    EXPECT_EQ(expected.size(), mode.isEmpty() ? 11u : 9u);
  }
}

}  // namespace
}  // namespace wv::testing
