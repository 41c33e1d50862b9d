#pragma once
// The accepted-purchase history: one line per purchase line that posting
// took into stock, in Stofull.lgr (real set) or StofullY.lgr (practice).
// Only the posting programs append to it; the purchase reports and the
// stock-in report read it.
#include <array>
#include <string>

#include "datafiles/dates.h"
#include "datafiles/purchasefiles.h"
#include "datafiles/record.h"

namespace wv {

struct AcceptedLineRecord {
  std::string orderNumber, purchaser, orderDate, productCode, productName, warehouse, quantity, unit, unitPrice,
      operatorName, serial, entryTime, acceptDate, acceptTime, supplierCode, category;

  static constexpr auto kFields = std::to_array(
      {&AcceptedLineRecord::orderNumber, &AcceptedLineRecord::purchaser, &AcceptedLineRecord::orderDate,
       &AcceptedLineRecord::productCode, &AcceptedLineRecord::productName, &AcceptedLineRecord::warehouse,
       &AcceptedLineRecord::quantity, &AcceptedLineRecord::unit, &AcceptedLineRecord::unitPrice,
       &AcceptedLineRecord::operatorName, &AcceptedLineRecord::serial, &AcceptedLineRecord::entryTime,
       &AcceptedLineRecord::acceptDate, &AcceptedLineRecord::acceptTime, &AcceptedLineRecord::supplierCode,
       &AcceptedLineRecord::category});
  // Field positions, 1-based, by name (record.h).
  enum Field : int {
    OrderNumber = 1, Purchaser, OrderDate, ProductCode, ProductName, Warehouse, Quantity, Unit, UnitPrice,
    OperatorName, Serial, EntryTime, AcceptDate, AcceptTime, SupplierCode, Category
  };
};
static_assert(AcceptedLineRecord::Category == FieldCount<AcceptedLineRecord>());
inline constexpr int kAcceptedLineFields = 16;
static_assert(FieldCount<AcceptedLineRecord>() == kAcceptedLineFields);
// Where the line's serial stands in a history line.
inline constexpr int kAcceptedSerialField = 11;

// The history line of a pending line accepted at `when`: the pending line's
// texts unchanged, with the date ("yy-mm-dd") and time ("hh:mm") of posting.
AcceptedLineRecord AcceptedLine(const PurchaseLineRecord& line, const Stamp& when);

}  // namespace wv
