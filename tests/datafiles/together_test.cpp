// Jobs run side by side: every one runs once, the call returns after the
// last, and an exception of any job reaches the caller after all ended.
#include "datafiles/together.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

namespace wv::testing {
namespace {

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

}  // namespace
}  // namespace wv::testing
