/*
 * Models the data files with plain strings, so that the checks can compare the real layer's
 * results with an independent answer. The functions on whole files take the bytes and cut them
 * with Lines; AsRecord then decides which lines are records. The rewriting ones return the bytes
 * expected afterwards, or nullopt when the file must stay untouched, and carry over lines that are
 * not records. DecimalSum adds number texts digit by digit, free of floating-point rounding.
 */
#include "reference_paths.h"

#include <algorithm>
#include <map>

#include "datafiles/encoding.h"

namespace wv::reference {

// A last line without a line end still counts, while a final line end adds no empty line. Blank
// lines are kept, so an index here plus one is the line number: "a\r\n\r\nb" gives "a", "" and
// "b".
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

// Quoted fields keep their blanks and commas, bare ones are trimmed, and a comma at the end opens
// one more empty field: "a,b" in quotes followed by , c , gives three fields, the last empty. A
// quote inside a bare field, or text after a closing quote, fails the line; fields then holds what
// was read so far.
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

// Splits the bytes before decoding them. The second byte of a CP936 character is 0x40 or higher,
// so it cannot be taken for a comma, quote or blank. When this returns false, out may hold some of
// the fields.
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

// Key positions start at 1 and values are compared after decoding; an empty key matches nothing.
// Any rewrite gives the kept lines a \r\n end, so "a\nb" with b removed becomes "a\r\n". newLines
// goes last and must bring its own line end.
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
  // With nothing removed or added the file keeps its bytes, including bare \n line ends.
  if (!removed && newLines.empty()) return std::nullopt;
  return out + newLines;
}

// The last field of the last line that is not blank: "5,6" gives 6. A file without such a line
// gives nullopt.
std::optional<std::string> CounterValue(std::string_view bytes) {
  std::optional<std::string> last;
  std::vector<std::string> fields;
  for (const std::string& line : Lines(bytes)) {
    if (Blank(line)) continue;
    // A line that does not split counts whole as one value, replacing the fields Split had already
    // collected.
    if (!Split(line, fields)) fields.assign(1, line);
    for (const std::string& f : fields) last = f;
  }
  return last;
}

// One entry per line, empty for a line that is no record, so the indexes match those of Lines;
// Modify and RemoveRecords walk both side by side.
std::vector<std::optional<std::vector<std::string>>> LineRecords(std::string_view bytes, int fieldCount) {
  std::vector<std::optional<std::vector<std::string>>> out;
  std::vector<std::string> fields;
  for (const std::string& line : Lines(bytes)) {
    if (AsRecord(line, fieldCount, fields))
      out.emplace_back(fields);
    else
      out.emplace_back();
  }
  return out;
}

// keep needs one entry per key. current is filled even when nullopt is returned, with nullopt for
// a key no line belongs to.
std::optional<std::string> Modify(std::string_view bytes, int fieldCount, const std::vector<RecordKey>& keys,
                                  const std::vector<bool>& keep, bool write, const std::string& newLines,
                                  std::vector<std::optional<std::vector<std::string>>>& current) {
  const std::vector<std::string> lines = Lines(bytes);
  const auto records = LineRecords(bytes, fieldCount);
  current.assign(keys.size(), std::nullopt);
  std::string out;
  bool removed = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    int owner = -1;
    // The first matching key owns the line; a later key that also matches gets nothing from it.
    for (size_t k = 0; k < keys.size() && owner < 0 && records[i]; ++k) {
      bool all = !keys[k].empty();
      for (const auto& [pos, value] : keys[k])
        all = all && pos >= 1 && pos <= fieldCount && (*records[i])[static_cast<size_t>(pos - 1)] == value;
      if (all) owner = static_cast<int>(k);
    }
    // With several lines under one key, the last one in the file stands.
    if (owner >= 0) current[static_cast<size_t>(owner)] = records[i];
    if (owner >= 0 && !keep[static_cast<size_t>(owner)]) {
      removed = true;
      continue;
    }
    out += lines[i] + "\r\n";
  }
  if (!write || (!removed && newLines.empty())) return std::nullopt;
  return out + newLines;
}

std::optional<std::string> RemoveRecords(std::string_view bytes, int fieldCount,
                                         const std::vector<std::vector<std::string>>& records, size_t& removed) {
  removed = 0;
  std::vector<std::vector<std::string>> wanted;
  for (const auto& r : records)
    if (static_cast<int>(r.size()) == fieldCount) wanted.push_back(r);
  const std::vector<std::string> lines = Lines(bytes);
  const auto lineRecords = LineRecords(bytes, fieldCount);
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lineRecords[i]) {
      auto it = std::find(wanted.begin(), wanted.end(), *lineRecords[i]);
      if (it != wanted.end()) {
        // Each wanted record takes out one line only: of two equal lines, a single request removes
        // the first and leaves the second.
        wanted.erase(it);
        ++removed;
        continue;
      }
    }
    out += lines[i] + "\r\n";
  }
  if (!removed) return std::nullopt;
  return out;
}

// Unlike AsRecord this tests neither the field count nor for blanks, so an empty line gives one
// empty field.
std::optional<std::vector<std::string>> LineFields(const std::string& line) {
  std::vector<std::string> raw, out;
  if (!Split(line, raw)) return std::nullopt;
  for (const std::string& f : raw) {
    auto text = FromCp936(f);
    if (!text) return std::nullopt;
    out.push_back(*text);
  }
  return out;
}

bool Storable(const std::string& text) {
  return text.find_first_of(",\"\r\n") == std::string::npos && ToCp936(text).has_value();
}

namespace {

// A magnitude as its digits by power of ten (negative powers after the
// point), each 0 to 9.
using Columns = std::map<int, int>;

int Digit(const Columns& c, int power) {
  auto it = c.find(power);
  return it == c.end() ? 0 : it->second;
}

// The range includes power 0 even for empty input, so results have a units digit.
std::pair<int, int> Span(const Columns& a, const Columns& b) {
  int low = 0, high = 0;
  for (const Columns* c : {&a, &b})
    if (!c->empty()) {
      low = std::min(low, c->begin()->first);
      high = std::max(high, c->rbegin()->first);
    }
  return {low, high};
}

Columns AddColumns(const Columns& a, const Columns& b) {
  Columns out;
  auto [low, high] = Span(a, b);
  int carry = 0;
  // Runs on past the highest digit while a carry is left: 9.5 + 0.7 gives 2 carry 1, 0 carry 1,
  // then 1, which is 10.2.
  for (int p = low; p <= high || carry; ++p) {
    int d = Digit(a, p) + Digit(b, p) + carry;
    out[p] = d % 10;
    carry = d / 10;
  }
  return out;
}

int CompareColumns(const Columns& a, const Columns& b) {
  auto [low, high] = Span(a, b);
  for (int p = high; p >= low; --p)
    if (Digit(a, p) != Digit(b, p)) return Digit(a, p) < Digit(b, p) ? -1 : 1;
  return 0;
}

// a - b for a at least b.
Columns SubtractColumns(const Columns& a, const Columns& b) {
  // With a smaller than b the last borrow would be lost. Leading zeros stay: 10 - 0.5 gives the
  // digits 0, 9 and 5.
  Columns out;
  auto [low, high] = Span(a, b);
  int borrow = 0;
  for (int p = low; p <= high; ++p) {
    int d = Digit(a, p) - Digit(b, p) - borrow;
    borrow = d < 0;
    out[p] = d + 10 * borrow;
  }
  return out;
}

}  // namespace

// Positive and negative terms are summed apart, and the smaller sum is taken from the larger:
// "1.50" and "-2" give "-0.5". "5." and ".5" are accepted; a lone sign or point, a blank or an
// exponent gives nullopt. No terms give "0".
std::optional<std::string> DecimalSum(const std::vector<std::string>& terms) {
  Columns plus, minus;
  for (const std::string& t : terms) {
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    const size_t point = t.find('.', i);
    const std::string whole = t.substr(i, point == std::string::npos ? std::string::npos : point - i);
    const std::string fraction = point == std::string::npos ? "" : t.substr(point + 1);
    if (whole.empty() && fraction.empty()) return std::nullopt;
    for (char c : whole + fraction)
      if (c < '0' || c > '9') return std::nullopt;
    Columns term;
    for (size_t k = 0; k < whole.size(); ++k) term[static_cast<int>(whole.size() - 1 - k)] = whole[k] - '0';
    for (size_t k = 0; k < fraction.size(); ++k) term[-1 - static_cast<int>(k)] = fraction[k] - '0';
    (negative ? minus : plus) = AddColumns(negative ? minus : plus, term);
  }
  const bool negative = CompareColumns(plus, minus) < 0;
  const Columns total = negative ? SubtractColumns(minus, plus) : SubtractColumns(plus, minus);
  std::string whole, fraction;
  for (auto it = total.rbegin(); it != total.rend(); ++it)
    (it->first >= 0 ? whole : fraction) += static_cast<char>('0' + it->second);
  // When only zeros are found, min turns npos into the full length and the whole text goes; below,
  // npos + 1 wraps to 0 with the same effect.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.empty()) whole = "0";
  fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
  if (whole == "0" && fraction.empty()) return "0";
  return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

// Zeros at either end do not count, on whichever side of the point: "0.0250" and "1200" both give
// 2, and zero gives 0.
int Significant(const std::string& number) {
  std::string digits;
  for (char c : number)
    if (c >= '0' && c <= '9') digits += c;
  const size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  return static_cast<int>(digits.find_last_not_of('0') - first + 1);
}

}  // namespace wv::reference
