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
// moves its blocks over: nothing is copied but the line index.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace wv {

class LineStore {
 public:
  LineStore() = default;
  LineStore(LineStore&&) noexcept = default;
  LineStore& operator=(LineStore&&) noexcept = default;
  LineStore(const LineStore&) = delete;
  LineStore& operator=(const LineStore&) = delete;

  size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string_view operator[](size_t row) const { return lines_[row]; }

  void add(std::string_view line);
  // Room for a line of at most `most` bytes; commit(n) makes the first n of
  // them the next line.  Nothing else may touch the store in between.
  char* room(size_t most);
  void commit(size_t used);
  // Moves every line of other to the end of this store; other is left empty.
  void take(LineStore&& other);
  void clear();

 private:
  std::vector<std::string_view> lines_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;  // free room of the last block
  size_t left_ = 0;
  size_t blockSize_ = 0;  // of the block taken last
};

}  // namespace wv
