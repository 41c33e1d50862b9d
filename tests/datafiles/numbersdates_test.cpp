// Number texts are read strictly and written in their shortest form; date
// texts follow the record and log formats.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

#include "datafiles/dates.h"
#include "datafiles/numbers.h"

namespace wv {
namespace {

// Turns texts into numbers and back, and calendar days into texts, each checked against tables of
// expected results. Numbers go through ParseNumber, are calculated with as doubles, and return
// through NumberText, with MoneyText adding cents where wanted. Dates start from a Stamp, which
// the date functions print or move back by a day.
TEST(NumberTextTest, StrictParse) {
  const struct {
    std::string text;
    bool number;
    double value;
  } cases[] = {
      {"1000", true, 1000},  {"12.50", true, 12.5}, {"-3", true, -3},    {".5", true, 0.5},
      {"5.", true, 5},       {"+7", true, 7},       {"0", true, 0},      {"-0.25", true, -0.25},
      {"", false, 0},        {"abc", false, 0},     {"1e5", false, 0},   {" 12", false, 0},
      {"12 ", false, 0},     {"1,000", false, 0},   {".", false, 0},     {"-", false, 0},
      {"+-1", false, 0},     {"--1", false, 0},     {"1.2.3", false, 0}, {"0x10", false, 0},
      {"inf", false, 0},     {"nan", false, 0},     {"１２", false, 0},  {"12元", false, 0},
  };
  for (const auto& c : cases) {
    auto n = ParseNumber(c.text);
    EXPECT_EQ(n.has_value(), c.number) << '"' << c.text << '"';
    // IsNumber has to accept exactly the texts that ParseNumber can read.
    EXPECT_EQ(IsNumber(c.text), c.number) << c.text;
    if (n && c.number) {
      EXPECT_EQ(*n, c.value) << c.text;
    }
  }
}

// Whole numbers take a shorter way than the general conversion; both must
// give the same value, up to and past the digits a double holds exactly.
TEST(NumberTextTest, WholeNumbersReadAsTheGeneralConversionReadsThem) {
  // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; it must round just
  // as the general conversion rounds it.
  for (const std::string text :
       {"0", "-0", "+0", "7", "-7", "000123", "999999999999999", "-999999999999999", "9007199254740993",
        "1234567890123456", "12345678901234567890", "100000000000000000000000000000", "-0000000000000001"}) {
    auto n = ParseNumber(text);
    ASSERT_TRUE(n.has_value()) << text;
    // from_chars does not accept a leading plus, so it is cut off for the reference; a minus may
    // stay.
    const std::string body = text[0] == '+' ? text.substr(1) : text;
    double want = 0;
    std::from_chars(body.data(), body.data() + body.size(), want, std::chars_format::fixed);
    EXPECT_EQ(*n, want) << text;
    // -0 and 0 compare as equal, so the sign needs a check of its own.
    EXPECT_EQ(std::signbit(*n), std::signbit(want)) << text;
  }
}

TEST(NumberTextTest, ShortestForm) {
  const struct {
    double value;
    std::string text;
  } cases[] = {
      {*ParseNumber("1000") + 1, "1001"},
      {*ParseNumber("12.50"), "12.5"},
      {10.0 / 3, "3.33333333333333"},
      {-10.0 / 3, "-3.33333333333333"},
      {0.1 + 0.2, "0.3"},
      {2.5 * 4, "10"},
      {-0.0, "0"},
      {0.00001, "0.00001"},
      {1e15, "1000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      {1.234e20, "123400000000000000000"},
      {1.0 / 3 * 1e-7, "0.0000000333333333333333"},
  };
  // Values are rounded to 15 significant digits, and trailing zeros after the point are dropped.
  // So 0.1 + 0.2 gives 0.3, and 123456789012345678 gives 123456789012346000, without an exponent.
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberTextTest, MoneyTextGetsCentsOnlyWithoutAPoint) {
  EXPECT_EQ(MoneyText("12"), "12.00");
  EXPECT_EQ(MoneyText("0"), "0.00");
  EXPECT_EQ(MoneyText("12.5"), "12.5");
  EXPECT_EQ(MoneyText("3.33333333333333"), "3.33333333333333");
  // 12.5 already has a point and gets no second decimal, while the 10 below has none and becomes
  // 10.00.
  EXPECT_EQ(MoneyText(NumberText(2 * 6.25)), "12.5");
  EXPECT_EQ(MoneyText(NumberText(4 * 2.5)), "10.00");
}

TEST(DateTextTest, RecordAndLogForms) {
  const Stamp s{2004, 3, 1, 9, 5, 7};
  EXPECT_EQ(ShortDate(s), "04-03-01");
  EXPECT_EQ(LongDate(s), "2004年3月1日");
  EXPECT_EQ(TimeText(s), "09:05");
  const Stamp late{2010, 12, 31, 23, 59, 59};
  EXPECT_EQ(ShortDate(late), "10-12-31");
  EXPECT_EQ(LongDate(late), "2010年12月31日");
  // Seconds are dropped, not rounded: 23:59:59 stays 23:59.
  EXPECT_EQ(TimeText(late), "23:59");
  EXPECT_EQ(ShortDate({2000, 1, 2, 0, 0, 0}), "00-01-02");
  EXPECT_EQ(TimeText({2000, 1, 2, 0, 0, 0}), "00:00");
}

TEST(DateTextTest, DayBeforeCrossesMonthsAndYears) {
  const struct {
    Stamp day;
    std::string before;
  } cases[] = {
      {{2004, 3, 1}, "04-02-29"},  {{2003, 3, 1}, "03-02-28"}, {{2000, 3, 1}, "00-02-29"},
      {{1900, 3, 1}, "00-02-28"},  {{2004, 1, 1}, "03-12-31"}, {{2004, 5, 1}, "04-04-30"},
      {{2004, 8, 1}, "04-07-31"},  {{2004, 3, 15}, "04-03-14"},
  };
  // 2000 divides by 400 and has a 29 February; 1900 divides only by 100 and has none.
  for (const auto& c : cases) EXPECT_EQ(ShortDate(DayBefore(c.day)), c.before) << ShortDate(c.day);
  // The short date shows two digits of the year, so the full year is checked separately.
  EXPECT_EQ(DayBefore({2004, 1, 1}).year, 2003);
  EXPECT_EQ(DaysInMonth(2004, 2), 29);
  EXPECT_EQ(DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DaysInMonth(2004, 11), 30);
}

}  // namespace
}  // namespace wv
