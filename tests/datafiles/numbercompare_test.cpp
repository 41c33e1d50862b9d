// Limits and ranges compare numbers as numbers; a text that is no number
// passes no numeric test and has no amount.
#include <gtest/gtest.h>

#include "datafiles/numbers.h"

namespace wv::testing {
namespace {

// Compares and multiplies numbers given as texts, including texts that are not numbers.
// CompareNumbers gives an order or nothing, and the below, above and within tests must agree with
// it.
TEST(NumberCompareTest, NumbersCompareByValueAndAnythingElsePassesNoTest) {
  const struct {
    const char *a, *b;
    std::optional<int> order;
  } cases[] = {
      {"9", "10", -1},   {"10", "9", 1},     {"10", "10.00", 0}, {"-1", "0", -1},  {"0.5", ".5", 0},
      {"", "10", {}},    {"10", "", {}},     {"abc", "1", {}},   {"1e3", "1", {}}, {" 1", "1", {}},
      {"1,000", "1", {}}, {"+2", "2", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareNumbers(c.a, c.b), c.order) << c.a << " ? " << c.b;
    // Without an order both tests are false, so "not below" does not mean "at least".
    const bool comparable = c.order.has_value();
    EXPECT_EQ(NumberBelow(c.a, c.b), comparable && *c.order < 0) << c.a << " < " << c.b;
    EXPECT_EQ(NumberAbove(c.a, c.b), comparable && *c.order > 0) << c.a << " > " << c.b;
  }
  // Both limits belong to the range: 10 passes at the top and 9 at the bottom.
  EXPECT_TRUE(NumberWithin("10", "9", "10"));
  EXPECT_TRUE(NumberWithin("9", "9", "10"));
  EXPECT_FALSE(NumberWithin("100", "9", "10")) << "not text order";
  EXPECT_FALSE(NumberWithin("", "", "10"));
  EXPECT_FALSE(NumberWithin("5", "1", "x"));
}

TEST(NumberCompareTest, AmountIsQuantityTimesPriceAsMoney) {
  EXPECT_EQ(AmountText("3", "1.5"), "4.5");
  // A whole amount gets cents, 2 x 10.00 = 20.00, while 4.5 stays as it is.
  EXPECT_EQ(AmountText("2", "10.00"), "20.00");
  EXPECT_EQ(AmountText("0.1", "3"), "0.3");
  EXPECT_EQ(AmountText("-2", "2.25"), "-4.5");
  EXPECT_EQ(AmountText("", "2"), "");
  EXPECT_EQ(AmountText("2", "abc"), "");
  EXPECT_EQ(AddNumber("0", "12"), "12");
  EXPECT_EQ(AddNumber("12", "0.5"), "12.5");
  EXPECT_EQ(AddNumber("12", ""), "12") << "no number adds nothing";
  EXPECT_EQ(AddNumber("12", AmountText("x", "1")), "12");
  // An empty total counts as nothing yet, so the sum starts from the number added.
  EXPECT_EQ(AddNumber("", "3"), "3");
}

}  // namespace
}  // namespace wv::testing
