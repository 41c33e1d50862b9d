// The column description and the writers: the lines and headings of both copies
// from one description, amounts, given texts, the head and total lines, and
// rows filed by a category driver.
#include "datafiles/issuerecords.h"
#include "desktop/linestore.h"
#include "reports/framework/categorydriver.h"
#include "reports/framework/reportkit.h"
#include "framework_testing.h"

namespace wv::testing {
namespace {

using L = IssueLineRecord;

// An issued line of Stackfull.lgr, as a walk gives it.
class IssueLine : public ViewOf {
 public:
  // The fields stand in the record's order, so L's columns find them by place. The name is 名 plus
  // the code, which is why P1 shows as 名P1 below.
  IssueLine(const std::string& code, const std::string& quantity, const std::string& price,
            const std::string& category = "01")
      : ViewOf({code, "A", "04-03-01", "5001", "名" + code, "7", quantity, "个", price, "op", "3001", "09:00", "G",
                "部", category}) {}
};

// The last two texts of an entry stand before the column in the portrait and the landscape copy,
// and kNotShown leaves it out of that copy. 合计 is quantity times price, behind a tab and three
// spaces in portrait; 损耗 takes the first text handed to row() and shows in landscape alone.
const Columns kColumns{
    {"编号", L::ProductCode, "", ""},
    {"名称", L::ProductName, "\t", "\t"},
    {"仓库", L::Warehouse, "\t\t", "\t\t\t"},
    {"数量", L::Quantity, "\t", "\t\t"},
    {"合计", Amount(L::Quantity, L::UnitPrice), "\t   ", "\t\t"},
    {"损耗", Given(0), kNotShown, "\t"},
};

TEST(ReportColumnsTest, OneDescriptionGivesBothLinesAndBothHeadings) {
  EXPECT_EQ(kColumns.heading(Copy::Portrait), "编号\t名称\t\t仓库\t数量\t   合计");
  EXPECT_EQ(kColumns.heading(Copy::Landscape), "编号\t名称\t\t\t仓库\t\t数量\t\t合计\t损耗");
  const IssueLine line("P1", "3", "2");
  const Row row = kColumns.row(line.view(), {"0.5"});
  EXPECT_EQ(kColumns.line(row, Copy::Portrait), "P1\t名P1\t\tA\t3\t   6.00");
  EXPECT_EQ(kColumns.line(row, Copy::Landscape), "P1\t名P1\t\t\tA\t\t3\t\t6.00\t0.5");
  ASSERT_TRUE(row.amount());
  EXPECT_EQ(row.amount()->value(), 6);
}

TEST(ReportColumnsTest, AHeadingMayStandOtherwiseThanItsValues) {
  // A fifth text stands before the heading in place of the copy's own lead. 数量 gets three tabs in
  // both headings while its values keep one and two; 仓库 stays out of the landscape heading
  // although it has such a text.
  const Columns columns{
      {"编号", L::ProductCode, "", ""},
      {"数量", L::Quantity, "\t", "\t\t", "\t\t\t"},
      {"仓库", L::Warehouse, "\t", kNotShown, "  "},
  };
  EXPECT_EQ(columns.heading(Copy::Portrait), "编号\t\t\t数量  仓库");
  EXPECT_EQ(columns.heading(Copy::Landscape), "编号\t\t\t数量");
  const IssueLine line("P1", "3", "2");
  const Row row = columns.row(line.view());
  EXPECT_EQ(columns.line(row, Copy::Portrait), "P1\t3\tA");
  EXPECT_EQ(columns.line(row, Copy::Landscape), "P1\t\t3");
}

// Both lines of a row written at once are the lines each copy has on its
// own, whether the two copies are alike, differ only in what stands before
// a column, or differ in the columns they show.
TEST(ReportColumnsTest, BothLinesWrittenAtOnceAreEachCopysOwnLine) {
  const Columns alike{{"编号", L::ProductCode, "", ""}, {"数量", L::Quantity, "\t", "\t"}};
  const Columns leads{{"编号", L::ProductCode, "", ""}, {"数量", L::Quantity, "\t", "\t\t"}};
  const Columns shown{{"编号", L::ProductCode, "", ""}, {"数量", L::Quantity, "\t", kNotShown}};
  // With the first column hidden in portrait, the line still begins with the next column's own
  // tab, hence "\t3" below.
  const Columns more{{"编号", L::ProductCode, kNotShown, ""}, {"数量", L::Quantity, "\t", "\t"}};
  struct Case {
    const char* name;
    const Columns& columns;
    const char *portrait, *landscape;
  };
  for (const Case& c : {Case{"alike", alike, "P1\t3", "P1\t3"}, Case{"leads", leads, "P1\t3", "P1\t\t3"},
                        Case{"shown", shown, "P1\t3", "P1"}, Case{"more", more, "\t3", "P1\t3"}}) {
    SCOPED_TRACE(c.name);
    LineStore portrait, landscape;
    for (const char* quantity : {"3", ""}) {
      const IssueLine line("P1", quantity, "2");
      c.columns.writeBoth(c.columns.row(line.view()), portrait, landscape);
    }
    ASSERT_EQ(portrait.size(), 2u);
    ASSERT_EQ(landscape.size(), 2u);
    // The first row is held against written-out texts, so a mistake shared by writeBoth() and
    // line() would show; the row without a quantity is held against line() itself.
    EXPECT_EQ(portrait[0], c.portrait);
    EXPECT_EQ(landscape[0], c.landscape);
    const IssueLine empty("P1", "", "2");
    EXPECT_EQ(portrait[1], c.columns.line(c.columns.row(empty.view()), Copy::Portrait));
    EXPECT_EQ(landscape[1], c.columns.line(c.columns.row(empty.view()), Copy::Landscape));
  }
}

TEST(ReportColumnsTest, AmountsAreMoneyTextsAndNothingForTextsThatAreNoNumbers) {
  struct Case {
    std::string quantity, price, amount;
  };
  // The largest double: a product that is a finite number, but whose text
  // of 15 digits reads back as none.
  const std::string largest = "17976931348623157" + std::string(292, '0');
  // A whole product gets two decimals and another its plain digits, 0.1 x 3 giving 0.3 and not
  // 0.30000000000000004. An empty or unreadable factor gives no amount, not zero. In the last case
  // 1.7976931348623157e308 rounds at 15 digits to 1.79769313486232e308, which is beyond a double.
  for (const Case& c : {Case{"3", "2", "6.00"}, Case{"1.5", "3", "4.5"}, Case{"0.1", "3", "0.3"},
                        Case{"x", "3", ""}, Case{"2", "", ""}, Case{"-2", "2.5", "-5.00"}, Case{"1", largest, ""}}) {
    const IssueLine line("P", c.quantity, c.price);
    const Row row = kColumns.row(line.view());
    EXPECT_EQ(row.amountText(), c.amount) << c.quantity << " x " << c.price;
    EXPECT_EQ(row.amount().has_value(), !c.amount.empty());
    // No text is given for 损耗, so the line ends with that column's tab and nothing behind it.
    EXPECT_EQ(kColumns.line(row, Copy::Landscape), "P\t名P\t\t\tA\t\t" + c.quantity + "\t\t" + c.amount + "\t");
  }
}

TEST(ReportColumnsTest, RunningTotalsAddParsedNumbersAndSkipNone) {
  // add() takes an optional, a number or a text; the empty optional and the unreadable text leave
  // the sum alone, so 2.5 + 3.5 = 6.
  RunningTotal t;
  t.add(std::optional<double>(2.5));
  t.add(std::optional<double>());
  t.add(3.5);
  t.add(std::string_view("x"));
  EXPECT_EQ(t.text(), "6");
  EXPECT_EQ(t.moneyText(), "6.00");
}

using ReportWritersTest = ReportTest;

TEST_F(ReportWritersTest, TheHeadRowsAndTotalLinesFillBothCopiesAtTheReportsWidths) {
  TwoWidthReport out;
  out.head({Q("出库报表"), 24, 36, 78, 96}, kColumns);
  const IssueLine line("P1", "3", "2");
  out.add(kColumns.row(line.view(), {"1"}));
  // The numbers are the indent and length of the short rule over the total, for portrait and then
  // landscape: 43 + 35 = 78 and 51 + 45 = 96, so it ends flush with the full rules.
  out.totals({43, 35, 51, 45}, Q("合计：  ") + Tabs(2) + "3", Q("合计：  ") + Tabs(3) + "3");
  EXPECT_EQ(LinesOf(out.preview().List1),
            (Head(24, "出库报表", 78, "编号\t名称\t\t仓库\t数量\t   合计") << QStringList{Q("P1\t名P1\t\tA\t3\t   6.00"),
                         Spaces(43) + Rule(35), Q("合计：  \t\t3"), Rule(78)}));
  EXPECT_EQ(LinesOf(out.preview().List2),
            (Head(36, "出库报表", 96, "编号\t名称\t\t\t仓库\t\t数量\t\t合计\t损耗") <<
                QStringList{Q("P1\t名P1\t\t\tA\t\t3\t\t6.00\t1"), Spaces(51) + Rule(45), Q("合计：  \t\t\t3"), Rule(96)}));
}

TEST_F(ReportWritersTest, ADetailHeadIsSevenFrameLinesOfTheFirstCopy) {
  DetailReport out;
  out.head(Q("出库明细报表"), 45, 137, kColumns);
  const IssueLine line("P1", "3", "2");
  out.add(kColumns.row(line.view()));
  out.rule(137);
  const QStringList shown = LinesOf(out.preview().List1);
  // Seven head lines, one row and the closing rule make nine, which puts the title at 2, the
  // headings at 5 and the row at 7.
  ASSERT_EQ(shown.size(), 9);
  EXPECT_EQ(shown[2], Spaces(45) + Q("澄岚库存管理系统出库明细报表"));
  EXPECT_EQ(shown[5], Q("编号\t名称\t\t仓库\t数量\t   合计"));
  EXPECT_EQ(shown[7], Q("P1\t名P1\t\tA\t3\t   6.00"));
}

TEST_F(ReportWritersTest, RowsFiledByCategoryKeepTheirOrderAndTotals) {
  // 02 stands before 01 in the file, and the sections follow that order, not the codes' or the
  // rows' own. 09 is not in it, so P4 goes to the section 未分类 at the end.
  writeLines("Classes.lgr", {"\"02\",\"Tools\"", "\"01\",\"Tea\""});
  TwoWidthReport out;
  StockOutCategoryDriver driver;
  const IssueLine lines[] = {{"P1", "2", "1.5", "01"}, {"P2", "1", "4", "02"}, {"P3", "1", "x", "01"},
                             {"P4", "5", "1", "09"}};
  for (const IssueLine& l : lines) {
    const Row row = kColumns.row(l.view());
    // Quantity and amount are the two addends of the section's total line. P3's price is no
    // number, so it adds 1 to the quantity and nothing to the amount: 01 comes to 2 + 1 = 3 and
    // 3.00.
    driver.add(l.view()[L::Category], row, {ParseAddend(l.view()[L::Quantity]), row.amount()});
  }
  driver.writeSections(out.preview());
  const QStringList shown = LinesOf(out.preview().List1);
  // A section is its rows and three lines more, the total being the second of these, so one, two
  // and one rows give 4, 5 and 4 lines.
  ASSERT_EQ(shown.size(), 4 + 5 + 4);
  EXPECT_EQ(shown[0], Q("P2\t名P2\t\tA\t1\t   4.00"));
  EXPECT_EQ(shown[2], Q("02    Tools:\t\t\t\t\t1\t\t   4.00"));
  EXPECT_EQ(shown[4], Q("P1\t名P1\t\tA\t2\t   3.00"));
  EXPECT_EQ(shown[5], Q("P3\t名P3\t\tA\t1\t   "));
  EXPECT_EQ(shown[7], Q("01    Tea:\t\t\t\t\t3\t\t   3.00"));
  EXPECT_EQ(shown[9], Q("P4\t名P4\t\tA\t5\t   5.00"));
  EXPECT_EQ(shown[11], Q("    未分类:\t\t\t\t\t5\t\t   5.00"));
  EXPECT_EQ(LinesOf(out.preview().List2)[4], Q("P1\t名P1\t\t\tA\t\t2\t\t3.00\t"));
}

}  // namespace
}  // namespace wv::testing
