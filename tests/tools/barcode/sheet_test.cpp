// The plan of a label print: number readings, the refusal, the page count
// and every cell's place and value.
#include <gtest/gtest.h>

#include "tools/barcode/labelsheet.h"

namespace wv::barcode {
namespace {

// Tests the path from a filled-in label form to the printed sheet: text fields are read as
// numbers, SheetRefused decides whether the form can be printed, and SheetPlan gives the page
// count and the cells of a page. Defaults leaves its other fields at SheetForm's own initial
// values, which come to 4 columns by 6 rows, so the page counts and cell indexes below rest on 24
// cells a page. Pages are numbered from 1 and cells from 0, left to right and then down.
SheetForm Defaults(const QString& start, const QString& end) {
  SheetForm f;
  f.style = "7-Code-128";
  f.lineWeight = QString::fromUtf8("3-普通");
  f.start = start;
  f.end = end;
  return f;
}

// Turns a page into plain strings for comparison. A hidden cell gives "-" and a visible cell
// without a value gives "?", so the two can't be mistaken for each other.
QStringList Values(const std::vector<CellPlan>& cells) {
  QStringList out;
  for (const CellPlan& c : cells) out << (c.visible ? c.value.value_or("?") : "-");
  return out;
}

TEST(LabelNumbers, LenientReadingTakesTheNumberAtTheStart) {
  const std::pair<const char*, double> cases[] = {
      {"40", 40}, {"  12.5mm", 12.5}, {"0001", 1}, {"", 0}, {"abc", 0}, {"-3", -3}, {"7.", 7}, {".5", 0.5},
      {"1 000", 1}, {"+2x", 2}};
  for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(LenientNumber(text), value) << text;
}

TEST(LabelNumbers, StrictReadingTakesTheWholeText) {
  EXPECT_EQ(StrictNumber(" 47.5 "), 47.5);
  // Trailing text is enough to lose the whole number here, where the lenient reading of "12.5mm"
  // still gives 12.5.
  EXPECT_FALSE(StrictNumber("40mm"));
  EXPECT_FALSE(StrictNumber(""));
  EXPECT_FALSE(StrictNumber("1,5"));
}

TEST(LabelNumbers, EntriesPassTheirLeadingNumber) {
  EXPECT_EQ(EntryNumber("10-JP POST"), 10);
  EXPECT_EQ(EntryNumber("3-270"), 3);
  EXPECT_EQ(EntryNumber(QString::fromUtf8("1-无效时空白")), 1);
  EXPECT_FALSE(EntryNumber(""));
}

TEST(LabelNumbers, NumbersArePaddedAndWidenedNotCut) {
  EXPECT_EQ(LabelNumber(7, 4), "0007");
  EXPECT_EQ(LabelNumber(100, 2), "100");  // wider than the start number: kept whole
  EXPECT_EQ(LabelNumber(40000, 1), "40000");  // past 16 bits
  // The minus sign counts towards the width: three characters leave room for two digits.
  EXPECT_EQ(LabelNumber(-5, 3), "-05");
}

TEST(LabelSheet, RefusesLabelsThatDoNotFitAndMissingFields) {
  struct Case {
    const char* what;
    std::function<void(SheetForm&)> change;
    bool refused;
  };
  // The gaps count in the fit: 7 rows of 14 mm are 98 mm, yet 104 mm of paper is refused. The
  // exact fit leaves one millimetre a column and a row: 4 x 40 + 4 = 164 and 6 x 14 + 6 = 90.
  const Case cases[] = {
      {"defaults fit", [](SheetForm&) {}, false},
      {"5 columns of 40 mm", [](SheetForm& f) { f.columns = "5"; }, true},
      {"7 rows of 14 mm on 104", [](SheetForm& f) { f.rows = "7"; f.paperHeight = "104"; }, true},
      {"exactly fits", [](SheetForm& f) { f.paperWidth = "164"; f.paperHeight = "90"; }, false},
      {"no style", [](SheetForm& f) { f.style = " "; }, true},
      {"no left-right gap", [](SheetForm& f) { f.gapX = ""; }, true},
      {"no start", [](SheetForm& f) { f.start = "  "; }, true},
      {"no line weight", [](SheetForm& f) { f.lineWeight = ""; }, true},
      {"empty label height", [](SheetForm& f) { f.labelHeight = ""; }, true},
      {"label width not a number", [](SheetForm& f) { f.labelWidth = "4o"; }, true},
      {"top-bottom gap not a number", [](SheetForm& f) { f.gapY = "x"; }, true},
      {"zero rows", [](SheetForm& f) { f.rows = "0"; }, true},
      {"zero columns", [](SheetForm& f) { f.columns = "0"; }, true},
      {"rows not whole", [](SheetForm& f) { f.rows = "2.5"; }, true},
      {"empty end is allowed", [](SheetForm& f) { f.end = ""; }, false},
      {"no sub-style, validation or direction", [](SheetForm& f) { f.subStyle = f.validation = f.direction = ""; },
       false},
  };
  for (const Case& c : cases) {
    // A fresh form for each case, so that one change does not carry over into the next.
    SheetForm f = Defaults("1", "30");
    c.change(f);
    EXPECT_EQ(SheetRefused(f), c.refused) << c.what;
  }
}

TEST(LabelSheet, PagesHoldEveryNumberFromStartToEnd) {
  // Both ends count, and the labels are divided by 24 and rounded up: 1 to 25 needs 2 pages, and
  // 32760 to 32790 is 31 labels, also 2 pages. An empty end, or one below the start, gives no
  // pages.
  const std::tuple<const char*, const char*, qint64> cases[] = {
      {"1", "1", 1}, {"1", "24", 1}, {"1", "25", 2}, {"1", "30", 2}, {"0001", "0030", 2},
      {"1", "", 0}, {"1000", "1000", 1}, {"30", "1", 0}, {"32760", "32790", 2}};
  for (const auto& [start, end, pages] : cases)
    EXPECT_EQ(SheetPlan(Defaults(start, end)).pages(), pages) << start << ".." << end;
}

TEST(LabelSheet, IncrementingNumbersRunRowByRowAndStopAtTheEnd) {
  const SheetPlan plan(Defaults("0001", "0030"));
  const QStringList first = Values(plan.page(1));
  ASSERT_EQ(first.size(), 24);
  EXPECT_EQ(first[0], "A0001");
  EXPECT_EQ(first[6], "A0007");
  EXPECT_EQ(first[23], "A0024");
  QStringList second = Values(plan.page(2));
  EXPECT_EQ(second.mid(0, 7), QStringList({"A0025", "A0026", "A0027", "A0028", "A0029", "A0030", "-"}));
  // Page 2 holds numbers 25 to 30, so 24 - 6 = 18 cells stay hidden.
  EXPECT_EQ(second.count("-"), 18);

  const QStringList plain = Values(SheetPlan(Defaults("1", "30")).page(2));
  EXPECT_EQ(plain[0], "A25");
  EXPECT_EQ(plain[5], "A30");

  // The padding width comes from the start text, here two characters, and 100 outgrows it without
  // being cut.
  SheetForm wide = Defaults("99", "100");
  wide.prefix = "";
  EXPECT_EQ(Values(SheetPlan(wide).page(1)).mid(0, 3), QStringList({"99", "100", "-"}));

  SheetForm big = Defaults("32767", "32768");
  EXPECT_EQ(Values(SheetPlan(big).page(1)).mid(0, 2), QStringList({"A32767", "A32768"}));
}

TEST(LabelSheet, SameNumberFillsWholePagesWithTheStartTextAsTyped) {
  SheetForm f = Defaults("1000", "1000");
  f.sameNumber = true;
  f.prefix = " A ";
  const QStringList values = Values(SheetPlan(f).page(1));
  EXPECT_EQ(values, QStringList(QVector<QString>(24, "A1000").toList()));
  // With the same number on all labels the end plays no part: 07 to 30 is still one page, and the
  // leading zero stays.
  f.start = "07";
  f.end = "30";
  const SheetPlan plan(f);
  EXPECT_EQ(plan.pages(), 1);
  EXPECT_EQ(Values(plan.page(1)).count("A07"), 24);
}

TEST(LabelSheet, CellsSitOnTheirPitchInPageUnits) {
  SheetForm f = Defaults("1", "30");
  f.subStyle = "";
  f.direction = "";
  f.validation = QString::fromUtf8("1-无效时空白");
  const std::vector<CellPlan> cells = SheetPlan(f).page(1);
  const CellPlan& c = cells[4 * 2 + 3];  // row 2, column 3
  EXPECT_EQ(c.element, 11);
  // The pitch is the paper's share for a column, not label plus gap: 1 + 3 x 47.5 = 143.5 mm,
  // times 56.64 units a millimetre, is 8127.84.
  EXPECT_NEAR(c.left, 56.64 + 3 * 190.0 / 4 * 56.64, 1e-9);
  EXPECT_NEAR(c.top, 56.64 + 2 * 130.0 / 6 * 56.64, 1e-9);
  EXPECT_NEAR(c.width, 40 * 56.64, 1e-9);
  EXPECT_NEAR(c.height, 14 * 56.64, 1e-9);
  EXPECT_EQ(c.style, 7);
  EXPECT_FALSE(c.subStyle);  // not chosen: not passed
  EXPECT_EQ(c.validation, 1);
  // An empty direction becomes 0, unlike the empty sub-style above, which stays without a value.
  EXPECT_EQ(c.direction, 0);
  EXPECT_EQ(c.lineWeight, 3);
}

}  // namespace
}  // namespace wv::barcode
