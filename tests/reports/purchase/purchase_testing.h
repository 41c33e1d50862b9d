#pragma once
// What the purchase report tests share: accepted purchase lines and order
// notes written as records, and a run of the purchase report as a user
// makes it (DatedReportTest::run).
#include <string>

#include "reports/framework/datedquery_testing.h"
#include "reports/framework/reportmenu.h"
#include "support/actions.h"
#include "support/records.h"

namespace wv::testing {

// An accepted purchase line of unit 个, entered by 王五 at 09:00, accepted
// on 05-02-01 at 16:40 from supplier S01.
inline std::string Bought(const std::string& order, const std::string& purchaser, const std::string& date,
                          const std::string& code, const std::string& name, const std::string& warehouse,
                          const std::string& quantity, const std::string& price, const std::string& category,
                          const std::string& serial) {
  return QuotedLine({order, purchaser, date, code, name, warehouse, quantity, "个", price, "王五", serial, "09:00",
                     "05-02-01", "16:40", "S01", category});
}

// A note of a purchase order, vehicle 京A1234.
inline std::string Note(const std::string& order, const std::string& purchaser, const std::string& date,
                        const std::string& freight, const std::string& method, const std::string& remark) {
  return QuotedLine({order, purchaser, date, freight, "京A1234", method, remark});
}

using PurchaseReportTest = DatedReportTest;

}  // namespace wv::testing
