#pragma once
// The entry check of the editors' boxes; the windows show its refusals.
#include <string>

#include "datafiles/datafile.h"

namespace wv {

inline constexpr const char* kCommaRefusal = "这项目之中有特殊字符<,>,请删除。";
inline constexpr const char* kCommaRefusalTitle = "警告：";
inline constexpr const char* kQuoteRefusal = "这项目之中不能有特殊字符<“>,请删除。";
inline constexpr const char* kQuoteRefusalTitle = "提示：";

// The comma first, then the quote, then what else cannot be stored.
inline FieldProblem CheckEntryField(const std::string& text) { return CheckStorable(text); }

}  // namespace wv
