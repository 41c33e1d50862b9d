/*
 * Builds a history record by position, so its sixteen values must stay in member order, the
 * posting date and time before the supplier code.
 */
#include "datafiles/acceptedlines.h"

namespace wv {

AcceptedLineRecord AcceptedLine(const PurchaseLineRecord& line, const Stamp& when) {
  return {line.orderNumber, line.purchaser,    line.orderDate, line.productCode, line.productName, line.warehouse,
          line.quantity,    line.unit,         line.unitPrice, line.operatorName, line.serial,     line.entryTime,
          ShortDate(when),  TimeText(when),    line.supplierCode, line.category};
}

}  // namespace wv
