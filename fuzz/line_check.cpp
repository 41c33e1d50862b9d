#include "line_check.h"

#include <cstdint>
#include <cmath>
#include <cstdio>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/counters.h"
#include "datafiles/lines.h"
#include "datafiles/numbers.h"
#include "datafiles/record.h"
#include "datafiles/pieces.h"
#include "datafiles/recordtable.h"
#include "check_files.h"
#include "reference_paths.h"

namespace wv {
namespace {

const char* const kFile = "Fuzz.lgr";
const char* const kCounter = "FuzzCount.lgr";

// One table for every input: its buffers are reused.
RecordTable& Table() {
  static RecordTable table;
  return table;
}

using fuzzing::Printable;
using fuzzing::ReadFile;
using fuzzing::TemporaryLeftBehind;
using fuzzing::WriteFile;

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


// The walk and the table read what LoadRecords reads and report the same.
std::string CheckWalkAndTable(int fieldCount, size_t fileBytes, const std::vector<std::vector<std::string>>& records,
                              const std::vector<std::string>& reports, std::vector<std::string>& problems) {
  // As one piece, and in pieces of three bytes, which put nearly every line
  // on the edge of a piece.  A file of several kilobytes is cut into some
  // sixty pieces instead: each handed over between threads, thousands of
  // them would leave the fuzzer a few inputs a second.
  struct PieceSize {
    explicit PieceSize(size_t bytes) { SetParsePieceBytes(bytes); }
    ~PieceSize() { SetParsePieceBytes(kParsePieceBytes); }
  };
  const size_t small = fileBytes <= 1024 ? 3 : fileBytes / 61 + 3;
  for (size_t pieceBytes : {kParsePieceBytes, small}) {
    PieceSize size(pieceBytes);
    const std::string pieces = pieceBytes == small ? " in pieces of " + std::to_string(small) + " bytes" : "";
    problems.clear();
    std::vector<std::vector<std::string>> walked;
    int lastLine = 0;
    bool ordered = true;
    WalkRecords(kFile, fieldCount, [&](const RecordView& r) {
      walked.push_back(r.fields());
      ordered = ordered && r.lineNumber() > lastLine;
      lastLine = r.lineNumber();
    });
    if (walked != records) return "the walk read other records" + pieces;
    if (!ordered) return "the walk left file order" + pieces;
    if (problems != reports) return "the walk gave other reports" + pieces + Printable(problems);
    problems.clear();
    RecordTable& table = Table();
    if (!table.load(kFile, fieldCount)) return "the table could not be loaded" + pieces;
    if (problems != reports) return "the table gave other reports" + pieces + Printable(problems);
    if (table.size() != records.size()) return "the table holds another number of records" + pieces;
    for (size_t r = 0; r < records.size(); ++r)
      for (int k = 1; k <= fieldCount; ++k)
        if (table.field(r, k) != records[r][static_cast<size_t>(k - 1)]) return "the table holds another field" + pieces;
  }
  problems.clear();
  return "";
}

// The exact index on the key's positions finds exactly the records whose
// fields equal the key, in file order.
template <class Matches>
std::string CheckIndex(int fieldCount, const RecordKey& key, const std::vector<std::vector<std::string>>& records,
                       Matches matches) {
  if (fieldCount > kRecordPositions) return "";
  std::vector<int> positions;
  for (const auto& [pos, value] : key) positions.push_back(pos);
  ExactIndex index(Table(), positions);
  std::vector<size_t> want;
  for (size_t r = 0; r < records.size(); ++r)
    if (matches(records[r])) want.push_back(r);
  const std::vector<size_t> got = key.size() == 1 ? index.all({key[0].second})
                                                  : index.all({key[0].second, key[1].second});
  if (got != want) return "the index found other records";
  const auto last = key.size() == 1 ? index.last({key[0].second}) : index.last({key[0].second, key[1].second});
  if (last != (want.empty() ? std::nullopt : std::optional<size_t>(want.back()))) return "the index found another last";
  return "";
}

// Stored number texts read back as the same number and compare with
// themselves; a text that is not a number passes no numeric test.
std::string CheckNumbers(const std::vector<std::vector<std::string>>& records) {
  size_t checked = 0;
  for (const auto& rec : records)
    for (const std::string& f : rec) {
      if (++checked > 64) return "";
      auto v = ParseNumber(f);
      if (!v) {
        if (CompareNumbers(f, f) || NumberWithin(f, f, f) || !AmountText(f, "1").empty())
          return "a text that is not a number passed a numeric test: " + f;
        if (AddNumber("5", f) != "5") return "a text that is not a number added something: " + f;
        continue;
      }
      const std::string text = NumberText(*v);
      if (text.find_first_of("eE") != std::string::npos) return "a number text with an exponent: " + text;
      auto back = ParseNumber(text);
      if (!back || NumberText(*back) != text) return "a number text does not read back: " + text;
      if (CompareNumbers(f, f) != 0 || !NumberWithin(f, f, f)) return "a number does not equal itself: " + f;
      if (AmountText(f, "1") != MoneyText(text)) return "the amount of a number times 1 is not its money text: " + f;
    }
  return "";
}

// The input as a counter file: ReadCounter gives its last value, and the
// next number is that value plus one, written alone.
std::string CheckCounter(std::string_view content, std::vector<std::string>& problems) {
  const std::string path = DataPath(kCounter);
  if (!WriteFile(path, content)) return "cannot write the counter file";
  problems.clear();
  const auto last = ReadCounter(kCounter);
  const std::string want = reference::CounterValue(content).value_or(CounterStart(kCounter));
  if (last != want) return "ReadCounter gave another value";
  if (ReadFile(path) != content) return "ReadCounter changed the file";
  auto n = ParseNumber(want);
  if (!n || std::abs(*n) > 1e12) return "";  // a restart is reported; large numbers lose their last digits
  const std::string next = TakeNextNumber(kCounter);
  if (next != NumberText(*n + 1)) return "the next number is not the last plus one";
  if (ReadFile(path) != next + "\r\n") return "the counter does not hold the number alone";
  if (!problems.empty()) return "counting reported" + Printable(problems);
  return "";
}

// An append adds exactly the record's line (after a line end where the
// last line had none) or, when it cannot be stored, nothing.
std::string CheckAppend(int fieldCount, const std::vector<std::string>& fields, std::vector<std::string>& problems) {
  if (fields.empty() || fieldCount > kRecordPositions) return "";
  const std::string before = ReadFile(DataPath(kFile));
  problems.clear();
  if (!AppendRecord(kFile, fields)) return "an append of a storable record failed" + Printable(problems);
  const std::string gap = !before.empty() && before.back() != '\n' ? "\r\n" : "";
  if (ReadFile(DataPath(kFile)) != before + gap + *ToCp936(QuotedLine(fields)) + "\r\n")
    return "an append wrote something else";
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

  const std::vector<std::string> lines = reference::Lines(content);
  if (std::string why = CheckRoundTrips(lines); !why.empty()) return why;

  // What LoadRecords must give: every record line, in order, as the plain
  // string-splitting read gives them.
  const reference::Read ref = reference::ReadRecords(content, fieldCount);
  const std::vector<std::vector<std::string>>& records = ref.records;
  const bool anyBad = !ref.badLines.empty();
  const std::vector<std::string> expectedReports =
      anyBad ? std::vector<std::string>{BadLinesMessage(kFile, ref.badLines)} : std::vector<std::string>{};
  problems.clear();
  const std::vector<TextRecord> rows = LoadRecords(kFile, fieldCount);
  if (rows.size() != records.size())
    return "LoadRecords read " + std::to_string(rows.size()) + " records, not " + std::to_string(records.size());
  for (size_t r = 0; r < rows.size(); ++r)
    for (int k = 1; k <= kRecordPositions; ++k) {
      const std::string want = k <= fieldCount ? records[r][static_cast<size_t>(k - 1)] : "";
      if (rows[r][k] != want) return "record " + std::to_string(r) + " position " + std::to_string(k) + " differs";
    }
  if (problems != expectedReports) return "LoadRecords gave other reports" + Printable(problems);
  if (ReadFile(path) != content) return "LoadRecords changed the file";
  if (std::string why = CheckWalkAndTable(fieldCount, content.size(), records, expectedReports, problems); !why.empty())
    return why;
  if (std::string why = CheckNumbers(records); !why.empty()) return why;
  if (std::string why = CheckCounter(content, problems); !why.empty()) return why;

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
  if (std::string why = CheckIndex(fieldCount, key, records, matches); !why.empty()) return why;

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
  std::string newLine;
  if (replace) {
    auto line = ToCp936(QuotedLine(newFields));
    if (!line) return "a stored record cannot be encoded";
    newLine = *line + "\r\n";
  }
  if (after != reference::Rewrite(content, fieldCount, {key}, newLine).value_or(std::string(content)))
    return "the rewrite did not keep exactly the lines that do not match";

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
  return CheckAppend(fieldCount, replace && storable ? newFields : std::vector<std::string>(), problems);
}

}  // namespace wv
