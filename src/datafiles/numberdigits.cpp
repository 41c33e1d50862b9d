/*
 * Adds and subtracts number texts digit by digit, so no binary rounding enters the result. Each
 * term is checked as a number, split into sign, digits and scale, and added to a running total.
 * The total is then written in shortest form and given back only if it has at most 15 significant
 * digits.
 */
#include "datafiles/numberdigits.h"

#include <algorithm>

#include "datafiles/numbers.h"

namespace wv {
namespace {

// A number as a whole count of units of 10^-scale, with its sign.
struct Decimal {
  bool negative = false;
  std::string digits;  // most significant first, no leading 0; "" is 0
  size_t scale = 0;    // digits after the point
};

// For all zeros the search gives npos, which min turns into the full length, leaving "", the form
// of 0.
void StripLeadingZeros(std::string& digits) { digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size())); }

// The text is known to be a number.
Decimal ToDecimal(std::string_view text) {
  Decimal d;
  size_t i = 0;
  if (text[0] == '+' || text[0] == '-') {
    d.negative = text[0] == '-';
    i = 1;
  }
  bool point = false;
  for (; i < text.size(); ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    d.digits += text[i];
    if (point) ++d.scale;
  }
  StripLeadingZeros(d.digits);
  return d;
}

// The scale may only grow, since a smaller one would wrap the unsigned count of zeros. 2.5 at
// scale 2 becomes "250"; zero stays "".
void Rescale(Decimal& d, size_t scale) {
  if (!d.digits.empty()) d.digits.append(scale - d.scale, '0');
  d.scale = scale;
}

int CompareMagnitudes(const std::string& a, const std::string& b) {
  // Without leading zeros the longer text is the larger number, and equal lengths compare as text.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

std::string AddMagnitudes(const std::string& a, const std::string& b) {
  std::string out;
  int carry = 0;
  // A last carry adds a digit of its own: "9" and "5" give "14".
  for (size_t k = 0; k < std::max(a.size(), b.size()) || carry; ++k) {
    int sum = carry;
    if (k < a.size()) sum += a[a.size() - 1 - k] - '0';
    if (k < b.size()) sum += b[b.size() - 1 - k] - '0';
    out += static_cast<char>('0' + sum % 10);
    carry = sum / 10;
  }
  std::reverse(out.begin(), out.end());
  return out;
}

// a - b for a at least b.
std::string SubtractMagnitudes(const std::string& a, const std::string& b) {
  std::string out;
  int borrow = 0;
  for (size_t k = 0; k < a.size(); ++k) {
    int diff = a[a.size() - 1 - k] - '0' - borrow;
    if (k < b.size()) diff -= b[b.size() - 1 - k] - '0';
    borrow = diff < 0;
    out += static_cast<char>('0' + diff + 10 * borrow);
  }
  std::reverse(out.begin(), out.end());
  StripLeadingZeros(out);
  return out;
}

void Add(Decimal& total, Decimal term) {
  const size_t scale = std::max(total.scale, term.scale);
  Rescale(total, scale);
  Rescale(term, scale);
  if (total.negative == term.negative) {
    total.digits = AddMagnitudes(total.digits, term.digits);
  } else if (CompareMagnitudes(total.digits, term.digits) >= 0) {
    total.digits = SubtractMagnitudes(total.digits, term.digits);
  } else {
    total.digits = SubtractMagnitudes(term.digits, total.digits);
    total.negative = term.negative;
  }
  StripLeadingZeros(total.digits);
}

// Shortest form, as NumberText writes it.
std::string Text(const Decimal& d) {
  if (d.digits.empty()) return "0";
  std::string whole, fraction;
  if (d.digits.size() > d.scale) {
    whole = d.digits.substr(0, d.digits.size() - d.scale);
    fraction = d.digits.substr(d.digits.size() - d.scale);
  } else {
    whole = "0";
    // Digits "5" at scale 2 need a zero in front: 0.05.
    fraction = std::string(d.scale - d.digits.size(), '0') + d.digits;
  }
  // With no digit but 0, npos + 1 wraps to 0 and the whole fraction goes.
  fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
  return (d.negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace

std::optional<int> SignificantDigits(std::string_view text) {
  if (!IsNumber(text)) return std::nullopt;
  // Positions count digits only, skipping sign and point: "0.050" has its first and last nonzero
  // digit at 2, giving 1.
  size_t first = std::string_view::npos, last = 0, count = 0;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    if (c != '0') {
      if (first == std::string_view::npos) first = count;
      last = count;
    }
    ++count;
  }
  if (first == std::string_view::npos) return 0;
  return static_cast<int>(last - first + 1);
}

bool NumberHeldWhole(std::string_view text) {
  const std::optional<int> digits = SignificantDigits(text);
  return digits && *digits <= kNumberDigits;
}

std::optional<std::string> ExactSum(const std::vector<std::string_view>& terms) {
  Decimal total;
  for (std::string_view term : terms) {
    if (!IsNumber(term)) return std::nullopt;
    Add(total, ToDecimal(term));
  }
  std::string text = Text(total);
  // Only the sum is held to the limit, so longer terms that cancel still give a result.
  if (!NumberHeldWhole(text)) return std::nullopt;
  return text;
}

std::optional<std::string> ExactDifference(std::string_view a, std::string_view b) {
  if (!IsNumber(b)) return std::nullopt;
  // Flipping the sign of b turns the difference into a sum; ExactSum checks a.
  std::string negated(b);
  if (negated[0] == '-')
    negated[0] = '+';
  else if (negated[0] == '+')
    negated[0] = '-';
  else
    negated.insert(0, 1, '-');
  return ExactSum({a, negated});
}

}  // namespace wv
