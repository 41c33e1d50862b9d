#include "datafiles/commitjournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "datafiles/datafile.h"
#include "datafiles/encoding.h"
#include "datafiles/fileio.h"
#include "datafiles/filenames.h"
#include "datafiles/lines.h"
#include "datafiles/replace.h"
#include "datafiles/systemcause.h"

namespace wv {
namespace {

using Entry = CommitJournal::Entry;
using Places = CommitJournal::Places;

constexpr const char* kSecondName = ".before";
constexpr const char* kPutBackName = ".undo";  // a file's old content on its way back in place

std::string JournalPath() { return DataPath(files::kCommitJournal); }

// The file a write of the data file changes (the target of a link).
std::string TargetOf(const std::string& fileName) {
  std::string target, cause;
  if (!RewriteTarget(fileName, target, cause)) target = DataPath(fileName);
  return target;
}

std::string JournalText(const std::vector<Entry>& entries) {
  std::string text;
  for (const Entry& e : entries) {
    const std::string state = !e.existed ? "missing" : e.rewritten ? "kept" : std::to_string(e.size);
    text += QuotedLine({e.rewritten ? "rewrite" : "append", e.fileName, state}) + "\r\n";
  }
  return *ToCp936(text + QuotedLine({"end"}) + "\r\n");
}

// The name of a data file of the data folder ("<name>.lgr"), other than
// the journal: a change names nothing else, and nothing outside the folder.
bool IsDataFileName(const std::string& name) {
  return name.size() > 4 && name.ends_with(".lgr") && name.find('/') == std::string::npos &&
         name != files::kCommitJournal;
}

enum class JournalState { None, Whole, CutShort, Bad, Unreadable };

JournalState ReadJournal(std::vector<Entry>& entries, int& err) {
  entries.clear();
  auto data = ReadWholeFile(JournalPath());
  if (!data) {
    err = errno;
    return err == ENOENT ? JournalState::None : JournalState::Unreadable;
  }
  auto text = FromCp936(*data);
  if (!text) return JournalState::Bad;
  bool ended = false, bad = false;
  std::vector<std::string> fields;
  ForEachLine(*text, [&](int, std::string_view line, std::string_view) {
    if (IsBlank(line)) return;
    if (ended || !SplitLine(line, fields)) {
      bad = true;
    } else if (fields.size() == 1 && fields[0] == "end") {
      ended = true;
    } else if (fields.size() == 3 && (fields[0] == "rewrite" || fields[0] == "append") && IsDataFileName(fields[1])) {
      Entry e{fields[0] == "rewrite", fields[1], fields[2] != "missing", 0};
      const std::string& state = fields[2];
      if (e.existed && e.rewritten) {
        bad = bad || state != "kept";
      } else if (e.existed) {
        bad = bad || state.empty() || state.size() > 19 || state.find_first_not_of("0123456789") != std::string::npos;
        if (!bad) e.size = std::stoull(state);
      }
      entries.push_back(std::move(e));
    } else {
      bad = true;
    }
  });
  if (!ended) return JournalState::CutShort;  // written no further: nothing had changed
  return bad ? JournalState::Bad : JournalState::Whole;
}

// Makes the file, new, with these bytes, flushed; false (errno set, the
// file not left) when it cannot be.
bool WriteNewFile(const std::string& path, const std::string& bytes, mode_t mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return false;
  FileCloser closer(fd);
  Changed(path);
  bool ok = WriteAllFd(fd, bytes.data(), bytes.size());
  int err = errno;
  Changed(path);
  if (ok && !SyncFd(fd, path)) {
    ok = false;
    err = errno;
  }
  closer.close();
  if (!ok && ::unlink(path.c_str()) == 0) Changed(path);
  errno = err;
  return ok;
}

// Gives `to` the content of `from` as a second name, or, where the file
// system has none, as a copy flushed to disk.
bool SecondName(const std::string& from, const std::string& to) {
  if (::link(from.c_str(), to.c_str()) == 0) {
    Changed(to);
    return true;
  }
  if (errno == EEXIST) return false;
  auto data = ReadWholeFile(from);
  struct stat st {};
  return data && ::stat(from.c_str(), &st) == 0 && WriteNewFile(to, *data, st.st_mode & 07777);
}

// Whether two paths name one file.
bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Removes a file that may be missing; false (errno set) when it is there
// and cannot be removed.
bool Remove(const std::string& path) {
  if (::unlink(path.c_str()) == 0) {
    Changed(path);
    return true;
  }
  return errno == ENOENT;
}

// Where the files of these entries are.
Places PlacesOf(const std::vector<Entry>& entries) {
  Places places{JournalPath(), {}, {DataFolder()}};
  for (const Entry& e : entries) {
    const std::string target = TargetOf(e.fileName), folder = FolderOf(target);
    if (e.rewritten && e.existed) places.seconds.push_back(target + kSecondName);
    if (std::find(places.folders.begin(), places.folders.end(), folder) == places.folders.end())
      places.folders.push_back(folder);
  }
  return places;
}

// Whether a second name of the journal is gone: then the change was whole
// (or put back already) and nothing is put back.
bool SecondNameGone(const Places& places) {
  struct stat st {};
  for (const std::string& second : places.seconds)
    if (::lstat(second.c_str(), &st) != 0) return true;
  return false;
}

bool SyncFolders(const Places& places) {
  bool ok = true;
  for (const std::string& folder : places.folders) ok = SyncFolder(folder) && ok;
  return ok;
}

// Puts every file back as it was before the change; false with the file
// and the cause in `why` when one cannot be.
bool PutBack(const std::vector<Entry>& entries, const Places& places, std::string& why) {
  std::vector<std::string> targets;
  for (const Entry& e : entries) {
    const std::string target = TargetOf(e.fileName);
    targets.push_back(target);
    bool ok = true;
    if (!e.existed) {
      ok = Remove(target);
    } else if (e.rewritten) {
      // The old content comes back in one step, and keeps its second name
      // until every file is back: a put-back cut short is made again.  A
      // file not rewritten yet is its second name already.
      const std::string second = target + kSecondName, back = target + kPutBackName;
      ok = Remove(back);
      if (ok && !SameFile(target, second)) {
        ok = SecondName(second, back) && ::rename(back.c_str(), target.c_str()) == 0;
        if (ok) Changed(target);
      }
    } else {
      struct stat st {};
      if (::stat(target.c_str(), &st) == 0 && static_cast<uint64_t>(st.st_size) > e.size) {
        const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
        const FileCloser closer(fd);
        ok = fd >= 0 && ::ftruncate(fd, static_cast<off_t>(e.size)) == 0;
        if (ok) {
          Changed(target);
          ok = SyncFd(fd, target);
        }
      }
    }
    if (!ok) {
      why = e.fileName + "：" + SystemCause(errno);
      return false;
    }
  }
  // What rewrites cut short left beside the files goes too.
  RemoveTemporariesOf(targets);
  if (!SyncFolders(places)) {
    why = DataFolder() + "：" + SystemCause(errno);
    return false;
  }
  return true;
}

// The second names, then the journal; false (errno set) when the journal
// stays.  It takes no memory: the change stands from the first removal on.
bool RemoveJournal(const Places& places) {
  for (const std::string& second : places.seconds) Remove(second);
  if (!Remove(places.journal)) return false;
  SyncFolders(places);
  return true;
}

std::string JournalStays() { return std::string(files::kCommitJournal) + "：" + SystemCause(errno); }

// Puts back a change that was not kept, unless it was whole, and ends its
// journal.
bool Settle(const std::vector<Entry>& entries, const Places& places, std::string& why) {
  if (!SecondNameGone(places) && !PutBack(entries, places, why)) return false;
  if (RemoveJournal(places)) return true;
  why = JournalStays();
  return false;
}

// Tells the user why a change is not settled, once per cause and data
// folder in this program: every lock taken meanwhile finds its journal again.
void TellUnsettled(const std::string& why) {
  static std::string told;
  if (DataFolder() + '\n' + why == told) return;
  told = DataFolder() + '\n' + why;
  ReportProblem(why + "；问题排除以前，不能写入任何数据文件，请与系统管理员联系。");
}

}  // namespace

CommitJournal::CommitJournal() = default;

CommitJournal::~CommitJournal() {
  if (!begun_) return;
  // Nothing may leave a destructor: a put-back that memory running out
  // stops here is finished, as after a kill, by the next holder of the lock.
  try {
    std::string why;
    if (!Settle(entries_, places_, why)) TellUnsettled("改动没有完成，也无法撤销：" + why);
  } catch (...) {
  }
}

bool CommitJournal::begin(const std::vector<std::string>& rewritten, const std::vector<std::string>& appended) {
  if (!lock_.held() || begun_) return false;
  std::vector<Entry> entries;
  for (const auto* names : {&rewritten, &appended})
    for (const std::string& name : *names) {
      if (!MayWrite(name)) return false;
      Entry e{names == &rewritten, name, false, 0};
      struct stat st {};
      e.existed = ::stat(TargetOf(name).c_str(), &st) == 0;
      e.size = e.existed ? static_cast<uint64_t>(st.st_size) : 0;
      entries.push_back(std::move(e));
    }
  Places places = PlacesOf(entries);
  // The journal first, whole and flushed: it is written in place, and what
  // a cut leaves of it before its end tells that nothing had changed yet.
  if (!WriteNewFile(places.journal, JournalText(entries), 0644)) {
    ReportProblem("无法写入数据文件 " + std::string(files::kCommitJournal) + "：" + SystemCause(errno));
    return false;
  }
  entries_ = std::move(entries);
  places_ = std::move(places);
  begun_ = true;  // from here on the journal puts the files back
  for (const Entry& e : entries_) {
    if (!e.rewritten || !e.existed) continue;
    const std::string target = TargetOf(e.fileName), second = target + kSecondName;
    if (!Remove(second) || !SecondName(target, second)) {
      ReportProblem("无法写入数据文件 " + NameOf(second) + "：" + SystemCause(errno));
      return false;
    }
  }
  // The journal's entry and the second names on disk before any change.
  if (!SyncFolders(places_)) {
    ReportProblem("无法写入数据文件夹 " + DataFolder() + "：" + SystemCause(errno));
    return false;
  }
  return true;
}

void CommitJournal::keep() {
  if (!begun_) return;
  begun_ = false;
  if (RemoveJournal(places_)) return;
  // The change stands all the same (its second names are gone), and the next
  // holder of the lock removes the journal; telling it may fail for want
  // of memory.
  try {
    TellUnsettled("改动已经完成，但无法结束：" + JournalStays());
  } catch (...) {
  }
}

bool CutChangeWaits() {
  struct stat st {};
  return ::lstat(JournalPath().c_str(), &st) == 0;
}

bool SettleCutChange(std::string& why) {
  std::vector<Entry> entries;
  int err = 0;
  switch (ReadJournal(entries, err)) {
    case JournalState::None:
      return true;
    case JournalState::Unreadable:
      why = "无法读取 " + std::string(files::kCommitJournal) + "：" + SystemCause(err);
      break;
    case JournalState::Bad:
      why = std::string(files::kCommitJournal) + " 内容不对，无法确定上次中断的改动";
      break;
    case JournalState::CutShort:
      entries.clear();  // nothing changed, nothing to put back
      [[fallthrough]];
    case JournalState::Whole:
      if (Settle(entries, PlacesOf(entries), why)) return true;
      why = "上次中断的改动无法撤销：" + why;
      break;
  }
  TellUnsettled(why);
  return false;
}

}  // namespace wv
