#include "datafiles/purchaseedits.h"

#include <optional>

#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/logs.h"
#include "datafiles/postingjournal.h"

namespace wv {
namespace {

RecordKey SerialKey(const std::string& serial) { return {{PurchaseLineRecord::Serial, serial}}; }

// Whether the pending line of the serial may change now: not while a
// posting step cut short holds it.  Failed when the step's journal cannot
// be read (the user has been told).
std::optional<LineEditStatus> HeldByWaitingStep(const std::string& serial) {
  const WaitingStep step = FindWaitingStep(RealFiles());
  if (step.unreadable) return LineEditStatus::Failed;
  if (step.holds(serial)) return LineEditStatus::Held;
  return std::nullopt;
}

// Draws the next edit serial and writes it back; nullopt when the counter
// could not be read or written (the user has been told).
std::optional<std::string> DrawEditSerial() {
  auto next = NextNumber(kEditCounterFile);
  if (!next || !WriteCounter(kEditCounterFile, *next)) return std::nullopt;
  return next;
}

}  // namespace

PurchaseEditRecord EditImage(const char* marker, const PurchaseLineRecord& line) {
  PurchaseEditRecord r;
  r.editMarker = marker;
  r.orderNumber = line.orderNumber;
  r.purchaser = line.purchaser;
  r.orderDate = line.orderDate;
  r.productCode = line.productCode;
  r.productName = line.productName;
  r.warehouse = line.warehouse;
  r.quantity = line.quantity;
  r.unit = line.unit;
  r.unitPrice = line.unitPrice;
  r.operatorName = line.operatorName;
  r.serial = line.serial;
  r.entryTime = line.entryTime;
  r.supplierCode = line.supplierCode;
  return r;
}

LineEditResult SavePurchaseLineEdit(const LineEdit& edit) {
  LineEditResult result;
  const std::string lines = RealFiles().pendingLines;
  DataLock lock;  // the line, its two log lines and the counter as one step
  if (!lock.held()) {
    ReportLockProblem(lines, lock);
    return result;
  }
  if (auto held = HeldByWaitingStep(edit.after.serial)) {
    result.status = *held;
    return result;
  }
  switch (ReplaceIfPresent(lines, kPurchaseLineFields, SerialKey(edit.after.serial), ToFields(edit.after))) {
    case RewriteStatus::Ok:
      break;
    case RewriteStatus::Missing:
      result.status = LineEditStatus::Missing;
      return result;
    default:
      return result;
  }
  result.status = LineEditStatus::Done;
  // The change is made; the logs follow it, each failure told by the layer.
  PurchaseEditRecord before = EditImage(kEditBefore, edit.before);
  PurchaseEditRecord after = EditImage(kEditAfter, edit.after);
  after.editDate = edit.editDate;
  after.editorName = edit.editorName;
  if (auto serial = DrawEditSerial()) {
    before.editSerial = result.beforeSerial = *serial;
    AppendRecord(kEditLogFile, ToFields(before));
  }
  if (auto serial = DrawEditSerial()) {
    after.editSerial = result.afterSerial = *serial;
    AppendRecord(kEditLogFile, ToFields(after));
  }
  LogOperation(kLineEditAction, edit.after.productCode, edit.employeeNumber, edit.when);
  return result;
}

LineEditStatus DeletePurchaseLine(const std::string& serial, const std::string& productCode,
                                  const std::string& employeeNumber, const Stamp& when) {
  const std::string lines = RealFiles().pendingLines;
  DataLock lock;
  if (!lock.held()) {
    ReportLockProblem(lines, lock);
    return LineEditStatus::Failed;
  }
  if (!serial.empty()) {
    if (auto held = HeldByWaitingStep(serial)) return *held;
    bool present = false;
    RewriteStatus status =
        ModifyRecord(lines, kPurchaseLineFields, SerialKey(serial), [&](const std::optional<TextRecord>& current) {
          present = current.has_value();
          return present ? RecordChange::Remove() : RecordChange::Nothing();
        });
    if (status != RewriteStatus::Ok) return LineEditStatus::Failed;
    if (!present) return LineEditStatus::Missing;
  }
  LogOperation(kLineDeleteAction, productCode, employeeNumber, when);
  return LineEditStatus::Done;
}

}  // namespace wv
