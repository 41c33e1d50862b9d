#include "datafiles/datafolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "datafiles/commitjournal.h"
#include "datafiles/lockwait.h"
#include "datafiles/systemcause.h"

namespace wv {
namespace {

std::string& Folder() {
  static std::string folder = ".";
  return folder;
}

DataNotices& Notices() {
  static DataNotices notices;
  return notices;
}

// The thread that set the notices: the one that may ask the user.
std::thread::id& NoticesThread() {
  static std::thread::id id;
  return id;
}

// The one lock of this process: its file, and how many holders of each
// mode are alive.
struct ProcessLock {
  int fd = -1;
  int shared = 0;
  int exclusive = 0;
};
ProcessLock lockState;

// What the layer reported while this process held the lock, to be shown
// once it has let go.
std::vector<std::string>& HeldProblems() {
  static std::vector<std::string> held;
  return held;
}

void ShowProblem(const std::string& text) {
  if (Notices().problem)
    Notices().problem(text);
  else
    std::fprintf(stderr, "%s\n", text.c_str());
}

// Shows what waited for the lock to be let go.  Not while an exception
// unwinds (a message box then could not be left safely): the next release
// shows it.  Each is taken off before it is shown, so that a release in
// its message box's event loop shows only the ones after it; one whose
// showing fails (memory ran out) waits again, in its place, for the next
// report.
void ShowHeldProblems() {
  if (lockState.fd >= 0 || std::uncaught_exceptions() > 0) return;
  std::vector<std::string>& held = HeldProblems();
  while (!held.empty()) {
    std::string text = std::move(held.front());
    held.erase(held.begin());
    try {
      ShowProblem(text);
    } catch (...) {
      held.insert(held.begin(), std::move(text));  // within the room it had: nothing to allocate
      throw;
    }
  }
}

std::function<void()>& ReleaseHook() {
  static std::function<void()> hook;
  return hook;
}

// Opens the lock file: read-write, creating it, where we may; read-only
// where it exists but belongs to someone else (flock needs no write
// access).  Only a plain file will do.
int OpenLockFile(std::string& error) {
  const std::string path = DataPath(kLockFileName);
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  const int createErr = errno;
  if (fd < 0 && (createErr == EACCES || createErr == EPERM || createErr == EROFS))
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) {
    // No lock file yet: the folder refused the new file, and says why.
    if (errno == ENOENT && createErr != ENOENT)
      error = "无法建立 " + std::string(kLockFileName) + "：" + SystemCause(createErr);
    else
      error = std::string(kLockFileName) + "：" + SystemCause(errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    error = std::string(kLockFileName) + " 不是普通文件";
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

void SetDataFolder(const std::string& folder) {
  Folder() = folder.empty() ? std::string(".") : folder;
  while (Folder().size() > 1 && Folder().back() == '/') Folder().pop_back();
}

const std::string& DataFolder() { return Folder(); }

std::string DataPath(const std::string& fileName) { return Folder() + "/" + fileName; }

void SetDataNotices(DataNotices notices) {
  Notices() = std::move(notices);
  NoticesThread() = std::this_thread::get_id();
}

void ReportProblem(const std::string& text) {
  // No program waits on the lock for the user's OK.
  if (lockState.fd >= 0) {
    HeldProblems().push_back(text);
    return;
  }
  ShowHeldProblems();  // what a release during an exception left waiting comes first
  ShowProblem(text);
}

void ShowBusy(bool busy) {
  if (Notices().busy) Notices().busy(busy);
}

bool DataLock::take(int& fd, int op) {
  const bool mayAsk = Notices().lockWait && std::this_thread::get_id() == NoticesThread();
  const LockWaitQuestion question = mayAsk ? LockWaitQuestion{Notices().lockWait, Notices().lockWaitGivenUp}
                                           : LockWaitQuestion{};
  switch (TakeLock(fd, op, question)) {
    case LockTake::Taken:
      return true;
    case LockTake::GaveUp:
      error_ = kLockWaitGivenUp;
      return false;
    case LockTake::Failed:
      break;
  }
  error_ = std::string(kLockFileName) + "：" + SystemCause(errno);
  return false;
}

bool DataLock::settle(int op) {
  ProcessLock& s = lockState;
  if (!CutChangeWaits()) return true;
  // Putting the change back needs the lock to itself, a reader's too.
  if (op == LOCK_SH && !take(s.fd, LOCK_EX)) return false;
  const bool settled = SettleCutChange(error_);
  if (op == LOCK_SH) Flock(s.fd, LOCK_SH);
  return settled;
}

void DataLock::letGo() {
  ProcessLock& s = lockState;
  if (s.fd >= 0) {
    Flock(s.fd, LOCK_UN);
    ::close(s.fd);
  }
  s.fd = -1;
  if (ReleaseHook()) ReleaseHook()();
  // Also run by a holder's destructor, which nothing may leave: what
  // cannot be shown now waits for the next report.
  try {
    ShowHeldProblems();
  } catch (...) {
  }
}

DataLock::DataLock(LockMode mode) : mode_(mode) {
  ProcessLock& s = lockState;
  // Each time this process takes the lock from the other programs, a
  // change one of them left cut short is put back before anything is read
  // or written.
  if (s.fd < 0) {
    int fd = OpenLockFile(error_);
    if (fd < 0) return;
    const int op = mode == LockMode::Exclusive ? LOCK_EX : LOCK_SH;
    if (!take(fd, op)) {
      if (fd >= 0) ::close(fd);
      return;
    }
    s.fd = fd;
    bool settled = false;
    try {
      settled = settle(op);
    } catch (...) {  // memory ran out: the lock is not kept by a holder that never was
      letGo();
      throw;
    }
    if (!settled) {
      letGo();
      return;
    }
  } else if (mode == LockMode::Exclusive && s.exclusive == 0) {
    // Raised from shared to exclusive for as long as this holder lives: the
    // shared lock let go (flock's raise lets go of it too) and the lock
    // taken afresh on a file of its own, so that a wait given up leaves the
    // process's file to take the shared lock back.
    int fd = OpenLockFile(error_);
    if (fd < 0) return;
    Flock(s.fd, LOCK_UN);
    if (!take(fd, LOCK_EX)) {
      if (fd >= 0) ::close(fd);
      Flock(s.fd, LOCK_SH);
      return;
    }
    ::close(s.fd);
    s.fd = fd;
    bool settled = false;
    try {
      settled = settle(LOCK_EX);
    } catch (...) {
      Flock(s.fd, LOCK_SH);
      throw;
    }
    if (!settled) {
      Flock(s.fd, LOCK_SH);  // back to the shared holders outside
      return;
    }
  }
  (mode == LockMode::Exclusive ? s.exclusive : s.shared)++;
  held_ = true;
}

DataLock::~DataLock() {
  if (!held_) return;
  ProcessLock& s = lockState;
  (mode_ == LockMode::Exclusive ? s.exclusive : s.shared)--;
  if (s.exclusive == 0 && s.shared == 0) {
    letGo();
  } else if (mode_ == LockMode::Exclusive && s.exclusive == 0) {
    Flock(s.fd, LOCK_SH);  // back to the shared holders outside
  }
}

void SetLockReleaseHook(std::function<void()> hook) { ReleaseHook() = std::move(hook); }

std::string DataFolderProblem() {
  struct stat st {};
  if (::stat(DataFolder().c_str(), &st) != 0) return SystemCause(errno);
  if (!S_ISDIR(st.st_mode)) return SystemCause(ENOTDIR);
  return "";
}

std::string TempPathProblem(const std::string& fileName, const std::string& cause) {
  return "Error getting temporary file path.\n数据文件 " + fileName + "：" + cause;
}

std::string TempNameProblem(const std::string& fileName, const std::string& cause) {
  return "Error getting temporary file name.\n数据文件 " + fileName + "：" + cause;
}

void ReportLockProblem(const std::string& fileName, const DataLock& lock) {
  if (std::string why = DataFolderProblem(); !why.empty()) {
    ReportProblem(TempPathProblem(fileName, why));
    return;
  }
  ReportProblem("无法锁定数据文件夹 " + DataFolder() + "（" + lock.error() + "），数据文件 " + fileName +
                " 未写入，保持原样。");
}

}  // namespace wv
