#include "stockout/issuecommit.h"

#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/numbers.h"
#include "products/stockrecord.h"

namespace wv {

std::string DrawVoucherNumber(const StockOutFiles& files) {
  return NextNumber(files.voucherCounter).value_or("");  // "" when the counter cannot be read
}

bool SaveVoucherHeader(const StockOutFiles& files, const IssueVoucherRecord& header) {
  DataLock lock;
  const std::vector<std::string> fields = ToFields(header);
  if (!AppendRecord(files.voucherHeaders, fields)) return false;
  bool ok = AppendRecord(files.pickerHeaders, fields);
  // The number is in use once its header is stored: count on past it.
  return WriteCounter(files.voucherCounter, header.voucherNumber) && ok;
}

std::string PeekLineSerial(const StockOutFiles& files) {
  return NextNumber(files.lineCounter).value_or("");
}

bool AtOrBelowMinimum(const std::string& balance, const std::string& minStock) {
  auto b = ParseNumber(balance), m = ParseNumber(minStock);
  return b && m && *b <= *m;
}

IssueCommit CommitIssueLine(const StockOutFiles& files, IssueLineRecord line, const std::string& minStock) {
  IssueCommit result;
  DataLock lock;  // the record read, its rewrite, the line and the serial as one step
  if (!lock.held()) return result;
  auto stock = FindStockRecord(LoadTyped<StockRecord>(files.stock), line.productCode, line.warehouse);
  if (!stock) {
    result.outcome = IssueCommit::Outcome::NotInStock;
    return result;
  }
  auto balance = SubtractAmounts(stock->balance, line.quantity);
  auto totalOut = AddAmounts(stock->totalOut, line.quantity);
  if (!balance || !totalOut) {
    result.outcome = IssueCommit::Outcome::NotANumber;
    return result;
  }
  auto serial = NextNumber(files.lineCounter);
  if (!serial) return result;  // the user has been told; nothing is issued
  line.serial = *serial;
  const std::vector<std::string> lineFields = ToFields(line);
  for (const std::string& f : lineFields)
    if (CheckStorable(f) != FieldProblem::None) {
      ReportProblem("出库记录中有不能保存的字符，这一行没有出库，文件保持原样。");
      return result;
    }

  StockRecord changed = *stock;
  changed.balance = *balance;
  changed.totalOut = *totalOut;
  const RecordKey key = StockKey(stock->productCode, stock->warehouse);
  if (ReplaceKeyedRecord(files.stock, FieldCount<StockRecord>(), key, ToFields(changed)) != RewriteStatus::Ok)
    return result;
  if (!AppendRecord(files.issuedLines, lineFields)) {
    // Without its issued line the change of stock would be unaccounted for.
    ReplaceKeyedRecord(files.stock, FieldCount<StockRecord>(), key, ToFields(*stock));
    return result;
  }
  WriteCounter(files.lineCounter, line.serial);
  result.outcome = IssueCommit::Outcome::Committed;
  result.balance = changed.balance;
  result.totalOut = changed.totalOut;
  result.serial = line.serial;
  result.atMinimum = AtOrBelowMinimum(changed.balance, minStock);
  return result;
}

}  // namespace wv
