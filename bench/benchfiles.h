#pragma once
// The data folders and files of the benchmarks, and the plain read and the
// copy with fsync that their figures are put beside.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/fileio.h"
#include "datafiles/record.h"

namespace wv::bench {

// A data folder of a benchmark's own under /tmp, removed with the object.
// A benchmark that cannot set up its files stops.
class BenchFolder {
 public:
  explicit BenchFolder(const std::string& name) {
    std::string made = "/tmp/warevane_" + name + "XXXXXX";
    if (!::mkdtemp(made.data())) {
      std::perror("mkdtemp");
      std::exit(1);
    }
    path_ = made;
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;
  const std::string& path() const { return path_; }

  // Works in this folder while it lives, then goes back to the one before.
  struct Enter {
    explicit Enter(const BenchFolder& f) : before(DataFolder()) { SetDataFolder(f.path_); }
    ~Enter() { SetDataFolder(before); }
    std::string before;
  };

 private:
  std::string path_;
};

// Record lines (code page 936, CR LF), line i from fields(i).
template <class Fields>
std::string RecordLines(int lines, Fields fields) {
  std::string bytes;
  for (int i = 0; i < lines; ++i) {
    bytes += *ToCp936(QuotedLine(fields(i)));
    bytes += "\r\n";
  }
  return bytes;
}

// Writes bytes as the data file `name`.
inline void WriteBytes(const std::string& name, const std::string& bytes) {
  int fd = ::open(DataPath(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || !WriteAllFd(fd, bytes.data(), bytes.size()) || ::close(fd) != 0) {
    std::perror(name.c_str());
    std::exit(1);
  }
}

template <class Fields>
void WriteRecords(const std::string& name, int lines, Fields fields) {
  WriteBytes(name, RecordLines(lines, fields));
}

// A plain read() loop over the data file; the bytes read.
inline long long PlainRead(const std::string& name) {
  int fd = ::open(DataPath(name).c_str(), O_RDONLY);
  static char buf[1 << 16];
  long long total = 0;
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) total += n;
  ::close(fd);
  return total;
}

// The time one run of fn takes, in seconds.
template <class Fn>
double Seconds(Fn fn) {
  const auto start = std::chrono::steady_clock::now();
  fn();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The shortest of `times` runs of fn, in seconds.
template <class Fn>
double BestOf(int times, Fn fn) {
  double best = 1e9;
  for (int i = 0; i < times; ++i) best = std::min(best, Seconds(fn));
  return best;
}

// What any whole rewrite of the data file costs at least: the file read,
// written to a new file beside it, flushed, and the copy removed.
inline void CopyWithFsync(const std::string& name) {
  int in = ::open(DataPath(name).c_str(), O_RDONLY);
  const std::string copy = DataPath(name + ".copy");
  int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  static char buf[1 << 16];
  ssize_t n = 0;
  bool ok = in >= 0 && out >= 0;
  while (ok && (n = ::read(in, buf, sizeof buf)) > 0) ok = WriteAllFd(out, buf, static_cast<size_t>(n));
  ok = ok && n == 0 && ::fsync(out) == 0;
  if (out >= 0 && ::close(out) != 0) ok = false;
  if (in >= 0) ::close(in);
  ::unlink(copy.c_str());
  if (!ok) {
    std::perror(("copying " + name).c_str());
    std::exit(1);
  }
}

}  // namespace wv::bench
