#pragma once
// Memory running out, on purpose: this test program's operator new refuses
// allocations while one of these lives, as a process whose memory is spent
// refuses them.  Allocations made otherwise (malloc, mapped pages) are not
// refused.
//
//   {
//     const LargeAllocationsFail noRoom(64 << 10);  // every new of 64 KB or more, on any thread
//     Click(window.Command2);
//     EXPECT_GT(noRoom.refused(), 0);
//   }
//   const AllocationFailsAfter third(2);  // on this thread: two more succeed, the third fails
#include <cstddef>

namespace wv::testing {

class LargeAllocationsFail {
 public:
  explicit LargeAllocationsFail(size_t bytes);
  ~LargeAllocationsFail();
  LargeAllocationsFail(const LargeAllocationsFail&) = delete;
  LargeAllocationsFail& operator=(const LargeAllocationsFail&) = delete;
  // How many allocations were refused since this began.
  int refused() const;

 private:
  int before_;
};

class AllocationFailsAfter {
 public:
  explicit AllocationFailsAfter(long allowed);
  ~AllocationFailsAfter();
  AllocationFailsAfter(const AllocationFailsAfter&) = delete;
  AllocationFailsAfter& operator=(const AllocationFailsAfter&) = delete;
  bool refused() const;  // the failing allocation was reached

 private:
  int before_;
};

}  // namespace wv::testing
