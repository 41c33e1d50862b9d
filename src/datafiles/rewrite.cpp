// Keyed rewrites: the file read once under the exclusive lock, each line's
// key compared on the raw line, the kept lines copied through as they are.
// Where every key holds an ASCII text, only the lines that hold it are
// looked at: the others are copied through whole, apart from giving a line
// without CR LF its CR LF.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/fileio.h"
#include "datafiles/lines.h"
#include "datafiles/replace.h"
#include "datafiles/systemcause.h"

namespace wv {
namespace {

// Finds the record lines of a set of keys.  A line matches only when it is
// a record LoadRecords would read (so a bad line is never removed) and the
// key fields equal the key's texts.  The key is compared on the raw line
// first: an ASCII field is the same text in both encodings, so only a field
// with other bytes is converted to compare it, and only a matching line is
// converted whole to make sure it is a record.
class KeyMatcher {
 public:
  KeyMatcher(int fieldCount, const std::vector<RecordKey>& keys) : n_(fieldCount), keys_(keys) { buildIndex(); }

  // Whether the keys are looked up by their texts (many keys on the same fields).
  bool indexed() const { return indexed_; }
  // Index of the first key the line matches, -1 for none.
  int match(std::string_view line) {
    if (keys_.empty() || n_ > kRecordPositions || IsBlank(line)) return -1;
    if (!SplitSpans(line, spans_) || static_cast<int>(spans_.size()) != n_) return -1;
    if (indexed_) {
      const int k = indexedMatch(line);
      return k >= 0 && parser_.parse(line, n_) ? k : -1;
    }
    for (size_t i = 0; i < keys_.size(); ++i)
      if (rawKeyEquals(line, keys_[i])) return parser_.parse(line, n_) ? static_cast<int>(i) : -1;
    return -1;
  }
  // The record of the line last matched.
  TextRecord record() const {
    TextRecord rec;
    for (int k = 1; k <= n_; ++k) rec[k] = std::string(parser_.field(k));
    return rec;
  }

 private:
  // Many keys on the same fields (a step that changes many records at
  // once) are found through a table of their texts instead of one
  // comparison per key and line.
  void buildIndex() {
    if (keys_.size() < 8) return;
    for (const RecordKey& key : keys_) {
      if (key.empty() || key.size() != keys_.front().size()) return;
      for (size_t j = 0; j < key.size(); ++j)
        if (key[j].first != keys_.front()[j].first || key[j].first < 1 || key[j].first > n_) return;
    }
    for (size_t i = 0; i < keys_.size(); ++i) {
      std::string joined;
      for (const auto& [pos, value] : keys_[i]) {
        joined += value;
        joined += '\0';
      }
      index_.emplace(std::move(joined), static_cast<int>(i));  // the first key of equal texts wins
    }
    indexed_ = true;
  }
  int indexedMatch(std::string_view line) {
    joined_.clear();
    for (const auto& [pos, value] : keys_.front()) {
      const FieldSpan& s = spans_[static_cast<size_t>(pos - 1)];
      std::string_view raw = line.substr(s.begin, s.size);
      if (IsAscii(raw)) {
        joined_.append(raw);
      } else if (!AppendFromCp936(raw, joined_)) {
        return -1;
      }
      joined_ += '\0';
    }
    auto it = index_.find(joined_);
    return it == index_.end() ? -1 : it->second;
  }

  bool rawKeyEquals(std::string_view line, const RecordKey& key) {
    if (key.empty()) return false;
    for (const auto& [pos, value] : key) {
      if (pos < 1 || pos > n_) return false;
      const FieldSpan& s = spans_[static_cast<size_t>(pos - 1)];
      std::string_view raw = line.substr(s.begin, s.size);
      if (IsAscii(raw)) {
        if (raw != value) return false;
      } else {
        decoded_.clear();
        if (!AppendFromCp936(raw, decoded_) || decoded_ != value) return false;
      }
    }
    return true;
  }

  int n_;
  const std::vector<RecordKey>& keys_;
  std::vector<FieldSpan> spans_;
  std::string decoded_;
  LineParser parser_;
  bool indexed_ = false;
  std::unordered_map<std::string, int> index_;
  std::string joined_;
};

// The new content of a file: ranges of the old bytes, and lines that had to
// be given a CR LF end, in order.
class NewContent {
 public:
  explicit NewContent(std::string_view old) : old_(old) {}
  // A kept line goes back as it was, with CR LF as its end.
  void keep(std::string_view line, std::string_view withEnd) {
    if (withEnd.size() >= 2 && withEnd.substr(withEnd.size() - 2) == "\r\n") {
      const size_t at = static_cast<size_t>(withEnd.data() - old_.data());
      copy(at, at + withEnd.size());
      return;
    }
    add(line);
    add("\r\n");
  }
  // Whole lines kept as they are: the old bytes from begin to end.
  void copy(size_t begin, size_t end) {
    if (begin == end) return;
    if (!pieces_.empty() && !pieces_.back().own && pieces_.back().begin + pieces_.back().size == begin)
      pieces_.back().size += end - begin;
    else
      pieces_.push_back({false, begin, end - begin});
  }
  void add(std::string_view bytes) {
    if (!pieces_.empty() && pieces_.back().own && pieces_.back().begin + pieces_.back().size == own_.size()) {
      pieces_.back().size += bytes.size();
    } else {
      pieces_.push_back({true, own_.size(), bytes.size()});
    }
    own_.append(bytes);
  }
  std::vector<std::string_view> views() const {
    std::vector<std::string_view> out;
    for (const Piece& p : pieces_) out.push_back((p.own ? std::string_view(own_) : old_).substr(p.begin, p.size));
    return out;
  }

 private:
  struct Piece {
    bool own;
    size_t begin, size;
  };
  std::string_view old_;
  std::string own_;
  std::vector<Piece> pieces_;
};

// The lines of the new records, or nullopt (the user told) when one cannot
// be stored.
std::optional<std::string> EncodeRecords(const std::string& fileName, int fieldCount,
                                         const std::vector<std::vector<std::string>>& records) {
  std::string lines;
  for (const std::vector<std::string>& fields : records) {
    if (static_cast<int>(fields.size()) != fieldCount || fieldCount > kRecordPositions) {
      ReportProblem("记录的字段数不对，未写入数据文件 " + fileName + "。");
      return std::nullopt;
    }
    for (const std::string& f : fields) {
      if (CheckStorable(f) != FieldProblem::None) {
        ReportProblem("记录中有不能保存的字符，未写入数据文件 " + fileName + "。");
        return std::nullopt;
      }
    }
    lines += *ToCp936(QuotedLine(fields));
    lines += "\r\n";
  }
  return lines;
}

// Under the exclusive lock: the folder usable, the lock held, the file
// writable and read.
bool ReadForRewrite(const std::string& fileName, const DataLock& lock, std::string& data, RewriteStatus& status) {
  if (std::string why = DataFolderProblem(); !why.empty()) {
    ReportProblem(TempPathProblem(fileName, why));
    status = RewriteStatus::NoTempPath;
    return false;
  }
  if (!lock.held()) {
    ReportLockProblem(fileName, lock);
    status = RewriteStatus::Failed;
    return false;
  }
  EnsureFile(fileName);
  // Refused before the change is worked out, as nothing may come of it.
  if (!MayWrite(fileName)) {
    status = RewriteStatus::Failed;
    return false;
  }
  if (!ReadWholeFileInto(DataPath(fileName), data)) {
    ReportProblem("无法读取数据文件 " + fileName + "，文件保持原样：" + SystemCause(errno));
    status = RewriteStatus::Failed;
    return false;
  }
  return true;
}

// Raw-byte scans of a whole file, sixteen bytes at a time where the
// processor allows.

// The first line feed in data[from, to) with no CR before it; to when there
// is none.
size_t BareLineFeed(std::string_view data, size_t from, size_t to) {
  const char* p = data.data();
  size_t i = from;
  if (i == 0 && i < to) {
    if (p[0] == '\n') return 0;
    i = 1;
  }
#if defined(__SSE2__)
  const __m128i lineFeed = _mm_set1_epi8('\n'), carriageReturn = _mm_set1_epi8('\r');
  for (; i + 16 <= to; i += 16) {
    const unsigned feeds = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i)), lineFeed)));
    if (!feeds) continue;
    const unsigned returns = static_cast<unsigned>(_mm_movemask_epi8(
        _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i - 1)), carriageReturn)));
    if (const unsigned bare = feeds & ~returns) return i + static_cast<size_t>(__builtin_ctz(bare));
  }
#endif
  for (; i < to; ++i)
    if (p[i] == '\n' && p[i - 1] != '\r') return i;
  return to;
}

// The first place from `from` on where the needle (two bytes or more)
// stands in data; npos when there is none.
size_t FindNeedle(std::string_view data, size_t from, std::string_view needle) {
  const char* p = data.data();
  const size_t n = needle.size(), size = data.size();
  if (n > size || from > size - n) return std::string_view::npos;
  const size_t lastStart = size - n;  // the last place the needle can start
  size_t i = from;
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(needle.front()), last = _mm_set1_epi8(needle.back());
  for (; i + 16 <= lastStart + 1; i += 16) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + n - 1));
    unsigned both = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
    while (both) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(both));
      if (std::memcmp(p + at + 1, needle.data() + 1, n - 2) == 0) return at;
      both &= both - 1;
    }
  }
#endif
  for (; i <= lastStart; ++i)
    if (p[i] == needle.front() && std::memcmp(p + i + 1, needle.data() + 1, n - 1) == 0) return i;
  return std::string_view::npos;
}

// What a line of each key holds as it is: the longest of the key's texts
// that is ASCII, since no two-byte character stands for an ASCII one.
// nullopt when a key has no such text of two bytes or more: then every line
// is looked at.  A key that no line can match needs none.
std::optional<std::vector<std::string>> Needles(const std::vector<RecordKey>& keys) {
  if (!OnlyAsciiFromAscii()) return std::nullopt;
  std::vector<std::string> needles;
  for (const RecordKey& key : keys) {
    std::string longest;
    bool never = key.empty();
    for (const auto& [pos, value] : key) {
      if (value.find('\n') != std::string::npos) never = true;  // no field holds a line feed
      if (IsAscii(value) && value.size() > longest.size()) longest = value;
    }
    if (never) continue;
    if (longest.size() < 2) return std::nullopt;
    needles.push_back(longest);
  }
  return needles;
}

// The starts of the lines that hold a needle, in file order.
std::vector<size_t> LinesHolding(std::string_view data, const std::vector<std::string>& needles) {
  std::vector<size_t> starts;
  for (const std::string& needle : needles) {
    size_t at = 0;
    while ((at = FindNeedle(data, at, needle)) != std::string_view::npos) {
      const void* before = at ? ::memrchr(data.data(), '\n', at) : nullptr;
      starts.push_back(before ? static_cast<size_t>(static_cast<const char*>(before) - data.data()) + 1 : 0);
      const void* after = std::memchr(data.data() + at, '\n', data.size() - at);
      if (!after) break;
      at = static_cast<size_t>(static_cast<const char*>(after) - data.data()) + 1;
    }
  }
  if (needles.size() > 1) {
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  }
  return starts;
}

// Keeps the whole lines of data[from, to) as they are, each with CR LF.
void KeepLines(std::string_view data, size_t from, size_t to, NewContent& out) {
  while (from < to) {
    const size_t bare = BareLineFeed(data, from, to);
    if (bare == to) break;
    out.copy(from, bare);
    out.add("\r\n");
    from = bare + 1;
  }
  if (from >= to) return;
  if (to == data.size() && data.back() != '\n') {  // the last line has no line end (one CR of it is dropped)
    out.copy(from, to - (data.back() == '\r' ? 1 : 0));
    out.add("\r\n");
  } else {
    out.copy(from, to);
  }
}

// Calls visit(line, lineWithEnd) for the line of data that starts at
// start; returns where the next line starts.
template <class Visit>
size_t VisitLineAt(std::string_view data, size_t start, Visit visit) {
  const void* feed = std::memchr(data.data() + start, '\n', data.size() - start);
  const size_t end = feed ? static_cast<size_t>(static_cast<const char*>(feed) - data.data()) : data.size();
  const size_t next = feed ? end + 1 : end;
  std::string_view line = data.substr(start, end - start);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  visit(line, data.substr(start, next - start));
  return next;
}

// Calls visit(line, lineWithEnd) for each line that holds a needle and
// keeps the others.
template <class Visit>
void VisitLinesHolding(std::string_view data, const std::vector<std::string>& needles, NewContent& out, Visit visit) {
  size_t pos = 0;
  for (size_t start : LinesHolding(data, needles)) {
    KeepLines(data, pos, start, out);
    pos = VisitLineAt(data, start, visit);
  }
  KeepLines(data, pos, data.size(), out);
}

// The one rewrite behind every keyed change: the lines of the keys go, the
// other lines stay in order, and `decide` (given the last record of each
// key) says which records follow at the end.  A key that `decide` marks in
// `keep` keeps its lines where they are.  An empty `decide` result with
// nothing removed leaves the file untouched.
using Decide = std::function<std::optional<std::vector<std::vector<std::string>>>(
    const std::vector<std::optional<TextRecord>>& current, bool& write, std::vector<bool>& keep)>;

RewriteStatus RewriteKeyed(const std::string& fileName, int fieldCount, const std::vector<RecordKey>& keys,
                           const Decide& decide) {
  DataLock lock;
  RewriteStatus status = RewriteStatus::Ok;
  ReadBuffer buffer;
  if (!ReadForRewrite(fileName, lock, buffer.data, status)) return status;
  const std::string_view data = buffer.data;
  KeyMatcher matcher(fieldCount, keys);
  std::vector<std::optional<TextRecord>> current(keys.size());
  // Many keys at once are found in one pass over every line rather than in
  // one scan of the file per key.
  const auto needles = matcher.indexed() ? std::nullopt : Needles(keys);
  // The new content without the lines of the keys, except those of the
  // keys kept (none at the first pass, which also finds each key's record).
  auto build = [&](NewContent& out, const std::vector<bool>* keep) {
    bool removedAny = false;
    auto visit = [&](std::string_view line, std::string_view withEnd) {
      const int k = matcher.match(line);
      if (k < 0 || (keep && (*keep)[static_cast<size_t>(k)])) {
        out.keep(line, withEnd);
        return;
      }
      removedAny = true;
      if (!keep) current[static_cast<size_t>(k)] = matcher.record();
    };
    if (needles)
      VisitLinesHolding(data, *needles, out, visit);
    else
      ForEachLine(data, [&](int, std::string_view line, std::string_view withEnd) { visit(line, withEnd); });
    return removedAny;
  };
  NewContent out(data);
  bool removedAny = build(out, nullptr);
  bool write = false;
  std::vector<bool> keep(keys.size(), false);
  auto records = decide(current, write, keep);
  if (!records) return RewriteStatus::Refused;
  if (!write) return RewriteStatus::Ok;
  auto lines = EncodeRecords(fileName, fieldCount, *records);
  if (!lines) return RewriteStatus::Refused;
  bool keepsLines = false;
  for (size_t k = 0; k < keys.size(); ++k) keepsLines = keepsLines || (keep[k] && current[k]);
  if (keepsLines) {
    out = NewContent(data);
    removedAny = build(out, &keep);
  }
  if (records->empty() && !removedAny) return RewriteStatus::Ok;  // nothing to remove: the file stays as it is
  out.add(*lines);
  return ReplaceContent(fileName, out.views());
}

RewriteStatus RewriteWithout(const std::string& fileName, int fieldCount, const std::vector<RecordKey>& keys,
                             const std::vector<std::vector<std::string>>& newRecords) {
  // Refused before the lock and the read, as before any change is looked at.
  if (!EncodeRecords(fileName, fieldCount, newRecords)) return RewriteStatus::Refused;
  return RewriteKeyed(fileName, fieldCount, keys, [&](const auto&, bool& write, std::vector<bool>&) {
    write = true;
    return std::optional(newRecords);
  });
}

}  // namespace

RewriteStatus RemoveKeyedLines(const std::string& fileName, int fieldCount, const RecordKey& key) {
  return RewriteWithout(fileName, fieldCount, {key}, {});
}

RewriteStatus ReplaceKeyedRecord(const std::string& fileName, int fieldCount, const RecordKey& key,
                                 const std::vector<std::string>& fields) {
  return RewriteWithout(fileName, fieldCount, {key}, {fields});
}

RewriteStatus ReplaceKeyedRecords(const std::string& fileName, int fieldCount, const std::vector<RecordKey>& keys,
                                  const std::vector<std::string>& fields) {
  return RewriteWithout(fileName, fieldCount, keys, {fields});
}

RewriteStatus ReplaceKeyedRecordSet(const std::string& fileName, int fieldCount, const std::vector<RecordKey>& keys,
                                    const std::vector<std::vector<std::string>>& records) {
  return RewriteWithout(fileName, fieldCount, keys, records);
}

RewriteStatus ModifyRecords(const std::string& fileName, int fieldCount, const std::vector<RecordKey>& keys,
                            const ChangeMany& change) {
  return RewriteKeyed(fileName, fieldCount, keys,
                      [&](const std::vector<std::optional<TextRecord>>& current, bool& write,
                          std::vector<bool>& keep) -> std::optional<std::vector<std::vector<std::string>>> {
                        std::vector<RecordChange> changes = change(current);
                        if (changes.size() != keys.size()) {
                          ReportProblem("记录的改动与关键字数目不符，未写入数据文件 " + fileName + "。");
                          return std::nullopt;
                        }
                        std::vector<std::vector<std::string>> records;
                        for (size_t k = 0; k < changes.size(); ++k) {
                          RecordChange& c = changes[k];
                          keep[k] = c.kind == RecordChange::Kind::Nothing;  // its lines stay as they are
                          if (c.kind != RecordChange::Kind::Nothing) write = true;
                          if (c.kind == RecordChange::Kind::Write) records.push_back(std::move(c.fields));
                        }
                        return records;
                      });
}

RewriteStatus ModifyRecord(const std::string& fileName, int fieldCount, const RecordKey& key, const ChangeOne& change) {
  return ModifyRecords(fileName, fieldCount, {key}, [&](const std::vector<std::optional<TextRecord>>& current) {
    return std::vector<RecordChange>{change(current[0])};
  });
}

std::vector<TextRecord> ReadKeyedRecords(const std::string& fileName, int fieldCount, const RecordKey& key) {
  std::vector<TextRecord> out;
  ReadBuffer buffer;
  bool ok = true;
  if (!ReadForWalk(fileName, buffer.data, ok)) return out;
  const std::string_view data = buffer.data;
  const std::vector<RecordKey> keys{key};
  KeyMatcher matcher(fieldCount, keys);
  auto visit = [&](std::string_view line, std::string_view) {
    if (matcher.match(line) >= 0) out.push_back(matcher.record());
  };
  if (const auto needles = Needles(keys)) {
    for (size_t start : LinesHolding(data, *needles)) VisitLineAt(data, start, visit);
  } else {
    ForEachLine(data, [&](int, std::string_view line, std::string_view withEnd) { visit(line, withEnd); });
  }
  return out;
}

RewriteStatus ReplaceIfPresent(const std::string& fileName, int fieldCount, const RecordKey& key,
                               const std::vector<std::string>& fields) {
  bool present = false;
  RewriteStatus status = ModifyRecord(fileName, fieldCount, key, [&](const std::optional<TextRecord>& current) {
    present = current.has_value();
    return present ? RecordChange::Write(fields) : RecordChange::Nothing();
  });
  return status == RewriteStatus::Ok && !present ? RewriteStatus::Missing : status;
}

RewriteStatus RemoveRecordLines(const std::string& fileName, int fieldCount,
                                const std::vector<std::vector<std::string>>& records, size_t* removed) {
  if (removed) *removed = 0;
  auto joined = [](auto begin, auto end) {
    std::string out;
    for (auto it = begin; it != end; ++it) {
      out.append(*it);
      out += '\0';
    }
    return out;
  };
  std::unordered_map<std::string, int> wanted;  // fields of a record to remove -> how many more of them
  for (const std::vector<std::string>& fields : records)
    if (static_cast<int>(fields.size()) == fieldCount) ++wanted[joined(fields.begin(), fields.end())];
  if (wanted.empty()) return RewriteStatus::Ok;
  DataLock lock;
  RewriteStatus status = RewriteStatus::Ok;
  ReadBuffer buffer;
  if (!ReadForRewrite(fileName, lock, buffer.data, status)) return status;
  const std::string_view data = buffer.data;
  NewContent out(data);
  LineParser parser;
  std::vector<std::string_view> fields(static_cast<size_t>(fieldCount));
  size_t taken = 0;
  ForEachLine(data, [&](int, std::string_view line, std::string_view withEnd) {
    if (!IsBlank(line) && parser.parse(line, fieldCount)) {
      for (int k = 1; k <= fieldCount; ++k) fields[static_cast<size_t>(k - 1)] = parser.field(k);
      auto it = wanted.find(joined(fields.begin(), fields.end()));
      if (it != wanted.end() && it->second > 0) {
        --it->second;
        ++taken;
        return;
      }
    }
    out.keep(line, withEnd);
  });
  if (taken == 0) return RewriteStatus::Ok;
  status = ReplaceContent(fileName, out.views());
  if (removed && status == RewriteStatus::Ok) *removed = taken;
  return status;
}

RewriteStatus RewriteFile(const std::string& fileName, const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    auto raw = ToCp936(line);
    if (!raw || line.find_first_of("\r\n") != std::string::npos) {
      ReportProblem("内容中有不能保存的字符，未改写数据文件 " + fileName + "。");
      return RewriteStatus::Refused;
    }
    out += *raw;
    out += "\r\n";
  }
  if (std::string why = DataFolderProblem(); !why.empty()) {
    ReportProblem(TempPathProblem(fileName, why));
    return RewriteStatus::NoTempPath;
  }
  DataLock lock;
  if (!lock.held()) {
    ReportLockProblem(fileName, lock);
    return RewriteStatus::Failed;
  }
  return ReplaceContent(fileName, {out});
}

}  // namespace wv
