#pragma once
// Whole reads and writes on file descriptors, retried when interrupted, and
// the flushes that make a write survive a power cut.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wv {

// Writes all n bytes; false (errno set) when the write failed.
bool WriteAllFd(int fd, const char* data, size_t n);
// The whole content of the file; nullopt (errno set) when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);
// The same into data, whose room is used again; false (errno set, data
// empty) when the file cannot be read.
bool ReadWholeFileInto(const std::string& path, std::string& data);

// Closes the descriptor it was given when it goes, however its scope ends
// (memory running out, a test's thrown stop), keeping errno.
//
//   const int fd = ::open(...);
//   if (fd < 0) return false;
//   FileCloser closer(fd);
//   ... write, flush ...
//   if (!closer.close()) ...   // the close's own failure, where it counts
class FileCloser {
 public:
  explicit FileCloser(int fd) : fd_(fd) {}
  ~FileCloser();
  FileCloser(const FileCloser&) = delete;
  FileCloser& operator=(const FileCloser&) = delete;
  // Closes it now; false (errno set) when the close failed.
  bool close();

 private:
  int fd_;
};

// Flushes a written file (fsync) or a folder's entries (after a rename or
// a file created in it) to the disk.  false (errno set) when that failed.
bool SyncFd(int fd, const std::string& path);
bool SyncFolder(const std::string& folder);
// Told the path of every successful flush; for tests that check what is
// flushed.  An empty function stops it.
void SetSyncObserver(std::function<void(const std::string& path)> observer);

// For tests that stop a program as a kill would, at each step of a change:
// told the path after each call of the data-file layer that changes a file
// or a folder on disk (a file made, bytes written, a flush, a link, a
// rename, a truncation, a removal), before the next call.  An empty
// function stops it.
void SetChangeObserver(std::function<void(const std::string& path)> observer);
// Tells the change observer; the layer calls it after each such call.
void Changed(const std::string& path);

// Asks the system to back a large buffer, not yet written, with huge pages:
// a file read into fresh memory otherwise spends more time on the first
// touch of each small page than on the reading.  Harmless where unsupported.
void AdviseLargeBuffer(void* data, size_t size);

// The folder part and the name part of a path ("." for a bare name).
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

}  // namespace wv
