#pragma once
// Numbers are stored as text.  They are read strictly (C locale, "." as the
// point, nothing else on the text) and written back in their shortest form.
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

}  // namespace wv
