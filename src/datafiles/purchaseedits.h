#pragma once
// Changes to pending purchase lines: the edit log Redact.lgr with its
// counter Redactcks.lgr, and the locked save and delete of one pending line
// of Stodata.lgr by its serial.  Real set only.
//
//   LineEditResult r = SavePurchaseLineEdit({before, after, editDate, editor, number, when});
//   if (r.status == LineEditStatus::Missing) ...  // posted or deleted meanwhile
#include <array>
#include <string>

#include "datafiles/dates.h"
#include "datafiles/filenames.h"
#include "datafiles/purchasefiles.h"
#include "datafiles/record.h"

namespace wv {

// A line of Redact.lgr: a pending purchase line as it was ("编辑前") or as it
// became ("编辑后"), with the edit's date, editor and own serial.  The
// line's category is not logged.
struct PurchaseEditRecord {
  std::string editMarker, orderNumber, purchaser, orderDate, productCode, productName, warehouse, quantity, unit,
      unitPrice, operatorName, serial, entryTime, supplierCode, editDate, editorName, editSerial;

  static constexpr auto kFields =
      std::to_array({&PurchaseEditRecord::editMarker, &PurchaseEditRecord::orderNumber, &PurchaseEditRecord::purchaser,
                     &PurchaseEditRecord::orderDate, &PurchaseEditRecord::productCode, &PurchaseEditRecord::productName,
                     &PurchaseEditRecord::warehouse, &PurchaseEditRecord::quantity, &PurchaseEditRecord::unit,
                     &PurchaseEditRecord::unitPrice, &PurchaseEditRecord::operatorName, &PurchaseEditRecord::serial,
                     &PurchaseEditRecord::entryTime, &PurchaseEditRecord::supplierCode, &PurchaseEditRecord::editDate,
                     &PurchaseEditRecord::editorName, &PurchaseEditRecord::editSerial});
  // Field positions, 1-based, by name (record.h).
  enum Field : int {
    EditMarker = 1, OrderNumber, Purchaser, OrderDate, ProductCode, ProductName, Warehouse, Quantity, Unit,
    UnitPrice, OperatorName, Serial, EntryTime, SupplierCode, EditDate, EditorName, EditSerial
  };
};
static_assert(PurchaseEditRecord::EditSerial == FieldCount<PurchaseEditRecord>());
inline constexpr int kPurchaseEditFields = 17;
static_assert(FieldCount<PurchaseEditRecord>() == kPurchaseEditFields);

inline constexpr const char* kEditLogFile = files::kLineEdits;
inline constexpr const char* kEditCounterFile = files::kLineEditCounter;
inline constexpr const char* kEditBefore = "编辑前";
inline constexpr const char* kEditAfter = "编辑后";

// The operation-log actions of the editor, followed by the product code.
inline constexpr const char* kLineEditAction = "修改采购记录商品:";
inline constexpr const char* kLineDeleteAction = "删除采购记录商品:";

// The log image of a line: marker, then fields 4, 6, 3, 1, 5, 2, 7, 8, 9,
// 10, 11, 12, 13 of the line; date, editor and serial left empty.
PurchaseEditRecord EditImage(const char* marker, const PurchaseLineRecord& line);

enum class LineEditStatus {
  Done,     // the pending line was changed (or removed) and logged
  Missing,  // no pending line carries the serial any more: nothing written
  Held,     // a posting step cut short names the line (FindWaitingStep): nothing written
  Failed,   // nothing written to the pending lines; the user has been told why
};

struct LineEdit {
  PurchaseLineRecord before;   // the line as it was shown
  PurchaseLineRecord after;    // the line as it is to be; its serial is the key
  std::string editDate;        // "yy-mm-dd"
  std::string editorName;      // the signed-in employee's name
  std::string employeeNumber;  // for the operation log
  Stamp when;
};

struct LineEditResult {
  LineEditStatus status = LineEditStatus::Failed;
  std::string beforeSerial, afterSerial;  // the edit serials drawn
};

// Under one hold of the data lock: replaces every pending line of the serial
// by the changed line (last in the file, one rewrite) only while one is
// still there and no waiting posting step holds it; then draws two edit
// serials from Redactcks.lgr, appends the before and after lines to
// Redact.lgr and one line to Operate.lgr.
LineEditResult SavePurchaseLineEdit(const LineEdit& edit);

// Under one hold of the data lock: removes every pending line of the serial
// (unless a waiting posting step holds it) and logs the delete of the
// product code in Operate.lgr.  An empty serial (no line shown) removes
// nothing and only logs.
LineEditStatus DeletePurchaseLine(const std::string& serial, const std::string& productCode,
                                  const std::string& employeeNumber, const Stamp& when);

}  // namespace wv
