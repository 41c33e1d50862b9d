/*
 * Keeps one stock record per product and warehouse. Amounts are stored as text: they are parsed
 * for each sum and turned back into text, and a text that is not a number stops the change before
 * anything is written. Creating a record either adds to the one already there or appends a new
 * line with the next serial. Changes to an existing record go through a keyed rewrite of the file.
 */
#include "products/stockrecord.h"

#include "datafiles/counters.h"
#include "datafiles/datafolder.h"
#include "datafiles/dates.h"
#include "datafiles/numbers.h"
#include "desktop/desktop.h"

namespace wv {

// Fields 1 and 2 form the key together; the product code alone would match its records in other
// warehouses too.
RecordKey StockKey(const std::string& productCode, const std::string& warehouse) {
  return {{1, productCode}, {2, warehouse}};
}

std::vector<StockRecord> LoadStockRecords() { return LoadTyped<StockRecord>(kStockFile); }

std::optional<StockRecord> FindStockRecord(const std::vector<StockRecord>& records, const std::string& productCode,
                                           const std::string& warehouse) {
  // Searched from the end, so the last of several lines with the same key counts.
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (it->productCode == productCode && it->warehouse == warehouse) return *it;
  return std::nullopt;
}

std::optional<std::string> AddAmounts(const std::string& a, const std::string& b) {
  auto x = ParseNumber(a), y = ParseNumber(b);
  if (!x || !y) return std::nullopt;
  return NumberText(*x + *y);
}

std::optional<std::string> SubtractAmounts(const std::string& a, const std::string& b) {
  auto x = ParseNumber(a), y = ParseNumber(b);
  if (!x || !y) return std::nullopt;
  return NumberText(*x - *y);
}

std::string TodayText() { return ShortDate(Now()); }

// The result keeps the identity and serial of the receiving record and adds the other's amounts:
// balances of 5 and 3 give 8. Nothing is written here, and one bad amount in either record yields
// no result at all.
std::optional<StockRecord> MergedStock(const StockRecord& from, const StockRecord& into,
                                       const std::string& department, const std::string& category) {
  auto balance = AddAmounts(into.balance, from.balance);
  auto totalOut = AddAmounts(into.totalOut, from.totalOut);
  auto totalIn = AddAmounts(into.totalIn, from.totalIn);
  if (!balance || !totalOut || !totalIn) return std::nullopt;
  return StockRecord{into.productCode, into.warehouse, *balance, TodayText(), *totalOut,
                     *totalIn,         into.serial,    department, category};
}

void ReportBadAmounts(const std::string& productCode, const std::string& warehouse) {
  ReportProblem("商品 " + productCode + " 在仓库 " + warehouse +
                " 的库存记录中数量不是数字，无法转移库存，库存资料保持原样。");
}

StockWrite CreateStockRecord(const std::string& productCode, const std::string& warehouse,
                             const std::string& openingQuantity, const std::string& department,
                             const std::string& category) {
  DataLock lock;  // the record check, the append and the counter as one step
  if (auto existing = FindStockRecord(LoadStockRecords(), productCode, warehouse)) {
    auto opening = ParseNumber(openingQuantity);
    // An opening quantity of zero, which saving a new product passes, leaves an existing record
    // untouched, its date and department included.
    if (!opening || *opening == 0) return StockWrite::Kept;
    StockRecord r = *existing;
    // Both sums are worked out before the record changes, so balance and total received move
    // together or not at all.
    auto balance = AddAmounts(r.balance, openingQuantity), totalIn = AddAmounts(r.totalIn, openingQuantity);
    if (!balance || !totalIn) {
      ReportBadAmounts(productCode, warehouse);
      return StockWrite::Failed;
    }
    r.balance = *balance;
    r.totalIn = *totalIn;
    r.lastInDate = TodayText();
    r.department = department;
    r.category = category;
    return ReplaceStockRecord(r) ? StockWrite::Written : StockWrite::Failed;
  }
  std::string serial = NextCounterValue(kLineSerialCounter, ReadCounter(kLineSerialCounter));
  // The opening quantity counts as received: "10" gives balance 10, total out 0 and total in 10.
  StockRecord r{productCode, warehouse, openingQuantity, TodayText(), "0", openingQuantity,
                serial,      department, category};
  if (!AppendRecord(kStockFile, ToFields(r))) return StockWrite::Failed;
  // The counter moves only after the append has succeeded, so a failed append uses up no serial.
  if (!WriteCounter(kLineSerialCounter, serial)) return StockWrite::Failed;
  return StockWrite::Written;
}

// The record's own key comes first and the other keys join it in a single rewrite, instead of one
// rewrite per key.
bool ReplaceStockRecord(const StockRecord& record, const std::vector<RecordKey>& otherKeys) {
  std::vector<RecordKey> keys{StockKey(record.productCode, record.warehouse)};
  keys.insert(keys.end(), otherKeys.begin(), otherKeys.end());
  return ReplaceKeyedRecords(kStockFile, kStockFields, keys, ToFields(record)) == RewriteStatus::Ok;
}

}  // namespace wv
