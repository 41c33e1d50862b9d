#include "desktop/linestore.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

#include "datafiles/largepages.h"

namespace wv {
namespace {

// Blocks grow with the store, so a short report holds little room it never
// uses; from a large page on they are large pages.
constexpr size_t kFirstBlock = size_t{4} << 10;
constexpr size_t kMostBlock = size_t{32} << 20;
// Runs of lines grow the same way, up to a large page of line views.
constexpr size_t kFirstRun = 64;
constexpr size_t kMostRun = kLargePage / sizeof(std::string_view);

}  // namespace

ByteBlocks::ByteBlocks(ByteBlocks&& other) noexcept
    : blocks_(std::move(other.blocks_)),
      next_(std::exchange(other.next_, nullptr)),
      left_(std::exchange(other.left_, 0)),
      blockSize_(std::exchange(other.blockSize_, 0)) {
  other.blocks_.clear();
}

ByteBlocks& ByteBlocks::operator=(ByteBlocks&& other) noexcept {
  if (this != &other) {
    clear();
    blocks_ = std::move(other.blocks_);
    other.blocks_.clear();
    next_ = std::exchange(other.next_, nullptr);
    left_ = std::exchange(other.left_, 0);
    blockSize_ = std::exchange(other.blockSize_, 0);
  }
  return *this;
}

ByteBlocks::~ByteBlocks() { clear(); }

char* ByteBlocks::grow(size_t most) {
  blockSize_ = blockSize_ == 0 ? kFirstBlock : std::min(kMostBlock, blockSize_ * 2);
  size_t size = std::max(blockSize_, most);
  blocks_.reserve(blocks_.size() + 1);  // so that the block taken below is never lost to a failed push_back
  Block block{nullptr, size, size >= kLargePage};
  if (block.mapped)
    block.base = static_cast<char*>(MapLargePages(block.size));
  else
    block.base = new char[size];
  blocks_.push_back(block);
  next_ = block.base;
  left_ = block.size;
  return next_;
}

void ByteBlocks::take(ByteBlocks&& other) {
  blocks_.insert(blocks_.end(), other.blocks_.begin(), other.blocks_.end());
  other.blocks_.clear();
  other.next_ = nullptr;
  other.left_ = 0;
  other.blockSize_ = 0;
}

void ByteBlocks::clear() {
  for (const Block& b : blocks_) {
    if (b.mapped)
      UnmapLargePages(b.base, b.size);
    else
      delete[] b.base;
  }
  blocks_.clear();
  next_ = nullptr;
  left_ = 0;
  blockSize_ = 0;
}

std::string_view LineStore::operator[](size_t row) const {
  // The last run whose first line is at or before the row.
  const auto after = std::upper_bound(runs_.begin(), runs_.end(), row,
                                      [](size_t r, const Run& run) { return r < run.first; });
  const Run& run = *(after - 1);
  return run.lines[row - run.first];
}

void LineStore::newRun() {
  runSize_ = runSize_ == 0 ? kFirstRun : std::min(kMostRun, runSize_ * 2);
  const size_t bytes = runSize_ * sizeof(std::string_view);
  auto* lines = reinterpret_cast<std::string_view*>(index_.room(bytes));
  index_.use(bytes);
  runs_.push_back({lines, 0, runSize_, size_});
}

void LineStore::add(std::string_view line) {
  char* at = room(line.size());
  if (!line.empty()) std::memcpy(at, line.data(), line.size());
  commit(line.size());
}

void LineStore::take(LineStore&& other) {
  if (other.size_ == 0) return;
  for (Run run : other.runs_) {
    if (run.count == 0) continue;
    run.first += size_;
    runs_.push_back(run);
  }
  size_ += other.size_;
  // Only the ownership of the blocks moves: this store goes on writing its
  // text into its own block.  Its next line goes to the run taken last
  // while that has room.
  text_.take(std::move(other.text_));
  index_.take(std::move(other.index_));
  other.runs_.clear();
  other.size_ = 0;
  other.runSize_ = 0;
}

void LineStore::clear() {
  runs_.clear();
  text_.clear();
  index_.clear();
  size_ = 0;
  runSize_ = 0;
}

}  // namespace wv
