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

// Line i of an accepted-purchase history (Stofull layout: order, purchaser,
// order date, code, name, warehouse, quantity, unit, price, operator,
// serial, time, accepted on, at, supplier, category): twelve months of
// dates, 100,000 products, 20 categories C0 to C19.
inline std::vector<std::string> AcceptedFields(int i) {
  static const char* const names[] = {"螺丝", "垫片", "扳手", "电钻", "胶带", "手套", "灯泡", "插座"};
  char date[16], accepted[16], warehouse[8], supplier[16], category[16];
  std::snprintf(date, sizeof date, "04-%02d-%02d", 1 + i % 12, 1 + i % 28);
  std::snprintf(accepted, sizeof accepted, "04-%02d-%02d", 1 + (i + 1) % 12, 1 + (i + 3) % 28);
  std::snprintf(warehouse, sizeof warehouse, "%02d", 1 + i % 3);
  std::snprintf(supplier, sizeof supplier, "S%d", i % 300);
  std::snprintf(category, sizeof category, "C%d", i % 20);
  return {std::to_string(2000 + i / 20), "101", date, std::to_string(100000 + i % 100000),
          std::string(names[i % 8]) + std::to_string(i % 1000), warehouse,
          std::to_string(1 + i % 50), "个", std::to_string(i % 90) + ".5", "操作员", std::to_string(1000 + i), "09:05",
          accepted, "16:40", supplier, category};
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

// Writes `lines` records (line i from fields(i)) as the data file `name`,
// tells what it is and the time of a plain read of it, and gives that time
// (the best of five), in seconds.
template <class Fields>
double WriteTimedRecords(const char* what, const std::string& name, int lines, Fields fields) {
  WriteRecords(name, lines, fields);
  const double read = BestOf(5, [&name] { PlainRead(name); });
  std::printf("%s: %d lines; a plain read() takes %.2f ms.\n", what, lines, read * 1e3);
  return read;
}

// An accepted-purchase history of `lines` lines (AcceptedFields) as the
// data file `name`, as WriteTimedRecords.
inline double WriteAcceptedHistory(const std::string& name, int lines) {
  return WriteTimedRecords("Accepted-purchase history", name, lines, AcceptedFields);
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
