// The captions, labels, boxes and buttons of the stock-out report windows,
// each to the character, as the user sees them when a window opens.
#include "reports/stockout/classifiedstockout.h"
#include "reports/stockout/stockoutmenu.h"
#include "reports/stockout/stockoutreport.h"
#include "stockout_testing.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

using StockOutTextsTest = StockOutReportTest;

// The condition boxes of both report windows, the dates on today.
const std::vector<ControlText> kConditions = DatedConditionTexts("出库员：", "类别：");

TEST_F(StockOutTextsTest, EveryWindowShowsItsTexts) {
  const std::vector<WindowTextTable> windows = {
      {Open<StockOutReportMenu>,
       "出库单据管理",
       {{"Command1", "出库报表"},
        {"Command2", "明细报表"},
        {"Command3", "出库单"},
        {"Command4", "分类报表"},
        {"Command5", "退出"},
        {"Label1", "1     2     3    4    5"}}},
      {Open<StockOutReport>, "出库报表查询条件", kConditions},
      {Open<ClassifiedStockOutReport>, "分类查询", kConditions},
  };
  for (const WindowTextTable& w : windows) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
