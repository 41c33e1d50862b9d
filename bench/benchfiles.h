#pragma once
// Data files of the benchmarks, written straight to the data folder.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/fileio.h"
#include "datafiles/record.h"

namespace wv::bench {

// Writes bytes as the data file `name`; a benchmark that cannot set up its
// files stops.
inline void WriteBytes(const std::string& name, const std::string& bytes) {
  int fd = ::open(DataPath(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || !WriteAllFd(fd, bytes.data(), bytes.size()) || ::close(fd) != 0) {
    std::perror(name.c_str());
    std::exit(1);
  }
}

// Writes `lines` record lines (code page 936, CR LF), line i from fields(i).
inline void WriteRecords(const std::string& name, int lines, std::vector<std::string> (*fields)(int)) {
  std::string bytes;
  for (int i = 0; i < lines; ++i) {
    bytes += *ToCp936(QuotedLine(fields(i)));
    bytes += "\r\n";
  }
  WriteBytes(name, bytes);
}

}  // namespace wv::bench
