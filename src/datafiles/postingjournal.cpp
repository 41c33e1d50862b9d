/*
 * Keeps the record of a stock posting in progress, so that an interrupted one can be recognised
 * and its extent worked out. The journal is a head line with the stage and a history size,
 * followed by one line per purchase record; writing and reading must agree on that layout. The
 * waiting step is drawn from the journal alone, while the history functions look at a data file
 * itself: one measures it, the other collects the serials appended beyond a given size.
 */
#include "datafiles/postingjournal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "datafiles/acceptedlines.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/fileio.h"
#include "datafiles/lines.h"
#include "datafiles/systemcause.h"

namespace wv {
namespace {

// These words are stored in the file and compared on reading, so changing one makes journals
// already on disk count as incomplete.
constexpr const char* kMark = "post";
constexpr const char* kBegun = "begun";
constexpr const char* kStockWritten = "stock";

// Splits a raw line into its fields in UTF-8; false when it is no record.
bool Fields(std::string_view raw, std::vector<std::string>& fields) {
  // Fields are converted in place, so after a false return some may already be UTF-8 and others
  // not.
  if (!SplitLine(raw, fields)) return false;
  for (std::string& f : fields) {
    auto text = FromCp936(f);
    if (!text) return false;
    f = std::move(*text);
  }
  return true;
}

std::optional<uint64_t> SizeOf(const std::string& text) {
  // Nineteen digits reach at most 9999999999999999999, which fits in 64 bits, so stoull cannot
  // throw for range.
  if (text.empty() || text.size() > 19 || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return std::stoull(text);
}

}  // namespace

// An empty result has two meanings: with unreadable false there is no journal, with true there is
// one that cannot be relied on.
std::optional<PostingJournal> ReadPostingJournal(const std::string& fileName, bool& unreadable) {
  unreadable = false;
  auto data = ReadWholeFile(DataPath(fileName));
  if (!data) {
    if (errno == ENOENT) return std::nullopt;
    ReportProblem("无法读取入库过账记录 " + fileName + "：" + SystemCause(errno));
    unreadable = true;
    return std::nullopt;
  }
  PostingJournal journal;
  bool headed = false, bad = false;
  std::vector<std::string> fields;
  ForEachLine(*data, [&](int, std::string_view line, std::string_view) {
    if (bad || IsBlank(line)) return;
    if (!Fields(line, fields)) {
      bad = true;
    } else if (!headed) {
      // Head fields post, begun, 1200 give stage Begun and historySize 1200.
      auto size = fields.size() == 3 && fields[0] == kMark ? SizeOf(fields[2]) : std::nullopt;
      bad = !size || (fields[1] != kBegun && fields[1] != kStockWritten);
      if (!bad) {
        journal.stage = fields[1] == kBegun ? PostingJournal::Stage::Begun : PostingJournal::Stage::StockWritten;
        journal.historySize = *size;
        headed = true;
      }
    } else if (fields.size() == static_cast<size_t>(kPurchaseLineFields)) {
      TextRecord rec;
      for (int k = 1; k <= kPurchaseLineFields; ++k) rec[k] = fields[static_cast<size_t>(k - 1)];
      journal.lines.push_back(FromRecord<PurchaseLineRecord>(rec));
    } else {
      bad = true;
    }
  });
  // An empty file fails here for want of a head; a head with no records after it passes.
  if (bad || !headed) {
    ReportProblem("入库过账记录 " + fileName + " 内容不完整，无法确定上次中断的过账进行到哪一步；" +
                  "库存资料保持原样，请与系统管理员联系。");
    unreadable = true;
    return std::nullopt;
  }
  return journal;
}

bool WritePostingJournal(const std::string& fileName, const PostingJournal& journal) {
  std::vector<std::string> lines;
  lines.reserve(journal.lines.size() + 1);
  lines.push_back(QuotedLine({kMark, journal.stage == PostingJournal::Stage::Begun ? kBegun : kStockWritten,
                              std::to_string(journal.historySize)}));
  for (const PurchaseLineRecord& line : journal.lines) lines.push_back(QuotedLine(ToFields(line)));
  return RewriteFile(fileName, lines) == RewriteStatus::Ok;
}

WaitingStep FindWaitingStep(const FileSet& set) {
  WaitingStep step;
  auto journal = ReadPostingJournal(set.postingJournal, step.unreadable);
  // An unreadable journal also counts as waiting, but leaves serials empty.
  step.waits = journal.has_value() || step.unreadable;
  if (journal)
    for (const PurchaseLineRecord& line : journal->lines) step.serials.insert(line.serial);
  return step;
}

std::optional<uint64_t> DataFileSize(const std::string& fileName) {
  struct stat st {};
  if (::stat(DataPath(fileName).c_str(), &st) == 0) return static_cast<uint64_t>(st.st_size);
  // A file not yet created counts as 0 bytes, so everything later written to it lies beyond that
  // size.
  if (errno == ENOENT) return 0;
  ReportProblem("无法读取数据文件 " + fileName + "：" + SystemCause(errno));
  return std::nullopt;
}

std::optional<std::vector<std::string>> HistorySerialsSince(const std::string& fileName, uint64_t size) {
  std::vector<std::string> serials;
  const std::string path = DataPath(fileName);
  if (!MayWrite(fileName)) return std::nullopt;  // it is read and cut in place
  int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return serials;
    ReportProblem("无法读取数据文件 " + fileName + "：" + SystemCause(errno));
    return std::nullopt;
  }
  FileCloser closer(fd);  // the room for the tail may not be there
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  const uint64_t now = ok ? static_cast<uint64_t>(st.st_size) : 0;
  std::string tail;
  if (ok && now > size) {
    tail.resize(now - size);
    size_t got = 0;
    while (ok && got < tail.size()) {
      ssize_t n = ::pread(fd, tail.data() + got, tail.size() - got, static_cast<off_t>(size + got));
      if (n < 0 && errno == EINTR) continue;
      // Zero bytes means the file ended before the size fstat gave, which counts as failure.
      ok = n > 0;
      if (ok) got += static_cast<size_t>(n);
    }
    // With size 100, a 30-byte tail and its last LF at offset 19, whole is 20 and the file is cut
    // to 120; with no LF it is cut back to 100.
    const size_t whole = tail.rfind('\n') == std::string::npos ? 0 : tail.rfind('\n') + 1;
    if (ok && whole < tail.size()) {
      ok = ::ftruncate(fd, static_cast<off_t>(size + whole)) == 0 && SyncFd(fd, path);
      tail.resize(whole);
    }
  }
  // Saved first because closing may change errno.
  const int err = errno;
  closer.close();
  if (!ok) {
    ReportProblem("无法读取或修整数据文件 " + fileName + "：" + SystemCause(err));
    return std::nullopt;
  }
  std::vector<std::string> fields;
  ForEachLine(tail, [&](int, std::string_view line, std::string_view) {
    // Lines that do not split into the expected number of fields are passed over without failing
    // the call.
    if (!IsBlank(line) && Fields(line, fields) && fields.size() == static_cast<size_t>(kAcceptedLineFields))
      serials.push_back(fields[kAcceptedSerialField - 1]);
  });
  return serials;
}

}  // namespace wv
