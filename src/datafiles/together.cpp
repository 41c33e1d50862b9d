#include "datafiles/together.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace wv {
namespace {

using Jobs = std::vector<std::function<void()>>;

// Runs job k, keeping what it threw.
void RunJob(const Jobs& jobs, std::vector<std::exception_ptr>& thrown, size_t k) {
  try {
    jobs[k]();
  } catch (...) {
    thrown[k] = std::current_exception();
  }
}

// Threads kept waiting between calls, so that a call hands its jobs to
// threads that are there rather than making a thread for each job: the
// calling thread starts on the jobs at once, and each kept thread takes
// the next job left as soon as it wakes.  One call at a time has them.
class Crew {
 public:
  static Crew& The() {
    static Crew* crew = new Crew;  // never destroyed: its threads wait to the end of the program
    return *crew;
  }

  // False when another call has the crew.
  bool run(const Jobs& jobs, std::vector<std::exception_ptr>& thrown) {
    std::unique_lock mine(inUse_, std::try_to_lock);
    if (!mine) return false;
    grow(jobs.size() - 1);
    {
      const std::lock_guard hold(lock_);
      jobs_ = &jobs;
      thrown_ = &thrown;
      next_ = 0;
      ++call_;
    }
    woken_.notify_all();
    takeJobs(jobs, thrown);
    std::unique_lock hold(lock_);
    // Every job has been taken; the kept threads still on one finish it.
    ended_.wait(hold, [this] { return working_ == 0; });
    jobs_ = nullptr;
    thrown_ = nullptr;
    return true;
  }

 private:
  void takeJobs(const Jobs& jobs, std::vector<std::exception_ptr>& thrown) {
    for (size_t k = next_.fetch_add(1); k < jobs.size(); k = next_.fetch_add(1)) RunJob(jobs, thrown, k);
  }

  // As many kept threads as wanted, or as many as could be made.
  void grow(size_t wanted) {
    while (threads_ < wanted) {
      try {
        std::thread(&Crew::wait, this).detach();
      } catch (...) {  // no thread, or no memory for one: the threads there are do the jobs
        return;
      }
      ++threads_;
    }
  }

  void wait() {
    unsigned long seen = 0;
    std::unique_lock hold(lock_);
    for (;;) {
      woken_.wait(hold, [&] { return call_ != seen; });
      seen = call_;
      if (!jobs_) continue;  // woken after the call ended
      const Jobs& jobs = *jobs_;
      std::vector<std::exception_ptr>& thrown = *thrown_;
      ++working_;
      hold.unlock();
      takeJobs(jobs, thrown);
      hold.lock();
      if (--working_ == 0) ended_.notify_one();
    }
  }

  std::mutex inUse_;
  std::mutex lock_;
  std::condition_variable woken_, ended_;
  const Jobs* jobs_ = nullptr;
  std::vector<std::exception_ptr>* thrown_ = nullptr;
  std::atomic<size_t> next_{0};
  unsigned long call_ = 0;
  size_t working_ = 0;
  size_t threads_ = 0;
};

}  // namespace

void RunTogether(const Jobs& list) {
  std::vector<std::exception_ptr> thrown(list.size());
  if (list.size() == 1) {
    RunJob(list, thrown, 0);
  } else if (list.size() > 1 && !Crew::The().run(list, thrown)) {
    // A job of a call that has the crew runs jobs of its own: on threads
    // made for them.
    std::vector<std::thread> threads;
    threads.reserve(list.size());
    for (size_t k = 1; k < list.size(); ++k) {
      try {
        threads.emplace_back(RunJob, std::cref(list), std::ref(thrown), k);
      } catch (...) {
        // No thread to be had (none left, or no memory for one): the job
        // runs here, and the threads already made are still joined below.
        RunJob(list, thrown, k);
      }
    }
    RunJob(list, thrown, 0);
    for (std::thread& t : threads) t.join();
  }
  for (const std::exception_ptr& e : thrown)
    if (e) std::rethrow_exception(e);
}

}  // namespace wv
