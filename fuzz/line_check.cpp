#include "line_check.h"

#include <dirent.h>

#include <cstdint>
#include <cstdio>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/record.h"

namespace wv {
namespace {

const char* const kFile = "Fuzz.lgr";

bool WriteFile(const std::string& path, std::string_view bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

std::string ReadFile(const std::string& path) {
  std::string out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

// Lines as the data files have them: split at LF, one CR before it dropped.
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

bool Blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// The fields of the line (UTF-8) when it is a record of fieldCount fields.
bool AsRecord(const std::string& line, int fieldCount, std::vector<std::string>& out) {
  out.clear();
  std::vector<std::string> raw;
  if (fieldCount > kRecordPositions || Blank(line) || !SplitLine(line, raw) ||
      static_cast<int>(raw.size()) != fieldCount)
    return false;
  for (const std::string& f : raw) {
    auto text = FromCp936(f);
    if (!text) return false;
    out.push_back(*text);
  }
  return true;
}

bool TemporaryLeftBehind() {
  DIR* d = ::opendir(DataFolder().c_str());
  if (!d) return false;
  bool found = false;
  while (dirent* e = ::readdir(d))
    if (std::string_view(e->d_name).substr(0, 3) == "tmp") found = true;
  ::closedir(d);
  return found;
}

std::string Printable(const std::vector<std::string>& problems) {
  std::string s;
  for (const auto& p : problems) s += "[" + p + "]";
  return s;
}

// Every line that SplitLine takes apart, and whose fields could be stored,
// comes back the same from QuotedLine.
std::string CheckRoundTrips(const std::vector<std::string>& lines) {
  std::vector<std::string> fields, back;
  for (const std::string& line : lines) {
    if (!SplitLine(line, fields)) continue;
    bool storable = true;
    for (const std::string& f : fields) storable = storable && f.find_first_of(",\"") == std::string::npos;
    if (!storable) continue;
    if (!SplitLine(QuotedLine(fields), back) || back != fields) return "QuotedLine does not read back: " + line;
  }
  return "";
}

}  // namespace

std::string CheckLineInput(std::string_view input, std::vector<std::string>& problems) {
  if (input.size() < 3) return "";
  const auto b0 = static_cast<uint8_t>(input[0]), b1 = static_cast<uint8_t>(input[1]),
             b2 = static_cast<uint8_t>(input[2]);
  const int fieldCount = 1 + b0 % 24;  // above 22 no line is a record
  const std::string_view content = input.substr(3);
  const std::string path = DataPath(kFile);
  if (!WriteFile(path, content)) return "cannot write the input file";

  const std::vector<std::string> lines = Lines(content);
  if (std::string why = CheckRoundTrips(lines); !why.empty()) return why;

  // What LoadRecords must give: every record line, in order.
  std::vector<std::vector<std::string>> records;
  std::vector<int> recordOfLine(lines.size(), -1);
  bool anyBad = false;
  std::vector<std::string> fields;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (AsRecord(lines[i], fieldCount, fields)) {
      recordOfLine[i] = static_cast<int>(records.size());
      records.push_back(fields);
    } else if (!Blank(lines[i])) {
      anyBad = true;
    }
  }
  problems.clear();
  const std::vector<TextRecord> rows = LoadRecords(kFile, fieldCount);
  if (rows.size() != records.size())
    return "LoadRecords read " + std::to_string(rows.size()) + " records, not " + std::to_string(records.size());
  for (size_t r = 0; r < rows.size(); ++r)
    for (int k = 1; k <= kRecordPositions; ++k) {
      const std::string want = k <= fieldCount ? records[r][static_cast<size_t>(k - 1)] : "";
      if (rows[r][k] != want) return "record " + std::to_string(r) + " position " + std::to_string(k) + " differs";
    }
  if (problems.size() != (anyBad ? 1u : 0u))
    return "LoadRecords gave " + std::to_string(problems.size()) + " reports" + Printable(problems);
  if (ReadFile(path) != content) return "LoadRecords changed the file";

  // The key: one or two positions, values taken from a record or not.
  RecordKey key;
  const int p1 = 1 + (b1 & 0x1F) % fieldCount;
  const bool two = (b1 & 0x20) != 0 && fieldCount > 1;
  const int p2 = p1 % fieldCount + 1;
  const bool replace = (b2 & 1) != 0;
  const bool fromRecord = (b2 & 2) == 0 && !records.empty();
  const std::vector<std::string>* source = fromRecord ? &records[(b2 >> 2) % records.size()] : nullptr;
  auto valueAt = [&](int pos) { return source ? (*source)[static_cast<size_t>(pos - 1)] : std::string("no such key"); };
  key.emplace_back(p1, valueAt(p1));
  if (two) key.emplace_back(p2, valueAt(p2));

  auto matches = [&](const std::vector<std::string>& rec) {
    for (const auto& [pos, value] : key)
      if (rec[static_cast<size_t>(pos - 1)] != value) return false;
    return true;
  };
  std::string expected;
  bool anyMatch = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (recordOfLine[i] >= 0 && matches(records[static_cast<size_t>(recordOfLine[i])])) {
      anyMatch = true;
      continue;
    }
    expected += lines[i] + "\r\n";
  }

  std::vector<std::string> newFields;
  bool storable = true;
  if (replace) {
    newFields = source ? *source : std::vector<std::string>(static_cast<size_t>(fieldCount), "");
    newFields.back() = "changed";
    for (const auto& [pos, value] : key) newFields[static_cast<size_t>(pos - 1)] = value;
    storable = fieldCount <= kRecordPositions;  // no record type is wider
    for (const std::string& f : newFields) storable = storable && CheckStorable(f) == FieldProblem::None;
  }

  problems.clear();
  const RewriteStatus status = replace ? ReplaceKeyedRecord(kFile, fieldCount, key, newFields)
                                       : RemoveKeyedLines(kFile, fieldCount, key);
  const std::string after = ReadFile(path);
  if (TemporaryLeftBehind()) return "a temporary file was left behind";
  if (replace && !storable) {
    if (status != RewriteStatus::Refused) return "a record that cannot be stored was not refused";
    if (after != content) return "a refused record changed the file";
    return "";
  }
  if (status != RewriteStatus::Ok) return "the rewrite failed" + Printable(problems);
  if (!problems.empty()) return "the rewrite reported" + Printable(problems);
  if (replace) {
    auto line = ToCp936(QuotedLine(newFields));
    if (!line) return "a stored record cannot be encoded";
    expected += *line + "\r\n";
  }
  if (!replace && !anyMatch) {
    if (after != content) return "a rewrite without a match changed the file";
  } else if (after != expected) {
    return "the rewrite did not keep exactly the lines that do not match";
  }

  // Afterwards the key is there once (replace) or not at all (remove), and
  // the file reads as before apart from that.
  problems.clear();
  size_t withKey = 0;
  for (const TextRecord& r : LoadRecords(kFile, fieldCount)) {
    std::vector<std::string> rec(r.values.begin() + 1, r.values.begin() + 1 + fieldCount);
    if (matches(rec)) ++withKey;
  }
  if (withKey != (replace ? 1u : 0u)) return "the key is there " + std::to_string(withKey) + " times";
  if (problems.size() != (anyBad ? 1u : 0u)) return "reading back gave other reports" + Printable(problems);
  return "";
}

}  // namespace wv
