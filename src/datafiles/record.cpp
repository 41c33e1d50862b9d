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

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

bool SplitLine(std::string_view line, std::vector<std::string>& fields) {
  fields.clear();
  size_t i = 0;
  const size_t n = line.size();
  while (true) {
    // Leading blanks before a quoted field are not part of it.
    size_t j = i;
    while (j < n && (line[j] == ' ' || line[j] == '\t')) ++j;
    if (j < n && line[j] == '"') {
      size_t close = line.find('"', j + 1);
      if (close == std::string_view::npos) return false;
      fields.emplace_back(line.substr(j + 1, close - j - 1));
      size_t k = close + 1;
      while (k < n && (line[k] == ' ' || line[k] == '\t')) ++k;
      if (k == n) return true;
      if (line[k] != ',') return false;
      i = k + 1;
    } else {
      size_t comma = line.find(',', i);
      std::string_view raw = line.substr(i, comma == std::string_view::npos ? n - i : comma - i);
      if (raw.find('"') != std::string_view::npos) return false;
      fields.emplace_back(Trim(raw));
      if (comma == std::string_view::npos) return true;
      i = comma + 1;
    }
  }
}

}  // namespace wv
