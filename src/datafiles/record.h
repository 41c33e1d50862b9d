#pragma once
// One record line of a data file: every field between double quotes, the
// fields joined by commas, CR LF at the end.  In memory a record is a
// TextRecord of 22 text positions numbered from 1.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wv {

inline constexpr int kRecordPositions = 22;

struct TextRecord {
  // values[k] is position k (1..22); values[0] is unused.
  std::array<std::string, kRecordPositions + 1> values;

  const std::string& operator[](int position) const { return values.at(static_cast<size_t>(position)); }
  std::string& operator[](int position) { return values.at(static_cast<size_t>(position)); }
};

// A key: record positions (1-based) with the texts they must hold exactly,
// each compared on its own ("A1"+"201" is not "A12"+"01").
using RecordKey = std::vector<std::pair<int, std::string>>;

// The text of one record line without its line end (UTF-8 in, UTF-8 out).
std::string QuotedLine(const std::vector<std::string>& fields);

// Splits one line (without its line end) into its fields.  Quoted fields keep
// every space; bare fields (the counter files) are trimmed.  Returns false for
// a line that does not parse: a stray quote, text after a closing quote.
// Works on code page 936 bytes as well as on UTF-8: neither the comma nor the
// quote ever occurs inside a multi-byte character of either.
bool SplitLine(std::string_view line, std::vector<std::string>& fields);

// The same split as positions in the line: field k is
// line.substr(spans[k].begin, spans[k].size).  Allocates nothing once
// spans has grown to the field count.
struct FieldSpan {
  size_t begin = 0, size = 0;
};
bool SplitSpans(std::string_view line, std::vector<FieldSpan>& spans);

// A typed view over a record: R lists its fields, in file order, as
//   static constexpr auto kFields = std::to_array({&R::a, &R::b, ...});
// and names their positions beside them, in the same order,
//   enum Field : int { A = 1, B, ... };
// so that a TextRecord, a walk's RecordView or a table row is read by name:
// r[IssueLineRecord::Quantity], never r[7].
template <class R>
constexpr int FieldCount() {
  return static_cast<int>(R::kFields.size());
}

template <class R>
R FromRecord(const TextRecord& rec) {
  R r{};
  int k = 1;
  for (auto member : R::kFields) r.*member = rec[k++];
  return r;
}

template <class R>
std::vector<std::string> ToFields(const R& r) {
  std::vector<std::string> out;
  out.reserve(R::kFields.size());
  for (auto member : R::kFields) out.push_back(r.*member);
  return out;
}

template <class R>
TextRecord ToRecord(const R& r) {
  TextRecord rec;
  int k = 1;
  for (auto member : R::kFields) rec[k++] = r.*member;
  return rec;
}

}  // namespace wv
