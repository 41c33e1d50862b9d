// Number texts are written without printf and read with a quick path for
// short decimals: both must give exactly what the printf form and the
// general conversion give, for every kind of value.  The printf form is kept
// here as the reference.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "datafiles/numbers.h"

namespace wv {
namespace {

// The number text as printf("%.14e") rounds it: the shortest form with at
// most 15 significant digits, written out without an exponent.
std::string ReferenceNumberText(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", value);
  std::string_view s = buf;
  std::string out;
  if (s.front() == '-') {
    out = "-";
    s.remove_prefix(1);
  }
  const size_t e = s.find('e');
  std::string digits;
  for (char c : s.substr(0, e))
    if (c != '.') digits += c;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(s.data() + e + 1);
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) {
      out += digits;
      out.append(whole - digits.size(), '0');
    } else {
      out += digits.substr(0, whole);
      out += '.';
      out += digits.substr(whole);
    }
  }
  return out;
}

// The strict reading by the general conversion alone.
std::optional<double> ReferenceParse(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0, fraction = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++fraction;
  }
  if (i != text.size() || digits + fraction == 0) return std::nullopt;
  std::string_view body = text;
  if (body.front() == '+') body.remove_prefix(1);
  double value = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || ptr != body.data() + body.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

void ExpectSameText(double v) {
  const std::string expected = ReferenceNumberText(v);
  ASSERT_EQ(NumberText(v), expected) << std::hexfloat << v;
  const std::string money = expected.find('.') == std::string::npos ? expected + ".00" : expected;
  ASSERT_EQ(NumberChars(v, true).view(), money) << std::hexfloat << v;
}

// Values of every kind: whole, short decimals, sums of them, long
// fractions, ties of the 16th digit, the edges of 10^15 and of the double.
std::vector<double> Values() {
  std::vector<double> out = {0.0, -0.0, 1, -1, 0.1, 0.2, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, 1e15, 1e15 - 1, 1e15 + 1,
                             -1e15, 999999999999999.0, 999999999999999.5, 9999999999999999.0, 1e16, 1e21, 1e22,
                             1e23, 123456789012345678.0, 1e-5, 1e-7, 1.5e-300, 4.9e-324, -4.9e-324,
                             std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::min(), 100000000000000.5, 10000000000000.25,
                             0.5, 2.5, 0.125, 1.0000000000000002, 0.9999999999999999, 99.995, 1.005, 12.5,
                             std::numeric_limits<double>::infinity(), std::nan("")};
  std::mt19937_64 random(20240601);
  std::uniform_int_distribution<int64_t> whole(-2'000'000'000'000'000, 2'000'000'000'000'000);
  std::uniform_int_distribution<int> cents(0, 99999), scale(0, 20), exponent(-320, 308);
  std::uniform_int_distribution<uint64_t> bits;
  for (int i = 0; i < 200'000; ++i) {
    out.push_back(static_cast<double>(whole(random)) / std::pow(10.0, scale(random)));
    out.push_back(cents(random) / 100.0 * (cents(random) / 10.0));  // amounts
    out.push_back(std::ldexp(static_cast<double>(bits(random) >> 11), exponent(random) - 53));
    double any;
    const uint64_t b = bits(random);
    std::memcpy(&any, &b, sizeof any);
    out.push_back(any);
  }
  // Exact ties of the 16th digit, which round to the even 15th.
  for (int64_t n = 100'000'000'000'000; n < 100'000'000'002'000; ++n) out.push_back(static_cast<double>(n) + 0.5);
  for (int64_t n = 10'000'000'000'000; n < 10'000'000'001'000; ++n) {
    out.push_back(static_cast<double>(n) + 0.25);
    out.push_back(-(static_cast<double>(n) + 0.75));
  }
  // Sixteen digits ending in 5, below 2^53: exact.
  for (int64_t n = 1'000'000'000'000'005; n < 1'000'000'000'200'000; n += 10) out.push_back(static_cast<double>(n));
  return out;
}

TEST(NumberTextTest, WritesExactlyThePrintfFormForEveryKindOfValue) {
  for (double v : Values()) ExpectSameText(v);
}

TEST(NumberTextTest, ReadsShortDecimalsExactlyAsTheGeneralConversion) {
  std::vector<std::string> texts = {"0", "-0", "+0", "1.", ".5", "-.5", "+.5", "00012.50", "999999999999999",
                                    "9999999999999999", "0.000000000000001", "1234567.89012345", "123456789012345.6",
                                    "1.2.3", ".", "-", "+", "", " 1", "1 ", "1e3", "0x10", "--1", "1-", "٣"};
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> digit(0, 9), length(1, 18), point(0, 19), sign(0, 3);
  for (int i = 0; i < 300'000; ++i) {
    std::string t;
    const int s = sign(random);
    if (s == 1) t += '-';
    if (s == 2) t += '+';
    const int n = length(random), p = point(random);
    for (int k = 0; k < n; ++k) {
      if (k == p) t += '.';
      t += static_cast<char>('0' + digit(random));
    }
    texts.push_back(t);
  }
  for (const std::string& t : texts) {
    const auto expected = ReferenceParse(t), got = ParseNumber(t);
    ASSERT_EQ(got.has_value(), expected.has_value()) << t;
    if (expected) {
      ASSERT_EQ(*got, *expected) << t;
      ASSERT_EQ(std::signbit(*got), std::signbit(*expected)) << t;
    }
  }
}

}  // namespace
}  // namespace wv
