#include "datafiles/recordtable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/fileio.h"
#include "datafiles/lines.h"
#include "datafiles/numbers.h"

namespace wv {

std::optional<double> RecordView::number(int position) const { return ParseNumber((*this)[position]); }

TextRecord RecordView::record() const {
  TextRecord rec;
  for (int k = 1; k <= fieldCount(); ++k) rec[k] = std::string((*this)[k]);
  return rec;
}

std::vector<std::string> RecordView::fields() const {
  std::vector<std::string> out;
  out.reserve(spans_->size());
  for (int k = 1; k <= fieldCount(); ++k) out.emplace_back((*this)[k]);
  return out;
}

ReadBuffer::ReadBuffer() { data.swap(Spare()); }

ReadBuffer::~ReadBuffer() {
  constexpr size_t kKept = size_t{256} << 20;
  if (data.capacity() > Spare().capacity() && data.capacity() <= kKept) data.swap(Spare());
}

std::string& ReadBuffer::Spare() {
  thread_local std::string spare;
  return spare;
}

bool ReadForWalk(const std::string& fileName, std::string& data, bool& ok) {
  EnsureFile(fileName);
  bool read = false;
  int err = 0;
  {
    DataLock lock(LockMode::Shared);  // no half-written line of another program
    read = ReadWholeFileInto(DataPath(fileName), data);
    err = errno;
  }
  ok = read || err == ENOENT;
  if (!ok) ReportProblem("无法读取数据文件 " + fileName + "：" + std::strerror(err));
  return read;
}

void WalkData(const std::string& fileName, std::string_view data, int fieldCount,
              const std::function<void(const RecordView&)>& visit) {
  LineParser parser;
  std::vector<int> bad;
  ForEachRecord(data, fieldCount, parser, bad,
                [&](int number) { visit(RecordView(parser.text(), parser.spans(), number)); });
  if (!bad.empty()) ReportProblem(BadLinesMessage(fileName, bad));
}

bool WalkRecords(const std::string& fileName, int fieldCount, const std::function<void(const RecordView&)>& visit) {
  bool ok = true;
  ReadBuffer buffer;
  if (ReadForWalk(fileName, buffer.data, ok)) WalkData(fileName, buffer.data, fieldCount, visit);
  return ok;
}

// Fills a table while the file is read in pieces, so that the file's bytes
// and the table are never in memory whole at the same time.
class TableBuilder {
 public:
  TableBuilder(RecordTable& table, int fieldCount) : t_(table), n_(static_cast<size_t>(fieldCount)) {
    t_.clear();
    t_.fieldCount_ = fieldCount;
  }

  // Room for the whole file, judged from its size and its first lines.
  void reserve(size_t fileSize, std::string_view firstPiece) {
    size_t lines = 0;
    for (char c : firstPiece) lines += c == '\n';
    if (lines == 0 || firstPiece.empty()) return;
    const size_t rows = fileSize / (firstPiece.size() / lines) + 16;
    const size_t more = rows + rows / 8;
    t_.text_.reserve(fileSize + fileSize / 8);  // pages never written stay free
    t_.starts_.reserve(more);
    t_.ends_.reserve(more * n_);
    AdviseLargeBuffer(t_.text_.data(), t_.text_.capacity());
    AdviseLargeBuffer(t_.starts_.data(), t_.starts_.capacity() * sizeof(uint64_t));
    AdviseLargeBuffer(t_.ends_.data(), t_.ends_.capacity() * sizeof(uint32_t));
  }

  // The records of whole lines; returns the last line number.
  int lines(std::string_view data, int number) {
    return ForEachRecord(data, static_cast<int>(n_), parser_, bad_, [&](int) { add(); }, number);
  }

  const std::vector<int>& bad() const { return bad_; }

 private:
  void add() {
    const std::string_view text = parser_.text();
    const std::vector<FieldSpan>& spans = parser_.spans();
    size_t total = 0;
    for (const FieldSpan& s : spans) total += s.size;
    const size_t start = t_.text_.size();
    t_.text_.resize(start + total);
    char* dst = t_.text_.data() + start;
    const size_t firstEnd = t_.ends_.size();
    t_.ends_.resize(firstEnd + n_);
    uint32_t* end = t_.ends_.data() + firstEnd;
    uint32_t at = 0;
    for (const FieldSpan& s : spans) {
      std::memcpy(dst + at, text.data() + s.begin, s.size);
      at += static_cast<uint32_t>(s.size);
      *end++ = at;
    }
    t_.starts_.push_back(start);
  }

  RecordTable& t_;
  size_t n_;
  LineParser parser_;
  std::vector<int> bad_;
};

bool RecordTable::load(const std::string& fileName, int fieldCount) {
  EnsureFile(fileName);
  TableBuilder builder(*this, fieldCount);
  DataLock lock(LockMode::Shared);
  int fd = ::open(DataPath(fileName).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    ReportProblem("无法读取数据文件 " + fileName + "：" + std::strerror(errno));
    return false;
  }
  struct stat st {};
  const size_t fileSize = ::fstat(fd, &st) == 0 ? static_cast<size_t>(st.st_size) : 0;
  constexpr size_t kPiece = 1 << 20;
  std::vector<char, Unfilled<char>> buf;
  int number = 0;
  bool first = true;
  while (true) {
    const size_t old = buf.size();
    buf.resize(old + kPiece);
    ssize_t got = ::read(fd, buf.data() + old, kPiece);
    if (got < 0) {
      if (errno == EINTR) {
        buf.resize(old);
        continue;
      }
      int err = errno;
      ::close(fd);
      clear();
      ReportProblem("无法读取数据文件 " + fileName + "：" + std::strerror(err));
      return false;
    }
    buf.resize(old + static_cast<size_t>(got));
    if (first) {
      builder.reserve(fileSize, std::string_view(buf.data(), buf.size()));
      first = false;
    }
    if (got == 0) {  // the last line, when it has no line end
      number = builder.lines(std::string_view(buf.data(), buf.size()), number);
      break;
    }
    // Whole lines only: a line that runs on into the next piece waits for it.
    const void* nl = ::memrchr(buf.data() + old, '\n', static_cast<size_t>(got));
    if (!nl) continue;
    const size_t whole = static_cast<size_t>(static_cast<const char*>(nl) - buf.data()) + 1;
    number = builder.lines(std::string_view(buf.data(), whole), number);
    buf.erase(buf.begin(), buf.begin() + static_cast<std::ptrdiff_t>(whole));
  }
  ::close(fd);
  if (!builder.bad().empty()) ReportProblem(BadLinesMessage(fileName, builder.bad()));
  return true;
}

void RecordTable::clear() {
  text_.clear();
  starts_.clear();
  ends_.clear();
}

TextRecord RecordTable::record(size_t row) const {
  TextRecord rec;
  for (int k = 1; k <= fieldCount_; ++k) rec[k] = std::string(field(row, k));
  return rec;
}

ExactIndex::ExactIndex(const RecordTable& table, std::vector<int> positions)
    : table_(table), positions_(std::move(positions)) {
  for (int p : positions_)
    if (p < 1 || p > table_.fieldCount()) positions_.clear();  // an index that finds nothing
  size_t slots = 16;
  while (slots < table_.size() * 2) slots *= 2;
  mask_ = slots - 1;
  head_.assign(slots, 0);
  tail_.assign(slots, 0);
  next_.assign(table_.size(), 0);
  if (positions_.empty()) return;
  std::string_view values[2];
  for (size_t row = 0; row < table_.size(); ++row) {
    for (size_t i = 0; i < positions_.size(); ++i) values[i] = table_.field(row, positions_[i]);
    const size_t s = slotOf(values, hashOf(values));
    const uint32_t mark = static_cast<uint32_t>(row + 1);
    if (head_[s] == 0)
      head_[s] = mark;
    else
      next_[tail_[s] - 1] = mark;
    tail_[s] = mark;
  }
}

uint64_t ExactIndex::hashOf(const std::string_view* values) const {
  uint64_t h = 0x9e3779b97f4a7c15ull;
  for (size_t i = 0; i < positions_.size(); ++i) {
    h ^= std::hash<std::string_view>{}(values[i]) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h ^= values[i].size();  // keeps "A1"+"201" and "A12"+"01" apart
  }
  return h;
}

bool ExactIndex::rowEquals(size_t row, const std::string_view* values) const {
  for (size_t i = 0; i < positions_.size(); ++i)
    if (table_.field(row, positions_[i]) != values[i]) return false;
  return true;
}

size_t ExactIndex::slotOf(const std::string_view* values, uint64_t hash) const {
  size_t s = static_cast<size_t>(hash) & mask_;
  while (head_[s] != 0 && !rowEquals(head_[s] - 1, values)) s = (s + 1) & mask_;
  return s;
}

const std::string_view* ExactIndex::checked(std::initializer_list<std::string_view> values) const {
  if (positions_.empty() || values.size() != positions_.size()) return nullptr;
  return values.begin();
}

std::optional<size_t> ExactIndex::first(std::initializer_list<std::string_view> values) const {
  const std::string_view* v = checked(values);
  if (!v) return std::nullopt;
  const size_t s = slotOf(v, hashOf(v));
  if (head_[s] == 0) return std::nullopt;
  return head_[s] - 1;
}

std::optional<size_t> ExactIndex::last(std::initializer_list<std::string_view> values) const {
  const std::string_view* v = checked(values);
  if (!v) return std::nullopt;
  const size_t s = slotOf(v, hashOf(v));
  if (tail_[s] == 0) return std::nullopt;
  return tail_[s] - 1;
}

std::vector<size_t> ExactIndex::all(std::initializer_list<std::string_view> values) const {
  std::vector<size_t> rows;
  const std::string_view* v = checked(values);
  if (!v) return rows;
  for (uint32_t r = head_[slotOf(v, hashOf(v))]; r != 0; r = next_[r - 1]) rows.push_back(r - 1);
  return rows;
}

bool KeyMatches(const TextRecord& record, const RecordKey& key) {
  if (key.empty()) return false;
  for (const auto& [pos, value] : key)
    if (pos < 1 || pos > kRecordPositions || record[pos] != value) return false;
  return true;
}

namespace {

bool ViewMatches(const RecordView& r, const RecordKey& key) {
  if (key.empty()) return false;
  for (const auto& [pos, value] : key)
    if (pos < 1 || pos > r.fieldCount() || r[pos] != value) return false;
  return true;
}

}  // namespace

std::optional<TextRecord> FirstRecordOf(const std::string& fileName, int fieldCount, const RecordKey& key) {
  std::optional<TextRecord> found;
  WalkRecords(fileName, fieldCount, [&](const RecordView& r) {
    if (!found && ViewMatches(r, key)) found = r.record();
  });
  return found;
}

std::optional<TextRecord> LastRecordOf(const std::string& fileName, int fieldCount, const RecordKey& key) {
  std::optional<TextRecord> found;
  WalkRecords(fileName, fieldCount, [&](const RecordView& r) {
    if (ViewMatches(r, key)) found = r.record();
  });
  return found;
}

std::vector<TextRecord> RecordsOf(const std::string& fileName, int fieldCount, const RecordKey& key) {
  std::vector<TextRecord> found;
  WalkRecords(fileName, fieldCount, [&](const RecordView& r) {
    if (ViewMatches(r, key)) found.push_back(r.record());
  });
  return found;
}

}  // namespace wv
