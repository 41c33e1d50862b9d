#pragma once
// The lines of a list as UTF-8 bytes, one after another in large blocks, so
// a report of a million lines takes about the room of its text and no
// allocation per line.  A line is written straight into the store:
//
//   char* at = store.room(most);        // at least `most` bytes to write into
//   ... write n <= most bytes at `at` ...
//   store.commit(n);                    // they are the next line
//
// or appended whole with add().  A store taken into another with take()
// moves its blocks and its runs of lines over: nothing is copied, so a
// report that writes its sections apart joins them at no cost.
#include <cstddef>
#include <new>
#include <string_view>
#include <utility>
#include <vector>

namespace wv {

// Memory handed out from blocks that grow with what was asked; the large
// ones are on large pages.  Nothing handed out moves until clear().
class ByteBlocks {
 public:
  ByteBlocks() = default;
  ByteBlocks(ByteBlocks&& other) noexcept;
  ByteBlocks& operator=(ByteBlocks&& other) noexcept;
  ~ByteBlocks();
  ByteBlocks(const ByteBlocks&) = delete;
  ByteBlocks& operator=(const ByteBlocks&) = delete;

  // At least `most` bytes of room, at next().
  char* room(size_t most) { return most <= left_ ? next_ : grow(most); }
  char* next() const { return next_; }
  void use(size_t bytes) {
    next_ += bytes;
    left_ -= bytes;
  }
  // Takes over the blocks of other (what it handed out stays where it is);
  // this goes on handing out from its own block.
  void take(ByteBlocks&& other);
  void clear();

 private:
  struct Block {
    char* base;
    size_t size;
    bool mapped;
  };
  char* grow(size_t most);
  std::vector<Block> blocks_;
  char* next_ = nullptr;
  size_t left_ = 0;
  size_t blockSize_ = 0;  // of the block taken last
};

class LineStore {
 public:
  LineStore() = default;
  // A move hands over the runs and blocks as they are: it allocates
  // nothing, unlike take().
  LineStore(LineStore&& other) noexcept { handOver(other); }
  LineStore& operator=(LineStore&& other) noexcept {
    if (this != &other) {
      clear();
      handOver(other);
    }
    return *this;
  }
  LineStore(const LineStore&) = delete;
  LineStore& operator=(const LineStore&) = delete;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  std::string_view operator[](size_t row) const;
  // The line appended last; the store is not empty.
  std::string_view back() const {
    const Run& run = runs_.back();
    return run.lines[run.count - 1];
  }

  void add(std::string_view line);
  // Room for a line of at most `most` bytes; commit(n) makes the first n of
  // them the next line.  Nothing else may touch the store in between.
  char* room(size_t most) { return text_.room(most); }
  void commit(size_t used) {
    if (runs_.empty() || runs_.back().count == runs_.back().capacity) newRun();
    Run& run = runs_.back();
    new (run.lines + run.count++) std::string_view(text_.next(), used);
    text_.use(used);
    ++size_;
  }
  // Moves every line of other to the end of this store; other is left empty.
  void take(LineStore&& other);
  void clear();

 private:
  // Lines that follow each other, from line `first` of the store on.
  struct Run {
    std::string_view* lines;
    size_t count, capacity, first;
  };
  void newRun();
  // Takes the runs and blocks of other, this being empty; other is left empty.
  void handOver(LineStore& other) noexcept {
    runs_ = std::move(other.runs_);
    other.runs_.clear();
    text_ = std::move(other.text_);
    index_ = std::move(other.index_);
    size_ = std::exchange(other.size_, 0);
    runSize_ = std::exchange(other.runSize_, 0);
  }
  std::vector<Run> runs_;
  ByteBlocks text_, index_;
  size_t size_ = 0;
  size_t runSize_ = 0;  // of the run made last
};

}  // namespace wv
