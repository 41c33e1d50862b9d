#pragma once
// Where the data files live, the advisory lock every reader and writer
// takes, and the two notices the data-file layer may need to give (it shows
// nothing itself: the program that links it decides how a notice reaches
// the user).
//
// Usage: SetDataFolder(folder) once at start; DataPath("Stockpile.lgr") is
// the full path of a data file.  Hold a DataLock (exclusive, the default)
// across a read-modify-write made of several calls; the layer's own calls
// take it themselves, so only a caller that spans several of them needs one.
// Check held() before writing: a write that cannot take the lock must not
// happen (ReportLockProblem says why).
#include <functional>
#include <string>

namespace wv {

void SetDataFolder(const std::string& folder);
const std::string& DataFolder();
// Full path of a file of the data folder.
std::string DataPath(const std::string& fileName);

struct DataNotices {
  // A message for the user: OK button, no icon, the program title.
  std::function<void(const std::string& text)> problem;
  // The busy pointer on (true) and off (false) around a keyed rewrite and
  // a wait for the data lock.
  std::function<void(bool busy)> busy;
  // Another program has held the data lock for a while and still does (see
  // lockwait.h): true to wait on, false to give up, and the reader or the
  // change that wanted the lock then goes without it as when the lock cannot
  // be had (held() false).  Asked only on the thread that set the notices;
  // unset, a wait lasts as long as the other program holds the lock.
  std::function<bool()> lockWait;
  // Whether the user's last answer not to wait still stands for the action
  // under way (the program decides how long: until the next key or click);
  // a wait then gives up at once, unasked.
  std::function<bool()> lockWaitGivenUp;
};
void SetDataNotices(DataNotices notices);
// Tells the user through DataNotices::problem.  What is reported while this
// process holds the data lock is shown once it has let go of it, in the
// order reported, so that no program waits on the lock for the user's OK.
void ReportProblem(const std::string& text);
void ShowBusy(bool busy);

enum class LockMode { Shared, Exclusive };

// Holds the data folder's advisory lock (the file Warevane.lock) for the
// life of the object.  Readers hold it shared, writers exclusive, so a
// reader never sees half of another program's append.  Nested holders in
// one process share the one lock: an exclusive holder covers shared ones
// inside it, and an exclusive holder inside a shared one raises the lock to
// exclusive until it ends.  held() is false when the lock could not be
// taken; error() then says why.  The lock belongs to the data folder set
// when the outermost holder took it.  While another program holds it the
// holder waits (lockwait.h), and the user may give the wait up; a raise to
// exclusive lets go of the shared lock while it waits, as flock does, and
// takes it back when the wait is given up.  Each time this process takes
// the lock from the other programs (the outermost holder, or a raise), a
// change another program left cut short is put back before the holder goes
// on (commitjournal.h); when it cannot be, held() is false.
class DataLock {
 public:
  explicit DataLock(LockMode mode = LockMode::Exclusive);
  ~DataLock();
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;
  bool held() const { return held_; }
  const std::string& error() const { return error_; }

 private:
  // Takes the lock of mode op on fd, waiting as lockwait.h says; false with
  // error_ set when it is not held.
  bool take(int& fd, int op);
  // Puts back a change cut short that the lock, just taken in mode op,
  // finds (commitjournal.h); false with error_ set when it cannot.
  bool settle(int op);
  // Lets go of the process's lock altogether.
  static void letGo();

  LockMode mode_;
  bool held_ = false;
  std::string error_;
};

// For tests of programs writing side by side: run each time this process
// has let go of the data lock altogether, when another program may write.
// Unset (the default) it does nothing.
void SetLockReleaseHook(std::function<void()> hook);

// Tells the user that fileName was not written because the lock could not
// be taken.  A data folder that is missing or is not a folder gets the
// rewrite's message "Error getting temporary file path." instead, since
// nothing can be written there at all.
void ReportLockProblem(const std::string& fileName, const DataLock& lock);

// Why nothing can be written in the data folder ("" when it is a folder).
std::string DataFolderProblem();
// The two messages of a rewrite that cannot make its temporary file, with
// the data file and the cause added on a second line.
std::string TempPathProblem(const std::string& fileName, const std::string& cause);
std::string TempNameProblem(const std::string& fileName, const std::string& cause);

inline constexpr const char* kLockFileName = "Warevane.lock";
// DataLock::error() after the user gave up waiting for another program.
inline constexpr const char* kLockWaitGivenUp = "另一个程序正在使用数据，已取消等待";

}  // namespace wv
