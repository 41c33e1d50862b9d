#include "desktop/linestore.h"

#include <algorithm>
#include <cstring>

namespace wv {
namespace {

// Large enough that a million lines take few blocks, small enough that a
// short report does not hold much room it never uses: blocks grow with the
// store up to this.
constexpr size_t kFirstBlock = size_t{4} << 10;
constexpr size_t kMostBlock = size_t{4} << 20;

}  // namespace

char* LineStore::room(size_t most) {
  if (most > left_) {
    blockSize_ = blockSize_ == 0 ? kFirstBlock : std::min(kMostBlock, blockSize_ * 2);
    const size_t size = std::max(blockSize_, most);
    blocks_.push_back(std::unique_ptr<char[]>(new char[size]));
    next_ = blocks_.back().get();
    left_ = size;
  }
  return next_;
}

void LineStore::commit(size_t used) {
  lines_.emplace_back(next_, used);
  next_ += used;
  left_ -= used;
}

void LineStore::add(std::string_view line) {
  char* at = room(line.size());
  if (!line.empty()) std::memcpy(at, line.data(), line.size());
  commit(line.size());
}

void LineStore::take(LineStore&& other) {
  if (other.lines_.empty()) return;
  lines_.insert(lines_.end(), other.lines_.begin(), other.lines_.end());
  // Only the ownership of the blocks moves: this store goes on writing
  // into its own block, whose room next_ still points to.
  for (auto& block : other.blocks_) blocks_.push_back(std::move(block));
  other.lines_.clear();
  other.blocks_.clear();
  other.next_ = nullptr;
  other.left_ = 0;
}

void LineStore::clear() {
  lines_.clear();
  blocks_.clear();
  next_ = nullptr;
  left_ = 0;
  blockSize_ = 0;
}

}  // namespace wv
