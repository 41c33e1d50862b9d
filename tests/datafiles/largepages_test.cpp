#include "datafiles/largepages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace wv {
namespace {

TEST(LargePagesTest, ABlockStartsOnALargePageInWholeLargePagesAndIsWritable) {
  size_t bytes = kLargePage + 1;
  void* block = MapLargePages(bytes);
  EXPECT_EQ(bytes, 2 * kLargePage);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % kLargePage, 0u);
  std::memset(block, 'x', bytes);
  EXPECT_EQ(static_cast<char*>(block)[bytes - 1], 'x');
  UnmapLargePages(block, bytes);
}

TEST(LargePagesTest, AGivenBackBlockServesTheNextOfItsSizeAndOnlyThat) {
  const size_t before = KeptLargePageBytes();
  size_t bytes = 3 * kLargePage;
  void* block = MapLargePages(bytes);
  static_cast<char*>(block)[0] = 'k';
  UnmapLargePages(block, bytes);
  EXPECT_EQ(KeptLargePageBytes(), before + bytes);

  size_t other = kLargePage;  // another size takes no kept block
  void* small = MapLargePages(other);
  EXPECT_NE(small, block);
  EXPECT_EQ(KeptLargePageBytes(), before + bytes);

  size_t again = 3 * kLargePage - 5;
  void* reused = MapLargePages(again);
  EXPECT_EQ(reused, block);
  EXPECT_EQ(again, bytes);
  EXPECT_EQ(static_cast<char*>(reused)[0], 'k');  // the same pages, not fresh ones
  EXPECT_EQ(KeptLargePageBytes(), before);
  UnmapLargePages(small, other);
  UnmapLargePages(reused, again);
}

TEST(LargePagesTest, BlocksPastTheBoundGoBackToTheSystem) {
  std::vector<std::pair<void*, size_t>> blocks;
  const size_t each = 32 * kLargePage;  // 64 MB
  for (size_t given = 0; given <= kKeptBlockBytes + each; given += each) {
    size_t bytes = each;
    blocks.emplace_back(MapLargePages(bytes), bytes);
  }
  for (auto [block, bytes] : blocks) UnmapLargePages(block, bytes);
  EXPECT_LE(KeptLargePageBytes(), kKeptBlockBytes);
  EXPECT_GT(KeptLargePageBytes(), kKeptBlockBytes - each);
}

}  // namespace
}  // namespace wv
