#include "posting/postingrun.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <unordered_set>

#include "datafiles/acceptedlines.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/numbers.h"
#include "datafiles/productrecord.h"
#include "datafiles/recordtable.h"
#include "datafiles/stockrecord.h"
#include "datafiles/systemcause.h"
#include "datafiles/toolarge.h"

namespace wv {
namespace {

std::string PlaceKey(const std::string& productCode, const std::string& warehouse) {
  return productCode + '\0' + warehouse;
}

// The records of a file of the set in file order, through the record walk;
// a missing file has none and is not made again.  The lines that are no
// record are reported only when `report` is set: a run reads the pending
// lines at every step, and says so once.
template <class R>
std::optional<std::vector<R>> ReadSetFile(const std::string& fileName, bool report) {
  std::vector<R> records;
  const bool read = WalkRecords(
      fileName, FieldCount<R>(), [&](const RecordView& r) { records.push_back(r.typed<R>()); },
      {.createMissing = false, .reportBadLines = report});
  if (!read) return std::nullopt;
  return records;
}

std::optional<std::vector<PurchaseLineRecord>> ReadPending(const std::string& fileName, bool report) {
  return ReadSetFile<PurchaseLineRecord>(fileName, report);
}

// Whether a file of the data folder can be read, and when the step writes
// it also written, or is missing; otherwise the user is told why: that it
// cannot be read, or, read-only, that it cannot be written.
bool Usable(const std::string& fileName, bool written) {
  const int fd = ::open(DataPath(fileName).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0 && errno == ENOENT) return true;
  struct stat st {};
  const int err = fd < 0 ? errno : ::fstat(fd, &st) != 0 ? errno : S_ISDIR(st.st_mode) ? EISDIR : 0;
  if (fd >= 0) ::close(fd);
  if (err != 0) {
    ReportProblem("无法读取数据文件 " + fileName + "：" + SystemCause(err));
    return false;
  }
  return !written || MayWrite(fileName);
}

bool FileIsEmpty(const std::string& fileName) {
  struct stat st {};
  return ::stat(DataPath(fileName).c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0;
}

}  // namespace

PostingRun::PostingRun(const FileSet& files, std::function<Stamp()> clock, size_t linesPerStep)
    : files_(files), clock_(std::move(clock)), linesPerStep_(std::max<size_t>(linesPerStep, 1)) {
  try {
    readStart();
  } catch (const std::bad_alloc& failure) {
    serials_.clear();
    waiting_.clear();
    openAtStart_.clear();
    unread_ = true;
    ReportShortage(failure);
  }
}

void PostingRun::readStart() {
  DataLock lock(LockMode::Shared);  // the pending lines and the open orders as they stood together
  auto pending = ReadPending(files_.pendingLines, true);
  if (pending)
    for (const PurchaseLineRecord& line : *pending) {
      serials_.push_back(line.serial);
      ++waiting_[line.serial];
    }
  auto orders = ReadSetFile<PurchaseOrderRecord>(files_.openOrders, false);
  if (orders) openAtStart_ = std::move(*orders);
  unread_ = !pending || !orders;
}

PostingStep PostingRun::fail() {
  finished_ = true;
  return {PostingStep::Failed, 0};
}

bool PostingRun::filesUsable() const {
  if (unread_) return false;  // told when the run began
  // The products are only read; the pending lines, the open orders and the
  // stock are rewritten, the history appended to and cut in place.
  for (const char* file : {files_.pendingLines, files_.openOrders, files_.stock, kProductFile, files_.acceptedLines})
    if (!Usable(file, file != kProductFile)) return false;
  return true;
}

PostingStep PostingRun::step() {
  if (finished_) return {PostingStep::Finished, 0};
  try {
    return stepLocked();
  } catch (const std::bad_alloc& failure) {
    // The lock has gone with the step.  What the step wrote before memory
    // ran out waits in its journal for the next run, as after a kill.
    ReportShortage(failure);
    return fail();
  }
}

PostingStep PostingRun::stepLocked() {
  DataLock lock;  // the whole step is one change for every other program
  if (!lock.held()) {
    ReportLockProblem(files_.pendingLines, lock);
    return fail();
  }
  // Nothing is written unless every file the step needs can be read, and
  // every file it writes written.
  if (!filesUsable()) return fail();
  bool unreadable = false;
  auto journal = ReadPostingJournal(files_.postingJournal, unreadable);
  if (unreadable) return fail();
  if (journal) return recover(*journal);
  return postNext();
}

PostingStep PostingRun::postNext() {
  auto pending = ReadPending(files_.pendingLines, false);
  if (!pending) return fail();

  // The next lines of the run, in file order.
  std::vector<PurchaseLineRecord> batch;
  std::unordered_map<std::string, int> left = waiting_;
  for (const PurchaseLineRecord& line : *pending) {
    auto it = left.find(line.serial);
    if (it == left.end() || it->second == 0) continue;
    --it->second;
    batch.push_back(line);
    if (batch.size() == linesPerStep_) break;
  }
  if (batch.empty()) {
    if (!end()) return fail();
    finished_ = true;
    return {PostingStep::Finished, 0};
  }
  if (!products_.loaded() && !products_.load()) return fail();  // the user has been told
  auto refuse = [&](const PurchaseLineRecord& line) {
    refused_.push_back(line);
    --waiting_[line.serial];
  };
  std::vector<PurchaseLineRecord> lines;
  for (const PurchaseLineRecord& line : batch) {
    if (IsNumber(line.quantity))
      lines.push_back(line);
    else
      refuse(line);
  }

  // The records of the step in the order their last line leaves them: each
  // posted record moves to the end of the file.
  std::vector<StockPlace> places;
  std::unordered_map<std::string, size_t> placeOf;
  for (auto it = lines.rbegin(); it != lines.rend(); ++it)
    if (placeOf.emplace(PlaceKey(it->productCode, it->warehouse), places.size()).second)
      places.push_back({it->productCode, it->warehouse});
  std::reverse(places.begin(), places.end());
  for (auto& [key, at] : placeOf) at = places.size() - 1 - at;

  PostingJournal journal;
  auto historySize = DataFileSize(files_.acceptedLines);
  if (!historySize) return fail();
  journal.historySize = *historySize;
  const std::string today = ShortDate(clock_());
  bool journalWritten = false, journalFailed = false;
  std::vector<PurchaseLineRecord> notNumbers;
  RewriteStatus status = ModifyStockRecords(
      files_.stock, places, [&](const std::vector<std::optional<StockRecord>>& current) {
        std::vector<std::optional<StockRecord>> state = current, out(current.size());
        std::vector<bool> touched(current.size(), false);
        for (const PurchaseLineRecord& line : lines) {
          const size_t at = placeOf.at(PlaceKey(line.productCode, line.warehouse));
          const ProductLookup::Classes classes = products_.find(line.productCode);
          auto next = ReceivedStock(state[at], line.productCode, line.warehouse, line.quantity, today, line.serial,
                                    classes.department, classes.category);
          if (!next) {
            notNumbers.push_back(line);
            continue;
          }
          next->serial = line.serial;  // tells a later run that this line's change is made
          state[at] = std::move(next);
          touched[at] = true;
          journal.lines.push_back(line);
        }
        if (journal.lines.empty()) return out;
        if (!WritePostingJournal(files_.postingJournal, journal)) {
          journalFailed = true;
          return out;
        }
        journalWritten = true;
        wrote(files_.postingJournal);
        for (size_t i = 0; i < state.size(); ++i)
          if (touched[i]) out[i] = state[i];
        return out;
      });
  for (const PurchaseLineRecord& line : notNumbers) refuse(line);
  if (journalFailed) return fail();
  if (status != RewriteStatus::Ok) {
    if (journalWritten) DeleteDataFile(files_.postingJournal);
    return fail();
  }
  if (journal.lines.empty()) return {PostingStep::Posted, 0};
  wrote(files_.stock);
  journal.stage = PostingJournal::Stage::StockWritten;
  if (WritePostingJournal(files_.postingJournal, journal)) wrote(files_.postingJournal);
  if (!finish(journal)) return fail();
  for (const PurchaseLineRecord& line : journal.lines) --waiting_[line.serial];
  posted_ += journal.lines.size();
  return {PostingStep::Posted, journal.lines.size()};
}

std::optional<bool> PostingRun::stockAlreadyWritten(const PostingJournal& journal) const {
  // A posted record carries the serial of the last line posted into it.
  std::unordered_map<std::string, const PurchaseLineRecord*> lastOf;
  for (const PurchaseLineRecord& line : journal.lines) lastOf[PlaceKey(line.productCode, line.warehouse)] = &line;
  StockLookup stock(files_.stock);
  if (!stock.load()) return std::nullopt;  // the user has been told
  for (const auto& [key, line] : lastOf) {
    auto record = stock.find(line->productCode, line->warehouse);
    if (record && record->serial == line->serial) return true;
  }
  return false;
}

PostingStep PostingRun::recover(const PostingJournal& journal) {
  if (journal.stage == PostingJournal::Stage::Begun) {
    // A stock file that cannot be read tells nothing: the step stays as it is.
    const std::optional<bool> written = stockAlreadyWritten(journal);
    if (!written) return fail();
    if (!*written) {
      // Cut short before the stock changed: nothing of the step was done.
      if (!DeleteDataFile(files_.postingJournal)) return fail();
      wrote(files_.postingJournal);
      return postNext();
    }
  }
  if (!finish(journal)) return fail();
  size_t done = 0;
  for (const PurchaseLineRecord& line : journal.lines) {
    auto it = waiting_.find(line.serial);
    if (it != waiting_.end() && it->second > 0) --it->second;
    ++done;
  }
  posted_ += done;
  return {PostingStep::Posted, done};
}

bool PostingRun::finish(const PostingJournal& journal) {
  // History: the lines the step has not written yet.
  auto written = HistorySerialsSince(files_.acceptedLines, journal.historySize);
  if (!written) return false;
  std::unordered_map<std::string, int> already;
  for (const std::string& serial : *written) ++already[serial];
  const Stamp now = clock_();
  std::vector<std::vector<std::string>> history;
  for (const PurchaseLineRecord& line : journal.lines) {
    auto it = already.find(line.serial);
    if (it != already.end() && it->second > 0) {
      --it->second;
      continue;
    }
    history.push_back(ToFields(AcceptedLine(line, now)));
  }
  if (!history.empty()) {
    if (!AppendRecords(files_.acceptedLines, history)) return false;
    wrote(files_.acceptedLines);
  }

  // Pending lines: each posted line leaves, exactly as it stood.
  std::vector<std::vector<std::string>> posted;
  std::unordered_set<std::string> orders;
  for (const PurchaseLineRecord& line : journal.lines) {
    posted.push_back(ToFields(line));
    orders.insert(line.orderNumber);
  }
  size_t removed = 0;
  if (RemoveRecordLines(files_.pendingLines, kPurchaseLineFields, posted, &removed) != RewriteStatus::Ok)
    return false;
  if (removed) wrote(files_.pendingLines);

  // Open orders: an order with no line pending any more is no longer open.
  auto pending = ReadPending(files_.pendingLines, false);
  if (!pending) return false;
  for (const PurchaseLineRecord& line : *pending) orders.erase(line.orderNumber);
  std::vector<RecordKey> closed;
  for (const std::string& order : orders) closed.push_back({{PurchaseOrderRecord::OrderNumber, order}});
  if (!closed.empty()) {
    std::sort(closed.begin(), closed.end());
    if (ReplaceKeyedRecordSet(files_.openOrders, kHeaderFields, closed, {}) != RewriteStatus::Ok) return false;
    wrote(files_.openOrders);
  }
  // Files left with nothing in them go, as after a whole posting.
  for (const char* file : {files_.pendingLines, files_.openOrders})
    if (FileIsEmpty(file) && DeleteDataFile(file)) wrote(file);

  if (!DeleteDataFile(files_.postingJournal)) return false;
  wrote(files_.postingJournal);
  return true;
}

bool PostingRun::end() {
  // The orders that were open when the run began and have no line pending
  // now: posted, or their lines deleted or merged into another order, or
  // saved with none.  An order saved while the run worked stays.
  auto pending = ReadPending(files_.pendingLines, false);
  if (!pending) return false;
  std::unordered_set<std::string> live;
  for (const PurchaseLineRecord& line : *pending) live.insert(line.orderNumber);
  std::vector<std::vector<std::string>> dead;
  for (const PurchaseOrderRecord& order : openAtStart_)
    if (!live.count(order.orderNumber)) dead.push_back(ToFields(order));
  size_t removed = 0;
  if (!dead.empty() && RemoveRecordLines(files_.openOrders, kHeaderFields, dead, &removed) != RewriteStatus::Ok)
    return false;
  if (removed) wrote(files_.openOrders);
  if (FileIsEmpty(files_.openOrders) && DeleteDataFile(files_.openOrders)) wrote(files_.openOrders);
  // What rewrites of the set's files cut short left behind goes too.
  RemoveStaleTemporaries({files_.pendingLines, files_.openOrders, files_.stock, files_.acceptedLines,
                          files_.postingJournal});
  return true;
}

}  // namespace wv
