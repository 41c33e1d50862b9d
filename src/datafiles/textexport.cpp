/*
 * Gathers a text's converted lines in memory, so a refused line leaves the disk untouched, then
 * fills a temporary file, syncs it and renames it over the target.
 */
#include "datafiles/textexport.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "datafiles/encoding.h"
#include "datafiles/fileio.h"
#include "datafiles/systemcause.h"

namespace wv {

std::string WriteTextFile(const std::string& path, const std::vector<std::string>& lines) {
  return WriteTextFile(path, lines.size(), [&lines](size_t i) { return std::string_view(lines[i]); });
}

std::string WriteTextFile(const std::string& path, size_t count, const std::function<std::string_view(size_t)>& line) {
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    const std::string_view text = line(i);
    auto raw = ToCp936(text);
    if (!raw || text.find_first_of("\r\n") != std::string_view::npos)
      return "无法写入文件 " + path + "：第 " + std::to_string(i + 1) + " 行中有不能保存的字符。";
    out += *raw;
    out += "\r\n";
  }
  return WriteBytesFile(path, out);
}

std::string WriteBytesFile(const std::string& path, std::string_view bytes) {
  std::string tmp = path + ".tmpXXXXXX";
  // An over-long path fails here with ENAMETOOLONG and takes the same message path as a failed
  // mkstemp.
  int fd = tmp.size() < PATH_MAX ? ::mkstemp(tmp.data()) : (errno = ENAMETOOLONG, -1);
  if (fd < 0) return "无法写入文件 " + path + "：" + SystemCause(errno);
  FileCloser closer(fd);
  // mkstemp creates the file with mode 0600, so it is given the mode of the file it replaces, or
  // 0644 when there is none.
  struct stat old {};
  ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
  bool ok = WriteAllFd(fd, bytes.data(), bytes.size()) && SyncFd(fd, tmp);
  // Kept now because close and unlink can change errno; the first failure is the one reported.
  int err = errno;
  if (!closer.close() && ok) {
    ok = false;
    err = errno;
  }
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(tmp.c_str());
    return "无法写入文件 " + path + "：" + SystemCause(err);
  }
  SyncFolder(FolderOf(path));
  return "";
}

}  // namespace wv
