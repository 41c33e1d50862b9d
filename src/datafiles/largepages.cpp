#include "datafiles/largepages.h"

#include <sys/mman.h>

#include <cstdint>
#include <mutex>
#include <new>
#include <vector>

namespace wv {
namespace {

struct KeptBlock {
  void* base;
  size_t bytes;
};

// The given-back blocks, newest last, and their bytes together.
struct Kept {
  std::mutex lock;
  std::vector<KeptBlock> blocks;
  size_t bytes = 0;
};

Kept& TheKept() {
  static Kept* kept = new Kept;  // never destroyed: stores may give back blocks at exit
  return *kept;
}

void* TakeKept(size_t size) {
  Kept& kept = TheKept();
  const std::lock_guard hold(kept.lock);
  for (size_t i = kept.blocks.size(); i-- > 0;) {
    if (kept.blocks[i].bytes != size) continue;
    void* base = kept.blocks[i].base;
    kept.blocks.erase(kept.blocks.begin() + static_cast<std::ptrdiff_t>(i));
    kept.bytes -= size;
    return base;
  }
  return nullptr;
}

// False when the block is not kept: the bound is reached, or there is no
// room to note it (a block is given back from destructors, which must not
// fail).
bool Keep(void* block, size_t bytes) noexcept {
  Kept& kept = TheKept();
  const std::lock_guard hold(kept.lock);
  if (kept.bytes + bytes > kKeptBlockBytes) return false;
  try {
    kept.blocks.push_back({block, bytes});
  } catch (const std::bad_alloc&) {
    return false;
  }
  kept.bytes += bytes;
  return true;
}

// A fresh mapping of that many bytes; when the system has no room, the kept
// blocks go back to it and the mapping is tried once more.
void* MapFresh(size_t bytes) {
  void* mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped != MAP_FAILED) return mapped;
  GiveBackKeptLargePages();
  mapped = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
  return mapped;
}

}  // namespace

void* MapLargePages(size_t& bytes) {
  const size_t size = (bytes + kLargePage - 1) & ~(kLargePage - 1);
  if (void* kept = TakeKept(size)) {
    bytes = size;
    return kept;
  }
  // One large page more than asked, so that the block can start on one.
  void* mapped = MapFresh(size + kLargePage);
  const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
  const uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
  // The unaligned ends go back at once.
  if (aligned > start) ::munmap(mapped, aligned - start);
  const uintptr_t stop = aligned + size, mappedEnd = start + size + kLargePage;
  if (mappedEnd > stop) ::munmap(reinterpret_cast<void*>(stop), mappedEnd - stop);
  ::madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
  bytes = size;
  return reinterpret_cast<void*>(aligned);
}

void UnmapLargePages(void* block, size_t bytes) noexcept {
  if (!Keep(block, bytes)) ::munmap(block, bytes);
}

void GiveBackKeptLargePages() {
  Kept& kept = TheKept();
  const std::lock_guard hold(kept.lock);
  for (const KeptBlock& b : kept.blocks) ::munmap(b.base, b.bytes);
  kept.blocks.clear();
  kept.bytes = 0;
}

size_t KeptLargePageBytes() {
  Kept& kept = TheKept();
  const std::lock_guard hold(kept.lock);
  return kept.bytes;
}

}  // namespace wv
