#include "datafiles/lockwait.h"

#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "datafiles/datafolder.h"

namespace wv {
namespace {

LockWaitTimes& Times() {
  static LockWaitTimes times;
  return times;
}

// A wait of this thread is under way: its question may be up.
thread_local bool waiting = false;

// A flock that blocks, in a thread of its own, and what it came to.  When
// the waiter gives up first, the thread owns the file: it lets go of the
// lock as soon as it gets it, by closing the file.
struct BlockedTake {
  std::mutex m;
  std::condition_variable cv;
  int fd;
  bool done = false;       // the flock returned
  bool abandoned = false;  // the waiter gave up before it did
  int result = 0, error = 0;
};

void Block(const std::shared_ptr<BlockedTake>& take, int op) {
  const int result = Flock(take->fd, op);
  const int error = errno;
  const std::lock_guard hold(take->m);
  if (take->abandoned) {
    ::close(take->fd);
    return;
  }
  take->done = true;
  take->result = result;
  take->error = error;
  take->cv.notify_all();
}

// The busy pointer on for as long as it lives, off while the question is up.
struct BusyWhileWaiting {
  BusyWhileWaiting() {
    waiting = true;
    ShowBusy(true);
  }
  ~BusyWhileWaiting() {
    ShowBusy(false);
    waiting = false;
  }
  bool ask(const std::function<bool()>& question) {
    ShowBusy(false);
    const bool on = question();
    ShowBusy(true);
    return on;
  }
};

}  // namespace

int Flock(int fd, int op) {
  int r;
  do {
    r = ::flock(fd, op);
  } while (r != 0 && errno == EINTR);
  return r;
}

void SetLockWaitTimes(LockWaitTimes times) { Times() = times; }

LockTake TakeLock(int& fd, int op, const LockWaitQuestion& question) {
  if (Flock(fd, op | LOCK_NB) == 0) return LockTake::Taken;
  if (errno != EWOULDBLOCK) return LockTake::Failed;
  if (!question.ask) return Flock(fd, op) == 0 ? LockTake::Taken : LockTake::Failed;
  if (waiting || (question.givenUp && question.givenUp())) return LockTake::GaveUp;

  auto take = std::make_shared<BlockedTake>();
  take->fd = fd;
  try {
    std::thread(Block, take, op).detach();
  } catch (const std::system_error&) {
    return Flock(fd, op) == 0 ? LockTake::Taken : LockTake::Failed;  // no thread to spare: wait unasked
  }
  BusyWhileWaiting busy;
  auto until = std::chrono::steady_clock::now() + Times().first;
  std::unique_lock hold(take->m);
  while (!take->cv.wait_until(hold, until, [&] { return take->done; })) {
    hold.unlock();
    const bool waitOn = busy.ask(question.ask);
    hold.lock();
    if (!waitOn) {
      if (!take->done) {
        take->abandoned = true;
        fd = -1;
      } else if (take->result == 0) {
        Flock(fd, LOCK_UN);  // got in the meantime, but the answer was not to wait
      }
      return LockTake::GaveUp;
    }
    until = std::chrono::steady_clock::now() + Times().again;
  }
  if (take->result == 0) return LockTake::Taken;
  errno = take->error;
  return LockTake::Failed;
}

}  // namespace wv
