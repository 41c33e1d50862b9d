#include "datafiles/pieces.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "datafiles/encoding.h"
#include "datafiles/largepages.h"
#include "datafiles/lines.h"
#include "datafiles/record.h"

namespace wv {
namespace {

constexpr size_t kMostThreads = 8;

std::atomic<size_t>& PieceSize() {
  static std::atomic<size_t> bytes{kParsePieceBytes};
  return bytes;
}

// What a thread keeps from piece to piece.
struct Scratch {
  LineParser parser;
  std::vector<char, Unfilled<char>> bytes;  // a piece read from a file
};

void AddRecord(const LineParser& parser, ParsedPiece& out, int line) {
  const std::string_view text = parser.text();
  const std::vector<FieldSpan>& spans = parser.spans();
  size_t total = 0;
  for (const FieldSpan& s : spans) total += s.size;
  const size_t start = out.text.size();
  out.text.resize(start + total);
  char* dst = out.text.data() + start;
  const size_t firstEnd = out.ends.size();
  out.ends.resize(firstEnd + spans.size());
  uint32_t* end = out.ends.data() + firstEnd;
  uint32_t at = 0;
  for (const FieldSpan& s : spans) {
    std::memcpy(dst + at, text.data() + s.begin, s.size);
    at += static_cast<uint32_t>(s.size);
    *end++ = at;
  }
  out.starts.push_back(start);
  out.lines.push_back(line);
}

// A line of quoted fields joined by commas, the way this layer writes
// records, copied straight into out as it is scanned, sixteen bytes at a
// time where the processor allows, with only the fields that hold other
// bytes converted.  False (out as it was) for any other line, and for a
// field the pair table does not know: the general way reads those.
bool AppendQuoted(const char* line, const char* dataEnd, size_t n, const char*& next, ParsedPiece& out, int number) {
  const void* feed = std::memchr(line, '\n', static_cast<size_t>(dataEnd - line));
  const char* lineEnd = feed ? static_cast<const char*>(feed) : dataEnd;
  const char* stop = lineEnd > line && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;  // one CR ends the line too
  const size_t length = static_cast<size_t>(stop - line);
  const size_t textStart = out.text.size(), endsStart = out.ends.size();
  // Room for the line in UTF-8 (a pair is at most three bytes) and for a
  // whole block written past the last field.
  out.text.resize(textStart + length + length / 2 + 32);
  out.ends.resize(endsStart + n);
  char* const first = out.text.data() + textStart;
  char* dst = first;
  uint32_t* ends = out.ends.data() + endsStart;
  const char* p = line + 1;  // past the opening quote
  for (size_t k = 0; k < n; ++k) {
    const char* field = p;
    char* fieldDst = dst;
    bool other = false;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    while (dataEnd - p >= 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), bytes);
      const unsigned quotes = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quote)));
      const unsigned high = static_cast<unsigned>(_mm_movemask_epi8(bytes));
      if (quotes) {
        const unsigned at = static_cast<unsigned>(__builtin_ctz(quotes));
        other = other || (high & ((1u << at) - 1)) != 0;
        p += at;
        dst += at;
        goto found;
      }
      other = other || high != 0;
      p += 16;
      dst += 16;
      if (p >= stop) goto other_line;
    }
#endif
    for (; p < stop && *p != '"'; ++p) {
      other = other || static_cast<unsigned char>(*p) >= 0x80;
      *dst++ = *p;
    }
#if defined(__SSE2__)
  found:
#endif
    if (p >= stop) goto other_line;  // no closing quote on the line
    if (other) {
      dst = WriteFromCp936(std::string_view(field, static_cast<size_t>(p - field)), fieldDst);
      if (!dst) goto other_line;
    }
    ends[k] = static_cast<uint32_t>(dst - first);
    ++p;  // past the closing quote
    if (k + 1 < n) {
      if (stop - p < 2 || p[0] != ',' || p[1] != '"') goto other_line;
      p += 2;
    } else if (p != stop) {
      goto other_line;
    }
  }
  out.text.resize(textStart + static_cast<size_t>(dst - first));
  out.starts.push_back(textStart);
  out.lines.push_back(number);
  next = feed ? lineEnd + 1 : dataEnd;
  return true;
other_line:
  out.text.resize(textStart);
  out.ends.resize(endsStart);
  return false;
}

// The lines of data that start in [from, to); data reaches at least to the
// end of the last of them.
void ParseRange(std::string_view data, size_t from, size_t to, int fieldCount, LineParser& parser, ParsedPiece& out) {
  const size_t expected = to > from ? to - from : 0;
  if (out.text.capacity() < expected) out.text.reserve(expected + expected / 2 + 64);
  if (out.ends.capacity() < (expected / 16 + 16) * static_cast<size_t>(fieldCount))
    out.ends.reserve((expected / 16 + 16) * static_cast<size_t>(fieldCount));
  const bool quick = fieldCount >= 1 && fieldCount <= kRecordPositions;
  const char* const begin = data.data();
  const char* const end = begin + data.size();
  size_t pos = from;
  int number = 0;
  while (pos < to) {
    ++number;
    const char* next = nullptr;
    if (quick && begin[pos] == '"' && AppendQuoted(begin + pos, end, static_cast<size_t>(fieldCount), next, out, number)) {
      pos = static_cast<size_t>(next - begin);
      continue;
    }
    switch (parser.next(data, pos, fieldCount)) {
      case LineKind::Record:
        AddRecord(parser, out, number);
        break;
      case LineKind::Bad:
        out.bad.push_back(number);
        break;
      case LineKind::Blank:
        break;
    }
  }
  out.lineCount = number;
  out.bytes = pos > from ? pos - from : 0;
}

// Where the first line that starts in [at, to) begins, given the byte
// before `at` (none when at is the start); to when no line starts there.
size_t FirstLineStart(std::string_view data, size_t at, size_t to, bool atStart) {
  if (atStart || data[at - 1] == '\n') return at;
  const void* feed = std::memchr(data.data() + at, '\n', to - at);
  return feed ? static_cast<size_t>(static_cast<const char*>(feed) - data.data()) + 1 : to;
}

// Appends the bytes [from, to) of the file, or fewer where it ends sooner.
bool ReadRange(int fd, size_t from, size_t to, std::vector<char, Unfilled<char>>& into) {
  size_t used = into.size();
  into.resize(used + (to - from));
  while (from < to) {
    const ssize_t got = ::pread(fd, into.data() + used, to - from, static_cast<off_t>(from));
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (got == 0) break;
    used += static_cast<size_t>(got);
    from += static_cast<size_t>(got);
  }
  into.resize(used);
  return true;
}

using ParseOne = std::function<bool(size_t piece, ParsedPiece& out, Scratch& scratch)>;

struct Slot {
  ParsedPiece piece;
  size_t ready = SIZE_MAX;  // the piece it holds, once parsed
  bool ok = true;
  int err = 0;
  std::exception_ptr thrown;
};

// The memory of a parse, kept by each thread for its next one: a large
// file parsed in fresh memory spends longer on having its pages cleared
// than on its lines.  A parse started while another holds it (a walk inside
// a visit) gets one of its own.
struct Workspace {
  std::vector<Slot> slots;
  std::vector<Scratch> scratch;  // one per parsing thread
};

class HeldWorkspace {
 public:
  HeldWorkspace() : held_(!Busy()) {
    if (held_) {
      Busy() = true;
      own_.swap(Spare());
    }
  }
  ~HeldWorkspace() {
    if (!held_) return;
    release(*own_);
    own_.swap(Spare());
    Busy() = false;
  }
  HeldWorkspace(const HeldWorkspace&) = delete;
  HeldWorkspace& operator=(const HeldWorkspace&) = delete;
  Workspace& operator*() { return *own_; }

 private:
  static std::unique_ptr<Workspace>& Spare() {
    thread_local std::unique_ptr<Workspace> spare = std::make_unique<Workspace>();
    return spare;
  }
  static bool& Busy() {
    thread_local bool busy = false;
    return busy;
  }
  // What a very long line made room for is not kept for the next parse.
  static void release(Workspace& space) {
    const size_t most = 4 * kParsePieceBytes;
    auto drop = [&](auto& v) {
      if (v.capacity() * sizeof(v[0]) > 2 * most) std::decay_t<decltype(v)>().swap(v);
    };
    for (Slot& slot : space.slots) {
      drop(slot.piece.text);
      drop(slot.piece.ends);
      drop(slot.piece.starts);
      drop(slot.piece.lines);
      drop(slot.piece.bad);
    }
    for (Scratch& scratch : space.scratch) {
      drop(scratch.bytes);
      scratch.parser.release(most);
    }
  }
  bool held_;
  std::unique_ptr<Workspace> own_ = std::make_unique<Workspace>();
};

// Parses `count` pieces on up to kMostThreads threads while the calling
// thread hands them to `take` in order; a thread runs at most a few pieces
// ahead, so the pieces in memory stay few however large the file.
bool RunInOrder(size_t count, const ParseOne& parse, const std::function<void(ParsedPiece&)>& take) {
  // One processor is left to the calling thread, which has the records to use.
  const size_t processors = std::max(2u, std::thread::hardware_concurrency());
  const size_t threads = std::min({count, kMostThreads, processors - 1});
  const size_t window = threads + 4;
  HeldWorkspace held;
  Workspace& space = *held;
  if (space.slots.size() < window) space.slots.resize(window);
  if (space.scratch.size() < threads) space.scratch.resize(threads);
  std::vector<Slot>& slots = space.slots;
  for (Slot& slot : slots) slot.ready = SIZE_MAX;
  // On the calling thread alone: one piece, one processor, or no thread to be had.
  auto alone = [&] {
    ParsedPiece& piece = slots[0].piece;
    for (size_t i = 0; i < count; ++i) {
      piece.clear();
      if (!parse(i, piece, space.scratch[0])) return false;
      take(piece);
    }
    return true;
  };
  if (threads <= 1) return alone();
  std::mutex mutex;
  std::condition_variable changed;
  size_t claimed = 0, consumed = 0;
  bool stop = false;
  auto work = [&](Scratch& scratch) {
    std::unique_lock lock(mutex);
    while (true) {
      changed.wait(lock, [&] { return stop || claimed >= count || claimed < consumed + window; });
      if (stop || claimed >= count) return;
      const size_t i = claimed++;
      Slot& slot = slots[i % window];
      lock.unlock();
      bool ok = false;
      int err = 0;
      std::exception_ptr thrown;
      try {
        slot.piece.clear();
        ok = parse(i, slot.piece, scratch);
        err = errno;
      } catch (...) {
        thrown = std::current_exception();
      }
      lock.lock();
      slot.ok = ok;
      slot.err = err;
      slot.thrown = thrown;
      slot.ready = i;
      changed.notify_all();
    }
  };
  std::vector<std::thread> pool;
  // The threads end before this call does, also when `take` throws.
  struct Joiner {
    std::vector<std::thread>& pool;
    std::mutex& mutex;
    std::condition_variable& changed;
    bool& stop;
    ~Joiner() {
      {
        std::lock_guard lock(mutex);
        stop = true;
      }
      changed.notify_all();
      for (std::thread& t : pool) t.join();
    }
  } joiner{pool, mutex, changed, stop};
  try {
    for (size_t t = 0; t < threads; ++t) pool.emplace_back(work, std::ref(space.scratch[t]));
  } catch (const std::system_error&) {
    // The threads made so far do the work; with none, the calling thread does.
  }
  if (pool.empty()) return alone();
  for (size_t i = 0; i < count; ++i) {
    Slot& slot = slots[i % window];
    {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return slot.ready == i; });
    }
    if (slot.thrown) std::rethrow_exception(slot.thrown);
    if (!slot.ok) {
      errno = slot.err;
      return false;
    }
    take(slot.piece);
    {
      std::lock_guard lock(mutex);
      consumed = i + 1;
      slot.ready = SIZE_MAX;
    }
    changed.notify_all();
  }
  return true;
}

size_t PieceCount(size_t size, size_t piece) { return (size + piece - 1) / piece; }

}  // namespace

void ParsedPiece::clear() {
  text.clear();
  starts.clear();
  ends.clear();
  lines.clear();
  bad.clear();
  lineCount = 0;
  bytes = 0;
  keptText = nullptr;
  keptEnds = nullptr;
}

size_t ParsePieceBytes() { return PieceSize().load(); }
void SetParsePieceBytes(size_t bytes) { PieceSize() = std::max<size_t>(bytes, 1); }

void ParseLines(std::string_view data, int fieldCount, const std::function<void(ParsedPiece&)>& take) {
  const size_t piece = ParsePieceBytes();
  RunInOrder(
      PieceCount(data.size(), piece),
      [&](size_t i, ParsedPiece& out, Scratch& scratch) {
        const size_t at = i * piece, to = std::min(at + piece, data.size());
        ParseRange(data, FirstLineStart(data, at, to, at == 0), to, fieldCount, scratch.parser, out);
        return true;
      },
      take);
}

bool ParseFileLines(int fd, size_t size, int fieldCount, const std::function<void(ParsedPiece&)>& take,
                    const std::function<void(ParsedPiece&)>& settle) {
  const size_t piece = ParsePieceBytes();
  return RunInOrder(
      PieceCount(size, piece),
      [&](size_t i, ParsedPiece& out, Scratch& scratch) {
        // The piece with the byte before it, which tells whether a line starts at its first byte.
        const size_t at = i * piece, to = std::min(at + piece, size);
        const size_t from = at == 0 ? 0 : at - 1;
        auto& bytes = scratch.bytes;
        bytes.clear();
        if (!ReadRange(fd, from, to, bytes)) return false;
        const size_t limit = to - from;  // lines that start before this are the piece's
        if (std::min(limit, bytes.size()) <= at - from) return true;  // the file ends before the piece now
        const std::string_view read(bytes.data(), bytes.size());
        const size_t first = FirstLineStart(read, at - from, std::min(limit, bytes.size()), at == 0);
        if (first >= std::min(limit, bytes.size())) return true;
        // The last line of the piece runs on to its line end.
        size_t end = from + bytes.size();
        if (bytes.back() != '\n' && end == to) {
          while (end < size) {
            const size_t had = bytes.size();
            if (!ReadRange(fd, end, std::min(end + kParsePieceBytes, size), bytes)) return false;
            if (bytes.size() == had) break;
            end = from + bytes.size();
            if (const void* feed = std::memchr(bytes.data() + had, '\n', bytes.size() - had)) {
              bytes.resize(static_cast<size_t>(static_cast<const char*>(feed) - bytes.data()) + 1);
              break;
            }
          }
        }
        ParseRange(std::string_view(bytes.data(), bytes.size()), first, std::min(limit, bytes.size()), fieldCount,
                   scratch.parser, out);
        if (settle) settle(out);
        return true;
      },
      take);
}

namespace {

constexpr size_t kBlockBytes = 16 * kLargePage;

}  // namespace

PieceStore::PieceStore(size_t fileSize) : large_(fileSize >= 4 * kLargePage) {}

PieceStore::~PieceStore() {
  for (const Block& b : blocks_) {
    if (large_)
      UnmapLargePages(b.base, b.size);
    else
      std::free(b.base);
  }
}

void* PieceStore::take(size_t bytes) {
  bytes = (bytes + 7) & ~size_t{7};
  std::lock_guard lock(mutex_);
  if (!large_) {
    blocks_.reserve(blocks_.size() + 1);
    void* room = std::malloc(std::max<size_t>(bytes, 8));
    if (!room) throw std::bad_alloc();
    blocks_.push_back({room, bytes});
    return room;
  }
  if (bytes > left_) {
    // A fresh block on large pages; a very long line gets one of its own size.
    size_t size = std::max(kBlockBytes, bytes);
    blocks_.reserve(blocks_.size() + 1);  // so that the block is never lost to a failed push_back
    void* block = MapLargePages(size);
    blocks_.push_back({block, size});
    next_ = static_cast<char*>(block);
    left_ = size;
  }
  char* at = next_;
  next_ += bytes;
  left_ -= bytes;
  return at;
}

void PieceStore::keep(ParsedPiece& piece) {
  if (piece.records() == 0) return;  // nothing will point into it
  char* text = static_cast<char*>(take(piece.text.size()));
  if (!piece.text.empty()) std::memcpy(text, piece.text.data(), piece.text.size());
  auto* ends = static_cast<uint32_t*>(take(piece.ends.size() * sizeof(uint32_t)));
  if (!piece.ends.empty()) std::memcpy(ends, piece.ends.data(), piece.ends.size() * sizeof(uint32_t));
  piece.keptText = text;
  piece.keptEnds = ends;
}

}  // namespace wv
