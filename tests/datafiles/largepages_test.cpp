#include "datafiles/largepages.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <vector>

#include "datafiles/pieces.h"
#include "support/allocationlimit.h"

namespace wv {
namespace {

using testing::AllocationFailsAfter;

// The address space this process has mapped, in bytes.
size_t MappedBytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  size_t kb = 0;
  while (status >> key) {
    if (key == "VmSize:") {
      status >> kb;
      break;
    }
  }
  return kb << 10;
}

// Blocks kept and memory running out, each in a process of its own, where
// no block is kept yet.
class LargePagesDeathTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

[[noreturn]] void GiveBackWithNoRoomToNoteIt() {
  size_t bytes = kLargePage;
  void* block = MapLargePages(bytes);
  bool refused = false;
  try {
    const AllocationFailsAfter none(0);
    UnmapLargePages(block, bytes);
    refused = none.refused();
  } catch (...) {
    _exit(1);
  }
  _exit(!refused ? 3 : KeptLargePageBytes() == 0 ? 0 : 2);
}

// A block given back when there is no room to note it goes to the system:
// giving back never fails (stores give back from their destructors).
TEST_F(LargePagesDeathTest, ABlockGivenBackWithNoRoomToNoteItGoesToTheSystem) {
  EXPECT_EXIT(GiveBackWithNoRoomToNoteIt(), ::testing::ExitedWithCode(0), "");
}

[[noreturn]] void MapWithNoRoomLeft() {
  std::vector<std::pair<void*, size_t>> blocks;
  for (int i = 0; i < 3; ++i) {
    size_t bytes = 32 * kLargePage;
    blocks.emplace_back(MapLargePages(bytes), bytes);
  }
  for (auto [block, bytes] : blocks) UnmapLargePages(block, bytes);  // 192 MB kept
  const rlimit room{MappedBytes() + 64 * (size_t{1} << 20), RLIM_INFINITY};
  if (setrlimit(RLIMIT_AS, &room) != 0) _exit(3);
  size_t wanted = 64 * kLargePage;  // 128 MB: no room beside the kept blocks
  try {
    MapLargePages(wanted);
  } catch (const std::bad_alloc&) {
    _exit(1);
  }
  _exit(KeptLargePageBytes() == 0 ? 0 : 2);
}

// A block the system has no room for: the kept blocks go back to it first.
TEST_F(LargePagesDeathTest, AMapWithNoRoomLeftGivesTheKeptBlocksBackAndTriesAgain) {
  EXPECT_EXIT(MapWithNoRoomLeft(), ::testing::ExitedWithCode(0), "");
}

[[noreturn]] void KeepWithNoRoomToNoteABlock() {
  size_t bytes = 16 * kLargePage;  // a store's block
  void* block = MapLargePages(bytes);
  UnmapLargePages(block, bytes);
  const size_t kept = KeptLargePageBytes();
  {
    PieceStore store(8 * kLargePage);  // a large file's
    ParsedPiece piece;
    piece.text = {'a', 'b', 'c'};
    piece.starts = {0};
    piece.ends = {3};
    bool refused = false;
    try {
      const AllocationFailsAfter none(0);
      store.keep(piece);
    } catch (const std::bad_alloc&) {
      refused = true;
    }
    if (!refused) _exit(3);
  }
  _exit(KeptLargePageBytes() == kept ? 0 : 2);
}

// A store that cannot note a new block takes none: a kept block it would
// have taken stays kept rather than being lost.
TEST_F(LargePagesDeathTest, AStoreThatCannotNoteABlockTakesNone) {
  EXPECT_EXIT(KeepWithNoRoomToNoteABlock(), ::testing::ExitedWithCode(0), "");
}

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
