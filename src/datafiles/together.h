#pragma once
// Jobs that only read what they share, run side by side.
#include <functional>
#include <initializer_list>
#include <vector>

namespace wv {

// Runs the jobs side by side: the calling thread and threads kept for such
// calls each take the next job left until none is (threads are made for
// them when another call has the kept ones, and a job runs on the calling
// thread when no thread can be had).  Returns when all have ended; then the
// first exception a job threw, if any, is thrown again.
void RunTogether(const std::vector<std::function<void()>>& jobs);
inline void RunTogether(std::initializer_list<std::function<void()>> jobs) {
  RunTogether(std::vector<std::function<void()>>(jobs));
}

}  // namespace wv
