// The stock-limit reports from the stock alarm menu: which balances reach
// the minimum or maximum stock (as numbers, the product found by its code),
// the lines with their losses, the total lines, the sections by category,
// and the filters they share with the stock report.
#include "reports/limits/stocklimitreport.h"
#include "reports/stock/stock_testing.h"

namespace wv::testing {
namespace {

// Runs the two limit reports over small data files and compares their lines, tabs included. A
// typical test writes products with their limits to Stockpile.lgr and balances to Stackdata.lgr,
// where needed also losses or categories, and only then calls run() with a Way; the Outcome holds
// the copies to compare. A balance equal to a limit counts as reaching it. Where only the listed
// lines matter, mid(7) skips the seven head lines.
const QString kRule78(78, '-'), kRule106(106, '-');

// A product with its minimum and maximum stock.
std::string Limited(const std::string& code, const std::string& name, const std::string& min, const std::string& max) {
  ProductRecord r = Record(P(code, name));
  r.minStock = min;
  r.maxStock = max;
  return QuotedLine(ToFields(r));
}

// The first member is the index of the report's button in the stock alarm menu, the second the
// name of its condition window; the menu test reads both.
constexpr Way kBelowMin{1, "Form73", true}, kAboveMax{2, "Form75", true};

using StockLimitTest = StockReportTest;

TEST_F(StockLimitTest, BalancesReachTheLimitAsNumbersAndOnlyWhereTheProductHasANumberForIt) {
  // L5, L9, L10 and L11 have 10 as minimum and maximum, with balances on either side of it and on
  // it. Compared as text, 5 and 9 would sort after 10 and drop out of the below-minimum report. E
  // has no limits and X none that is a number, so neither is listed.
  writeLines("Stockpile.lgr",
             {Limited("L5", "五", "10", "10"), Limited("L10", "十", "10", "10"), Limited("L11", "十一", "10", "10"),
              Limited("L9", "九", "10", "10"), Limited("E", "空", "", ""), Limited("X", "非数", "x", "x"),
              Limited("K1", "大写", "10", "10"), Limited("L100", "百", "20", "20")});
  // Three records must stay out of both lists: k1 differs from product K1 in case, NONE has no
  // product, and the second L5 has x for a balance.
  writeLines("Stackdata.lgr",
             {StockOf("L5", "01", "5", "0", "5"), StockOf("L10", "01", "10", "0", "10"),
              StockOf("L11", "01", "11", "0", "11"), StockOf("L9", "01", "9", "0", "9"),
              StockOf("E", "01", "3", "0", "3"), StockOf("X", "01", "3", "0", "3"), StockOf("k1", "01", "3", "0", "3"),
              StockOf("L100", "01", "100", "0", "100"), StockOf("NONE", "01", "1", "0", "1"),
              StockOf("L5", "02", "x", "0", "0")});
  EXPECT_EQ(Listed(run(kBelowMin)), (QStringList{"L5", "L10", "L9"}));
  // L10 is in both lists, since its balance equals both limits.
  EXPECT_EQ(Listed(run(kAboveMax)), (QStringList{"L10", "L11", "L100"}));
}

// A stock record names its own product, not an earlier one whose code
// differs only in letter case: the stock report shows A01's name and the
// below-minimum report lists the record against A01's minimum.
TEST_F(StockLimitTest, ARecordFindsTheProductOfItsOwnCodeBeforeOneThatDiffersInCase) {
  // The product without a minimum comes first on purpose: a search that ignored case would stop
  // there and the record would vanish from the below-minimum report.
  writeLines("Stockpile.lgr", {Limited("a01", "小写", "", ""), Limited("A01", "大写", "10", "")});
  writeLines("Stackdata.lgr", {StockOf("A01", "01", "3", "0", "3")});
  const Outcome stock = run(kStock);
  ASSERT_TRUE(stock.shown);
  EXPECT_EQ(stock.portrait.mid(7, 1), QStringList{Q("A01\t大写\t\t01\t3\t\t0\t\t3\t0")});
  const Outcome below = run(kBelowMin);
  ASSERT_TRUE(below.shown);
  EXPECT_EQ(below.portrait.mid(7, 1), QStringList{Q("A01\t大写\t\t01\t3\t\t0\t\t3\t0")});
}

TEST_F(StockLimitTest, TheBelowMinimumReportShowsItsHeadLinesLossesAndTotals) {
  writeLines("Stockpile.lgr", {Limited("A01", "螺丝", "10", "50"), Limited("B2", "扳手", "10", "50")});
  writeLines("Stackdata.lgr", {StockOf("A01", "02", "1.5", "4", "5.5"), StockOf("B2", "01", "2", "1", "3"),
                               StockOf("A01", "03", "60", "0", "60")});
  // A loss counts only where product code and warehouse both match in full: XA01 is not A01, and
  // warehouse 1 is not 01. So A01 in 02 shows 3 and B2 shows 0.
  writeLines("Waste.lgr", {Loss("XA01", "02", "9"), Loss("A01", "02", "3"), Loss("B2", "1", "4")});
  Outcome o = run(kBelowMin, kNoBoxes, false, true);
  ASSERT_TRUE(o.shown);
  EXPECT_EQ(o.note, Q("打印从：所有的记录!"));
  // The totals cover the listed lines only: 1.5 + 2 = 3.5, 4 + 1 = 5, 5.5 + 3 = 8.5 and 3 + 0 = 3.
  // A01 in 03, with 60 in stock, adds nothing.
  const QStringList portrait = Head(25, "过低库存数报表", 78, "编号\t名称\t\t仓库\t库存数\t\t出库\t\t入库\t损耗") <<
                              QStringList{Q("A01\t螺丝\t\t02\t1.5\t\t4\t\t5.5\t3"), Q("B2\t扳手\t\t01\t2\t\t1\t\t3\t0"),
                             QString(27, ' ') + QString(51, '-'), Q("合计：  \t\t\t3.5\t\t5\t\t8.5\t3\t"), kRule78};
  EXPECT_EQ(o.portrait, portrait);
  // The landscape copy has the category as an extra last column, with * in its place on the total
  // line.
  EXPECT_EQ(o.landscape,
            (Head(36, "过低库存数报表", 106, "编号\t名称\t\t仓库\t库存数\t\t出库\t\t入库\t\t损耗\t\t类别") <<
                QStringList{Q("A01\t螺丝\t\t02\t1.5\t\t4\t\t5.5\t\t3\t\tC1"), Q("B2\t扳手\t\t01\t2\t\t1\t\t3\t\t0\t\tC1"),
                         QString(27, ' ') + QString(79, '-'), Q("合计：  \t\t\t3.5\t\t5\t\t8.5\t\t3\t\t*"),
                         kRule106}));
  EXPECT_EQ(QString::fromStdString(o.exported), portrait.join("\r\n") + "\r\n");
  // The above-maximum report over the same files: only A01 in 03 (60 against 50), both copies.
  const Outcome above = run(kAboveMax);
  EXPECT_EQ(above.portrait.at(2), QString(25, ' ') + kCompany + Q("过高库存数报表"));
  EXPECT_EQ(above.portrait.mid(7), (QStringList{Q("A01\t螺丝\t\t03\t60\t\t0\t\t60\t0"), QString(27, ' ') + QString(51, '-'),
                                                Q("合计：  \t\t\t60\t\t0\t\t60\t0\t"), kRule78}));
  EXPECT_EQ(above.landscape.at(2), QString(36, ' ') + kCompany + Q("过高库存数报表"));
  EXPECT_EQ(above.landscape.mid(7),
            (QStringList{Q("A01\t螺丝\t\t03\t60\t\t0\t\t60\t\t0\t\tC1"), QString(27, ' ') + QString(79, '-'),
                         Q("合计：  \t\t\t60\t\t0\t\t60\t\t0\t\t*"), kRule106}));
}

TEST_F(StockLimitTest, ByCategoryEachReportWritesTheSectionsOfItsCategoriesWithTheirLosses) {
  writeLines("Classes.lgr", {"\"01\",\"N1\"", "\"02\",\"N2\"", "\"03\",\"N3\""});
  // A minimum of 10 and a maximum of 1 let the balances 4, 6, 2 and 1 reach both limits, so one
  // set of expected lines serves both reports.
  writeLines("Stockpile.lgr", {Limited("A", "甲", "10", "1"), Limited("B", "乙", "10", "1"), Limited("C", "丙", "10", "1")});
  writeLines("Stackdata.lgr", {StockOf("A", "01", "4", "1", "5", "02"), StockOf("B", "01", "6", "2", "8", "01"),
                               StockOf("C", "01", "2", "0", "2", "02"), StockOf("A", "02", "1", "0", "1", "77")});
  writeLines("Waste.lgr", {Loss("A", "01", "1.5"), Loss("C", "01", "2")});
  const QString shortP = QString(28, ' ') + QString(50, '-'), shortL = QString(29, ' ') + QString(77, '-');
  for (const Way& way : {kBelowMin, kAboveMax}) {
    SCOPED_TRACE(way.form);
    Outcome o = run(way, kNoBoxes, true);
    ASSERT_TRUE(o.shown);
    // Sections follow the category table, not the stock file, so B of category 01 comes first.
    // Category 03 has no records and gets no section; 77 is not in the table, so its record goes
    // under the last heading. Section 02 adds 4 + 2 = 6 in stock and 1.5 + 2 = 3.5 in losses.
    EXPECT_EQ(o.portrait.mid(7),
              (QStringList{Q("B\t乙\t\t01\t6\t\t2\t\t8\t0"), shortP, Q("01    N1:\t\t\t6\t\t2\t\t8\t0"), kRule78,
                           Q("A\t甲\t\t01\t4\t\t1\t\t5\t1.5"), Q("C\t丙\t\t01\t2\t\t0\t\t2\t2"), shortP,
                           Q("02    N2:\t\t\t6\t\t1\t\t7\t3.5"), kRule78, Q("A\t甲\t\t02\t1\t\t0\t\t1\t0"), shortP,
                           Q("    未分类:\t\t\t1\t\t0\t\t1\t0"), kRule78}));
    EXPECT_EQ(o.landscape.mid(7, 4), (QStringList{Q("B\t乙\t\t01\t6\t\t2\t\t8\t\t0\t\t01"), shortL,
                                                  Q("01    N1:\t\t\t6\t\t2\t\t8\t\t0\t\t*"), kRule106}));
  }
}

TEST_F(StockLimitTest, TheFilledBoxesNarrowTheRecordsThatReachTheLimit) {
  writeLines("Stockpile.lgr", {Limited("A1", "甲", "100", "0"), Limited("B1", "乙", "100", "0")});
  writeLines("Stackdata.lgr", {StockOf("A1", "01", "15", "0", "0", "C1"), StockOf("A1", "02", "3", "0", "0", "C2"),
                               StockOf("B1", "01", "100", "0", "0", "C1")});
  struct Case {
    Boxes boxes;
    QStringList listed;
  };
  // The boxes are a code range, a warehouse, a stock range and a category. With both ends filled,
  // A to B takes A1 but not B1. One end alone is no open range: 3 with C2 finds the balance of 3,
  // but 20 alone finds nothing although 3 and 15 lie below it, and A alone does not find A1.
  const Case cases[] = {
      {{"", "", "01", "10", "20", ""}, {"A1"}},
      {{"", "", "", "5", "20", ""}, {"A1"}},  // 15 as a number, not as text
      {{"A", "B", "", "", "", ""}, {"A1", "A1"}},
      {{"", "", "", "", "3", "C2"}, {"A1"}},
      {{"A", "", "", "", "", ""}, {}},
      {{"", "", "", "", "20", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringList({c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4], c.boxes[5]})
                     .join('|')
                     .toStdString());
    EXPECT_EQ(Listed(run(kBelowMin, c.boxes)), c.listed);
  }
}

// Walked in parts on several threads, each limit report tests, lists and
// adds as one walk does, plain and by category: every record reaches the
// limits of its product here.
TEST_F(StockLimitTest, AWalkInPartsListsAndAddsInFileOrder) {
  std::vector<std::string> products;
  // Any balance between the two limits, 20000000000000000 and its negative, reaches both of them.
  for (const char* code : kFileOrderCodes)
    products.push_back(Limited(code, std::string("名") + code, "20000000000000000", "-20000000000000000"));
  writeLines("Stockpile.lgr", products);
  writeFileOrderSums();
  for (const Way& way : {kBelowMin, kAboveMax}) {
    SCOPED_TRACE(way.form);
    expectFileOrderSums(way);
  }
}

TEST_F(StockLimitTest, TheStockAlarmMenuOpensBothReportsAndTheirCancelLeadsBack) {
  struct Case {
    Way way;
    const char *button, *caption;
  };
  for (const Case& c : {Case{kBelowMin, "最低库存", "过低库存查询"}, Case{kAboveMax, "最高库存", "过高库存查询"}}) {
    SCOPED_TRACE(c.caption);
    desk_.clearRecords();
    // Form31 is shown twice, so it gets two handlers: this one opens the stock alarm menu, and the
    // one queued last closes the menu that the cancel button leads back to.
    desk_.onModal("Form31", [](Window& w) { Click(static_cast<ReportMenu&>(w).button(6)); });
    desk_.onModal("Form72", [&](Window& w) {
      auto& menu = static_cast<ReportMenuWindow&>(w);
      EXPECT_EQ(menu.button(c.way.entry)->text(), Q(c.button));
      Click(menu.button(c.way.entry));
    });
    desk_.onModal(c.way.form, [&](Window& w) {
      EXPECT_EQ(w.windowTitle(), Q(c.caption));
      Click(static_cast<StockConditionWindow&>(w).Command2);
    });
    desk_.onModal("Form31", [](Window& w) { w.close(); });
    forms::Get<ReportMenu>().showModal();
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form31", "Form72", c.way.form, "Form31"}));
    EXPECT_TRUE(messageTexts().empty()) << "the entry opens its window without a message";
  }
}

}  // namespace
}  // namespace wv::testing
