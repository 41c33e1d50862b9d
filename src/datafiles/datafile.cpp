#include "datafiles/datafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/fileio.h"

namespace wv {
namespace {

// Calls fn(lineNumber, lineWithoutEnd) for every line of data.
template <class Fn>
void ForEachLine(std::string_view data, Fn fn) {
  size_t pos = 0;
  int number = 0;
  while (pos < data.size()) {
    size_t nl = data.find('\n', pos);
    size_t end = nl == std::string_view::npos ? data.size() : nl;
    std::string_view line = data.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    fn(++number, line);
    pos = end + 1;
  }
}

bool IsBlank(std::string_view line) {
  for (char c : line)
    if (c != ' ' && c != '\t') return false;
  return true;
}

std::string BadLinesMessage(const std::string& fileName, const std::vector<int>& lines) {
  std::string list;
  size_t shown = 0;
  for (int n : lines) {
    if (shown == 10) {
      list += " …";
      break;
    }
    if (shown++) list += "、";
    list += std::to_string(n);
  }
  return "数据文件 " + fileName + " 中有 " + std::to_string(lines.size()) + " 行无法读取（第 " + list +
         " 行），已跳过。这些行在文件中保持原样。";
}

bool AppendBytes(const std::string& fileName, const std::string& bytes) {
  DataLock lock;
  std::string path = DataPath(fileName);
  // Read access too: the last byte decides whether a line end is missing.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    ReportProblem("无法写入数据文件 " + fileName + "：" + std::strerror(errno));
    return false;
  }
  std::string out;
  // A last line without its line end would run into the new one.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && st.st_size > 0) {
    char last = 0;
    if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') out = "\r\n";
  }
  out += bytes;
  bool ok = WriteAllFd(fd, out.data(), out.size());
  if (::close(fd) != 0) ok = false;
  if (!ok) ReportProblem("无法写入数据文件 " + fileName + "：" + std::strerror(errno));
  return ok;
}

// The temporary files of a rewrite go to the data folder itself, so the
// rename that puts one in place never crosses a file system.
bool TemporaryFolderUsable() {
  struct stat st {};
  if (::stat(DataFolder().c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    ReportProblem("Error getting temporary file path.");
    return false;
  }
  return true;
}

// Writes content to a temporary file of the data folder and renames it over
// the data file.  Runs under the caller's lock.
RewriteStatus ReplaceContent(const std::string& fileName, const std::string& content) {
  if (!TemporaryFolderUsable()) return RewriteStatus::NoTempPath;
  std::string tmpl = DataPath("tmpXXXXXX");
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) {
    ReportProblem("Error getting temporary file name.");
    return RewriteStatus::NoTempName;
  }
  ::fchmod(fd, 0644);
  ShowBusy(true);
  bool ok = WriteAllFd(fd, content.data(), content.size()) && ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = ::rename(tmpl.c_str(), DataPath(fileName).c_str()) == 0;
  int err = errno;
  if (!ok) ::unlink(tmpl.c_str());
  ShowBusy(false);
  if (!ok) {
    ReportProblem("无法改写数据文件 " + fileName + "，文件保持原样：" + std::strerror(err));
    return RewriteStatus::Failed;
  }
  return RewriteStatus::Ok;
}

std::optional<std::string> EncodeRecord(const std::string& fileName, const std::vector<std::string>& fields) {
  for (const std::string& f : fields) {
    if (CheckStorable(f) != FieldProblem::None) {
      ReportProblem("记录中有不能保存的字符，未写入数据文件 " + fileName + "。");
      return std::nullopt;
    }
  }
  return ToCp936(QuotedLine(fields));
}

// True when the line is a record that LoadRecords would read and its key
// fields equal the key.  Anything LoadRecords skips (a blank line, a wrong
// field count, a stray quote, bytes that are not code page 936) never
// matches, so a rewrite keeps it as it is.
bool LineMatchesKey(std::string_view line, int fieldCount, const RecordKey& key,
                    std::vector<std::string>& fields) {
  if (key.empty() || fieldCount > kRecordPositions || IsBlank(line)) return false;
  if (!SplitLine(line, fields) || static_cast<int>(fields.size()) != fieldCount) return false;
  for (const auto& [pos, value] : key) {
    if (pos < 1 || pos > fieldCount) return false;
    auto text = FromCp936(fields[static_cast<size_t>(pos - 1)]);
    if (!text || *text != value) return false;
  }
  for (const std::string& f : fields)
    if (!FromCp936(f)) return false;
  return true;
}

RewriteStatus RewriteWithout(const std::string& fileName, int fieldCount, const std::vector<RecordKey>& keys,
                             const std::vector<std::vector<std::string>>& newRecords) {
  std::string newLines;
  for (const std::vector<std::string>& fields : newRecords) {
    if (static_cast<int>(fields.size()) != fieldCount || fieldCount > kRecordPositions) {
      ReportProblem("记录的字段数不对，未写入数据文件 " + fileName + "。");
      return RewriteStatus::Refused;
    }
    auto line = EncodeRecord(fileName, fields);
    if (!line) return RewriteStatus::Refused;
    newLines += *line;
    newLines += "\r\n";
  }
  DataLock lock;
  if (!TemporaryFolderUsable()) return RewriteStatus::NoTempPath;
  EnsureFile(fileName);
  auto data = ReadWholeFile(DataPath(fileName));
  if (!data) {
    ReportProblem("无法读取数据文件 " + fileName + "：" + std::strerror(errno));
    return RewriteStatus::Failed;
  }
  std::string out;
  out.reserve(data->size() + newLines.size());
  std::vector<std::string> fields;
  bool removedAny = false;
  ForEachLine(*data, [&](int, std::string_view line) {
    for (const RecordKey& key : keys) {
      if (LineMatchesKey(line, fieldCount, key, fields)) {
        removedAny = true;
        return;
      }
    }
    out.append(line);
    out += "\r\n";
  });
  if (newRecords.empty() && !removedAny) return RewriteStatus::Ok;  // nothing to remove: the file stays as it is
  out += newLines;
  return ReplaceContent(fileName, out);
}

}  // namespace

FieldProblem CheckStorable(const std::string& text) {
  if (text.find(',') != std::string::npos) return FieldProblem::Comma;
  if (text.find('"') != std::string::npos) return FieldProblem::Quote;
  if (text.find_first_of("\r\n") != std::string::npos) return FieldProblem::LineBreak;
  if (!StorableInCp936(text)) return FieldProblem::NotInCodePage;
  return FieldProblem::None;
}

bool EnsureFile(const std::string& fileName) {
  std::string path = DataPath(fileName);
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::vector<TextRecord> LoadRecords(const std::string& fileName, int fieldCount) {
  std::vector<TextRecord> rows;
  EnsureFile(fileName);
  auto data = ReadWholeFile(DataPath(fileName));
  if (!data) {
    if (errno != ENOENT) ReportProblem("无法读取数据文件 " + fileName + "：" + std::strerror(errno));
    return rows;
  }
  // One row per line at most: room for all of them at once spares moving
  // every row each time a large file outgrows the rows read so far.
  rows.reserve(static_cast<size_t>(std::count(data->begin(), data->end(), '\n')) + 1);
  std::vector<int> bad;
  std::vector<std::string> fields;
  ForEachLine(*data, [&](int number, std::string_view line) {
    if (IsBlank(line)) return;
    if (!SplitLine(line, fields) || static_cast<int>(fields.size()) != fieldCount ||
        fieldCount > kRecordPositions) {
      bad.push_back(number);
      return;
    }
    TextRecord& rec = rows.emplace_back();  // filled in place: a row is large
    for (int k = 0; k < fieldCount; ++k) {
      auto text = FromCp936(fields[static_cast<size_t>(k)]);
      if (!text) {
        rows.pop_back();
        bad.push_back(number);
        return;
      }
      rec[k + 1] = std::move(*text);
    }
  });
  if (!bad.empty()) ReportProblem(BadLinesMessage(fileName, bad));
  return rows;
}

bool AppendRecord(const std::string& fileName, const std::vector<std::string>& fields) {
  auto line = EncodeRecord(fileName, fields);
  if (!line) return false;
  return AppendBytes(fileName, *line + "\r\n");
}

bool AppendLogLine(const std::string& fileName, const std::string& line) {
  auto raw = ToCp936(line);
  if (!raw || line.find_first_of("\r\n") != std::string::npos) {
    ReportProblem("日志内容中有不能保存的字符，未写入 " + fileName + "。");
    return false;
  }
  return AppendBytes(fileName, *raw + "\r\n");
}

RewriteStatus RemoveKeyedLines(const std::string& fileName, int fieldCount, const RecordKey& key) {
  return RewriteWithout(fileName, fieldCount, {key}, {});
}

RewriteStatus ReplaceKeyedRecord(const std::string& fileName, int fieldCount, const RecordKey& key,
                                 const std::vector<std::string>& fields) {
  return RewriteWithout(fileName, fieldCount, {key}, {fields});
}

RewriteStatus ReplaceKeyedRecords(const std::string& fileName, int fieldCount, const std::vector<RecordKey>& keys,
                                  const std::vector<std::string>& fields) {
  return RewriteWithout(fileName, fieldCount, keys, {fields});
}

RewriteStatus ReplaceKeyedRecordSet(const std::string& fileName, int fieldCount, const std::vector<RecordKey>& keys,
                                    const std::vector<std::vector<std::string>>& records) {
  return RewriteWithout(fileName, fieldCount, keys, records);
}

RewriteStatus RewriteFile(const std::string& fileName, const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    auto raw = ToCp936(line);
    if (!raw || line.find_first_of("\r\n") != std::string::npos) {
      ReportProblem("内容中有不能保存的字符，未改写数据文件 " + fileName + "。");
      return RewriteStatus::Refused;
    }
    out += *raw;
    out += "\r\n";
  }
  DataLock lock;
  return ReplaceContent(fileName, out);
}

}  // namespace wv
