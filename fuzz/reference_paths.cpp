#include "reference_paths.h"

#include "datafiles/encoding.h"

namespace wv::reference {

std::vector<std::string> Lines(std::string_view data) {
  std::vector<std::string> out;
  size_t pos = 0;
  while (pos < data.size()) {
    size_t nl = data.find('\n', pos);
    size_t end = nl == std::string_view::npos ? data.size() : nl;
    std::string_view line = data.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.emplace_back(line);
    pos = end + 1;
  }
  return out;
}

namespace {

bool Blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool Split(std::string_view line, std::vector<std::string>& fields) {
  fields.clear();
  size_t i = 0;
  const size_t n = line.size();
  while (true) {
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

bool AsRecord(const std::string& line, int fieldCount, std::vector<std::string>& out) {
  out.clear();
  std::vector<std::string> raw;
  if (fieldCount > kRecordPositions || Blank(line) || !Split(line, raw) || static_cast<int>(raw.size()) != fieldCount)
    return false;
  for (const std::string& f : raw) {
    auto text = FromCp936(f);
    if (!text) return false;
    out.push_back(*text);
  }
  return true;
}

}  // namespace

Read ReadRecords(std::string_view bytes, int fieldCount) {
  Read r;
  const std::vector<std::string> lines = Lines(bytes);
  std::vector<std::string> fields;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (AsRecord(lines[i], fieldCount, fields))
      r.records.push_back(fields);
    else if (!Blank(lines[i]))
      r.badLines.push_back(static_cast<int>(i + 1));
  }
  return r;
}

std::optional<std::string> Rewrite(std::string_view bytes, int fieldCount, const std::vector<RecordKey>& keys,
                                   const std::string& newLines) {
  std::string out;
  bool removed = false;
  std::vector<std::string> fields;
  for (const std::string& line : Lines(bytes)) {
    bool match = false;
    if (AsRecord(line, fieldCount, fields)) {
      for (const RecordKey& key : keys) {
        bool all = !key.empty();
        for (const auto& [pos, value] : key)
          all = all && pos >= 1 && pos <= fieldCount && fields[static_cast<size_t>(pos - 1)] == value;
        match = match || all;
      }
    }
    if (match) {
      removed = true;
      continue;
    }
    out += line + "\r\n";
  }
  if (!removed && newLines.empty()) return std::nullopt;
  return out + newLines;
}

std::optional<std::string> CounterValue(std::string_view bytes) {
  std::optional<std::string> last;
  std::vector<std::string> fields;
  for (const std::string& line : Lines(bytes)) {
    if (Blank(line)) continue;
    if (!Split(line, fields)) fields.assign(1, line);
    for (const std::string& f : fields) last = f;
  }
  return last;
}

}  // namespace wv::reference
