#pragma once
// A large file parsed in pieces of whole lines, several pieces at once on
// threads of their own, each handed over in file order on the calling
// thread.  Shared by the record walk and the record table; not meant for
// the windows.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace wv {

// Grows without first filling with zeros what is about to be written.
template <class T>
struct Unfilled : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = Unfilled<U>;
  };
  Unfilled() = default;
  template <class U>
  Unfilled(const Unfilled<U>&) {}
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }
};

// The size of a piece: large enough that a thread spends its time on lines,
// not on taking turns; small enough that a file of a few megabytes is
// shared out.  A line belongs to the piece it starts in.
constexpr size_t kParsePieceBytes = size_t{1} << 19;
// The size pieces are cut to from now on (kParsePieceBytes unless set).
// Tests and the fuzz target set a few bytes, which puts nearly every line
// on the edge of a piece.
size_t ParsePieceBytes();
void SetParsePieceBytes(size_t bytes);

// The records of a run of whole lines: the texts of their fields, UTF-8,
// one after another, and per record the end of each field.
struct ParsedPiece {
  std::vector<char, Unfilled<char>> text;
  std::vector<size_t> starts;                     // per record: where its first field starts in text
  std::vector<uint32_t, Unfilled<uint32_t>> ends;  // per record and field: its end, from the record's start
  std::vector<int> lines;                         // per record: its line, counted within the piece from 1
  std::vector<int> bad;                           // lines that are no record, counted the same way
  int lineCount = 0;                              // every line that starts in the piece
  size_t bytes = 0;                               // the bytes of those lines
  // Where a PieceStore keeps the text and the ends, once it has them.
  const char* keptText = nullptr;
  const uint32_t* keptEnds = nullptr;

  size_t records() const { return starts.size(); }
  const char* recordText(size_t record) const { return text.data() + starts[record]; }
  const uint32_t* recordEnds(size_t record, int fieldCount) const {
    return ends.data() + record * static_cast<size_t>(fieldCount);
  }
  void clear();
};

// Hands over the records of data, piece by piece in order; lines run on
// from number 1 in the first piece.  A line ends at LF, as ForEachLine cuts
// it.  The pieces are parsed on threads of their own when there are several
// and threads can be had, else on the calling thread.
void ParseLines(std::string_view data, int fieldCount, const std::function<void(ParsedPiece&)>& take);

// The same for the first `size` bytes of an open file, each piece read by
// the thread that parses it, which then calls `settle` on it (when given).
// Where the file has become shorter, its bytes end there.  False when a
// read failed (errno tells why); the pieces handed over by then were whole.
bool ParseFileLines(int fd, size_t size, int fieldCount, const std::function<void(ParsedPiece&)>& take,
                    const std::function<void(ParsedPiece&)>& settle = nullptr);

// The memory a table keeps its pieces in, handed out in exact sizes to the
// threads that parse.  For a large file it is taken from the system in
// blocks it can back with large pages (a fresh page costs more than the
// parsing of its lines); a small file's pieces take what they need.
class PieceStore {
 public:
  explicit PieceStore(size_t fileSize);
  ~PieceStore();
  PieceStore(const PieceStore&) = delete;
  PieceStore& operator=(const PieceStore&) = delete;
  // Copies the piece's text and ends into the store (keptText, keptEnds).
  void keep(ParsedPiece& piece);

 private:
  void* take(size_t bytes);
  struct Block {
    void* base;
    size_t size;
  };
  const bool large_;
  std::mutex mutex_;
  std::vector<Block> blocks_;  // mapped blocks, or what a small file's pieces took
  char* next_ = nullptr;
  size_t left_ = 0;
};

}  // namespace wv
