#pragma once
// Child processes for the tests of several programs sharing one data
// folder: each runs a body and exits with its result; the test waits for
// exactly the children it started.
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace wv::testing {

// Runs body in a child process; its return value is the exit status.
inline pid_t RunChild(const std::function<int()>& body) {
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  return pid;
}

// The exit status of the child, or -1 when it did not exit on its own.
inline int WaitChild(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace wv::testing
