#pragma once
// What the stock-out report tests share: stock-out lines written as records,
// and a run of a report window as a user makes it (DatedReportTest::run).
#include "reports/framework/datedquery_testing.h"
#include "reports/framework/reportmenu.h"
#include "support/actions.h"
#include "support/records.h"

namespace wv::testing {

// A stock-out line of warehouse 01, voucher 5001, unit 个, operator 张三,
// entered at 09:00, grade G, department D1.
inline std::string Out(const std::string& code, const std::string& date, const std::string& clerk,
                       const std::string& name, const std::string& quantity, const std::string& price,
                       const std::string& category, const std::string& serial) {
  return QuotedLine({code, "01", date, "5001", name, clerk, quantity, "个", price, "张三", serial, "09:00", "G", "D1",
                     category});
}

class StockOutReportTest : public DatedReportTest {
 protected:
  using Boxes = DatedBoxes;
  using Outcome = DatedRun;
  static constexpr const char* kPortraitHeading = "编号\t名称\t\t仓库\t出库日期\t数量\t单价\t   合计";
  static constexpr const char* kLandscapeHeading = "编号\t名称\t\t\t仓库\t出库日期\t\t数量\t\t单价\t\t合计";
};

}  // namespace wv::testing
