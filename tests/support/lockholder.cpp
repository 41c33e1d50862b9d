/*
 * Forks a child that holds the data lock, with two pipes between the processes: over one the child
 * reports whether it got the lock, and closing the other tells it to end.
 */
#include "support/lockholder.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace wv::testing {

bool LockFreeFor(LockMode mode) {
  // A flock lock belongs to the open file, so this new open also conflicts with a lock held by
  // this very process.
  const int fd = ::open(DataPath(kLockFileName).c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool free = ::flock(fd, (mode == LockMode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0;
  ::close(fd);
  return free;
}

LockHolder::LockHolder(LockMode mode) {
  int ready[2], go[2];
  if (::pipe2(ready, O_CLOEXEC) != 0) return;
  if (::pipe2(go, O_CLOEXEC) != 0) {
    ::close(ready[0]);
    ::close(ready[1]);
    return;
  }
  child_ = ::fork();
  if (child_ == 0) {
    ::close(ready[0]);
    ::close(go[1]);
    char told = 0;
    SetDataNotices({});  // nothing to show in the child; it waits, if it must, unasked
    {
      DataLock lock(mode);
      const char held = lock.held() ? '1' : '0';
      if (::write(ready[1], &held, 1) != 1) ::_exit(2);
      // Returns 0 once the parent closes its end; a negative result, such as an interrupting
      // signal, is tried again.
      while (::read(go[0], &told, 1) < 0) {
      }
    }
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(go[0]);
  go_ = go[1];
  char held = '0';
  if (child_ > 0) {
    // If the child dies before answering, the read ends with nothing and held stays '0'.
    while (::read(ready[0], &held, 1) < 0) {
    }
  }
  ::close(ready[0]);
  holds_ = held == '1';
}

LockHolder::~LockHolder() { release(); }

void LockHolder::letGo() {
  if (go_ < 0) return;
  ::close(go_);  // the child's read ends
  go_ = -1;
}

void LockHolder::release() {
  letGo();
  if (child_ <= 0) return;
  ::kill(child_, SIGCONT);
  int status = 0;
  ::waitpid(child_, &status, 0);
  child_ = -1;
}

}  // namespace wv::testing
