/*
 * Reads and writes files through raw descriptors and tells two process-wide observers about
 * changes on disk. A read takes its buffer size from fstat but ends only when read reports the
 * end, so a file that grows meanwhile still comes back whole. SyncFolder opens the folder and goes
 * through SyncFd, which tells the change observer first and the sync observer second. The
 * observers are held without a lock, so they are to be set while no other thread uses these
 * functions.
 */
#include "datafiles/fileio.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

namespace wv {
namespace {

std::function<void(const std::string&)>& Observer() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

std::function<void(const std::string&)>& ChangeObserver() {
  static std::function<void(const std::string&)> observer;
  return observer;
}

}  // namespace

FileCloser::~FileCloser() {
  // The destructor often runs on an error return, and a close that fails here would replace the
  // errno the caller is about to read.
  const int err = errno;
  close();
  errno = err;
}

bool FileCloser::close() {
  if (fd_ < 0) return true;
  const int fd = fd_;
  // Forgotten before the close, so that a second close() or the destructor cannot close a number
  // the system has since given to another file.
  fd_ = -1;
  return ::close(fd) == 0;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::string data;
  if (!ReadWholeFileInto(path, data)) return std::nullopt;
  return data;
}

// A 1000-byte file gets 1001 bytes of room: the first read brings 1000, the second finds one byte
// free and returns 0, and the last resize cuts data to 1000. With a reported size of 0 the old
// content of data stays as room and is overwritten.
bool ReadWholeFileInto(const std::string& path, std::string& data) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    data.clear();
    return false;
  }
  FileCloser closer(fd);  // the room for a large file may not be there
  struct stat st {};
  size_t used = 0;
  // One byte more than the file: the read that finds the end needs room too.
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    const size_t size = static_cast<size_t>(st.st_size);
    if (data.capacity() < size + 1) {
      // Fresh room, not a copy of the old content, with some to spare for
      // a file that grows a little between two reads.
      std::string room;
      room.reserve(size + size / 16 + 1);
      AdviseLargeBuffer(room.data(), room.capacity());
      data.swap(room);
    }
    data.resize(size + 1);  // fills only what the last read did not reach
  }
  while (true) {
    if (used == data.size()) data.resize(used + (1 << 16));  // the file grew, or its size was unknown
    ssize_t n = ::read(fd, data.data() + used, data.size() - used);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Closing may change errno, and the caller is promised the read's own.
      int err = errno;
      closer.close();
      data.clear();
      errno = err;
      return false;
    }
    if (n == 0) break;
    used += static_cast<size_t>(n);
  }
  closer.close();
  data.resize(used);
  return true;
}

bool WriteAllFd(int fd, const char* p, size_t n) {
  // A write may take fewer bytes than asked, so the loop goes on from where it stopped; with n at
  // 0 nothing is called and the result is true.
  while (n > 0) {
    ssize_t w = ::write(fd, p, n);
    if (w < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

bool SyncFd(int fd, const std::string& path) {
  if (::fsync(fd) != 0) return false;
  Changed(path);
  if (Observer()) Observer()(path);
  return true;
}

bool SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const FileCloser closer(fd);
  return SyncFd(fd, folder);
}

void SetSyncObserver(std::function<void(const std::string& path)> observer) { Observer() = std::move(observer); }

void SetChangeObserver(std::function<void(const std::string& path)> observer) {
  ChangeObserver() = std::move(observer);
}

void Changed(const std::string& path) {
  if (ChangeObserver()) ChangeObserver()(path);
}

void AdviseLargeBuffer(void* data, size_t size) {
  constexpr uintptr_t kHuge = 2u << 20;
  if (size < 4 * kHuge) return;
  // Only whole 2 MiB pages inside the buffer are advised: 8 MiB starting 1 MiB past a boundary
  // gives begin at 2 MiB and end at 8 MiB, so 6 MiB.
  const uintptr_t begin = (reinterpret_cast<uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + size) & ~(kHuge - 1);
  if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/a" the part before the slash is empty, yet its folder is the root.
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace wv
