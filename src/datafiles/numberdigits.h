#pragma once
// How much of a number its stored text can hold.  A number text keeps 15
// significant digits (NumberText), so a quantity with more, or a sum whose
// exact value needs more, would lose a part without anyone seeing it.
// These tell such numbers apart, so that they are refused instead, and add
// number texts on their digits, so that a sum that fits is written exactly.
//
//   NumberHeldWhole("99999999999999999999")  // false: 20 digits
//   ExactSum({"99999999999999999999", "5"})  // nullopt: 21 digits
//   ExactSum({"2.5", "1.5"})                 // "4"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wv {

inline constexpr int kNumberDigits = 15;

// The significant digits of a number text: from its first digit other than
// 0 to its last digit other than 0 ("0.050" has 1, "1200" has 2, "0" has
// none).  nullopt when the text is no number (ParseNumber).
std::optional<int> SignificantDigits(std::string_view text);

// A number that its stored text holds whole: at most 15 significant digits.
// False for a text that is no number.
bool NumberHeldWhole(std::string_view text);

// The sum of the number texts, worked out on their digits, in shortest form
// ("12.50" + "1" gives "13.5").  nullopt when a term is no number, or when
// the sum has more than 15 significant digits, so its text would drop a
// part of it.
std::optional<std::string> ExactSum(const std::vector<std::string_view>& terms);
// a - b in the same way.
std::optional<std::string> ExactDifference(std::string_view a, std::string_view b);

}  // namespace wv
