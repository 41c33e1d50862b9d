#include "datafiles/replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "datafiles/datafolder.h"
#include "datafiles/fileio.h"
#include "datafiles/systemcause.h"

namespace wv {
namespace {

constexpr const char* kTempMark = ".tmp";
constexpr size_t kTempRandom = 6;  // the XXXXXX of mkstemp

}  // namespace

bool RewriteTarget(const std::string& fileName, std::string& target, std::string& cause) {
  target = DataPath(fileName);
  struct stat st {};
  if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
  char* real = ::realpath(target.c_str(), nullptr);
  if (!real) {
    cause = SystemCause(errno);
    return false;
  }
  target = real;
  std::free(real);
  return true;
}

namespace {

// Removes what killed rewrites of these files of one folder left:
// "<name>.tmpXXXXXX".
void RemoveTemporariesIn(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<std::string> prefixes;
  for (const std::string& name : names) prefixes.push_back(name + kTempMark);
  // Closed however this ends: memory may run out while it is open.
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), &::closedir);
  if (!dir) return;
  while (dirent* e = ::readdir(dir.get())) {
    std::string_view entry = e->d_name;
    for (const std::string& prefix : prefixes)
      if (entry.size() == prefix.size() + kTempRandom && entry.substr(0, prefix.size()) == prefix) {
        if (::unlinkat(::dirfd(dir.get()), e->d_name, 0) == 0) Changed(folder + "/" + e->d_name);
        break;
      }
  }
}

// The busy pointer on while a rewrite writes, off however the writing ends.
struct BusyWhileWriting {
  BusyWhileWriting() { ShowBusy(true); }
  ~BusyWhileWriting() { ShowBusy(false); }
  BusyWhileWriting(const BusyWhileWriting&) = delete;
  BusyWhileWriting& operator=(const BusyWhileWriting&) = delete;
};

// Small pieces are gathered, large ones written as they are.
class PieceWriter {
 public:
  // The buffer is made before the file is: memory that runs out then leaves
  // no file, no open descriptor and no busy pointer behind.
  explicit PieceWriter(const std::string& path) : path_(path) { buf_.reserve(kBuffer); }
  void to(int fd) { fd_ = fd; }
  bool write(std::string_view piece) {
    if (buf_.size() + piece.size() > kBuffer && !flush()) return false;
    if (piece.size() >= kBuffer) return written(WriteAllFd(fd_, piece.data(), piece.size()));
    buf_.append(piece);
    return true;
  }
  bool flush() {
    bool ok = buf_.empty() || written(WriteAllFd(fd_, buf_.data(), buf_.size()));
    buf_.clear();
    return ok;
  }

 private:
  bool written(bool ok) {
    const int err = errno;
    Changed(path_);
    errno = err;
    return ok;
  }
  static constexpr size_t kBuffer = 1 << 20;
  int fd_ = -1;
  const std::string& path_;
  std::string buf_;
};

}  // namespace

void RemoveTemporariesOf(const std::vector<std::string>& targets) {
  // By folder: a data file that is a link is rewritten beside its target.
  std::vector<std::pair<std::string, std::vector<std::string>>> folders;
  for (const std::string& target : targets) {
    const std::string folder = FolderOf(target);
    auto it = std::find_if(folders.begin(), folders.end(), [&](const auto& f) { return f.first == folder; });
    if (it == folders.end()) it = folders.insert(folders.end(), {folder, {}});
    it->second.push_back(NameOf(target));
  }
  for (const auto& [folder, names] : folders) RemoveTemporariesIn(folder, names);
}

void RemoveStaleTemporaries(const std::vector<std::string>& fileNames) {
  // No rewrite is under way while the exclusive lock is held: what is
  // there is left over.
  DataLock lock;
  if (!lock.held()) return;
  std::vector<std::string> targets;
  for (const std::string& fileName : fileNames) {
    std::string target, cause;
    if (!RewriteTarget(fileName, target, cause)) target = DataPath(fileName);
    targets.push_back(target);
  }
  RemoveTemporariesOf(targets);
}

RewriteStatus ReplaceContent(const std::string& fileName, const std::vector<std::string_view>& pieces) {
  if (std::string why = DataFolderProblem(); !why.empty()) {
    ReportProblem(TempPathProblem(fileName, why));
    return RewriteStatus::NoTempPath;
  }
  std::string target, cause;
  if (!RewriteTarget(fileName, target, cause)) {
    ReportProblem("无法改写数据文件 " + fileName + "，文件保持原样：" + cause);
    return RewriteStatus::Failed;
  }
  // A file the user made read-only is not replaced behind its back.
  if (!MayWrite(fileName)) return RewriteStatus::Failed;
  const std::string folder = FolderOf(target);
  RemoveTemporariesIn(folder, {NameOf(target)});
  std::string tmpl = target + kTempMark + std::string(kTempRandom, 'X');
  PieceWriter out(tmpl);
  int fd = tmpl.size() < PATH_MAX ? ::mkstemp(tmpl.data()) : (errno = ENAMETOOLONG, -1);
  if (fd < 0) {
    ReportProblem(TempNameProblem(fileName, SystemCause(errno)));
    return RewriteStatus::NoTempName;
  }
  FileCloser closer(fd);
  Changed(tmpl);
  // The new file takes the place of the old one with its mode and owner.
  struct stat old {};
  if (::stat(target.c_str(), &old) == 0) {
    ::fchmod(fd, old.st_mode & 07777);
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Only the owner's own files can be given away; the mode still holds.
    }
  } else {
    ::fchmod(fd, 0644);
  }
  bool ok = true;
  int err = 0;
  {
    const BusyWhileWriting busy;
    out.to(fd);
    for (std::string_view piece : pieces)
      if (!(ok = out.write(piece))) break;
    ok = ok && out.flush() && SyncFd(fd, tmpl);
    err = errno;
    if (!closer.close() && ok) {
      ok = false;
      err = errno;
    }
    if (ok && ::rename(tmpl.c_str(), target.c_str()) != 0) {
      ok = false;
      err = errno;
    }
    if (ok) Changed(target);
    if (!ok && ::unlink(tmpl.c_str()) == 0) Changed(tmpl);
    // Once renamed, the change is only safe when the folder entry is on disk.
    if (ok && !SyncFolder(folder)) err = errno;
  }
  if (!ok) {
    ReportProblem("无法改写数据文件 " + fileName + "，文件保持原样：" + SystemCause(err));
    return RewriteStatus::Failed;
  }
  return RewriteStatus::Ok;
}

}  // namespace wv
