#pragma once
// Numbers are stored as text.  They are read strictly (C locale, "." as the
// point, nothing else on the text) and written back in their shortest form.
//
// The one rule for a text that is not a number (an empty text included):
// it is no number.  It passes no numeric test (CompareNumbers gives
// nullopt, so every limit or range test on it is false), adds nothing to a
// sum, and has no amount.
#include <optional>
#include <string>
#include <string_view>

namespace wv {

// An optional sign, digits, an optional point with digits; nothing else.
std::optional<double> ParseNumber(std::string_view text);
bool IsNumber(std::string_view text);
// Shortest decimal form, at most 15 significant digits, no exponent:
// 1001, 12.5, 3.33333333333333.
std::string NumberText(double value);
// A money text gets ".00" when it holds no point.
std::string MoneyText(const std::string& text);

// The same texts written into a buffer of their own, for writers that copy
// them on (a report line, a total): no allocation.
class Addend;

class NumberChars {
 public:
  // The number's text; a money text (".00" when whole) when money is true.
  explicit NumberChars(double value, bool money = false);
  // The same text of a number's value (numbersum.h), written from its
  // digits when it is a decimal of at most 15.
  explicit NumberChars(const Addend& number, bool money = false);
  std::string_view view() const { return std::string_view(chars_, size_); }
  // The most a text takes: every digit of the largest double, its sign and
  // point, or a point and the zeros before the smallest one's digits.
  static constexpr size_t kMost = 344;

 private:
  char chars_[kMost];
  size_t size_;
};

// The order of two number texts compared as numbers: -1, 0 or 1; nullopt
// when either is not a number.  Stock limits and quantity ranges compare
// only through this.
std::optional<int> CompareNumbers(std::string_view a, std::string_view b);
// value < limit, value > limit, low <= value <= high, as numbers; false
// when any side is not a number.
bool NumberBelow(std::string_view value, std::string_view limit);
bool NumberAbove(std::string_view value, std::string_view limit);
bool NumberWithin(std::string_view value, std::string_view low, std::string_view high);

// Quantity times price as a money text (shortest form, ".00" when whole):
// "3" x "1.5" gives "4.5", "2" x "10.00" gives "20.00".  An empty text when
// either is not a number, or the product is too large for a number: it
// shows nothing and adds nothing to a sum.
std::string AmountText(std::string_view quantity, std::string_view price);
// A running total with one more number added, in shortest form; a text
// that is not a number adds nothing.  A total that is not a number counts
// as 0.
std::string AddNumber(std::string_view total, std::string_view more);

}  // namespace wv
