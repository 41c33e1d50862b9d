/*
 * Joins texts into a quoted, comma-separated line and splits such a line back; splitting finds
 * positions first, and the string version copies its fields from them.
 */
#include "datafiles/record.h"

namespace wv {

std::string QuotedLine(const std::vector<std::string>& fields) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) line += ',';
    line += '"';
    line += fields[i];
    line += '"';
  }
  return line;
}

// An empty line, or the end after a last comma, gives one empty bare field. After false, spans
// keeps what came before the error, while SplitLine leaves its list empty.
bool SplitSpans(std::string_view line, std::vector<FieldSpan>& spans) {
  spans.clear();
  size_t i = 0;
  const size_t n = line.size();
  auto blank = [&](size_t k) { return line[k] == ' ' || line[k] == '\t'; };
  while (true) {
    // Leading blanks before a quoted field are not part of it.
    size_t j = i;
    while (j < n && blank(j)) ++j;
    if (j < n && line[j] == '"') {
      size_t close = line.find('"', j + 1);
      if (close == std::string_view::npos) return false;
      // In the line "A1", 5 this gives begin 1 and size 2. The next field starts at 5, after the
      // comma, and trimming its blank leaves begin 6 and size 1.
      spans.push_back({j + 1, close - j - 1});
      size_t k = close + 1;
      while (k < n && blank(k)) ++k;
      if (k == n) return true;
      if (line[k] != ',') return false;
      i = k + 1;
    } else {
      // A bare field (the counter files), trimmed of blanks.
      size_t comma = line.find(',', i);
      size_t end = comma == std::string_view::npos ? n : comma;
      if (line.substr(i, end - i).find('"') != std::string_view::npos) return false;
      size_t b = i, e = end;
      while (b < e && blank(b)) ++b;
      while (e > b && blank(e - 1)) --e;
      spans.push_back({b, e - b});
      if (comma == std::string_view::npos) return true;
      i = comma + 1;
    }
  }
}

bool SplitLine(std::string_view line, std::vector<std::string>& fields) {
  thread_local std::vector<FieldSpan> spans;
  fields.clear();
  if (!SplitSpans(line, spans)) return false;
  for (const FieldSpan& s : spans) fields.emplace_back(line.substr(s.begin, s.size));
  return true;
}

}  // namespace wv
