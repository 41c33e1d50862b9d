/*
 * Appends to, loads and deletes the record files of the data folder. Records to be added are
 * checked field by field, turned into quoted lines in code page 936 and passed to one shared
 * routine, which locks, writes and flushes, and cuts the file back when the write or flush fails.
 * Loading goes the other way, from the whole file in a buffer to one row of strings per valid
 * line.
 */
#include "datafiles/datafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/fileio.h"
#include "datafiles/lines.h"
#include "datafiles/recordtable.h"
#include "datafiles/systemcause.h"
#include "datafiles/toolarge.h"

namespace wv {
namespace {

bool AppendBytes(const std::string& fileName, const std::string& bytes) {
  DataLock lock;
  if (!lock.held()) {
    ReportLockProblem(fileName, lock);
    return false;
  }
  const std::string path = DataPath(fileName);
  struct stat before {};
  // Asked before the open, which would create the file and hide that it was missing.
  const bool created = ::stat(path.c_str(), &before) != 0;
  // Read access too: the last byte decides whether a line end is missing.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    ReportProblem("无法写入数据文件 " + fileName + "：" + SystemCause(errno));
    return false;
  }
  FileCloser closer(fd);
  if (created) Changed(path);
  std::string out;
  struct stat st {};
  // Without the old length a failed write could not be cut back, so nothing is written when it is
  // unknown.
  const bool sized = ::fstat(fd, &st) == 0;
  const off_t oldSize = sized ? st.st_size : 0;
  // A last line without its line end would run into the new one.
  if (oldSize > 0) {
    char last = 0;
    if (::pread(fd, &last, 1, oldSize - 1) == 1 && last != '\n') out = "\r\n";
  }
  // The missing line end and the new lines go out together, so cutting back to the old length
  // removes both.
  out += bytes;
  bool ok = sized && WriteAllFd(fd, out.data(), out.size());
  // Kept now, because the cleanup calls below may overwrite errno before the cause is reported.
  int err = errno;
  if (sized) Changed(path);  // written, or a part of it
  if (ok && !SyncFd(fd, path)) {
    ok = false;
    err = errno;
  }
  if (!ok && sized && ::ftruncate(fd, oldSize) == 0) {  // no part of a line stays behind
    Changed(path);
    SyncFd(fd, path);
  }
  if (!closer.close() && ok) {
    ok = false;
    err = errno;
  }
  // A new file's name is an entry in the folder, which needs its own flush to outlast a power cut.
  if (ok && created) SyncFolder(DataFolder());
  if (!ok) ReportProblem("无法写入数据文件 " + fileName + "，文件保持原样：" + SystemCause(err));
  return ok;
}

}  // namespace

// The first problem found is returned, so a text with both a comma and a quote gives Comma. None
// also means that the text converts to code page 936, which the appends rely on when they use the
// converted line unchecked.
FieldProblem CheckStorable(const std::string& text) {
  if (text.find(',') != std::string::npos) return FieldProblem::Comma;
  if (text.find('"') != std::string::npos) return FieldProblem::Quote;
  if (text.find_first_of("\r\n") != std::string::npos) return FieldProblem::LineBreak;
  if (!StorableInCp936(text)) return FieldProblem::NotInCodePage;
  return FieldProblem::None;
}

bool EnsureFile(const std::string& fileName) {
  std::string path = DataPath(fileName);
  // Tried without O_CREAT first, so that Changed is called only when the file is really made here.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const FileCloser closer(fd);
    Changed(path);
    return true;
  }
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

bool MayWrite(const std::string& fileName) {
  // Opening neither creates nor truncates, so the test leaves the content alone. O_NONBLOCK keeps
  // it from waiting on a pipe that has no reader.
  const int fd = ::open(DataPath(fileName).c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  if (errno == ENOENT) return true;
  ReportProblem("无法写入数据文件 " + fileName + "：" + SystemCause(errno));
  return false;
}

namespace {

std::vector<TextRecord> ReadRecords(const std::string& fileName, int fieldCount) {
  std::vector<TextRecord> rows;
  bool ok = true;
  ReadBuffer buffer;
  if (!ReadForWalk(fileName, buffer.data, ok)) return rows;
  const std::string& data = buffer.data;
  // One row per line at most: room for all of them at once spares moving
  // every row each time a large file outgrows the rows read so far.
  rows.reserve(static_cast<size_t>(std::count(data.begin(), data.end(), '\n')) + 1);
  WalkData(fileName, data, fieldCount, [&](const RecordView& r) {
    TextRecord& rec = rows.emplace_back();  // filled in place: a row is large
    // Fields count from 1. Each is copied into its own string, since the buffer ends with this
    // function.
    for (int k = 1; k <= fieldCount; ++k) rec[k] = std::string(r[k]);
  });
  return rows;
}

}  // namespace

std::vector<TextRecord> LoadRecords(const std::string& fileName, int fieldCount) {
  return ReadingFile(fileName, [&] { return ReadRecords(fileName, fieldCount); });
}

bool AppendRecord(const std::string& fileName, const std::vector<std::string>& fields) {
  for (const std::string& f : fields) {
    if (CheckStorable(f) != FieldProblem::None) {
      ReportProblem("记录中有不能保存的字符，未写入数据文件 " + fileName + "。");
      return false;
    }
  }
  return AppendBytes(fileName, *ToCp936(QuotedLine(fields)) + "\r\n");
}

bool AppendRecords(const std::string& fileName, const std::vector<std::vector<std::string>>& records) {
  std::string bytes;
  for (const std::vector<std::string>& fields : records) {
    for (const std::string& f : fields) {
      if (CheckStorable(f) != FieldProblem::None) {
        ReportProblem("记录中有不能保存的字符，未写入数据文件 " + fileName + "。");
        return false;
      }
    }
    // Nothing is written until every record has passed, so a bad third record also keeps out the
    // first two.
    bytes += *ToCp936(QuotedLine(fields));
    bytes += "\r\n";
  }
  // An empty list succeeds without taking the lock or creating the file.
  return bytes.empty() || AppendBytes(fileName, bytes);
}

bool AppendLogLine(const std::string& fileName, const std::string& line) {
  auto raw = ToCp936(line);
  // The line is stored unquoted, so commas and quotes may stand in it; a line break would split it
  // in two.
  if (!raw || line.find_first_of("\r\n") != std::string::npos) {
    ReportProblem("日志内容中有不能保存的字符，未写入 " + fileName + "。");
    return false;
  }
  return AppendBytes(fileName, *raw + "\r\n");
}

bool DeleteDataFile(const std::string& fileName) {
  DataLock lock;
  if (!lock.held()) {
    ReportLockProblem(fileName, lock);
    return false;
  }
  RemoveStaleTemporaries({fileName});
  if (::unlink(DataPath(fileName).c_str()) == 0) {
    // A file that was already missing falls through both branches and counts as deleted.
    Changed(DataPath(fileName));
  } else if (errno != ENOENT) {
    ReportProblem("无法删除数据文件 " + fileName + "：" + SystemCause(errno));
    return false;
  }
  SyncFolder(DataFolder());
  return true;
}

}  // namespace wv
