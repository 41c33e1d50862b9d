#pragma once
// Running sums of number texts.  A total is added to as its text would be:
// the number added to the total's value, and the sum written back as its
// shortest text (NumberText: at most 15 significant digits) and read again,
// after every addition.  So 28 amounts of 3.30 add up to 92.4 and 60
// quantities of 0.1 to 6, and a total of a million lines has no error
// built up in its last digits.
//
//   NumberSum total;
//   for (int i = 0; i < 28; ++i) total.add(*ParseAddend("3.30"));
//   NumberChars(total.value()).view();        // "92.4"
//
// Most texts are decimals of a few digits, and so are most sums: a sum
// keeps its value as a whole count of units of 10^-scale while it can, and
// adds such a number by an integer addition.  That gives the text the
// rounding would give whenever the exact sum has at most 15 significant
// digits and the two numbers do not nearly cancel: the sum's value as a
// double then lies closer to the exact sum than to any other text of 15
// digits.  Any other addition takes the way of the texts.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace wv {

// A number as a sum adds it: the value of its text (ParseNumber), and,
// when the text is a decimal of few enough digits, that decimal exactly.
class Addend {
 public:
  Addend() = default;  // 0
  double value() const { return value_; }
  // The text of the value (NumberText) written at out from the decimal's
  // digits, when they are 15 or fewer: they are then that text; the end.
  // nullptr when it has no such digits.
  char* writeDigits(char* out) const;

 private:
  friend class NumberSum;
  friend class AddendList;
  friend std::optional<Addend> ParseAddend(std::string_view text);
  friend std::optional<Addend> ProductOf(std::string_view quantity, std::string_view price);
  friend std::optional<Addend> Rounded(const Addend& number);
  Addend(double value, int64_t units, int scale, int error)
      : value_(value), exact_(units * 256 + scale * 8 + error) {}
  Addend(double value, int64_t exact) : value_(value), exact_(exact) {}
  int64_t units() const { return exact_ >> 8; }
  int scale() const { return static_cast<int>(exact_ >> 3) & 31; }
  int error() const { return static_cast<int>(exact_) & 7; }
  bool decimal() const { return error() != 0; }

  double value_ = 0;
  // The exact decimal units x 10^-scale, |units| < 2^53, and how far value_
  // may stand from it: error x 2^-53 of it (1: the decimal read as a
  // double; 3: the product of two read).  An error of 0: the number is no
  // such decimal, only its value counts.  One word, units x 256 + scale x
  // 8 + error, written whole where a number is kept.
  int64_t exact_ = 1;
};

// The number of a text; nullopt when the text is no number (ParseNumber).
std::optional<Addend> ParseAddend(std::string_view text);
// A value worked out rather than read adds as its text (NumberText) reads
// back; nullopt when it is no finite number.
std::optional<Addend> AddendOf(double value);
// Quantity times price as the product of the two numbers' values, the
// exact decimal product kept beside it; nullopt when either text is no
// number or the product is no finite number.
std::optional<Addend> ProductOf(std::string_view quantity, std::string_view price);
// The number as its text reads back: the value of NumberText(value()).
// An amount adds its text.
std::optional<Addend> Rounded(const Addend& number);

// units / 10^scale, the nearest double: the count (below 2^53, or rounded
// by the conversion when the scale is 0) and the power of ten are exact as
// doubles, so the one division rounds as a reading does.
inline double DecimalValue(int64_t units, int scale) {
  static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10,
                                     1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20};
  return static_cast<double>(units) / kTens[scale];
}

// Numbers kept in order for a sum made later (a walk's part keeps its
// rows' numbers for the join): a decimal read, whose value its digits
// give, in one word, any other number in two, its value beside it.  So a
// part's numbers take the room their doubles took.
class AddendList {
 public:
  void push_back(const Addend& a) {
    words_.push_back(a.exact_);
    if (a.error() != 1) words_.push_back(std::bit_cast<int64_t>(a.value_));
    ++size_;
  }
  size_t size() const { return size_; }
  void clear() {
    words_.clear();
    size_ = 0;
  }
  // f(number) for each number, in order.
  template <class F>
  void forEach(F f) const {
    for (size_t i = 0; i < words_.size(); ++i) {
      const int64_t w = words_[i];
      if ((w & 7) == 1)
        f(Addend(DecimalValue(w >> 8, static_cast<int>(w >> 3) & 31), w));
      else
        f(Addend(std::bit_cast<double>(words_[++i]), w));
    }
  }

 private:
  std::vector<int64_t> words_;
  size_t size_ = 0;
};

class NumberSum {
 public:
  // Adds the number; a sum that would be no finite number is not made,
  // and the sum stays as it was.
  void add(const Addend& a) {
    // The common case inline: a number of the sum's scale or of up to two
    // places fewer, a sum of at most 15 digits, and no near cancellation
    // (the two numbers' sizes, the added one's by its error, at most
    // three times the sum's).
    if (decimal_ && a.decimal() && a.scale() <= scale_ && scale_ - a.scale() <= 2) {
      const int64_t more = a.units() * kUpToHundred[scale_ - a.scale()];
      const int64_t sum = units_ + more, size = std::llabs(sum);
      if (size < kFifteenDigits && std::llabs(units_) + a.error() * std::llabs(more) <= 3 * size) {
        units_ = sum;
        return;
      }
    }
    addOtherwise(a);
  }
  double value() const;

  // The least count of 16 digits.
  static constexpr int64_t kFifteenDigits = 1'000'000'000'000'000;

 private:
  static constexpr int64_t kUpToHundred[] = {1, 10, 100};
  void addOtherwise(const Addend& a);
  void set(const Addend& a);

  // The sum as an exact decimal when decimal_ (|units_| below 10^16, and
  // below 10^15 when scale_ is not 0), else as a double.
  int64_t units_ = 0;
  int scale_ = 0;
  bool decimal_ = true;
  double value_ = 0;
};

}  // namespace wv
