/*
 * Computes how stock balances and running totals change when goods arrive, leave or change
 * warehouse, and writes the result as keyed records of the stock file. The amount helpers work on
 * records in memory and touch no file; a sum that cannot be formed comes back as nullopt and stops
 * the step before it writes. Creating, moving and transferring stock each take the data lock
 * before their first read and hold it to the end, so the record they worked from is still current
 * when they write. A new record takes its serial from a counter, which is written back only after
 * the record itself is stored.
 */
#include "datafiles/stockrecord.h"

#include <algorithm>

#include "datafiles/counters.h"
#include "datafiles/datafolder.h"
#include "datafiles/numberdigits.h"
#include "datafiles/numbers.h"
#include "datafiles/recordtable.h"

namespace wv {

// A record is identified by product and warehouse together, so one product can have a record in
// several warehouses.
RecordKey StockKey(const std::string& productCode, const std::string& warehouse) {
  return {{StockRecord::ProductCode, productCode}, {StockRecord::Warehouse, warehouse}};
}

std::vector<StockRecord> LoadStockRecords(const std::string& stockFile) { return LoadTyped<StockRecord>(stockFile); }

// Searches from the back, so where several records share product and warehouse the one latest in
// the list wins.
std::optional<StockRecord> FindStockRecord(const std::vector<StockRecord>& records, const std::string& productCode,
                                           const std::string& warehouse) {
  for (auto it = records.rbegin(); it != records.rend(); ++it)
    if (it->productCode == productCode && it->warehouse == warehouse) return *it;
  return std::nullopt;
}

std::optional<StockRecord> FindStockRecord(const std::string& stockFile, const std::string& productCode,
                                           const std::string& warehouse) {
  auto rec = LastRecordOf(stockFile, kStockFields, StockKey(productCode, warehouse));
  if (!rec) return std::nullopt;
  return FromRecord<StockRecord>(*rec);
}

std::optional<std::string> AddAmounts(const std::string& a, const std::string& b) { return ExactSum({a, b}); }

std::optional<std::string> SubtractAmounts(const std::string& a, const std::string& b) {
  return ExactDifference(a, b);
}

// Balance and total in rise together: balance 10 and total in 30 with quantity 5 become 15 and 35.
// Both sums are worked out before the copy is made, so no half-raised record can come back.
std::optional<StockRecord> RaisedStock(const StockRecord& record, const std::string& quantity,
                                       const std::string& date) {
  auto balance = AddAmounts(record.balance, quantity), totalIn = AddAmounts(record.totalIn, quantity);
  if (!balance || !totalIn) return std::nullopt;
  StockRecord r = record;
  r.balance = *balance;
  r.totalIn = *totalIn;
  r.lastInDate = date;
  return r;
}

// Total out grows by what the balance loses: balance 20 and total out 4 with quantity 3 become 17
// and 7. Total in is left alone.
std::optional<StockRecord> LoweredStock(const StockRecord& record, const std::string& quantity,
                                        const std::string& date) {
  auto balance = SubtractAmounts(record.balance, quantity), totalOut = AddAmounts(record.totalOut, quantity);
  if (!balance || !totalOut) return std::nullopt;
  StockRecord r = record;
  r.balance = *balance;
  r.totalOut = *totalOut;
  r.lastInDate = date;
  return r;
}

// An existing record keeps its own serial and newSerial is ignored; a new one starts with the
// quantity as both balance and total in, and total out 0. Department and category are overwritten
// in both cases.
std::optional<StockRecord> ReceivedStock(const std::optional<StockRecord>& existing, const std::string& productCode,
                                         const std::string& warehouse, const std::string& quantity,
                                         const std::string& date, const std::string& newSerial,
                                         const std::string& department, const std::string& category) {
  std::optional<StockRecord> r;
  if (existing) {
    // The sums inside RaisedStock decide whether the quantity is usable here. The new-record
    // branch does no arithmetic, hence its separate IsNumber check.
    r = RaisedStock(*existing, quantity, date);
  } else if (IsNumber(quantity)) {
    r = StockRecord{productCode, warehouse, quantity, date, "0", quantity, newSerial, "", ""};
  }
  if (!r) return std::nullopt;
  r->department = department;
  r->category = category;
  return r;
}

// Adds balance, total out and total in of both records, so balances 8 and 5 give 13. The result
// keeps the product, warehouse and serial of `into`; the serial of `from` is dropped.
std::optional<StockRecord> MergedStock(const StockRecord& from, const StockRecord& into,
                                       const std::string& department, const std::string& category,
                                       const std::string& today) {
  auto balance = AddAmounts(into.balance, from.balance);
  auto totalOut = AddAmounts(into.totalOut, from.totalOut);
  auto totalIn = AddAmounts(into.totalIn, from.totalIn);
  if (!balance || !totalOut || !totalIn) return std::nullopt;
  return StockRecord{into.productCode, into.warehouse, *balance, today, *totalOut,
                     *totalIn,         into.serial,    department, category};
}

void ReportBadAmounts(const std::string& productCode, const std::string& warehouse) {
  ReportProblem("商品 " + productCode + " 在仓库 " + warehouse +
                " 的库存记录中数量不是数字，无法转移库存，库存资料保持原样。");
}

// The change gets nullopt when the place has no record yet. If it returns nullopt, that means
// leave as is, not remove: the lines stay and the file is not rewritten. A returned record
// replaces the lines of this key and goes to the end of the file.
RewriteStatus ModifyStockRecord(const std::string& stockFile, const std::string& productCode,
                                const std::string& warehouse, const StockChange& change) {
  return ModifyRecord(stockFile, kStockFields, StockKey(productCode, warehouse),
                      [&](const std::optional<TextRecord>& current) {
                        std::optional<StockRecord> now;
                        if (current) now = FromRecord<StockRecord>(*current);
                        auto next = change(now);
                        return next ? RecordChange::Write(ToFields(*next)) : RecordChange::Nothing();
                      });
}

// The change must return one entry per place, in the order of the places; ModifyRecords refuses a
// result of another length. A place listed twice shows its record only at the first position, as a
// line is credited to the first key it matches, so the second position gets nullopt.
RewriteStatus ModifyStockRecords(const std::string& stockFile, const std::vector<StockPlace>& places,
                                 const StockChanges& change) {
  std::vector<RecordKey> keys;
  keys.reserve(places.size());
  for (const StockPlace& p : places) keys.push_back(StockKey(p.productCode, p.warehouse));
  return ModifyRecords(stockFile, kStockFields, keys, [&](const std::vector<std::optional<TextRecord>>& current) {
    std::vector<std::optional<StockRecord>> now;
    now.reserve(current.size());
    for (const auto& rec : current) now.push_back(rec ? std::optional(FromRecord<StockRecord>(*rec)) : std::nullopt);
    std::vector<std::optional<StockRecord>> next = change(now);
    std::vector<RecordChange> changes;
    for (const auto& r : next) changes.push_back(r ? RecordChange::Write(ToFields(*r)) : RecordChange::Nothing());
    return changes;
  });
}

namespace {

// The product's record of warehouse `into` once `quantity` has come in: its
// existing record with balance and total in raised (unchanged when the
// quantity is 0), or a new record whose serial is the next of the counter.
struct Arrival {
  StockRecord record;
  bool fresh = false;    // a new record: its serial is to be written back to the counter
  bool changed = false;  // there is something to write
};

// Works out the arrival but writes nothing; the caller stores the record and then the counter.
std::optional<Arrival> Arrive(const StockBook& book, const std::optional<StockRecord>& existing,
                              const std::string& productCode, const std::string& into, const std::string& quantity,
                              const std::string& department, const std::string& category) {
  std::string serial;
  if (existing) {
    auto q = ParseNumber(quantity);
    // Returns before ReceivedStock, so a zero arrival leaves the date, department and category of
    // an existing record alone too. Without an existing record, a quantity of 0 still makes a new
    // one.
    if (q && *q == 0) return Arrival{*existing, false, false};
  } else {
    auto next = NextNumber(book.serialCounter);
    if (!next) return std::nullopt;
    serial = *next;
  }
  auto r = ReceivedStock(existing, productCode, into, quantity, book.today, serial, department, category);
  if (!r) {
    ReportBadAmounts(productCode, into);
    return std::nullopt;
  }
  return Arrival{*r, !existing, true};
}

}  // namespace

// Kept means the record existed and the opening quantity was 0. An existing record with another
// quantity is raised by it rather than refused.
StockWrite CreateStockRecord(const StockBook& book, const std::string& productCode, const std::string& warehouse,
                             const std::string& openingQuantity, const std::string& department,
                             const std::string& category) {
  DataLock lock;  // the record check, the append and the counter as one step
  if (!lock.held()) {
    ReportLockProblem(book.file, lock);
    return StockWrite::Failed;
  }
  auto arrival = Arrive(book, FindStockRecord(book.file, productCode, warehouse), productCode, warehouse,
                        openingQuantity, department, category);
  if (!arrival) return StockWrite::Failed;
  if (!arrival->changed) return StockWrite::Kept;
  // An existing record has to be replaced, since appending would leave two lines with the same
  // key. The rewrite takes a data lock of its own while this one is held, so the code relies on
  // the lock being nestable.
  if (!arrival->fresh) return ReplaceStockRecord(book.file, arrival->record) ? StockWrite::Written : StockWrite::Failed;
  if (!AppendRecord(book.file, ToFields(arrival->record))) return StockWrite::Failed;
  // Comes after the append, so a failed append uses up no serial. Failed from this line means the
  // record is already in the file.
  if (!WriteCounter(book.serialCounter, arrival->record.serial)) return StockWrite::Failed;
  return StockWrite::Written;
}

// Without a record at the target, the source record is relabelled and keeps its serial and
// amounts. With one, the two are merged under the target's serial. stampToday matters only in the
// first case, as a merge is always dated today.
StockMove MoveStockRecord(const StockBook& book, const std::string& productCode, const std::string& from,
                          const std::string& to, const std::string& department, const std::string& category,
                          bool stampToday) {
  DataLock lock;  // read and rewrite as one step
  if (!lock.held()) {
    ReportLockProblem(book.file, lock);
    return StockMove::Failed;
  }
  auto source = FindStockRecord(book.file, productCode, from);
  if (!source) return StockMove::NoSource;
  std::optional<StockRecord> moved = *source;
  moved->warehouse = to;
  if (stampToday) moved->lastInDate = book.today;
  moved->department = department;
  moved->category = category;
  if (auto target = FindStockRecord(book.file, productCode, to)) {
    moved = MergedStock(*source, *target, department, category, book.today);
    if (!moved) {
      ReportBadAmounts(productCode, from + "、" + to);
      return StockMove::Failed;
    }
  }
  // The source's key goes along as another key, so its lines vanish in the same rewrite that adds
  // the result. The stock is never missing from both places or counted in both.
  return ReplaceStockRecord(book.file, *moved, {StockKey(productCode, from)}) ? StockMove::Moved : StockMove::Failed;
}

// Lowers every source in memory, adds up what was taken, and stores sources and target in one
// rewrite, so a failure along the way leaves the stock file as it was.
bool TransferStock(const StockBook& book, const std::string& productCode, const std::string& into,
                   const std::vector<StockTransfer>& transfers, const std::string& department,
                   const std::string& category) {
  DataLock lock;  // read, rewrite and counter as one step
  if (!lock.held()) {
    ReportLockProblem(book.file, lock);
    return false;
  }
  std::vector<StockRecord> sources;  // each source once, in the order first moved from
  std::string moved = "0";
  for (const StockTransfer& t : transfers) {
    // A source equal to the target would put two records of one key into the same rewrite.
    if (t.warehouse == into) {
      ReportProblem("库存不能从仓库 " + into + " 转入它自己，库存资料保持原样。");
      return false;
    }
    auto sameWarehouse = [&](const StockRecord& r) { return r.warehouse == t.warehouse; };
    auto it = std::find_if(sources.begin(), sources.end(), sameWarehouse);
    if (it == sources.end()) {
      auto found = FindStockRecord(book.file, productCode, t.warehouse);
      if (!found) {
        ReportProblem("商品 " + productCode + " 在仓库 " + t.warehouse +
                      " 已没有库存记录，无法转移库存，库存资料保持原样。");
        return false;
      }
      sources.push_back(*found);
      // push_back may move the vector's elements, so the iterator is taken afresh.
      it = sources.end() - 1;
    }
    // Starts from the record as already lowered, so repeated transfers from one warehouse add up:
    // balance 10 with transfers of 3 and 4 goes to 7, then 3, while moved goes 0, 3, 7.
    auto lowered = LoweredStock(*it, t.quantity, book.today);
    auto total = AddAmounts(moved, t.quantity);
    if (!lowered || !total) {
      ReportBadAmounts(productCode, t.warehouse);
      return false;
    }
    *it = *lowered;
    moved = *total;
  }
  auto arrival = Arrive(book, FindStockRecord(book.file, productCode, into), productCode, into, moved, department,
                        category);
  if (!arrival) return false;
  std::vector<RecordKey> keys;
  std::vector<std::vector<std::string>> records;
  for (const StockRecord& r : sources) {
    keys.push_back(StockKey(r.productCode, r.warehouse));
    records.push_back(ToFields(r));
  }
  // An unchanged target is left out of the keys as well as the records; its key alone would remove
  // its lines.
  if (arrival->changed) {
    keys.push_back(StockKey(productCode, into));
    records.push_back(ToFields(arrival->record));
  }
  // Reached with no transfers and an existing target: nothing changes, which counts as success.
  if (records.empty()) return true;
  if (ReplaceKeyedRecordSet(book.file, kStockFields, keys, records) != RewriteStatus::Ok) return false;
  return !arrival->fresh || WriteCounter(book.serialCounter, arrival->record.serial);
}

// Removes the lines of the record's own key and of otherKeys, then adds the record once at the
// end, even if no line matched before.
bool ReplaceStockRecord(const std::string& stockFile, const StockRecord& record,
                        const std::vector<RecordKey>& otherKeys) {
  std::vector<RecordKey> keys{StockKey(record.productCode, record.warehouse)};
  keys.insert(keys.end(), otherKeys.begin(), otherKeys.end());
  return ReplaceKeyedRecords(stockFile, kStockFields, keys, ToFields(record)) == RewriteStatus::Ok;
}

}  // namespace wv
