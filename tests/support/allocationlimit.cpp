/*
 * Replaces the program's ordinary operator new and delete, so that C++ allocations pass through
 * one function that can refuse them. The guard objects set a size limit for all threads or a
 * countdown for their own thread, and compare the shared refusal count with its value at their
 * start.
 */
#include "support/allocationlimit.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::atomic<size_t> failFrom{SIZE_MAX};
std::atomic<int> refusals{0};
// On this thread: the allocations still allowed before one fails (-1: none fails).
thread_local long countdown = -1;

void* Allocate(size_t size) {
  // With a countdown of 2, two calls pass, the third sees 0 and is refused, and the -1 left behind
  // lets later ones succeed.
  if (size >= failFrom.load(std::memory_order_relaxed) || (countdown >= 0 && countdown-- == 0)) {
    refusals.fetch_add(1, std::memory_order_relaxed);
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would look like spent memory.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

}  // namespace

// This program's allocations, refused on purpose while a limit is set.
void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }

namespace wv::testing {

LargeAllocationsFail::LargeAllocationsFail(size_t bytes) : before_(refusals.load()) { failFrom = bytes; }
LargeAllocationsFail::~LargeAllocationsFail() { failFrom = SIZE_MAX; }
int LargeAllocationsFail::refused() const { return refusals.load() - before_; }

AllocationFailsAfter::AllocationFailsAfter(long allowed) : before_(refusals.load()) { countdown = allowed; }
AllocationFailsAfter::~AllocationFailsAfter() { countdown = -1; }
bool AllocationFailsAfter::refused() const { return refusals.load() > before_; }

}  // namespace wv::testing
