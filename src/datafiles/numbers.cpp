#include "datafiles/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace wv {

std::optional<double> ParseNumber(std::string_view text) {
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
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string s = buf;
  if (s.find('e') == std::string::npos) return s;
  // Very large or very small: write it out in full, then trim the zeros.
  int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
  int decimals = exponent >= 14 ? 0 : 14 - exponent;
  if (decimals > 340) decimals = 340;
  std::vector<char> wide(static_cast<size_t>(decimals) + 400);
  std::snprintf(wide.data(), wide.size(), "%.*f", decimals, value);
  s = wide.data();
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  return s;
}

std::string MoneyText(const std::string& text) {
  if (text.find('.') != std::string::npos) return text;
  return text + ".00";
}

}  // namespace wv
