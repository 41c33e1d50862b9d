/*
 * Holds the filter and the columns of the stock-out reports in one place, so that a change here
 * reaches the summary, the detail and the classified report alike.
 */
#include "reports/stockout/stockoutlines.h"

#include "reports/framework/datedquery.h"

namespace wv::stockout {

// Built on the first call and kept until the program ends, so callers may hold the reference.
const Filter& Conditions() {
  static const Filter filter = DatedFilter(L::IssueDate, L::IssueClerk, L::ProductName, L::Category);
  return filter;
}

// The last column is no stored field but worked out from quantity and unit price.
const Columns& SummaryColumns() {
  static const Columns columns{
      // heading     shows                               before it: portrait  landscape
      {"编号",       L::ProductCode,                     "",         ""},
      {"名称",       L::ProductName,                     "\t",       "\t"},
      {"仓库",       L::Warehouse,                       "\t\t",     "\t\t\t"},
      {"出库日期",   L::IssueDate,                       "\t",       "\t"},
      {"数量",       L::Quantity,                        "\t",       "\t\t"},
      {"单价",       L::UnitPrice,                       "\t",       "\t\t"},
      {"合计",       Amount(L::Quantity, L::UnitPrice),  "\t   ",    "\t\t"},
  };
  return columns;
}

}  // namespace wv::stockout
