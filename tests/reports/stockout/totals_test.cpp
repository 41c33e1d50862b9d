// The totals of the stock-out reports: each line's quantity and amount are
// added to the total's text, which is written back as its shortest text
// after every line, so many lines add up to their exact sum however they
// are walked; and a line whose amount is no finite number shows no amount
// and adds nothing, leaving the other lines' sums as they are.
#include "reports/stockout/classifiedstockout.h"
#include "reports/stockout/stockoutreport.h"
#include "stockout_testing.h"

namespace wv::testing {
namespace {

class StockOutTotalsTest : public StockOutReportTest {
 protected:
  void SetUp() override {
    StockOutReportTest::SetUp();
    writeLines("Classes.lgr", {QuotedLine({"C1", "工具"})});
  }
  // The summary's total line and a section's subtotal line, portrait.
  static QString TotalLine(const QString& quantity, const QString& amount) {
    return Q("出库合计：") + QString(41, ' ') + quantity + QString(17, ' ') + amount;
  }
  static QString SubtotalLine(const QString& head, const QString& quantity, const QString& amount) {
    return head + ":" + QString(5, '\t') + quantity + "\t\t   " + amount;
  }
  static std::vector<std::string> Lines(int count, const std::string& quantity, const std::string& price) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
      lines.push_back(Out("A" + std::to_string(i), "04-03-01", "12", "螺丝", quantity, price, "C1", std::to_string(3001 + i)));
    return lines;
  }
};

// The summary's totals and the section's subtotals, walked as one part and
// in parts of seven lines on several threads.
TEST_F(StockOutTotalsTest, ManyLinesAddUpToTheirExactSumInTheSummaryAndInTheSections) {
  struct Case {
    int lines;
    const char *quantity, *price, *quantityTotal, *amountTotal;
  };
  const Case cases[] = {{28, "1", "3.30", "28", "92.4"},       {60, "0.1", "1", "6", "6.00"},
                        {100, "0.01", "0.7", "1", "0.7"},      {3, "0.1", "1", "0.3", "0.3"},
                        {50, "3", "1.1", "150", "165.00"},     {40, "-0.1", "2.5", "-4", "-10.00"},
                        {30, "1", "12345678901.23", "30", "370370367036.9"}};
  for (const Case& c : cases) {
    writeLines("Stackfull.lgr", Lines(c.lines, c.quantity, c.price));
    for (size_t rows : {size_t{4096}, size_t{7}}) {
      SCOPED_TRACE(std::to_string(c.lines) + " x " + c.quantity + " x " + c.price + ", parts of " + std::to_string(rows));
      const PartsOf parts(rows);
      const Outcome summary = run<StockOutReport>({"", "", "", "", ""});
      ASSERT_EQ(summary.portrait.size(), 7 + c.lines + 3);
      EXPECT_EQ(summary.portrait[7 + c.lines + 1], TotalLine(c.quantityTotal, c.amountTotal));
      const Outcome sections = run<ClassifiedStockOutReport>({"", "", "", "", ""});
      ASSERT_EQ(sections.portrait.size(), 7 + c.lines + 3);
      EXPECT_EQ(sections.portrait[7 + c.lines + 1], SubtotalLine(Q("C1    工具"), c.quantityTotal, c.amountTotal));
    }
  }
}

// A damaged line whose quantity and price are 200-digit numbers has an
// amount too large for any number: it is listed with no amount, as a line
// whose price is no number is, and the totals are the other lines' amounts.
TEST_F(StockOutTotalsTest, ALineWhoseAmountIsNoFiniteNumberShowsNoneAndAddsNothing) {
  const std::string huge(200, '9');
  writeLines("Stackfull.lgr", {Out("A1", "04-03-01", "12", "螺丝", "2", "1.5", "C1", "3001"),
                               Out("A2", "04-03-01", "12", "扳手", huge, huge, "C1", "3002"),
                               Out("A3", "04-03-01", "12", "电钻", "1", "4", "C1", "3003")});
  // The quantity is a number of 200 digits: its total is that number.
  const QString quantity = "1" + QString(200, '0');
  const Outcome summary = run<StockOutReport>({"", "", "", "", ""});
  ASSERT_EQ(summary.portrait.size(), 13);
  EXPECT_EQ(summary.portrait[8], Q("A2\t扳手\t\t01\t04-03-01\t") + QString::fromStdString(huge) + "\t" + QString::fromStdString(huge) + "\t   ");
  EXPECT_EQ(summary.landscape[8].section('\t', -1), "");
  EXPECT_EQ(summary.portrait[11], TotalLine(quantity, "7.00"));
  const Outcome sections = run<ClassifiedStockOutReport>({"", "", "", "", ""});
  ASSERT_EQ(sections.portrait.size(), 13);
  EXPECT_EQ(sections.portrait[8], summary.portrait[8]);
  EXPECT_EQ(sections.portrait[11], SubtotalLine(Q("C1    工具"), quantity, "7.00"));
}

// The shortest text of units of 10^-scale, as exact decimal arithmetic
// gives it.
QString DecimalText(int64_t units, int scale) {
  const bool negative = units < 0;
  std::string digits = std::to_string(negative ? -units : units);
  if (digits.size() <= static_cast<size_t>(scale)) digits.insert(0, static_cast<size_t>(scale) + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - static_cast<size_t>(scale));
  std::string fraction = digits.substr(digits.size() - static_cast<size_t>(scale));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return QString::fromStdString((negative && text != "0" ? "-" : "") + text);
}

// 200,000 lines of tenths of a unit at prices in cents, in fifty
// categories: every section's subtotals are the exact sums of its lines.
TEST_F(StockOutTotalsTest, TheSubtotalsOfALargeFileAreTheExactSumsOfTheirLines) {
  constexpr int kLines = 200'000, kCategories = 50;
  std::vector<std::string> classes, lines;
  for (int k = 0; k < kCategories; ++k) classes.push_back(QuotedLine({"C" + std::to_string(k), "类" + std::to_string(k)}));
  writeLines("Classes.lgr", classes);
  std::vector<int64_t> tenths(kCategories), thousandths(kCategories);
  for (int i = 0; i < kLines; ++i) {
    const int64_t quantity = 1 + (i * 7) % 97;      // tenths
    const int64_t price = 1 + (i * 7919) % 99'999;  // cents
    const int k = i % kCategories;
    tenths[static_cast<size_t>(k)] += quantity;
    thousandths[static_cast<size_t>(k)] += quantity * price;
    lines.push_back(Out("A" + std::to_string(i), "04-03-01", "12", "螺丝", DecimalText(quantity, 1).toStdString(),
                        DecimalText(price, 2).toStdString(), "C" + std::to_string(k), std::to_string(i)));
  }
  writeLines("Stackfull.lgr", lines);
  const Outcome o = run<ClassifiedStockOutReport>({"", "", "", "", ""});
  ASSERT_EQ(o.portrait.size(), 7 + kLines + 3 * kCategories);
  int line = 7;
  for (int k = 0; k < kCategories; ++k) {
    SCOPED_TRACE(k);
    line += kLines / kCategories + 1;
    const QString amount = DecimalText(thousandths[static_cast<size_t>(k)], 3);
    EXPECT_EQ(o.portrait[line], SubtotalLine(QString("C%1    ").arg(k) + Q("类") + QString::number(k),
                                             DecimalText(tenths[static_cast<size_t>(k)], 1),
                                             amount.contains('.') ? amount : amount + ".00"));
    line += 2;
  }
}

}  // namespace
}  // namespace wv::testing
