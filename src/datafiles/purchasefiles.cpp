#include "datafiles/purchasefiles.h"

#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/numberdigits.h"
#include "datafiles/numbers.h"
#include "datafiles/postingjournal.h"

namespace wv {

std::vector<PurchaseLineRecord> FindPendingLines(const std::string& linesFile, const std::string& productCode,
                                                 const std::string& warehouse) {
  std::vector<PurchaseLineRecord> out;
  for (const TextRecord& r : ReadKeyedRecords(linesFile, kPurchaseLineFields, {{1, productCode}, {2, warehouse}}))
    out.push_back(FromRecord<PurchaseLineRecord>(r));
  return out;
}

LineCommit CommitPurchaseLine(const FileSet& set, PurchaseLineRecord line) {
  LineCommit result;
  if (!NumberHeldWhole(line.quantity)) return result;
  DataLock lock;  // the pending lines, the merge and the serial as one step
  if (!lock.held()) {
    ReportLockProblem(set.pendingLines, lock);
    return result;
  }
  // While a cut posting step waits, the line is kept apart (appended) rather
  // than merged, so that no line the step names is taken into it; the next
  // run posts both.
  const std::vector<PurchaseLineRecord> pending =
      FindWaitingStep(set).waits ? std::vector<PurchaseLineRecord>{}
                                 : FindPendingLines(set.pendingLines, line.productCode, line.warehouse);
  std::vector<std::string_view> quantities{line.quantity};
  for (const PurchaseLineRecord& p : pending) {
    if (!IsNumber(p.quantity)) {
      result.status = LineCommit::PendingNotNumber;
      result.quantity = p.quantity;
      return result;
    }
    quantities.push_back(p.quantity);
  }
  result.merged = !pending.empty();
  if (result.merged) {
    // The merged quantity is stored whole or not at all.
    auto sum = ExactSum(quantities);
    if (!sum) {
      result.status = LineCommit::SumTooLong;
      return result;
    }
    line.quantity = *sum;
  }
  auto serial = NextNumber(set.purchaseSerials);
  if (!serial) return result;
  line.serial = *serial;
  const std::vector<std::string> fields = ToFields(line);
  bool written = result.merged
                     ? ReplaceKeyedRecords(set.pendingLines, kPurchaseLineFields,
                                           {{{PurchaseLineRecord::ProductCode, line.productCode}, {PurchaseLineRecord::Warehouse, line.warehouse}}},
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
