// How many digits a stored number text holds, and sums worked out on the
// digits so that nothing is rounded away.
#include <gtest/gtest.h>

#include "datafiles/numberdigits.h"
#include "datafiles/numbers.h"

namespace wv {
namespace {

TEST(NumberDigitsTest, SignificantDigitsRunFromTheFirstToTheLastDigitOtherThanZero) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"0", 0},   {"-0.00", 0},         {"0.050", 1},           {"1200", 2},          {"+12.5", 3},
      {"05", 1},  {".5", 1},            {"123456789012345", 15}, {"1234567890123456", 16},
      {"99999999999999999999", 20},     {"100000000000000000000", 1}, {"0.000000000000001", 1},
      {"abc", std::nullopt},            {"", std::nullopt},     {"1e3", std::nullopt}, {"-", std::nullopt}};
  for (const auto& [text, digits] : cases) EXPECT_EQ(SignificantDigits(text), digits) << text;

  EXPECT_TRUE(NumberHeldWhole("123456789012345"));
  EXPECT_TRUE(NumberHeldWhole("-0.123456789012345"));
  EXPECT_FALSE(NumberHeldWhole("1234567890123456"));
  EXPECT_FALSE(NumberHeldWhole(std::string(300, '9')));
  EXPECT_FALSE(NumberHeldWhole("three"));
  // Where the digits fit, the stored text gives the number back whole.
  for (const char* text : {"123456789012345", "0.000123456789012345", "98765432109876500000"})
    EXPECT_EQ(NumberText(*ParseNumber(text)), text);
}

TEST(NumberDigitsTest, SumsAreExactOrRefusedWhenTheirTextWouldDropAPart) {
  struct Case {
    std::vector<std::string_view> terms;
    std::optional<std::string> sum;
  };
  const Case cases[] = {
      {{"2.5", "1.5"}, "4"},
      {{"12.50", "1"}, "13.5"},
      {{"0.1", "0.2"}, "0.3"},
      {{"10", "-12"}, "-2"},
      {{"-0.5", "0.5"}, "0"},
      {{"05", "+3"}, "8"},
      {{"999999999999999", "1"}, "1000000000000000"},
      {{"3"}, "3"},
      {{}, "0"},
      // 21 digits: the 5 would be lost to the stored text.
      {{"99999999999999999999", "5"}, std::nullopt},
      {{"999999999999999", "0.5"}, std::nullopt},
      // Each part too long, the whole not.
      {{"999999999999999", "0.5", "-0.5"}, "999999999999999"},
      {{"1", "x"}, std::nullopt},
      {{"", "1"}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (std::string_view t : c.terms) trace += std::string(t) + " ";
    EXPECT_EQ(ExactSum(c.terms), c.sum) << trace;
  }
  EXPECT_EQ(ExactDifference("10", "2.5"), "7.5");
  EXPECT_EQ(ExactDifference("12", "12"), "0");
  EXPECT_EQ(ExactDifference("4", "6"), "-2");
  EXPECT_EQ(ExactDifference("4", "-6"), "10");
  EXPECT_EQ(ExactDifference("4", "+6"), "-2");
  EXPECT_EQ(ExactDifference("10", "100000000000000000000"), std::nullopt);
  EXPECT_EQ(ExactDifference("10", "ten"), std::nullopt);
  // Far apart in size, the difference is still exact where a double's is not.
  EXPECT_EQ(ExactDifference("123456789012345000000000", "123456789012344000000000"), "1000000000");
}

}  // namespace
}  // namespace wv
