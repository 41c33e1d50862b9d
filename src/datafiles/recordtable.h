#pragma once
// Reading records at the speed of the file: a walk over a file's records,
// a compact table of them, and an exact index on one or two fields.
//
//   WalkRecords("Stackdata.lgr", kStockFields, [&](const RecordView& r) {
//     if (auto q = r.number(3)) total += *q;     // only the columns it needs
//   });
//
//   RecordTable stock;
//   stock.load("Stackdata.lgr", kStockFields);  // same rows as LoadRecords
//   ExactIndex byPlace(stock, {1, 2});          // product code and warehouse
//   if (auto row = byPlace.last({code, warehouse})) use(stock.record(*row));
//
// Fields are UTF-8 views; they live as long as the table (for a walk, until
// the visit returns).  Lines that are not records of the field count are
// skipped and reported once per read, naming the file and line numbers,
// exactly as LoadRecords reports them; they stay in the file as they are.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "datafiles/record.h"

namespace wv {

struct ParsedPiece;
class PieceStore;

// One record of a walk, or one row of a table.
class RecordView {
 public:
  RecordView(const char* text, const uint32_t* ends, int fieldCount, int lineNumber)
      : text_(text), ends_(ends), fieldCount_(fieldCount), line_(lineNumber) {}
  int fieldCount() const { return fieldCount_; }
  // Field at position 1..fieldCount, UTF-8.
  std::string_view operator[](int position) const {
    const uint32_t b = position == 1 ? 0 : ends_[position - 2];
    return std::string_view(text_ + b, ends_[position - 1] - b);
  }
  // The field as a number; nullopt for an empty text or one that is not a number.
  std::optional<double> number(int position) const;
  int lineNumber() const { return line_; }  // 1-based line of the file; 0 in a table
  TextRecord record() const;
  std::vector<std::string> fields() const;
  // The record as R, a typed view (record.h).
  template <class R>
  R typed() const {
    R r{};
    int k = 1;
    for (auto member : R::kFields) r.*member = std::string((*this)[k++]);
    return r;
  }

 private:
  const char* text_;       // the fields, one after another
  const uint32_t* ends_;   // the end of each, from text_
  int fieldCount_;
  int line_;
};

// Visits each record of the file once, in file order, as a loop.  The
// file's length is taken under the shared data lock and the lock let go:
// its bytes up to there are read in pieces while the visits run (what is
// appended later lies beyond, and a rewrite puts a new file in its place),
// so a visit may write data files.  Returns false when the file could not
// be read (the user has been told); when that happens part way, the
// records before were visited.  A missing file has no records; it is
// created empty unless the walk says otherwise.  A failed allocation, in the
// walk or its visits, ends it with FileTooLarge naming the file (toolarge.h).
struct WalkOptions {
  bool createMissing = true;   // false: a missing file stays missing
  bool reportBadLines = true;  // false: lines that are no record are passed over in silence
};
bool WalkRecords(const std::string& fileName, int fieldCount, const std::function<void(const RecordView&)>& visit,
                 WalkOptions options = {});

// Every record of a file in blocks of field texts and field ends: about the
// size of the file, however many records it holds.  A large file is read
// and parsed in pieces at once.
class RecordTable {
 public:
  RecordTable();
  ~RecordTable();
  RecordTable(RecordTable&&) noexcept;
  RecordTable& operator=(RecordTable&&) noexcept;
  // Reads the file (under the shared data lock); false when it could not
  // be read (the user has been told), which leaves the table empty.  When
  // the file does not fit in memory the table is left empty and
  // FileTooLarge names the file (toolarge.h).
  bool load(const std::string& fileName, int fieldCount);
  void clear();
  // The file the table was read from ("" before a load).
  const std::string& fileName() const { return fileName_; }

  size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  int fieldCount() const { return fieldCount_; }
  RecordView view(size_t row) const { return RecordView(rows_[row].text, rows_[row].ends, fieldCount_, 0); }
  // Field at position 1..fieldCount of a row, UTF-8.
  std::string_view field(size_t row, int position) const { return view(row)[position]; }
  TextRecord record(size_t row) const { return view(row).record(); }
  template <class R>
  R typed(size_t row) const { return view(row).typed<R>(); }

 private:
  bool readFile();
  void take(const ParsedPiece& piece, size_t fileSize);

  struct Row {
    const char* text;
    const uint32_t* ends;
  };
  int fieldCount_ = 0;
  std::string fileName_;
  std::vector<Row> rows_;
  std::unique_ptr<PieceStore> store_;  // what the rows point into
};

// An exact index on one or two fields of a table, built in one pass:
// the rows whose fields equal the values, each field compared on its own
// and exactly (case counts).  The table must outlive the index and stay
// unchanged.
class ExactIndex {
 public:
  ExactIndex(const RecordTable& table, std::vector<int> positions);
  std::optional<size_t> first(std::initializer_list<std::string_view> values) const;
  std::optional<size_t> last(std::initializer_list<std::string_view> values) const;
  std::vector<size_t> all(std::initializer_list<std::string_view> values) const;  // in file order

 private:
  uint64_t hashOf(const std::string_view* values) const;
  bool rowEquals(size_t row, const std::string_view* values) const;
  // The slot of the key's chain, or the empty slot where it would go.
  size_t slotOf(const std::string_view* values, uint64_t hash) const;
  const std::string_view* checked(std::initializer_list<std::string_view> values) const;

  const RecordTable& table_;
  std::vector<int> positions_;
  std::vector<uint32_t> head_, tail_;  // per slot: first and last row of one key, plus 1 (0 = empty)
  std::vector<uint32_t> tags_;         // per slot: the high half of its key's hash, so that
                                       // another key's slot is passed without reading its row
  std::vector<uint32_t> next_;         // per row: the next row of its key, plus 1
  size_t mask_ = 0;
};

// The first row whose field equals a text with letters compared without
// case (A-Z as a-z, every other byte as it is), built in one pass over the
// table without a copy of any field.  The table must outlive the index and
// stay unchanged.
class FoldedFieldIndex {
 public:
  // Chained, it also links each row to the next row of its key.
  FoldedFieldIndex(const RecordTable& table, int position, bool chained = false);
  // The first row, or nullopt; an empty text finds the first empty field.
  std::optional<size_t> first(std::string_view text) const;
  // The first row whose field is the text itself (letter case counts), or
  // nullopt.  It passes over only the rows of the text in other letter
  // case; an index that is not chained knows the first row alone.
  std::optional<size_t> itself(std::string_view text) const;
  // The next row after `row` whose field equals its field, or nullopt
  // (always nullopt unless the index is chained).
  std::optional<size_t> next(size_t row) const {
    return row < next_.size() && next_[row] != 0 ? std::optional<size_t>(next_[row] - 1) : std::nullopt;
  }

 private:
  static uint64_t hashOf(std::string_view text);
  const RecordTable& table_;
  int position_;
  // A key's first row, plus 1 (0 = empty), beside the high half of the
  // key's hash, so that a probe reads one place for both.
  struct Slot {
    uint32_t first;
    uint32_t tag;
  };
  std::vector<Slot> slots_;
  std::vector<uint32_t> next_;  // chained: per row, the next row of its key, plus 1 (0 = none)
  size_t mask_ = 0;
};

// The first, the last or every record of a key, compared field by field,
// read through the walk.
std::optional<TextRecord> FirstRecordOf(const std::string& fileName, int fieldCount, const RecordKey& key);
std::optional<TextRecord> LastRecordOf(const std::string& fileName, int fieldCount, const RecordKey& key);
std::vector<TextRecord> RecordsOf(const std::string& fileName, int fieldCount, const RecordKey& key);
// True when the record's key fields equal the key's texts.
bool KeyMatches(const TextRecord& record, const RecordKey& key);

}  // namespace wv
