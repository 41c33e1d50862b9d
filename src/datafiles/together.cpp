#include "datafiles/together.h"

#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace wv {

void RunTogether(const std::vector<std::function<void()>>& list) {
  std::vector<std::exception_ptr> thrown(list.size());
  auto run = [&](size_t k) {
    try {
      list[k]();
    } catch (...) {
      thrown[k] = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  threads.reserve(list.size());
  for (size_t k = 1; k < list.size(); ++k) {
    try {
      threads.emplace_back(run, k);
    } catch (const std::system_error&) {
      run(k);
    }
  }
  if (!list.empty()) run(0);
  for (std::thread& t : threads) t.join();
  for (const std::exception_ptr& e : thrown)
    if (e) std::rethrow_exception(e);
}

}  // namespace wv
