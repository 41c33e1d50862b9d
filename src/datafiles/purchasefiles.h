#pragma once
// Purchase orders: the order headers, the pending purchase lines waiting for
// acceptance, the order notes, and the files of the real and practice sets.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "datafiles/documentfiles.h"
#include "datafiles/filenames.h"
#include "datafiles/record.h"

namespace wv {

// A line of StockCode.lgr and TempCode.lgr (and their practice twins).
struct PurchaseOrderRecord {
  std::string orderNumber, purchaser, orderDate, entryTime, operatorName;

  static constexpr auto kFields =
      std::to_array({&PurchaseOrderRecord::orderNumber, &PurchaseOrderRecord::purchaser,
                     &PurchaseOrderRecord::orderDate, &PurchaseOrderRecord::entryTime,
                     &PurchaseOrderRecord::operatorName});
  // Field positions, 1-based, by name (record.h).
  enum Field : int { OrderNumber = 1, Purchaser, OrderDate, EntryTime, OperatorName };
};
static_assert(PurchaseOrderRecord::OperatorName == FieldCount<PurchaseOrderRecord>());
static_assert(FieldCount<PurchaseOrderRecord>() == kHeaderFields);

// A pending purchase line of Stodata.lgr (and StodataY.lgr).  The amount is
// not stored: it is quantity times unit price.
struct PurchaseLineRecord {
  std::string productCode, warehouse, orderDate, orderNumber, productName, purchaser, quantity, unit, unitPrice,
      operatorName, serial, entryTime, supplierCode, category;

  static constexpr auto kFields = std::to_array(
      {&PurchaseLineRecord::productCode, &PurchaseLineRecord::warehouse, &PurchaseLineRecord::orderDate,
       &PurchaseLineRecord::orderNumber, &PurchaseLineRecord::productName, &PurchaseLineRecord::purchaser,
       &PurchaseLineRecord::quantity, &PurchaseLineRecord::unit, &PurchaseLineRecord::unitPrice,
       &PurchaseLineRecord::operatorName, &PurchaseLineRecord::serial, &PurchaseLineRecord::entryTime,
       &PurchaseLineRecord::supplierCode, &PurchaseLineRecord::category});
  // Field positions, 1-based, by name (record.h).
  enum Field : int {
    ProductCode = 1, Warehouse, OrderDate, OrderNumber, ProductName, Purchaser, Quantity, Unit, UnitPrice,
    OperatorName, Serial, EntryTime, SupplierCode, Category
  };
};
static_assert(PurchaseLineRecord::Category == FieldCount<PurchaseLineRecord>());
inline constexpr int kPurchaseLineFields = 14;
static_assert(FieldCount<PurchaseLineRecord>() == kPurchaseLineFields);

// A line of Append.lgr: the notes of one new order.
struct PurchaseNoteRecord {
  std::string orderNumber, purchaser, orderDate, freightCost, vehicleNumber, deliveryMethod, remark;

  static constexpr auto kFields =
      std::to_array({&PurchaseNoteRecord::orderNumber, &PurchaseNoteRecord::purchaser,
                     &PurchaseNoteRecord::orderDate, &PurchaseNoteRecord::freightCost,
                     &PurchaseNoteRecord::vehicleNumber, &PurchaseNoteRecord::deliveryMethod,
                     &PurchaseNoteRecord::remark});
  // Field positions, 1-based, by name (record.h).
  enum Field : int { OrderNumber = 1, Purchaser, OrderDate, FreightCost, VehicleNumber, DeliveryMethod, Remark };
};
static_assert(PurchaseNoteRecord::Remark == FieldCount<PurchaseNoteRecord>());
inline constexpr const char* kPurchaseNotesFile = files::kOrderNotes;

// The pending lines of one product in one warehouse (compared as two
// separate fields, exactly), in file order: the lines a merge's rewrite
// takes for that pair, found as it finds them (ReadKeyedRecords); lines
// that are no record are passed over in silence.
std::vector<PurchaseLineRecord> FindPendingLines(const std::string& linesFile, const std::string& productCode,
                                                 const std::string& warehouse);

struct LineCommit {
  enum Status {
    Written,
    PendingNotNumber,  // a pending line of the pair holds a quantity that is no number
    SumTooLong,        // the merged quantity would have more than 15 significant digits
    NotWritten,        // the write failed; the user has been told why
  } status = NotWritten;
  bool merged = false;     // pending lines of the pair were taken into this one
  std::string quantity;    // as stored: the typed quantity, or the sum after a merge; with
                           // PendingNotNumber the pending quantity that is no number
  std::string serial;      // the serial the line carries
};

// Commits a purchase line to the pending lines of the set under one hold of
// the data lock: every pending line of the same product and warehouse, of
// whatever order, is taken into it (their quantities added to the typed
// one, all of them removed and the new line appended last, in one rewrite);
// its serial is drawn from the set's line counter, which then holds it.  The
// line's own serial and, after a merge, its quantity are filled in here.
// The typed quantity must be a number of at most 15 significant digits,
// which a stored number text holds whole, and so must the sum: a merge that
// would drop a part of it writes nothing.
// While a posting step of the set that was cut short waits for the next run,
// nothing is merged: the line is appended on its own.
LineCommit CommitPurchaseLine(const FileSet& set, PurchaseLineRecord line);

}  // namespace wv
