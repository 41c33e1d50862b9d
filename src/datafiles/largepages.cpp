#include "datafiles/largepages.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace wv {

void* MapLargePages(size_t& bytes) {
  const size_t size = (bytes + kLargePage - 1) & ~(kLargePage - 1);
  // One large page more than asked, so that the block can start on one.
  void* mapped = ::mmap(nullptr, size + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) throw std::bad_alloc();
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

void UnmapLargePages(void* block, size_t bytes) { ::munmap(block, bytes); }

}  // namespace wv
