/*
 * Reads data files as records, either by a walk that shows one record at a time or into a table
 * that keeps them, and finds table rows through hashed keys. Both ways open the file under the
 * shared lock and take it in pieces from ParseFileLines; the walk lets the lock go before its
 * visits, the table holds it until the load ends. Table rows are pointers into the PieceStore, and
 * an index holds row numbers and a reference to its table, so the table is loaded first, then
 * indexed, then left unchanged. The key searches at the end are walks over the whole file.
 */
#include "datafiles/recordtable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/fileio.h"
#include "datafiles/lines.h"
#include "datafiles/lookup.h"
#include "datafiles/numbers.h"
#include "datafiles/pieces.h"
#include "datafiles/systemcause.h"
#include "datafiles/toolarge.h"

namespace wv {

std::optional<double> RecordView::number(int position) const { return ParseNumber((*this)[position]); }

// Copies the texts, so the record outlives the view. Positions past the field count stay empty;
// with more than 22 fields the bounds check of TextRecord throws.
TextRecord RecordView::record() const {
  TextRecord rec;
  for (int k = 1; k <= fieldCount(); ++k) rec[k] = std::string((*this)[k]);
  return rec;
}

std::vector<std::string> RecordView::fields() const {
  std::vector<std::string> out;
  out.reserve(static_cast<size_t>(fieldCount_));
  for (int k = 1; k <= fieldCount(); ++k) out.emplace_back((*this)[k]);
  return out;
}

// Leaves the thread's spare empty, so a second ReadBuffer alive at the same time starts without
// reused room.
ReadBuffer::ReadBuffer() { data.swap(Spare()); }

ReadBuffer::~ReadBuffer() {
  constexpr size_t kKept = size_t{256} << 20;
  // The larger buffer is the one kept for the next read, but above 256 MiB it is freed, so that
  // one huge file does not hold its memory for the life of the thread.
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
    // Saved before the lock is released, which may change errno. ENOENT gives ok true with a false
    // return: nothing read, yet no failure.
    err = errno;
  }
  ok = read || err == ENOENT;
  if (!ok) ReportProblem("无法读取数据文件 " + fileName + "：" + SystemCause(err));
  return read;
}

namespace {

// The file opened for reading and its length; false (the user told) when
// it cannot be read, with ok true for a missing file.
bool OpenForRead(const std::string& fileName, int& fd, size_t& size, bool& ok) {
  fd = ::open(DataPath(fileName).c_str(), O_RDONLY | O_CLOEXEC);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0) {
    size = static_cast<size_t>(st.st_size);
    return true;
  }
  // Saved before close, which may set errno itself. ok is written on failure alone, so the caller
  // sets it to true beforehand; on success the descriptor is the caller's to close.
  const int err = errno;
  if (fd >= 0) ::close(fd);
  ok = err == ENOENT;
  if (!ok) ReportProblem("无法读取数据文件 " + fileName + "：" + SystemCause(err));
  return false;
}

// Visits the records of each piece in order, then reports the bad lines once.
class Visitor {
 public:
  Visitor(const std::string& fileName, int fieldCount, const std::function<void(const RecordView&)>& visit)
      : fileName_(fileName), n_(fieldCount), visit_(visit) {}
  void operator()(ParsedPiece& piece) {
    for (size_t r = 0; r < piece.records(); ++r)
      visit_(RecordView(piece.recordText(r), piece.recordEnds(r, n_), n_, before_ + piece.lines[r]));
    for (int line : piece.bad) bad_.push_back(before_ + line);
    before_ += piece.lineCount;
  }
  void report() const {
    if (!bad_.empty()) ReportProblem(BadLinesMessage(fileName_, bad_));
  }

 private:
  const std::string& fileName_;
  int n_;
  const std::function<void(const RecordView&)>& visit_;
  std::vector<int> bad_;
  int before_ = 0;  // lines of the pieces already walked
};

// The file's size is taken under the shared lock: what another program
// appends later lies beyond it, and a rewrite puts a new file in its place,
// so the bytes up to it stay as they were while the pieces are read, and
// the lock is free for the visits.
bool WalkFile(const std::string& fileName, int fieldCount, const std::function<void(const RecordView&)>& visit,
              WalkOptions options) {
  if (options.createMissing) EnsureFile(fileName);
  int fd = -1;
  size_t size = 0;
  bool ok = true;
  {
    DataLock lock(LockMode::Shared);  // no half-written line of another program
    if (!OpenForRead(fileName, fd, size, ok)) return ok;
  }
  const FileCloser closer(fd);
  Visitor visitor(fileName, fieldCount, visit);
  // Passed by reference, because a copy would gather the bad lines for itself and report() would
  // find none here.
  if (!ParseFileLines(fd, size, fieldCount, std::ref(visitor))) {
    ReportProblem("无法读取数据文件 " + fileName + "：" + SystemCause(errno));
    return false;
  }
  if (options.reportBadLines) visitor.report();
  return true;
}

}  // namespace

void WalkData(const std::string& fileName, std::string_view data, int fieldCount,
              const std::function<void(const RecordView&)>& visit) {
  Visitor visitor(fileName, fieldCount, visit);
  ParseLines(data, fieldCount, std::ref(visitor));
  visitor.report();
}

bool WalkRecords(const std::string& fileName, int fieldCount, const std::function<void(const RecordView&)>& visit,
                 WalkOptions options) {
  return ReadingFile(fileName, [&] { return WalkFile(fileName, fieldCount, visit, options); });
}

// Defined here because destroying the store needs the complete PieceStore, which the header only
// declares. A move hands over the store itself, so the row pointers stay valid.
RecordTable::RecordTable() = default;
RecordTable::~RecordTable() = default;
RecordTable::RecordTable(RecordTable&&) noexcept = default;
RecordTable& RecordTable::operator=(RecordTable&&) noexcept = default;

// The records of a piece at the end of the table, which takes room for the
// rows of the whole file at the first piece, judged from it.
void RecordTable::take(const ParsedPiece& piece, size_t fileSize) {
  if (rows_.empty() && piece.bytes > 0) {
    // A first piece of 1 MiB with 1000 records in a file of 10 MiB gives 1000 * 11 + 16 = 11016
    // rows, and an eighth more makes 12393. A low guess costs a regrowth of the vector, not a
    // wrong row.
    const size_t rows = piece.records() * (fileSize / piece.bytes + 1) + 16;
    rows_.reserve(rows + rows / 8);
    AdviseLargeBuffer(rows_.data(), rows_.capacity() * sizeof(Row));
  }
  const size_t n = static_cast<size_t>(fieldCount_);
  // Each record has one end per field, so with 7 fields the ends of row 2 begin at index 14 of
  // keptEnds.
  for (size_t r = 0; r < piece.records(); ++r) rows_.push_back({piece.keptText + piece.starts[r], piece.keptEnds + r * n});
}

// The file is read by the threads that parse it, a piece each, so that its
// bytes are never in memory whole beside the table.
bool RecordTable::load(const std::string& fileName, int fieldCount) {
  clear();
  fieldCount_ = fieldCount;
  fileName_ = fileName;
  return ReadingFile(fileName, [&] {
    try {
      return readFile();
    } catch (const std::bad_alloc&) {
      // What was read so far goes back first, the room for the rows too.
      clear();
      // clear() keeps the vector's capacity; the swap with an empty temporary gives it back.
      std::vector<Row>().swap(rows_);
      throw;
    }
  });
}

bool RecordTable::readFile() {
  const std::string& fileName = fileName_;
  const int fieldCount = fieldCount_;
  EnsureFile(fileName);
  DataLock lock(LockMode::Shared);
  int fd = -1;
  size_t fileSize = 0;
  bool ok = true;
  if (!OpenForRead(fileName, fd, fileSize, ok)) return ok;
  const FileCloser closer(fd);
  std::vector<int> bad;
  int before = 0;
  store_ = std::make_unique<PieceStore>(fileSize);
  PieceStore& store = *store_;
  // The first function adds rows and counts lines. The second puts a piece into the store, which
  // has to be done before take() reads keptText and keptEnds.
  const bool read = ParseFileLines(
      fd, fileSize, fieldCount,
      [&](ParsedPiece& piece) {
        take(piece, fileSize);
        for (int line : piece.bad) bad.push_back(before + line);
        before += piece.lineCount;
      },
      [&](ParsedPiece& piece) { store.keep(piece); });
  // Saved before clear(), which frees memory and may change errno. That clear drops the rows
  // already taken, so a failed load leaves no partial table.
  const int err = errno;
  if (!read) {
    clear();
    ReportProblem("无法读取数据文件 " + fileName + "：" + SystemCause(err));
    return false;
  }
  if (!bad.empty()) ReportProblem(BadLinesMessage(fileName, bad));
  return true;
}

void RecordTable::clear() {
  rows_.clear();
  store_.reset();
}

ExactIndex::ExactIndex(const RecordTable& table, std::vector<int> positions)
    : table_(table), positions_(std::move(positions)) {
  for (int p : positions_)
    if (p < 1 || p > table_.fieldCount()) positions_.clear();  // an index that finds nothing
  // A power of two, so that mask_ can replace a division, and at least twice the rows, so that
  // half the slots or more stay empty. 1000 rows get 2048 slots.
  size_t slots = 16;
  while (slots < table_.size() * 2) slots *= 2;
  mask_ = slots - 1;
  head_.assign(slots, 0);
  tail_.assign(slots, 0);
  tags_.assign(slots, 0);
  next_.assign(table_.size(), 0);
  if (positions_.empty()) return;
  std::string_view values[2];
  for (size_t row = 0; row < table_.size(); ++row) {
    for (size_t i = 0; i < positions_.size(); ++i) values[i] = table_.field(row, positions_[i]);
    const uint64_t hash = hashOf(values);
    const size_t s = slotOf(values, hash);
    const uint32_t mark = static_cast<uint32_t>(row + 1);
    // The first row of a key becomes the head and later ones are hooked behind the tail, which
    // keeps the chain in file order. Rows 0, 4 and 9 of one key give head 1, next_[0] 5, next_[4]
    // 10 and tail 10.
    if (head_[s] == 0) {
      head_[s] = mark;
      tags_[s] = static_cast<uint32_t>(hash >> 32);
    } else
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
  // Mixed once more, so that both the slot (the low bits) and the tag (the
  // high half) depend on every byte.
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  return h ^ (h >> 33);
}

bool ExactIndex::rowEquals(size_t row, const std::string_view* values) const {
  for (size_t i = 0; i < positions_.size(); ++i)
    if (table_.field(row, positions_[i]) != values[i]) return false;
  return true;
}

// Probes slot by slot from the low bits of the hash, wrapping from the last slot to 0. No key is
// ever removed, so an empty slot proves the key absent, and the spare slots make sure one is met.
// Equal tags are not proof of equal keys; rowEquals decides, and the head row can speak for its
// chain because all rows there share one key.
size_t ExactIndex::slotOf(const std::string_view* values, uint64_t hash) const {
  const auto tag = static_cast<uint32_t>(hash >> 32);
  size_t s = static_cast<size_t>(hash) & mask_;
  while (head_[s] != 0 && (tags_[s] != tag || !rowEquals(head_[s] - 1, values))) s = (s + 1) & mask_;
  return s;
}

// Null means that no row can match: the index has no positions, or the count of values differs
// from theirs. The pointer leads into the caller's list and is good only during the call.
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

FoldedFieldIndex::FoldedFieldIndex(const RecordTable& table, int position, bool chained)
    : table_(table), position_(position) {
  if (position_ < 1 || position_ > table_.fieldCount()) position_ = 0;  // an index that finds nothing
  size_t slots = 16;
  while (slots < table_.size() * 2) slots *= 2;
  mask_ = slots - 1;
  slots_.assign(slots, Slot{0, 0});
  if (position_ == 0) return;
  std::vector<uint32_t> last;  // chained: per slot, the last row of its key so far, plus 1
  if (chained) {
    next_.assign(table_.size(), 0);
    last.assign(slots, 0);
  }
  for (size_t row = 0; row < table_.size(); ++row) {
    const std::string_view text = table_.field(row, position_);
    const uint64_t hash = hashOf(text);
    const auto tag = static_cast<uint32_t>(hash >> 32);
    size_t s = static_cast<size_t>(hash) & mask_;
    while (slots_[s].first != 0 &&
           (slots_[s].tag != tag || !EqualsFolded(table_.field(slots_[s].first - 1, position_), text)))
      s = (s + 1) & mask_;
    const auto plusOne = static_cast<uint32_t>(row + 1);
    // A slot is filled once and so keeps the first row of its key. Without chaining next_ stays
    // empty, which is why next() then finds nothing.
    if (slots_[s].first == 0) slots_[s] = Slot{plusOne, tag};
    if (!chained) continue;
    if (last[s] != 0) next_[last[s] - 1] = plusOne;
    last[s] = plusOne;
  }
}

// Folds each byte first, because texts that EqualsFolded takes as equal must get the same hash or
// the probe would miss them. The cast keeps bytes above 0x7F from being sign-extended, and the
// last step brings high bits down into those that choose the slot.
uint64_t FoldedFieldIndex::hashOf(std::string_view text) {
  uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a over the folded bytes
  for (char c : text) h = (h ^ static_cast<unsigned char>(FoldLetter(c))) * 0x100000001b3ull;
  return h ^ (h >> 29);
}

std::optional<size_t> FoldedFieldIndex::first(std::string_view text) const {
  if (position_ == 0) return std::nullopt;
  const uint64_t hash = hashOf(text);
  const auto tag = static_cast<uint32_t>(hash >> 32);
  size_t s = static_cast<size_t>(hash) & mask_;
  while (slots_[s].first != 0) {
    const Slot slot = slots_[s];
    if (slot.tag == tag && EqualsFolded(table_.field(slot.first - 1, position_), text)) return slot.first - 1;
    s = (s + 1) & mask_;
  }
  return std::nullopt;
}

std::optional<size_t> FoldedFieldIndex::itself(std::string_view text) const {
  // With "AB" in row 0 and "ab" in row 3, a search for "ab" starts at row 0, finds other letter
  // case and follows the chain to row 3.
  for (auto row = first(text); row; row = next(*row))
    if (table_.field(*row, position_) == text) return row;
  return std::nullopt;
}

// An empty key matches nothing rather than everything. The limit is 22 whatever the file's field
// count, so a record of 7 fields matches an empty text asked for at position 9.
bool KeyMatches(const TextRecord& record, const RecordKey& key) {
  if (key.empty()) return false;
  for (const auto& [pos, value] : key)
    if (pos < 1 || pos > kRecordPositions || record[pos] != value) return false;
  return true;
}

namespace {

// Bounded by the view's own field count, since its operator[] checks nothing; position 9 of a view
// of 7 fields does not match even an empty text.
bool ViewMatches(const RecordView& r, const RecordKey& key) {
  if (key.empty()) return false;
  for (const auto& [pos, value] : key)
    if (pos < 1 || pos > r.fieldCount() || r[pos] != value) return false;
  return true;
}

}  // namespace

// A walk cannot be stopped early, so the rest of the file is still read and its bad lines
// reported. An empty result can also mean that the file could not be read.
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
    // Each later match replaces the one before. The copy is needed because the view ends with the
    // visit.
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
