/*
 * Describes the two stock-out records as structs of plain text fields, each with a table of member
 * pointers and an enum of positions. The table lets the code of record.h walk the fields in order,
 * and the enum names the same places for code that works on a single field. Quantities, prices and
 * dates stay text here, so whoever calculates with them has to check them first.
 */
#pragma once
// The stock-out records: a voucher header (ShickCode.lgr, ShickTemp.lgr and
// their practice twins) and an issued line (Stackfull.lgr, StackfullY.lgr).
#include <array>
#include <string>

#include "datafiles/record.h"

namespace wv {

struct IssueVoucherRecord {
  std::string voucherNumber, issueClerk, issueDate, entryTime, operatorName;

  // The order of this table, not of the declarations above, sets the field positions, so the enum
  // below must follow it name by name.
  static constexpr auto kFields =
      std::to_array({&IssueVoucherRecord::voucherNumber, &IssueVoucherRecord::issueClerk,
                     &IssueVoucherRecord::issueDate, &IssueVoucherRecord::entryTime, &IssueVoucherRecord::operatorName});
  // Field positions, 1-based, by name (record.h).
  enum Field : int { VoucherNumber = 1, IssueClerk, IssueDate, EntryTime, OperatorName };
};
// Catches a field added to the table or the enum alone, but not two names swapped in one of them.
static_assert(IssueVoucherRecord::OperatorName == FieldCount<IssueVoucherRecord>());
static_assert(FieldCount<IssueVoucherRecord>() == 5);

struct IssueLineRecord {
  std::string productCode, warehouse, issueDate, voucherNumber, productName, issueClerk, quantity, unit, unitPrice,
      operatorName, serial, entryTime, grade, department, category;

  static constexpr auto kFields = std::to_array(
      {&IssueLineRecord::productCode, &IssueLineRecord::warehouse, &IssueLineRecord::issueDate,
       &IssueLineRecord::voucherNumber, &IssueLineRecord::productName, &IssueLineRecord::issueClerk,
       &IssueLineRecord::quantity, &IssueLineRecord::unit, &IssueLineRecord::unitPrice,
       &IssueLineRecord::operatorName, &IssueLineRecord::serial, &IssueLineRecord::entryTime,
       &IssueLineRecord::grade, &IssueLineRecord::department, &IssueLineRecord::category});
  // Field positions, 1-based, by name (record.h).
  enum Field : int {
    // Counting on from 1 makes Quantity 7 and Category 15, the same places as in kFields.
    ProductCode = 1, Warehouse, IssueDate, VoucherNumber, ProductName, IssueClerk, Quantity, Unit, UnitPrice,
    OperatorName, Serial, EntryTime, Grade, Department, Category
  };
};
static_assert(IssueLineRecord::Category == FieldCount<IssueLineRecord>());
static_assert(FieldCount<IssueLineRecord>() == 15);

}  // namespace wv
