/*
 * Keeps a forked child in step with this process over two pipes: a byte on one asks for a change,
 * a byte on the other reports its outcome. The lock release hook, set only while during() runs its
 * action, calls turn(), which blocks until the child answers.
 */
#include "support/rivalwriter.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <cerrno>

#include "datafiles/datafolder.h"

namespace wv::testing {
namespace {

bool WriteByte(int fd, char c) {
  ssize_t n;
  do {
    n = ::write(fd, &c, 1);
  } while (n < 0 && errno == EINTR);
  return n == 1;
}

// The byte read, or 0 at the end of the pipe.
char ReadByte(int fd) {
  char c = 0;
  ssize_t n;
  do {
    n = ::read(fd, &c, 1);
  } while (n < 0 && errno == EINTR);
  return n == 1 ? c : 0;
}

}  // namespace

RivalWriter::RivalWriter(std::function<bool()> change) {
  int go[2], done[2];
  if (::pipe2(go, O_CLOEXEC) != 0) return;
  if (::pipe2(done, O_CLOEXEC) != 0) {
    ::close(go[0]);
    ::close(go[1]);
    return;
  }
  child_ = ::fork();
  if (child_ == 0) {
    SetLockReleaseHook({});  // the other program's own releases wait for nobody
    ::close(go[1]);
    ::close(done[0]);
    // The loop ends when the parent closes its end of the pipe; the child's own copy of that end
    // had to be closed first, or the read would never see the end.
    while (ReadByte(go[0]) != 0)
      if (!WriteByte(done[1], change() ? '1' : '0')) ::_exit(1);
    ::_exit(0);
  }
  ::close(go[0]);
  ::close(done[1]);
  go_ = go[1];
  done_ = done[0];
  if (child_ < 0) failed_ = true;
}

RivalWriter::~RivalWriter() { finish(); }

void RivalWriter::turn() {
  if (failed_ || go_ < 0) return;
  // A child that has exited yields 0 here, which counts as a failure like '0'.
  char answer = WriteByte(go_, 'g') ? ReadByte(done_) : 0;
  if (answer == '1')
    ++changes_;
  else
    failed_ = true;
}

void RivalWriter::during(const std::function<void()>& action) {
  SetLockReleaseHook([this] { turn(); });
  action();
  SetLockReleaseHook({});
}

bool RivalWriter::finish() {
  SetLockReleaseHook({});
  // Closing comes before waitpid, since the child exits only at the end of this pipe. Resetting
  // the members lets the destructor call finish() again harmlessly.
  if (go_ >= 0) {
    ::close(go_);
    go_ = -1;
  }
  if (child_ > 0) {
    int status = 0;
    if (::waitpid(child_, &status, 0) != child_ || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failed_ = true;
    child_ = -1;
  }
  if (done_ >= 0) {
    ::close(done_);
    done_ = -1;
  }
  return !failed_;
}

}  // namespace wv::testing
