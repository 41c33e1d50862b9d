#include "datafiles/purchasefiles.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/fileio.h"
#include "datafiles/numbers.h"

namespace wv {

std::vector<PurchaseLineRecord> FindPendingLines(const std::string& linesFile, const std::string& productCode,
                                                 const std::string& warehouse) {
  std::vector<PurchaseLineRecord> out;
  EnsureFile(linesFile);
  auto code = ToCp936(productCode), place = ToCp936(warehouse);
  if (!code || !place) return out;
  // A line of the pair starts with its two key fields as they are written.
  const std::string prefix = "\"" + *code + "\",\"" + *place + "\",";
  DataLock lock(LockMode::Shared);
  auto data = ReadWholeFile(DataPath(linesFile));
  if (!data) {
    ReportProblem("无法读取数据文件 " + linesFile + "：" + std::strerror(errno));
    return out;
  }
  std::vector<std::string> fields;
  size_t pos = 0;
  while (pos < data->size()) {
    size_t nl = data->find('\n', pos);
    size_t end = nl == std::string::npos ? data->size() : nl;
    if (data->compare(pos, prefix.size(), prefix) == 0) {
      std::string_view line(data->data() + pos, end - pos);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      if (SplitLine(line, fields) && static_cast<int>(fields.size()) == kPurchaseLineFields) {
        TextRecord rec;
        bool decoded = true;
        for (int k = 0; k < kPurchaseLineFields && decoded; ++k) {
          auto text = FromCp936(fields[static_cast<size_t>(k)]);
          decoded = text.has_value();
          if (decoded) rec[k + 1] = std::move(*text);
        }
        if (decoded && rec[1] == productCode && rec[2] == warehouse) out.push_back(FromRecord<PurchaseLineRecord>(rec));
      }
    }
    pos = end + 1;
  }
  return out;
}

namespace {

// True when a posting step of the set was cut short and waits for the next
// run to finish it.  Its journal names the pending
// lines it takes into stock by their whole content, so those lines must not
// be merged into a new one meanwhile: the next run would finish the step
// and then post the merged line as well, counting their quantities twice.
// The posting programs write and remove the journal under the data lock,
// so seen under the lock it exists only after a step was cut short.
bool PostingStepWaits(const FileSet& set) {
  struct stat st {};
  return ::stat(DataPath(set.postingJournal).c_str(), &st) == 0;
}

}  // namespace

LineCommit CommitPurchaseLine(const FileSet& set, PurchaseLineRecord line) {
  LineCommit result;
  auto typed = ParseNumber(line.quantity);
  if (!typed) return result;
  DataLock lock;  // the pending lines, the merge and the serial as one step
  if (!lock.held()) {
    ReportLockProblem(set.pendingLines, lock);
    return result;
  }
  // While a cut posting step waits, the line is kept apart (appended) rather
  // than merged; the next run posts both.
  const std::vector<PurchaseLineRecord> pending =
      PostingStepWaits(set) ? std::vector<PurchaseLineRecord>{}
                            : FindPendingLines(set.pendingLines, line.productCode, line.warehouse);
  double sum = *typed;
  for (const PurchaseLineRecord& p : pending) {
    auto q = ParseNumber(p.quantity);
    if (!q) {
      result.status = LineCommit::PendingNotNumber;
      result.quantity = p.quantity;
      return result;
    }
    sum += *q;
  }
  result.merged = !pending.empty();
  if (result.merged) line.quantity = NumberText(sum);
  auto serial = NextNumber(set.purchaseSerials);
  if (!serial) return result;
  line.serial = *serial;
  const std::vector<std::string> fields = ToFields(line);
  bool written = result.merged
                     ? ReplaceKeyedRecords(set.pendingLines, kPurchaseLineFields,
                                           {{{1, line.productCode}, {2, line.warehouse}}},
                                           fields) == RewriteStatus::Ok
                     : AppendRecord(set.pendingLines, fields);
  if (!written) return result;
  WriteCounter(set.purchaseSerials, line.serial);  // a failure is told to the user by the layer
  result.status = LineCommit::Written;
  result.quantity = line.quantity;
  result.serial = line.serial;
  return result;
}

}  // namespace wv
