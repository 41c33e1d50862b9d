#pragma once
// The entry check of the editors' boxes; the windows show its refusals.
#include <string>

#include "datafiles/datafile.h"
#include "datafiles/encoding.h"

namespace wv {

inline constexpr const char* kCommaRefusal = "这项目之中有特殊字符<,>,请删除。";
inline constexpr const char* kCommaRefusalTitle = "警告：";
inline constexpr const char* kQuoteRefusal = "这项目之中不能有特殊字符<“>,请删除。";
inline constexpr const char* kQuoteRefusalTitle = "提示：";
// What else a box refuses is named in the comma's words, under its title:
// a tab, a line break, or the characters code page 936 cannot hold (%1).
inline constexpr const char* kTabRefusal = "这项目之中有特殊字符<Tab>,请删除。";
inline constexpr const char* kLineBreakRefusal = "这项目之中有特殊字符<换行>,请删除。";
inline constexpr const char* kUnstorableRefusal = "这项目之中有不能保存的字符<%1>,请删除。";

// The comma first, then the quote, then what else cannot be stored, then a
// tab: a file could hold one, but the reports and lists part their columns
// with tabs, so a tab in a field would move every column after it.
inline FieldProblem CheckEntryField(const std::string& text) {
  const FieldProblem problem = CheckStorable(text);
  if (problem != FieldProblem::None) return problem;
  return text.find('\t') == std::string::npos ? FieldProblem::None : FieldProblem::Tab;
}

// A field of limited width is measured as the data files store it: its
// length in code page 936, where a Chinese character takes two places.
inline constexpr const char* kWidthRefusal = "这项目太长，最多 %1 个字符（一个汉字算两个），请改短。";
inline constexpr const char* kWidthRefusalTitle = "警告：";
inline size_t EntryWidth(const std::string& text) {
  const auto stored = ToCp936(text);
  return stored ? stored->size() : text.size();
}

}  // namespace wv
