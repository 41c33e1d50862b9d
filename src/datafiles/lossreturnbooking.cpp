#include "datafiles/lossreturnbooking.h"

#include <cmath>

#include "datafiles/commitjournal.h"
#include "datafiles/datafolder.h"
#include "datafiles/issuecommit.h"
#include "datafiles/numbers.h"

namespace wv {

std::string AccumulatedTotal(const std::string& storedTotal, const std::string& quantity) {
  if (storedTotal.empty()) return quantity;
  return AddNumber(storedTotal, quantity);
}

bool ReturnTotalCounts(const std::string& total) {
  const auto value = ParseNumber(total);
  return value && std::nearbyint(*value) != 0;  // the default rounding sends halves to the even number
}

namespace {

using Outcome = BookingResult::Outcome;

std::optional<StockRecord> Lowered(const StockRecord& record, LossOrReturn kind, const std::string& quantity) {
  StockRecord r = record;
  auto balance = SubtractAmounts(r.balance, quantity);
  if (!balance) return std::nullopt;
  r.balance = *balance;
  if (kind == LossOrReturn::Return) {
    auto totalIn = SubtractAmounts(r.totalIn, quantity);
    if (!totalIn) return std::nullopt;
    r.totalIn = *totalIn;
  }
  return r;
}

RecordKey TotalsKey(const std::string& code, const std::string& warehouse) {
  return {{LossReturnRecord::ProductCode, code}, {LossReturnRecord::Warehouse, warehouse}};
}

}  // namespace

BookingResult BookLossReturn(const LossReturnBooking& b) {
  BookingResult result;
  if (!ParseNumber(b.quantity)) {
    ReportProblem("数量“" + b.quantity + "”不是数字，没有登记。");
    result.outcome = Outcome::NotANumber;
    return result;
  }
  // The totals line, the history line, the serial and the stock record as
  // one change: all of them written, or, put back by the journal, none.
  CommitJournal change;
  if (!change.locked()) {
    ReportLockProblem(TotalsFile(b.kind), change.lock());
    return result;
  }
  const auto current = FindStockRecord(kStockFile, b.productCode, b.warehouse);
  if (!current) {
    ReportProblem("商品 " + b.productCode + " 在仓库 " + b.warehouse + " 中没有库存记录，没有登记。");
    result.outcome = Outcome::NoRecord;
    return result;
  }
  const auto lowered = Lowered(*current, b.kind, b.quantity);
  if (!lowered) {
    ReportProblem("商品 " + b.productCode + " 在仓库 " + b.warehouse + " 的库存记录中数量不是数字，没有登记。");
    result.outcome = Outcome::NotANumber;
    return result;
  }
  const char* totals = TotalsFile(b.kind);
  // Noted before the totals and the serial are read: reading makes a file
  // that is missing, which a booking refused or cut short must not leave.
  // A return refused for its total then puts back a change of nothing.
  if (!change.begin({totals, kStockFile, RealFiles().issueSerials}, {HistoryFile(b.kind)})) return result;  // told
  const auto serial = DrawLineSerial(RealFiles());
  if (!serial) return result;

  LossReturnRecord& line = result.line;
  line.productCode = b.productCode;
  line.warehouse = b.warehouse;
  line.lastInDate = lowered->lastInDate;
  line.totalOut = lowered->totalOut;
  line.totalIn = lowered->totalIn;
  line.serial = *serial;
  line.department = lowered->department;
  line.category = lowered->category;
  line.eventDate = b.today;
  line.operatorNumber = b.operatorNumber;

  bool zeroReturn = false, badTotal = false;
  const RewriteStatus status = ModifyRecord(
      totals, kLossReturnFields, TotalsKey(b.productCode, b.warehouse), [&](const std::optional<TextRecord>& stored) {
        const std::string storedTotal = stored ? (*stored)[LossReturnRecord::AccumulatedQuantity] : std::string();
        // A stored total that is no number is kept as it is: adding to it
        // would count it as 0 and overwrite it.
        if (!storedTotal.empty() && !IsNumber(storedTotal)) {
          badTotal = true;
          return RecordChange::Nothing();
        }
        line.accumulatedQuantity = AccumulatedTotal(storedTotal, b.quantity);
        if (b.kind == LossOrReturn::Return && !ReturnTotalCounts(line.accumulatedQuantity)) {
          zeroReturn = true;
          return RecordChange::Nothing();
        }
        return RecordChange::Write(ToFields(line));
      });
  if (badTotal) {
    ReportProblem("商品 " + b.productCode + " 在仓库 " + b.warehouse + " 的" +
                  (b.kind == LossOrReturn::Loss ? "损耗" : "退货") + "记录中数量不是数字，没有登记。");
    result.outcome = Outcome::NotANumber;
    return result;
  }
  if (zeroReturn) {
    result.outcome = Outcome::ZeroReturn;
    return result;
  }
  if (status != RewriteStatus::Ok || !AppendRecord(HistoryFile(b.kind), ToFields(line)) ||
      !KeepLineSerial(RealFiles(), line.serial) || !ReplaceStockRecord(kStockFile, *lowered))
    return result;  // told; every file is put back as it was
  result.stock = *lowered;  // made before the change stands, as it takes memory
  change.keep();
  result.outcome = Outcome::Booked;
  return result;
}

}  // namespace wv
