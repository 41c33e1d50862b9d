// The stock report from the stock query menu: its lines and total lines as
// they stand, the export, the records that the filled boxes list, the range
// note, the report by category and the total stock-out report.
#include "reports/stock/stock_testing.h"

namespace wv::testing {
namespace {

// Page widths: 78 for the portrait copies, 106 for the wide stock report and 96 for the wide total
// stock-out report.
const QString kRule78(78, '-'), kRule106(106, '-'), kRule96(96, '-');

// Two products with one stock record each, of which only C in W has a loss, so the reports have to
// show both a found loss and a 0. The figures are balance, issued and received, in that order, and
// are picked to give distinct totals: 12 + 1.5 = 13.5, 30 + 0 = 30 and 42 + 100 = 142.
class StockReportLinesTest : public StockReportTest {
 protected:
  void SetUp() override {
    StockReportTest::SetUp();
    writeLines("Stockpile.lgr", {ProductLine(P("C", "N")), ProductLine(P("A1", "螺丝"))});
    writeLines("Stackdata.lgr", {StockOf("C", "W", "12", "30", "42"), StockOf("A1", "01", "1.5", "0", "100")});
    writeLines("Waste.lgr", {Loss("C", "W", "2")});
  }
};

TEST_F(StockReportLinesTest, ThePlainReportListsEveryRecordUnderItsHeadAndClosesWithTheTotals) {
  Outcome o = run(kStock, kNoBoxes, false, true);
  ASSERT_TRUE(o.shown);
  EXPECT_EQ(o.note, Q("打印从：所有的记录!"));
  const QStringList portrait = Head(25, "库存报表", 78, "编号\t名称\t\t仓库\t库存数\t\t出库\t\t入库\t损耗") <<
                              QStringList{"C\tN\t\tW\t12\t\t30\t\t42\t2", Q("A1\t螺丝\t\t01\t1.5\t\t0\t\t100\t0"),
                             QString(27, ' ') + QString(51, '-'), Q("合计：  \t\t\t13.5\t\t30\t\t142\t2\t"), kRule78};
  EXPECT_EQ(o.portrait, portrait);
  // The wide copy has one column more, the category, and its totals line shows "*" there because a
  // sum has no category.
  EXPECT_EQ(o.landscape,
            (Head(36, "库存报表", 106, "编号\t名称\t\t仓库\t库存数\t\t出库\t\t入库\t\t损耗\t\t类别") <<
                QStringList{"C\tN\t\tW\t12\t\t30\t\t42\t\t2\t\tC1", Q("A1\t螺丝\t\t01\t1.5\t\t0\t\t100\t\t0\t\tC1"),
                         QString(27, ' ') + QString(79, '-'), Q("合计：  \t\t\t13.5\t\t30\t\t142\t\t2\t\t*"),
                         kRule106}));
  // The file has a line end after its last line too, hence the extra "\r\n" after the join.
  EXPECT_EQ(QString::fromStdString(o.exported), portrait.join("\r\n") + "\r\n");
}

// Many records add up as their texts do, each of the four figures: 60
// balances and losses of 0.1 are 6, 60 issued quantities of 3.30 are 198.
TEST_F(StockReportTest, ManyRecordsAddUpToTheExactSumsOfTheirFigures) {
  std::vector<std::string> stock, losses;
  for (int i = 0; i < 60; ++i) {
    // Each record has its own warehouse because a loss is matched by code and warehouse; that way
    // each of the sixty gets a loss of 0.1.
    stock.push_back(StockOf("A1", "W" + std::to_string(i), "0.1", "3.30", "0.7"));
    losses.push_back(Loss("A1", "W" + std::to_string(i), "0.1"));
  }
  writeLines("Stockpile.lgr", {ProductLine(P("A1", "螺丝"))});
  writeLines("Stackdata.lgr", stock);
  writeLines("Waste.lgr", losses);
  const Outcome o = run(kStock);
  ASSERT_EQ(o.portrait.size(), 7 + 60 + 3);
  // Index 68 is the line after 7 head lines, 60 records and the short rule. The received figure is
  // 60 x 0.7 = 42.
  EXPECT_EQ(o.portrait[68], Q("合计：  \t\t\t6\t\t198\t\t42\t6\t"));
  const Outcome out = run(kTotalOut);
  ASSERT_EQ(out.portrait.size(), 7 + 60 + 3);
  // This report has no balance or received figures, so only the issued sum and the losses are
  // filled in.
  EXPECT_EQ(out.portrait[68], Q("合计：  \t\t\t\t\t198\t\t6\t*"));
}

TEST_F(StockReportLinesTest, AReportThatListsNothingShowsItsHeadAndTotalsOfNought) {
  // A lower code without an upper one lists nothing, though both codes here sort after "A". The
  // dates of the stock-in report differ: there an empty end leaves the range open.
  Outcome o = run(kStock, {"A", "", "", "", "", ""});  // one end of the code range: no record
  ASSERT_TRUE(o.shown);
  ASSERT_EQ(o.portrait.size(), 10);
  EXPECT_EQ(o.portrait.mid(7), (QStringList{QString(27, ' ') + QString(51, '-'),
                                            Q("合计：  \t\t\t0\t\t0\t\t0\t0\t"), kRule78}));
  EXPECT_EQ(o.landscape.mid(7), (QStringList{QString(27, ' ') + QString(79, '-'),
                                             Q("合计：  \t\t\t0\t\t0\t\t0\t\t0\t\t*"), kRule106}));
}

TEST_F(StockReportLinesTest, TheTotalStockOutReportListsIssuedAndLostQuantitiesAndBoundsTheIssued) {
  Outcome o = run(kTotalOut);
  ASSERT_TRUE(o.shown);
  EXPECT_EQ(o.portrait,
            (Head(25, "总出库报表", 78, "编号\t\t名称\t\t仓库\t\t出库\t\t损耗\t类别") << QStringList{"C\t\tN\t\tW\t\t30\t\t2\tC1",
                         Q("A1\t\t螺丝\t\t01\t\t0\t\t0\tC1"), QString(27, ' ') + QString(51, '-'),
                         Q("合计：  \t\t\t\t\t30\t\t2\t*"), kRule78}));
  // The wide copy adds the department, D1, which StockOf gives each record.
  EXPECT_EQ(o.landscape,
            (Head(33, "总出库报表", 96, "编号\t名称\t\t仓库\t\t部门\t\t出库\t\t损耗\t\t类别") <<
                QStringList{"C\tN\t\tW\t\tD1\t\t30\t\t2\t\tC1", Q("A1\t螺丝\t\t01\t\tD1\t\t0\t\t0\t\tC1"),
                         QString(51, ' ') + QString(45, '-'), Q("合计：  \t\t\t\t\t\t30\t\t2\t\t*"), kRule96}));
  // The same two quantity boxes bound a different figure in each report: 20 to 40 finds C by its
  // issued 30 here, while the plain report below compares the balances.
  EXPECT_EQ(Listed(run(kTotalOut, {"", "", "", "20", "40", ""})), QStringList{"C"}) << "the issued quantity 30";
  EXPECT_EQ(Listed(run(kStock, {"", "", "", "20", "40", ""})), QStringList{}) << "balances 12 and 1.5";
}

// The check box sets the mode by itself and does not remember the one before: ticking gives "1",
// unticking gives the empty mode and not "2" again. The start that follows therefore makes the
// plain report.
TEST_F(StockReportLinesTest, TickingAndUntickingTheCheckBoxMakesTheTotalStockOutReportThePlainOne) {
  desk_.onModal("Form58", [](Window& m) { Click(static_cast<ReportMenuWindow&>(m).button(2)); });
  desk_.onModal("Form45", [](Window& w) {
    auto& r = static_cast<StockConditionWindow&>(w);
    EXPECT_EQ(r.reportMode(), "2");
    Click(r.Check1);
    EXPECT_EQ(r.reportMode(), "1");
    Click(r.Check1);
    EXPECT_EQ(r.reportMode(), "");
    Click(r.Command1);
  });
  QString title;
  desk_.onModal("Form35", [&](Window& w) {
    auto& p = static_cast<ReportPreview&>(w);
    // The title is the third line of the list and is read before the preview closes.
    title = p.List1->lines().at(2);
    Click(p.Command3);
  });
  desk_.onModal("Form31", [](Window& w) { w.close(); });
  forms::Get<StockQueryMenu>().showModal();
  // Both reports indent their title by 25, so only the name 库存报表 in place of 总出库报表 tells which one
  // was made.
  EXPECT_EQ(title, QString(25, ' ') + kCompany + Q("库存报表"));
}

TEST_F(StockReportTest, EachRecordGetsTheLossOfItsOwnCodeAndWarehouse) {
  // Code and warehouse run together read "A1201" for both of the first two records, A1 with 201
  // and A12 with 01, so a key made by plain joining would mix up their losses. The third differs
  // from the second only in case and must get 0.
  writeLines("Stackdata.lgr", {StockOf("A1", "201", "1", "0", "1"), StockOf("A12", "01", "2", "0", "2"),
                               StockOf("a12", "01", "3", "0", "3")});
  writeLines("Waste.lgr", {Loss("A12", "01", "7"), Loss("A1", "201", "3")});
  Outcome o = run(kStock);
  ASSERT_EQ(o.portrait.size(), 13);
  // No product file is written here, so the name column stays empty.
  EXPECT_EQ(o.portrait.mid(7, 3), (QStringList{"A1\t\t\t201\t1\t\t0\t\t1\t3", "A12\t\t\t01\t2\t\t0\t\t2\t7",
                                               "a12\t\t\t01\t3\t\t0\t\t3\t0"}));
  EXPECT_EQ(o.portrait[11], Q("合计：  \t\t\t6\t\t0\t\t6\t10\t"));
}

TEST_F(StockReportTest, TheFilledBoxesDecideTheRecordsListed) {
  // The codes mix lengths and cases to show text order, and the balances 5, 6 and 10 show number
  // order, as "10" would sort before "5" as text. A3 has a blank warehouse and a balance that is
  // no number, so no quantity range lists it.
  writeLines("Stackdata.lgr", {StockOf("A1", "01", "5", "0", "0", "C1"), StockOf("A2", "01", "6", "0", "0", "C2"),
                               StockOf("B1", "02", "10", "0", "0", "C1"), StockOf("AB", "02", "45", "0", "0", "C2"),
                               StockOf("a", "01", "50", "0", "0", "C1"), StockOf("B", "01", "2", "0", "0", "C1"),
                               StockOf("A3", " ", "x", "0", "0", "C1")});
  struct Case {
    Boxes boxes;
    QStringList listed;
  };
  // Only certain combinations of filled boxes select records, and the others list nothing. The
  // upper quantity works with a category, giving 5 and 2 for up to 6 in C1, but not alone. Code
  // range, quantities and category together need a warehouse as well. Range ends count as inside:
  // B is listed for A to B, and 5 and 10 for 5 to 10.
  const Case cases[] = {
      {kNoBoxes, {"A1", "A2", "B1", "AB", "a", "B", "A3"}},
      {{"A", "B", "", "", "", ""}, {"A1", "A2", "AB", "B", "A3"}},  // codes as text: B1 after B, a after B
      {{"A", "B", "01", "", "", ""}, {"A1", "A2", "B"}},
      {{"A", "B", "01", "5", "10", ""}, {"A1", "A2"}},
      {{"A", "B", "01", "5", "10", "C2"}, {"A2"}},
      {{"", "", "02", "1", "50", "C2"}, {"AB"}},
      {{"", "", "", "5", "10", "C1"}, {"A1", "B1"}},
      {{"", "", "", "", "6", "C1"}, {"A1", "B"}},  // the upper quantity with the category
      {{"", "", "", "", "", "C2"}, {"A2", "AB"}},
      {{"", "", "", "5", "10", ""}, {"A1", "A2", "B1"}},  // 5, 6 and 10, as numbers
      {{"", "", " ", "", "", ""}, {"A3"}},               // a blank warehouse is filled
      {{"A", "B", "", "1", "10", ""}, {"A1", "A2", "B"}},
      {{"A", "B", "", "", "", "C2"}, {"A2", "AB"}},
      {{"", "", "01", "1", "5", ""}, {"A1", "B"}},
      {{"", "", "01", "", "", "C1"}, {"A1", "a", "B"}},
      {{"A", "B", "02", "", "", "C2"}, {"AB"}},
      {{"A", "B", "", "1", "10", "C1"}, {}},  // code range, quantities and category without a warehouse
      {{"A", "", "", "", "", ""}, {}},        // one end of a range
      {{"", "", "01", "5", "", ""}, {}},
      {{"", "", "", "", "6", ""}, {}},        // the upper quantity alone
      {{"", "", "", "", "", "c1"}, {}},       // case counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringList({c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4], c.boxes[5]})
                     .join('|')
                     .toStdString());
    Outcome o = run(kStock, c.boxes);
    // Even a combination that lists nothing opens the preview, because the stock file itself has
    // records.
    ASSERT_TRUE(o.shown);
    EXPECT_EQ(Listed(o), c.listed);
  }
}

TEST_F(StockReportTest, TheRangeNoteNamesTheOnlyFilledRangeOrKeepsTheNoteBefore) {
  writeLines("Stackdata.lgr", {StockOf("A1", "01", "5", "0", "0")});
  struct Case {
    Boxes boxes;
    const char* note;
  };
  // A lone full range is named, and no range at all gives the note for all records, even with a
  // warehouse or category filled. Half a range or two ranges leave the note untouched. The last
  // case does so although the same kind of boxes does list records.
  const Case cases[] = {
      {kNoBoxes, "打印从：所有的记录!"},
      {{"A", "B", "", "", "", ""}, "打印商品编号从：A至B的记录!"},
      {{"", "", "", "5", "10", ""}, "打印商品数量从：5至10的记录!"},
      {{"", "", "01", "", "", ""}, "打印从：所有的记录!"},
      {{"", "", "", "", "", "C1"}, "打印从：所有的记录!"},
      {{" ", " ", "", "", "", ""}, "打印商品编号从： 至 的记录!"},
      {{"A", "", "", "", "", ""}, "earlier"},
      {{"A", "B", "", "5", "10", ""}, "earlier"},
      {{"", "", "", "", "10", "C1"}, "earlier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    // The note outlives a report, so it is set again for each case; otherwise a kept note would be
    // the one of the case before.
    SetRangeNote("earlier");
    EXPECT_EQ(run(kStock, c.boxes).note, Q(c.note));
  }
}

TEST_F(StockReportTest, AnEmptyStockFileSetsTheNoteAndTheWindowStays) {
  SetRangeNote("earlier");
  // This fixture writes no stock file, so the start finds none. The note is set all the same, and
  // run() then leaves the window by its cancel button, which brings up Form31.
  Outcome o = run(kStock, {"A", "B", "", "", "", ""});
  EXPECT_FALSE(o.shown);
  EXPECT_EQ(o.note, Q("打印商品编号从：A至B的记录!"));
  EXPECT_TRUE(exists("Stackdata.lgr"));
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form58", "Form45", "Form31"}));
}

TEST_F(StockReportTest, ByCategoryEachCategoryClosesWithItsSubtotalsAndUnknownCategoriesComeLast) {
  // Sections follow the order of this file, so 10 comes before 1. C3 has no records and gets no
  // section, and Z9 is not listed here, so X3 goes under 未分类 at the end. Categories match as whole
  // texts: X2 of "10" stays out of the section of "1".
  writeLines("Classes.lgr", {"\"10\",\"十\"", "\"1\",\"一\"", "\"C3\",\"三\""});
  writeLines("Stackdata.lgr", {StockOf("X1", "01", "4", "1", "5", "1"), StockOf("X2", "01", "2", "0", "2", "10"),
                               StockOf("X3", "01", "7", "1", "8", "Z9"), StockOf("X4", "01", "1", "0", "1", "1")});
  writeLines("Waste.lgr", {Loss("X4", "01", "0.5")});
  Outcome o = run(kAnalysis, kNoBoxes, true);
  ASSERT_TRUE(o.shown);
  EXPECT_EQ(o.portrait.mid(0, 7), run(kStock).portrait.mid(0, 7)) << "the plain report's head";
  const QString shortP = QString(28, ' ') + QString(50, '-'), shortL = QString(29, ' ') + QString(77, '-');
  // The section of category 1 gathers X1 and X4 although other records lie between them: 4 + 1 =
  // 5, 1 + 0 = 1, 5 + 1 = 6 and a loss of 0.5.
  EXPECT_EQ(o.portrait.mid(7), (QStringList{"X2\t\t\t01\t2\t\t0\t\t2\t0", shortP, Q("10    十:\t\t\t2\t\t0\t\t2\t0"), kRule78,
                                            "X1\t\t\t01\t4\t\t1\t\t5\t0", "X4\t\t\t01\t1\t\t0\t\t1\t0.5", shortP,
                                            Q("1    一:\t\t\t5\t\t1\t\t6\t0.5"), kRule78,
                                            "X3\t\t\t01\t7\t\t1\t\t8\t0", shortP, Q("    未分类:\t\t\t7\t\t1\t\t8\t0"),
                                            kRule78}));
  EXPECT_EQ(o.landscape.mid(7, 4), (QStringList{"X2\t\t\t01\t2\t\t0\t\t2\t\t0\t\t10", shortL,
                                                Q("10    十:\t\t\t2\t\t0\t\t2\t\t0\t\t*"), kRule106}));
  // Only the first section of the wide copy is compared in full; equal line counts show that the
  // others are there too.
  EXPECT_EQ(o.landscape.size(), o.portrait.size());
}

// Walked in parts on several threads, the stock report lists its lines and
// adds its totals and subtotals in file order as one walk does, plain and by
// category, with each record's name and loss.
TEST_F(StockReportTest, AWalkInPartsListsAndAddsInFileOrder) {
  std::vector<std::string> products;
  // The names must be "名" followed by the code, since expectFileOrderSums has them in its expected
  // lines and writeFileOrderSums writes no products.
  for (const char* code : kFileOrderCodes) products.push_back(ProductLine(P(code, std::string("名") + code)));
  writeLines("Stockpile.lgr", products);
  writeFileOrderSums();
  expectFileOrderSums(kStock);
}

}  // namespace
}  // namespace wv::testing
