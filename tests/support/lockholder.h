#pragma once
// Another program holding the data folder's lock: a child process that
// takes it (shared or exclusive) and keeps it until it is told to let go or
// ends.  It may be stopped (SIGSTOP) while it holds it, as a program halted
// in a debugger or suspended would be.
//
//   LockHolder other(LockMode::Exclusive);  // returns once the child holds it
//   ...                                     // this process's lock now waits
//   other.release();                        // the child lets go and ends
#include <sys/types.h>

#include "datafiles/datafolder.h"

namespace wv::testing {

// Whether another program could take the data lock in this mode right
// now: a new open of the lock file gets it without waiting (and lets go).
bool LockFreeFor(LockMode mode);

class LockHolder {
 public:
  explicit LockHolder(LockMode mode);
  ~LockHolder();  // lets go, if not yet done
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  // false when the child could not take the lock.
  bool holds() const { return holds_; }
  pid_t pid() const { return child_; }
  // Tells the child to let go; returns at once, the child lets go and ends.
  void letGo();
  // Tells the child to let go (continuing it when stopped) and waits for
  // its end.
  void release();

 private:
  pid_t child_ = -1;
  int go_ = -1;
  bool holds_ = false;
};

}  // namespace wv::testing
