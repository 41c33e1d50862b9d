/*
 * Copies single files for the backup window and names, checks and creates the dated folders they
 * go into. The functions that return a reason give an empty text for success, so callers chain
 * steps by testing for empty. CopyFileInto() relies on SourceProblem() for the first check and on
 * CopyBytes() for the transfer; it expects the target folder to exist, which MakeFolders() sees
 * to.
 */
#include "signin/backupcopy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "datafiles/datafolder.h"
#include "datafiles/fileio.h"
#include "datafiles/filenames.h"
#include "datafiles/systemcause.h"

namespace wv {
namespace {

std::string Reason(const char* what, int err) { return std::string(what) + "（" + SystemCause(err) + "）"; }

// Copies every byte of in to out; "" or why not.
std::string CopyBytes(int in, int out) {
  char buf[1 << 16];
  while (true) {
    ssize_t n = ::read(in, buf, sizeof buf);
    if (n < 0) {
      // A read interrupted by a signal has transferred nothing, so it is repeated.
      if (errno == EINTR) continue;
      return Reason("读取源文件出错", errno);
    }
    if (n == 0) return "";
    if (!WriteAllFd(out, buf, static_cast<size_t>(n))) return Reason("写入目标文件出错", errno);
  }
}

}  // namespace

const std::vector<BackupEntry>& BackupFiles() {
  static const std::vector<BackupEntry> files = {
      {"总库存数据库", files::kStock},           {"采购验收数据库", files::kPendingLines},
      {"采购明细数据库", files::kAcceptedLines},  {"采购单据数据库", files::kOrderHeaders},
      {"出库明细数据库", files::kIssueLines},     {"出库单据数据库", files::kVoucherHeaders},
      {"修改单据数据库", files::kLineEdits},
  };
  return files;
}

std::string BackupDayName(const Stamp& day) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d", day.year % 100, day.month % 100, day.day % 100);
  return buf;
}

bool IsBackupDayName(const std::string& text) {
  if (text.size() != 6) return false;
  // Only digits are tested, not the calendar: "031399" passes.
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string BackupDayFolder(const std::string& day) { return DataPath("Backup") + "/" + day; }

bool PathExists(const std::string& path) {
  // lstat does not follow a link, so a link whose target is gone still counts as existing.
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::string MakeFolders(const std::string& path) {
  // Starts at 1 so that a leading slash is not taken for an empty name: "/a/b" makes "/a" at pos 2
  // and "/a/b" at pos 4, the end.
  for (size_t pos = 1; pos <= path.size(); ++pos) {
    if (pos != path.size() && path[pos] != '/') continue;
    std::string part = path.substr(0, pos);
    if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return Reason("无法建立文件夹", errno);
  }
  // mkdir reports EEXIST for a plain file of that name too, so only this check proves that a
  // folder is there.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return "无法建立文件夹（同名的文件已存在）";
  return "";
}

std::string SourceProblem(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? "找不到源文件" : Reason("无法读取源文件", errno);
  if (!S_ISREG(st.st_mode)) return "源文件不是普通文件，无法读取";
  return "";
}

std::string CopyFileInto(const std::string& sourcePath, const std::string& folder, const std::string& name) {
  // Tested by path before opening, because opening a pipe for reading could block.
  if (std::string problem = SourceProblem(sourcePath); !problem.empty()) return problem;
  int in = ::open(sourcePath.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return Reason("无法读取源文件", errno);
  struct stat st {};
  if (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(in);
    return "源文件不是普通文件，无法读取";
  }
  // Made in the target folder because rename works only within one file system; mkstemp writes the
  // real name into tmp.
  std::string tmp = folder + "/tmpXXXXXX";
  int out = ::mkstemp(tmp.data());
  if (out < 0) {
    // Saved first, as close may change errno.
    int err = errno;
    ::close(in);
    return Reason("无法在目标文件夹中建立临时文件", err);
  }
  ::fchmod(out, 0644);
  std::string problem = CopyBytes(in, out);
  ::close(in);
  // Flushed before the rename, so the real name does not come to stand for data still unwritten.
  if (problem.empty() && ::fsync(out) != 0) problem = Reason("写入目标文件出错", errno);
  if (::close(out) != 0 && problem.empty()) problem = Reason("写入目标文件出错", errno);
  if (problem.empty() && ::rename(tmp.c_str(), (folder + "/" + name).c_str()) != 0)
    problem = Reason("无法替换目标文件", errno);
  if (!problem.empty()) {
    ::unlink(tmp.c_str());
    return problem;
  }
  SyncFolder(folder);
  return "";
}

}  // namespace wv
