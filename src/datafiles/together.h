#pragma once
// Jobs that only read what they share, run side by side.
#include <functional>
#include <initializer_list>
#include <vector>

namespace wv {

// Runs the first job on the calling thread and each other one on a thread
// of its own (on the calling thread too when no thread can be had), and
// returns when all have ended; then the first exception a job threw, if
// any, is thrown again.
void RunTogether(const std::vector<std::function<void()>>& jobs);
inline void RunTogether(std::initializer_list<std::function<void()>> jobs) {
  RunTogether(std::vector<std::function<void()>>(jobs));
}

}  // namespace wv
