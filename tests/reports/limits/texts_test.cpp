// The captions, labels, check box and buttons of the stock-limit report
// windows, each to the character, as the user sees them when a window opens.
#include "reports/limits/stocklimitreport.h"
#include "reports/stock/stock_testing.h"

namespace wv::testing {
namespace {

TEST_F(StockReportTest, EveryStockLimitWindowShowsItsTexts) {
  const std::vector<WindowTextTable> windows = {
      {Open<BelowMinReport>, "过低库存查询", StockConditionTexts(true)},
      {Open<AboveMaxReport>, "过高库存查询", StockConditionTexts(true)},
  };
  for (const WindowTextTable& w : windows) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
