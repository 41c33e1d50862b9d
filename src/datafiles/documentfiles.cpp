/*
 * Maps a file set to document roles, draws numbers and saves headers; the append to allHeaders
 * decides between NotSaved and Partial.
 */
#include "datafiles/documentfiles.h"

#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"

namespace wv {

DocumentFiles PurchaseDocumentFiles(const FileSet& set) {
  return {set.orderHeaders, set.openOrders, set.orderCounter, set.pendingLines, set.purchaseSerials};
}

DocumentFiles IssueDocumentFiles(const FileSet& set) {
  return {set.voucherHeaders, set.openVouchers, set.voucherCounter, set.issueLines, set.issueSerials};
}

std::string DrawDocumentNumber(const DocumentFiles& files) { return NextNumber(files.numberCounter).value_or(""); }

HeaderSave SaveDocumentHeader(const DocumentFiles& files, const std::vector<std::string>& header) {
  // Checked before the lock and the first write, so a refused field leaves all three files as they
  // were.
  for (const std::string& field : header)
    if (CheckStorable(field) != FieldProblem::None) {
      ReportProblem("单据表头中有不能保存的字符，未写入 " + files.allHeaders + "。");
      return HeaderSave::NotSaved;
    }
  DataLock lock;
  if (!lock.held()) {
    ReportLockProblem(files.allHeaders, lock);
    return HeaderSave::NotSaved;
  }
  if (!AppendRecord(files.allHeaders, header)) return HeaderSave::NotSaved;
  bool whole = AppendRecord(files.openHeaders, header);
  // WriteCounter stands left of && so that it runs even when the openHeaders append failed: the
  // number is already in allHeaders.
  whole = WriteCounter(files.numberCounter, header.empty() ? std::string() : header.front()) && whole;
  return whole ? HeaderSave::Saved : HeaderSave::Partial;
}

}  // namespace wv
