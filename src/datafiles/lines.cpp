#include "datafiles/lines.h"

#include "datafiles/encoding.h"

namespace wv {

bool IsBlank(std::string_view line) {
  for (char c : line)
    if (c != ' ' && c != '\t') return false;
  return true;
}

std::string BadLinesMessage(const std::string& fileName, const std::vector<int>& lines) {
  std::string list;
  size_t shown = 0;
  for (int n : lines) {
    if (shown == 10) {
      list += " …";
      break;
    }
    if (shown++) list += "、";
    list += std::to_string(n);
  }
  return "数据文件 " + fileName + " 中有 " + std::to_string(lines.size()) + " 行无法读取（第 " + list +
         " 行），已跳过。这些行在文件中保持原样。";
}

bool LineParser::parse(std::string_view raw, int fieldCount) {
  if (fieldCount > kRecordPositions || fieldCount < 1) return false;
  if (!SplitSpans(raw, rawSpans_) || static_cast<int>(rawSpans_.size()) != fieldCount) return false;
  if (IsAscii(raw)) {
    text_ = raw;
    spans_.swap(rawSpans_);
    return true;
  }
  // Only the fields with other bytes go through the converter.
  utf8_.clear();
  spans_.clear();
  for (const FieldSpan& s : rawSpans_) {
    const size_t begin = utf8_.size();
    if (!AppendFromCp936(raw.substr(s.begin, s.size), utf8_)) return false;
    spans_.push_back({begin, utf8_.size() - begin});
  }
  text_ = utf8_;
  return true;
}

}  // namespace wv
