#include "datafiles/numbers.h"

#include "datafiles/numbersum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace wv {

std::optional<double> ParseNumber(std::string_view text) {
  // Up to 15 digits with or without a point: the digits as a whole number
  // are exact as a double, and so is the power of ten they are divided by,
  // so the one division rounds as the general conversion does.
  static constexpr double kTens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool sign = !text.empty() && (text[0] == '+' || text[0] == '-');
  size_t i = sign ? 1 : 0;
  if (text.size() - i <= 16) {
    int64_t whole = 0;
    size_t digits = 0, point = SIZE_MAX;
    for (; i < text.size(); ++i) {
      const unsigned d = static_cast<unsigned>(text[i] - '0');
      if (d < 10) {
        whole = whole * 10 + d;
        ++digits;
      } else if (text[i] == '.' && point == SIZE_MAX) {
        point = digits;
      } else {
        break;
      }
    }
    if (i == text.size() && digits > 0 && digits <= 15) {
      // A whole number needs no division (a report parses several per line).
      const double magnitude = point == SIZE_MAX || point == digits
                                   ? static_cast<double>(whole)
                                   : static_cast<double>(whole) / kTens[digits - point];
      return sign && text[0] == '-' ? -magnitude : magnitude;
    }
  }
  i = 0;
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

namespace {

// The digits of the value rounded to 15 significant digits, without the
// zeros that end them, and the power of ten of the first: 1250 gives "125"
// and 3.  The shortest digits that read back as the value are those
// digits whenever they are 15 or fewer: a 15-digit decimal stands further
// from its neighbours than half a unit of the double's last place, so the
// shortest one is also the nearest.  Only longer ones are rounded, as
// printf("%.14e") rounds them.
int Digits(double value, char* digits, size_t& count) {
  char buf[64];
  auto written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(written.ptr - buf));
  size_t mantissa = s.find('e');
  // Below the smallest normal double the places thin out, and the shortest
  // digits no longer tell the rounded ones.
  if (mantissa - (mantissa > 1 ? 1 : 0) > 15 || value < std::numeric_limits<double>::min()) {
    written = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    s = std::string_view(buf, static_cast<size_t>(written.ptr - buf));
    mantissa = s.find('e');
  }
  count = 0;
  for (size_t k = 0; k < mantissa; ++k)
    if (s[k] != '.') digits[count++] = s[k];
  while (count > 1 && digits[count - 1] == '0') --count;
  int exponent = 0;
  std::from_chars(s.data() + mantissa + (s[mantissa + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  return exponent;
}

// The number's text at out; its end.
char* WriteNumber(double value, char* out) {
  if (!std::isfinite(value) || value == 0) {  // also folds -0
    *out = '0';
    return out + 1;
  }
  // A whole number below 10^15 has at most 15 digits: all of them.
  if (value > -1e15 && value < 1e15 && value == static_cast<double>(static_cast<int64_t>(value)))
    return std::to_chars(out, out + 24, static_cast<int64_t>(value)).ptr;
  if (value < 0) {
    *out++ = '-';
    value = -value;
  }
  char digits[24];
  size_t count = 0;
  const int exponent = Digits(value, digits, count);
  // Written out in full, never with an exponent.
  if (exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -exponent - 1, '0');
    return std::copy_n(digits, count, out);
  }
  const size_t whole = static_cast<size_t>(exponent) + 1;
  if (count <= whole) {
    out = std::copy_n(digits, count, out);
    return std::fill_n(out, whole - count, '0');
  }
  out = std::copy_n(digits, whole, out);
  *out++ = '.';
  return std::copy_n(digits + whole, count - whole, out);
}

}  // namespace

std::string NumberText(double value) {
  const NumberChars chars(value);
  return std::string(chars.view());
}

NumberChars::NumberChars(double value, bool money) {
  char* end = WriteNumber(value, chars_);
  if (money && std::find(chars_, end, '.') == end) end = std::copy_n(".00", 3, end);
  size_ = static_cast<size_t>(end - chars_);
}

NumberChars::NumberChars(const Addend& number, bool money) {
  char* end = number.writeDigits(chars_);
  if (!end) end = WriteNumber(number.value(), chars_);
  if (money && std::find(chars_, end, '.') == end) end = std::copy_n(".00", 3, end);
  size_ = static_cast<size_t>(end - chars_);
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
  if (!q || !p || !std::isfinite(*q * *p)) return "";
  return std::string(NumberChars(*q * *p, true).view());
}

std::string AddNumber(std::string_view total, std::string_view more) {
  const double sum = ParseNumber(total).value_or(0);
  auto m = ParseNumber(more);
  return NumberText(m ? sum + *m : sum);
}

}  // namespace wv
