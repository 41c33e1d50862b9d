#pragma once
// Taking the advisory lock of the data folder while another program holds
// it.  A program stopped while it holds the lock (suspended, hung in a
// dialog of its own) would keep every other program waiting unseen for as
// long as it stays stopped; so after a short wait the program is asked,
// through the handler it installed (DataNotices::lockWait), whether to
// wait on.  Used by DataLock; nothing else takes the lock.
//
//   int fd = ...;  // the lock file, opened
//   switch (TakeLock(fd, LOCK_EX, {ask, givenUp})) { ... }
#include <chrono>
#include <functional>

namespace wv {

// flock, retried when a signal interrupts it.
int Flock(int fd, int op);

enum class LockTake {
  Taken,   // the lock is held on fd
  GaveUp,  // the handler answered not to wait on: the lock is not held
  Failed,  // flock failed for another reason: errno says why
};

// What a wait asks the program (DataNotices::lockWait, lockWaitGivenUp).
struct LockWaitQuestion {
  std::function<bool()> ask;      // true: wait on; false: give up
  std::function<bool()> givenUp;  // the user's last give-up still stands: give up unasked
};

// Takes the lock of mode op (LOCK_SH or LOCK_EX) on the open lock file fd:
// at once when no other program holds it against that mode; otherwise it
// gives up at once when question.givenUp says so (the rest of an action the
// user gave up: the other files a window reads), else waits, with the busy
// pointer on, and asks once the first wait has passed and again after each
// further wait.  Without question.ask it waits as long as it takes,
// unasked.  A wait that begins while another wait of this thread is under
// way (an event handled while its question is up) gives up at once rather
// than ask over it.  On GaveUp fd may have passed to the wait left behind,
// which lets go of the lock and closes the file once it gets it: fd is
// then -1.
LockTake TakeLock(int& fd, int op, const LockWaitQuestion& question);

// How long a wait lasts before the first question and between questions:
// 2 s and 10 s unless tests set shorter ones.
struct LockWaitTimes {
  std::chrono::milliseconds first{2000};
  std::chrono::milliseconds again{10000};
};
void SetLockWaitTimes(LockWaitTimes times);

}  // namespace wv
