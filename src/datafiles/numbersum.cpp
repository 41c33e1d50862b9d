#include "datafiles/numbersum.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "datafiles/numbers.h"

namespace wv {
namespace {

// Why an exact decimal sum is the text the rounding gives.  A decimal D of
// at most 15 significant digits stands at least 10^-15 |D| from any other
// such decimal, so a double x within 5 x 10^-16 |D| of D writes as D:
// whether its shortest digits are 15 or fewer, or it is rounded to 15.
// The sum's value (D1 read, an error of at most u = 2^-53 of it) plus a
// number's (D2 within e u of it, e the number's error) rounds to within
// u (|D1| + e |D2| + |D1 + D2|) of D1 + D2, with second-order terms;
// |D1| + e |D2| at most 3 |D1 + D2| keeps that below 4.5 x 10^-16 of it.
constexpr int kMostScale = 20;
constexpr int64_t kMostUnits = int64_t{1} << 53;  // every count below it is exact as a double
constexpr int64_t kFifteenDigits = NumberSum::kFifteenDigits;
constexpr int64_t kSixteenDigits = 10 * kFifteenDigits;

using Wide = __int128;

Wide Abs(Wide x) { return x < 0 ? -x : x; }

Wide Ten(int power) {
  Wide t = 1;
  while (power-- > 0) t *= 10;
  return t;
}


// Drops the zeros that end the digits after the point.
template <class Count>
void Shorten(Count& units, int& scale) {
  while (scale > 0 && units % 10 == 0) {
    units /= 10;
    --scale;
  }
}

// At most 15 significant digits.
bool FifteenDigits(Wide units) {
  while (units != 0 && units % 10 == 0) units /= 10;
  return Abs(units) < kFifteenDigits;
}

}  // namespace

std::optional<Addend> ParseAddend(std::string_view text) {
  const bool sign = !text.empty() && (text[0] == '+' || text[0] == '-');
  const bool negative = sign && text[0] == '-';
  uint64_t units = 0;
  int scale = 0, digits = 0;
  bool point = false, any = false, kept = true;  // kept: no digit dropped
  for (size_t i = sign ? 1 : 0; i < text.size(); ++i) {
    const unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (d < 10) {
      any = true;
      if (point) ++scale;
      if (units == 0 && d == 0) continue;  // a leading zero
      if (digits == 18) {
        kept = false;
      } else {
        units = units * 10 + d;
        ++digits;
      }
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (!any) return std::nullopt;
  if (kept) {
    while (scale > 0 && (units >= kMostUnits || scale > kMostScale) && units % 10 == 0) {
      units /= 10;
      --scale;
    }
    if (units < kMostUnits && scale <= kMostScale) {
      const auto count = static_cast<int64_t>(units);
      const double magnitude = DecimalValue(count, scale);
      return Addend(negative ? -magnitude : magnitude, negative ? -count : count, scale, 1);
    }
  }
  // Too many digits for a count: the value alone.
  const std::optional<double> value = ParseNumber(text);
  if (!value) return std::nullopt;
  return Addend(*value, 0, 0, 0);
}

std::optional<Addend> AddendOf(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return ParseAddend(NumberChars(value).view());
}

std::optional<Addend> ProductOf(std::string_view quantity, std::string_view price) {
  const std::optional<Addend> q = ParseAddend(quantity), p = ParseAddend(price);
  if (!q || !p) return std::nullopt;
  const double value = q->value_ * p->value_;
  if (!std::isfinite(value)) return std::nullopt;
  if (q->decimal() && p->decimal()) {
    int scale = q->scale() + p->scale();
    int64_t units = 0;
    if (!__builtin_mul_overflow(q->units(), p->units(), &units)) {
      Shorten(units, scale);
    } else {
      Wide wide = Wide{q->units()} * p->units();
      Shorten(wide, scale);
      units = Abs(wide) < kMostUnits ? static_cast<int64_t>(wide) : kMostUnits;
    }
    if (std::llabs(units) < kMostUnits && scale <= kMostScale) return Addend(value, units, scale, 3);
  }
  return Addend(value, 0, 0, 0);
}

std::optional<Addend> Rounded(const Addend& number) {
  if (number.decimal()) {
    int64_t units = number.units();
    int scale = number.scale();
    Shorten(units, scale);
    if (std::llabs(units) < kFifteenDigits) return Addend(DecimalValue(units, scale), units, scale, 1);
  }
  return ParseAddend(NumberChars(number.value_).view());
}

char* Addend::writeDigits(char* out) const {
  if (!decimal()) return nullptr;
  int64_t units = this->units();
  int scale = this->scale();
  Shorten(units, scale);
  if (std::llabs(units) >= kFifteenDigits) return nullptr;
  if (units < 0) *out++ = '-';
  char digits[24];
  const char* const end = std::to_chars(digits, digits + sizeof digits, std::llabs(units)).ptr;
  const char* const first = digits;
  const auto count = static_cast<int>(end - digits);
  if (count <= scale) {  // 0.0...digits
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, scale - count, '0');
    return std::copy(first, end, out);
  }
  out = std::copy(first, end - scale, out);
  if (scale == 0) return out;
  *out++ = '.';
  return std::copy(end - scale, end, out);
}

double NumberSum::value() const { return decimal_ ? DecimalValue(units_, scale_) : value_; }

void NumberSum::addOtherwise(const Addend& a) {
  if (decimal_ && a.decimal()) {
    int scale = std::max(scale_, a.scale());
    const Wide x = units_ * Ten(scale - scale_), y = a.units() * Ten(scale - a.scale());
    Wide sum = x + y;
    if (Abs(x) + a.error() * Abs(y) <= 3 * Abs(sum)) {
      if (Abs(sum) >= kFifteenDigits) Shorten(sum, scale);
      if (FifteenDigits(sum) && Abs(sum) < (scale == 0 ? kSixteenDigits : kFifteenDigits)) {
        units_ = static_cast<int64_t>(sum);
        scale_ = scale;
        return;
      }
    }
  }
  // The way of the texts: the sum written and read back.
  const double sum = value() + a.value_;
  if (!std::isfinite(sum)) return;
  set(*ParseAddend(NumberChars(sum).view()));
}

void NumberSum::set(const Addend& a) {
  decimal_ = a.decimal();
  units_ = a.units();
  scale_ = a.scale();
  value_ = a.value_;
}

}  // namespace wv
