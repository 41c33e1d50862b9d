#pragma once
// Lines of a data file as the readers and the rewrites of this layer see
// them; shared by their implementations, not meant for the windows.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/record.h"
#include "datafiles/recordtable.h"

namespace wv {

// Calls fn(lineNumber, lineWithoutEnd, lineWithEnd) for every line of data.
// A line ends at LF; one CR before it is part of the line end.  A last line
// without a line end is still a line.  Numbers follow on from `number`;
// returns the last one given.
template <class Fn>
int ForEachLine(std::string_view data, Fn fn, int number = 0) {
  size_t pos = 0;
  while (pos < data.size()) {
    const void* hit = std::char_traits<char>::find(data.data() + pos, data.size() - pos, '\n');
    size_t end = hit ? static_cast<size_t>(static_cast<const char*>(hit) - data.data()) : data.size();
    size_t next = hit ? end + 1 : end;
    std::string_view line = data.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    fn(++number, line, data.substr(pos, next - pos));
    pos = next;
  }
  return number;
}

bool IsBlank(std::string_view line);

// "数据文件 X 中有 n 行无法读取（第 a、b … 行），已跳过。…", the one report of
// the bad lines of a read.
std::string BadLinesMessage(const std::string& fileName, const std::vector<int>& lines);

// Reads record lines of code page 936 into UTF-8 fields.  The line is split
// on its raw bytes (comma, quote and blank are the same bytes in both
// encodings and never part of a two-byte character), and only a field with
// bytes outside the ASCII range goes through the converter; a line is bad
// when one of its fields is not code page 936.
enum class LineKind { Record, Blank, Bad };

class LineParser {
 public:
  // False for a line that is not a record of fieldCount fields (a stray
  // quote, a wrong field count, bytes that are not code page 936).  On
  // true, text() is the line in UTF-8 and spans() its fields.
  bool parse(std::string_view raw, int fieldCount);
  // Reads the line of data that starts at pos, as ForEachLine cuts it, and
  // moves pos past its line end: a record (its fields as parse() gives
  // them), a blank line, or a bad one.  A line written the way this layer
  // writes records is read in one pass over its bytes.
  LineKind next(std::string_view data, size_t& pos, int fieldCount);
  std::string_view text() const { return text_; }
  const std::vector<FieldSpan>& spans() const { return spans_; }
  std::string_view field(int position) const {
    const FieldSpan& s = spans_[static_cast<size_t>(position - 1)];
    return text_.substr(s.begin, s.size);
  }
  // Gives back the room a very long line took, beyond `most` bytes.
  void release(size_t most) {
    if (utf8_.capacity() > most) std::string().swap(utf8_);
  }

 private:
  // The fields of a line of quoted fields joined by commas; false for any
  // other line, which then takes the general way.
  bool quick(const char* line, const char* end, int fieldCount, const char*& next, bool& decoded);
  bool decode(std::string_view raw, uint32_t fieldsWithOtherBytes);

  std::string utf8_;
  std::string_view text_;
  std::vector<FieldSpan> spans_, rawSpans_;
};

// Calls record(lineNumber) for each record line of data, the parser
// holding its fields, and adds the numbers of the bad lines to bad.
// Numbers follow on from `number`; returns the last one given.
template <class Fn>
int ForEachRecord(std::string_view data, int fieldCount, LineParser& parser, std::vector<int>& bad, Fn record,
                  int number = 0) {
  size_t pos = 0;
  while (pos < data.size()) {
    ++number;
    switch (parser.next(data, pos, fieldCount)) {
      case LineKind::Record:
        record(number);
        break;
      case LineKind::Bad:
        bad.push_back(number);
        break;
      case LineKind::Blank:
        break;
    }
  }
  return number;
}

// Room for whole-file reads, taken over from the last read of this thread
// and handed back after use: a large file read into fresh memory spends
// longer on having its pages cleared than on the reading.  A read made
// while another holds the room gets room of its own.
struct ReadBuffer {
  ReadBuffer();
  ~ReadBuffer();
  ReadBuffer(const ReadBuffer&) = delete;
  ReadBuffer& operator=(const ReadBuffer&) = delete;
  std::string data;

 private:
  static std::string& Spare();
};

// The whole file read under the shared data lock into data, for a walk;
// false when it is missing (ok stays true) or cannot be read (ok false, the
// user told).
bool ReadForWalk(const std::string& fileName, std::string& data, bool& ok);
// Visits each record of the file's bytes in order, then reports the bad
// lines once.
void WalkData(const std::string& fileName, std::string_view data, int fieldCount,
              const std::function<void(const RecordView&)>& visit);

}  // namespace wv
