#include "datafiles/datafolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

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

int lockDepth = 0;
int lockFd = -1;

}  // namespace

void SetDataFolder(const std::string& folder) {
  Folder() = folder.empty() ? std::string(".") : folder;
  while (Folder().size() > 1 && Folder().back() == '/') Folder().pop_back();
}

const std::string& DataFolder() { return Folder(); }

std::string DataPath(const std::string& fileName) { return Folder() + "/" + fileName; }

void SetDataNotices(DataNotices notices) { Notices() = std::move(notices); }

void ReportProblem(const std::string& text) {
  if (Notices().problem)
    Notices().problem(text);
  else
    std::fprintf(stderr, "%s\n", text.c_str());
}

void ShowBusy(bool busy) {
  if (Notices().busy) Notices().busy(busy);
}

DataLock::DataLock() {
  if (lockDepth == 0) {
    std::string path = DataPath(kLockFileName);
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;  // a folder we cannot write to: the write itself will fail and say so
    int r;
    do {
      r = ::flock(fd, LOCK_EX);
    } while (r != 0 && errno == EINTR);
    if (r != 0) {
      ::close(fd);
      return;
    }
    lockFd = fd;
  }
  ++lockDepth;
  held_ = true;
}

DataLock::~DataLock() {
  if (!held_) return;
  if (--lockDepth == 0 && lockFd >= 0) {
    ::flock(lockFd, LOCK_UN);
    ::close(lockFd);
    lockFd = -1;
  }
}

}  // namespace wv
