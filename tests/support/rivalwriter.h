#pragma once
// Another program writing the same data files, made to write exactly where
// a read-modify-write of this process could lose its work: while armed,
// each time this process lets go of the data lock altogether, the other
// program makes one change and this process waits until it is made.  A
// change of this process that lets the lock go between its read and its
// write thus has the other's change fall in between, every time; one that
// holds the lock throughout sees the other's changes before or after it.
//
//   RivalWriter rival([] { return PostOneLine(); });  // a child process
//   for (...) rival.during([&] { Press(box, Qt::Key_Return); });
//   ASSERT_TRUE(rival.finish());
//   // rival.changes(): how many changes the other program made
#include <sys/types.h>

#include <functional>

namespace wv::testing {

class RivalWriter {
 public:
  // Starts the other program, a child process that runs change() once per
  // turn given to it; change returns false when it failed.
  explicit RivalWriter(std::function<bool()> change);
  ~RivalWriter();
  RivalWriter(const RivalWriter&) = delete;
  RivalWriter& operator=(const RivalWriter&) = delete;

  // Runs action with the other program writing at each release of the lock.
  void during(const std::function<void()>& action);
  // Ends the other program; true when it ran and every change it made
  // succeeded.
  bool finish();
  // The changes the other program made so far.
  int changes() const { return changes_; }

 private:
  void turn();

  pid_t child_ = -1;
  int go_ = -1;    // this process -> child: one byte per turn
  int done_ = -1;  // child -> this process: '1' made, '0' failed
  int changes_ = 0;
  bool failed_ = false;
};

}  // namespace wv::testing
