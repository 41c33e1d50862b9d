// Jobs run side by side: every one runs once, the call returns after the
// last, and an exception of any job reaches the caller after all ended.
#include "datafiles/together.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

#include "support/allocationlimit.h"

namespace wv::testing {
namespace {

// A call made by a job of a call runs its jobs on threads made for them;
// whichever of its allocations fails (a thread's among them), the call runs
// every job or hands the failure back, and never ends the program.
TEST(RunTogetherTest, ANestedCallThatRunsOutOfMemoryRunsEveryJobOrFailsAndGoesOn) {
  for (long allowed = 0; allowed < 12; ++allowed) {
    SCOPED_TRACE(allowed);
    std::atomic<int> ran{0};
    bool failed = false, refused = false;
    RunTogether({[&] {
                   const AllocationFailsAfter limit(allowed);
                   try {
                     RunTogether({[&] { ++ran; }, [&] { ++ran; }, [&] { ++ran; }, [&] { ++ran; }});
                   } catch (const std::bad_alloc&) {
                     failed = true;
                   }
                   refused = limit.refused();
                 },
                 [] {}});
    EXPECT_TRUE(failed || ran == 4) << ran;
    if (allowed == 0) {
      EXPECT_TRUE(refused);
    }
  }
}

TEST(RunTogetherTest, EveryJobRunsOnceAndAThrownErrorComesBackAfterAllEnded) {
  std::atomic<int> a{0}, b{0}, c{0};
  RunTogether({[&] { ++a; }, [&] { ++b; }, [&] { ++c; }});
  EXPECT_EQ(a.load() * 100 + b.load() * 10 + c.load(), 111);

  std::atomic<int> finished{0};
  EXPECT_THROW(RunTogether({[&] { ++finished; },
                            [&] {
                              ++finished;
                              throw std::runtime_error("second");
                            },
                            [&] { ++finished; }}),
               std::runtime_error);
  EXPECT_EQ(finished.load(), 3) << "the other jobs ran to their end";
  EXPECT_NO_THROW(RunTogether({})) << "no job: nothing to run";
}

// Calls one after another, calls made by a job of a call (nested) and
// calls made from two threads at once each run every one of their jobs once.
TEST(RunTogetherTest, CallsInTurnNestedOrAtOnceRunEachOfTheirJobsOnce) {
  constexpr int kJobs = 8;
  auto counting = [](std::vector<std::atomic<int>>& runs) {
    std::vector<std::function<void()>> jobs;
    for (size_t k = 0; k < runs.size(); ++k) jobs.push_back([&runs, k] { ++runs[k]; });
    return jobs;
  };
  std::vector<std::atomic<int>> inTurn(kJobs);
  const auto turnJobs = counting(inTurn);
  for (int call = 0; call < 200; ++call) RunTogether(turnJobs);
  for (int k = 0; k < kJobs; ++k) EXPECT_EQ(inTurn[k].load(), 200) << k;

  std::vector<std::atomic<int>> inner(kJobs);
  const auto innerJobs = counting(inner);
  std::atomic<int> outer{0};
  std::vector<std::function<void()>> outerJobs(kJobs, [&] {
    ++outer;
    RunTogether(innerJobs);
  });
  RunTogether(outerJobs);
  EXPECT_EQ(outer.load(), kJobs);
  for (int k = 0; k < kJobs; ++k) EXPECT_EQ(inner[k].load(), kJobs) << k;

  std::vector<std::atomic<int>> first(kJobs), second(kJobs);
  const auto firstJobs = counting(first), secondJobs = counting(second);
  std::thread other([&] {
    for (int call = 0; call < 100; ++call) RunTogether(secondJobs);
  });
  for (int call = 0; call < 100; ++call) RunTogether(firstJobs);
  other.join();
  for (int k = 0; k < kJobs; ++k) {
    EXPECT_EQ(first[k].load(), 100) << k;
    EXPECT_EQ(second[k].load(), 100) << k;
  }
}

}  // namespace
}  // namespace wv::testing
