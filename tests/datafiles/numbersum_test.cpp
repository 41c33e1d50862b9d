// Running sums: a NumberSum must give, after every addition, exactly the
// text that adding the number to the total's text gives (the sum written as
// its shortest text and read back each time), for every kind of number:
// short decimals and long ones, sums past 15 digits, numbers that cancel,
// products, and sums too large for a number.  The text-by-text addition is
// kept here as the reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "datafiles/numbers.h"
#include "datafiles/numbersum.h"

namespace wv {
namespace {

// The reference: the total is a text; each number is added to its value
// and the sum written back as its text.  A sum that is no finite number is
// not made.
class TextByText {
 public:
  void add(double value) {
    const double sum = *ParseNumber(text_) + value;
    if (std::isfinite(sum)) text_ = NumberText(sum);
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_ = "0";
};

bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A decimal text: the digits of `units` with `scale` of them after the
// point (zeros put before when fewer), a sign, and zeros after.
std::string DecimalText(uint64_t units, int scale, bool negative, int trailingZeros = 0) {
  std::string digits = std::to_string(units);
  if (digits.size() <= static_cast<size_t>(scale)) digits.insert(0, static_cast<size_t>(scale) + 1 - digits.size(), '0');
  std::string text = digits.substr(0, digits.size() - static_cast<size_t>(scale));
  if (scale > 0 || trailingZeros > 0) text += '.';
  text += digits.substr(digits.size() - static_cast<size_t>(scale)) + std::string(static_cast<size_t>(trailingZeros), '0');
  return (negative ? "-" : "") + text;
}

// Kinds of numbers, each a generator of texts, so that a sequence of one
// kind runs long in its own regime.
using Kind = std::function<std::string(std::mt19937_64&)>;

std::vector<std::pair<const char*, Kind>> Kinds() {
  using D = std::uniform_int_distribution<uint64_t>;
  using I = std::uniform_int_distribution<int>;
  return {
      {"money", [](std::mt19937_64& r) { return DecimalText(D(0, 9'999'999)(r), 2, false, I(0, 1)(r)); }},
      {"tenths", [](std::mt19937_64& r) { return DecimalText(D(0, 999)(r), 1, false); }},
      {"signed money", [](std::mt19937_64& r) { return DecimalText(D(0, 99'999)(r), 2, I(0, 1)(r) == 1); }},
      {"any scale",
       [](std::mt19937_64& r) { return DecimalText(D(0, 999'999'999'999'999)(r) >> I(0, 50)(r), I(0, 12)(r), I(0, 3)(r) == 0); }},
      {"near 10^15",
       [](std::mt19937_64& r) { return DecimalText(D(0, 99'999'999'999'999'999)(r) >> I(0, 6)(r), I(0, 3)(r), I(0, 9)(r) == 0); }},
      {"long",
       [](std::mt19937_64& r) {
         std::string t = DecimalText(D()(r), I(0, 19)(r), I(0, 1)(r) == 1);
         return t + std::to_string(D(0, 999'999)(r));
       }},
      {"tiny", [](std::mt19937_64& r) { return DecimalText(D(1, 99'999)(r), I(10, 30)(r), I(0, 1)(r) == 1); }},
      {"huge",
       [](std::mt19937_64& r) {
         return std::to_string(D(1, 9)(r)) + std::string(static_cast<size_t>(I(15, 307)(r)), '0');
       }},
      {"thirds", [](std::mt19937_64& r) { return I(0, 1)(r) ? std::string("0.333333333333333") : std::string("1.1"); }},
  };
}

// Read as ParseNumber reads it, and written as NumberChars writes its value.
TEST(NumberSumTest, ReadsEveryTextAsParseNumberDoesAndWritesItsValuesText) {
  std::vector<std::string> texts = {"0",   "-0",  "+0", "1.",  ".5", "-.5",  "+.5",  "00012.50", "3.30", "", ".",
                                    "-",   "+",   " 1", "1 ",  "1e3", "0x10", "--1", "1.2.3",    "1-",   "٣",
                                    "9007199254740993", "9007199254740992.5", "0.000000000000000000001",
                                    "1.0000000000000000000000", std::string(400, '9'), "-" + std::string(309, '9')};
  std::mt19937_64 random(11);
  for (const auto& [name, kind] : Kinds())
    for (int i = 0; i < 20'000; ++i) texts.push_back(kind(random));
  for (const std::string& t : texts) {
    const std::optional<double> expected = ParseNumber(t);
    const std::optional<Addend> got = ParseAddend(t);
    ASSERT_EQ(got.has_value(), expected.has_value()) << t;
    if (expected) {
      ASSERT_TRUE(SameDouble(got->value(), *expected)) << t;
      ASSERT_EQ(NumberChars(*got, true).view(), NumberChars(*expected, true).view()) << t;
    }
  }
}

// Sequences of each kind and of all kinds mixed, with numbers that undo
// the sum so far, checked against the reference after every addition.
TEST(NumberSumTest, GivesTheTextByTextSumAfterEveryAddition) {
  const auto kinds = Kinds();
  std::mt19937_64 random(20240601);
  std::uniform_int_distribution<size_t> anyKind(0, kinds.size() - 1);
  std::uniform_int_distribution<int> chance(0, 99);
  for (size_t run = 0; run < 4 * (kinds.size() + 1); ++run) {
    const bool mixed = run % (kinds.size() + 1) == kinds.size();
    NumberSum sum;
    TextByText reference;
    for (int i = 0; i < 5'000; ++i) {
      std::string text = kinds[mixed ? anyKind(random) : run % (kinds.size() + 1)].second(random);
      // Now and then the sum taken away again, or nearly.
      if (chance(random) < 3) text = reference.text()[0] == '-' ? reference.text().substr(1) : "-" + reference.text();
      if (chance(random) < 2) text += "1";
      SCOPED_TRACE(reference.text() + " + " + text);
      sum.add(*ParseAddend(text));
      reference.add(*ParseNumber(text));
      ASSERT_EQ(NumberChars(sum.value()).view(), reference.text());
    }
  }
}

// Quantity times price: added as worked out (the stock-in total) and as
// the amount's text (the other amount totals), against the reference; a
// product too large for a number is none.
TEST(NumberSumTest, AddsProductsAsWorkedOutAndAsTheirText) {
  const auto kinds = Kinds();
  std::mt19937_64 random(5);
  std::uniform_int_distribution<size_t> anyKind(0, kinds.size() - 1);
  for (int run = 0; run < 40; ++run) {
    NumberSum worked, amounts;
    TextByText workedReference, amountsReference;
    const size_t q = anyKind(random), p = anyKind(random);
    for (int i = 0; i < 3'000; ++i) {
      const std::string quantity = kinds[run < 20 ? 0 : q].second(random), price = kinds[run < 20 ? 1 : p].second(random);
      SCOPED_TRACE(quantity + " x " + price);
      const std::optional<Addend> product = ProductOf(quantity, price);
      const double exact = *ParseNumber(quantity) * *ParseNumber(price);
      ASSERT_EQ(product.has_value(), std::isfinite(exact));
      ASSERT_EQ(AmountText(quantity, price).empty(), !std::isfinite(exact));
      if (!product) continue;
      ASSERT_TRUE(SameDouble(product->value(), exact));
      const std::optional<Addend> amount = Rounded(*product);
      ASSERT_TRUE(amount);
      ASSERT_TRUE(SameDouble(amount->value(), *ParseNumber(AmountText(quantity, price))));
      ASSERT_EQ(NumberChars(*amount, true).view(), AmountText(quantity, price));
      ASSERT_EQ(NumberChars(*product).view(), NumberText(exact));
      worked.add(*product);
      workedReference.add(exact);
      ASSERT_EQ(NumberChars(worked.value()).view(), workedReference.text());
      amounts.add(*amount);
      amountsReference.add(*ParseNumber(AmountText(quantity, price)));
      ASSERT_EQ(NumberChars(amounts.value()).view(), amountsReference.text());
    }
  }
}

// A list keeps each number as it was given, whatever its kind, in order:
// its sum through the list is the sum of the numbers themselves.
TEST(NumberSumTest, AListGivesBackEachNumberInOrder) {
  const auto kinds = Kinds();
  std::mt19937_64 random(3);
  std::vector<Addend> numbers = {*ParseAddend("-0"), *ParseAddend("0"), Addend()};
  for (int i = 0; i < 20'000; ++i) {
    const std::string a = kinds[static_cast<size_t>(i) % kinds.size()].second(random);
    const std::string b = kinds[static_cast<size_t>(i / 7) % kinds.size()].second(random);
    numbers.push_back(*ParseAddend(a));
    if (const auto product = ProductOf(a, b)) numbers.push_back(*product);
  }
  AddendList list;
  NumberSum direct, listed;
  for (const Addend& n : numbers) {
    list.push_back(n);
    direct.add(n);
  }
  ASSERT_EQ(list.size(), numbers.size());
  size_t k = 0;
  list.forEach([&](const Addend& n) {
    ASSERT_LT(k, numbers.size());
    EXPECT_EQ(n.value(), numbers[k].value()) << k;  // -0 may come back as 0
    EXPECT_EQ(NumberChars(n).view(), NumberChars(numbers[k]).view()) << k;
    listed.add(n);
    ++k;
  });
  EXPECT_EQ(k, numbers.size());
  EXPECT_EQ(NumberChars(listed.value()).view(), NumberChars(direct.value()).view());
  list.clear();
  EXPECT_EQ(list.size(), 0u);
  list.forEach([](const Addend&) { ADD_FAILURE() << "a cleared list gives nothing"; });
}

// A product stands further from its exact decimal than a number read: a
// sum that takes away much of it keeps the product's last digits, as the
// texts' addition does.
TEST(NumberSumTest, AProductThatMostlyCancelsTheSumKeepsItsLastDigits) {
  struct Case {
    const char *total, *quantity, *price, *sum;
  };
  for (const Case& c : {Case{"-8827.89816", "16.243", "1154.60", "9926.26963999999"},
                        Case{"-93300.75157", "8.630", "21864.74", "95391.9546300001"},
                        Case{"-82310.30998", "4.653", "35854.34", "84519.9340399999"}}) {
    SCOPED_TRACE(c.sum);
    NumberSum sum;
    TextByText reference;
    sum.add(*ParseAddend(c.total));
    sum.add(*ProductOf(c.quantity, c.price));
    reference.add(*ParseNumber(c.total));
    reference.add(*ParseNumber(c.quantity) * *ParseNumber(c.price));
    EXPECT_EQ(reference.text(), c.sum);
    EXPECT_EQ(NumberChars(sum.value()).view(), c.sum);
  }
}

TEST(NumberSumTest, ASumTooLargeForANumberIsNotMadeAndTheSumStays) {
  const std::string huge = "1" + std::string(308, '0');
  NumberSum sum;
  sum.add(*ParseAddend("2.5"));
  sum.add(*ParseAddend(huge));
  sum.add(*ParseAddend(huge));
  EXPECT_EQ(NumberChars(sum.value()).view(), "1" + std::string(308, '0'));
  sum.add(*ParseAddend("-" + huge));
  EXPECT_EQ(NumberChars(sum.value()).view(), "0");
  EXPECT_FALSE(ProductOf(huge, "10"));
  EXPECT_FALSE(ProductOf(std::string(200, '9'), std::string(200, '9')));
  EXPECT_FALSE(AddendOf(std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(AddendOf(std::nan("")));
}

}  // namespace
}  // namespace wv
