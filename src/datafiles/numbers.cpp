#include "datafiles/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace wv {

std::optional<double> ParseNumber(std::string_view text) {
  // A whole number of up to 15 digits is exact as a double: no need to
  // round, and no call of the general conversion.
  const bool sign = !text.empty() && (text[0] == '+' || text[0] == '-');
  if (!text.empty() && text.size() <= (sign ? 16u : 15u)) {
    int64_t whole = 0;
    size_t k = sign ? 1 : 0;
    for (; k < text.size() && static_cast<unsigned>(text[k] - '0') < 10; ++k) whole = whole * 10 + (text[k] - '0');
    if (k == text.size() && text.size() > (sign ? 1u : 0u)) {
      const double value = static_cast<double>(whole);
      return text[0] == '-' ? -value : value;
    }
  }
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
  if (!body.empty() && body.front() == '+') body.remove_prefix(1);
  double value = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::fixed);
  if (ec != std::errc() || ptr != body.data() + body.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

bool IsNumber(std::string_view text) { return ParseNumber(text).has_value(); }

std::string NumberText(double value) {
  if (!std::isfinite(value)) return "0";
  if (value == 0) return "0";  // also folds -0
  // Rounded to 15 significant digits: "-d.dddddddddddddde+XX".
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
  // Written out in full, never with an exponent.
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

std::string MoneyText(const std::string& text) {
  if (text.find('.') != std::string::npos) return text;
  return text + ".00";
}

std::optional<int> CompareNumbers(std::string_view a, std::string_view b) {
  auto x = ParseNumber(a), y = ParseNumber(b);
  if (!x || !y) return std::nullopt;
  return *x < *y ? -1 : (*x > *y ? 1 : 0);
}

bool NumberBelow(std::string_view value, std::string_view limit) {
  auto c = CompareNumbers(value, limit);
  return c && *c < 0;
}

bool NumberAbove(std::string_view value, std::string_view limit) {
  auto c = CompareNumbers(value, limit);
  return c && *c > 0;
}

bool NumberWithin(std::string_view value, std::string_view low, std::string_view high) {
  auto lo = CompareNumbers(value, low), hi = CompareNumbers(value, high);
  return lo && hi && *lo >= 0 && *hi <= 0;
}

std::string AmountText(std::string_view quantity, std::string_view price) {
  auto q = ParseNumber(quantity), p = ParseNumber(price);
  if (!q || !p) return "";
  return MoneyText(NumberText(*q * *p));
}

std::string AddNumber(std::string_view total, std::string_view more) {
  const double sum = ParseNumber(total).value_or(0);
  auto m = ParseNumber(more);
  return NumberText(m ? sum + *m : sum);
}

}  // namespace wv
