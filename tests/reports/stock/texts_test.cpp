// The captions, labels, check box and buttons of the stock report windows,
// each to the character, as the user sees them when a window opens.
#include "reports/stock/stock_testing.h"
#include "reports/stock/stockreport.h"
#include "reports/stock/totalstockinreport.h"

namespace wv::testing {
namespace {

TEST_F(StockReportTest, EveryWindowShowsItsTexts) {
  const std::vector<WindowTextTable> windows = {
      {Open<StockReport>, "库存报表", StockConditionTexts(true)},
      {Open<TotalStockInReport>, "库存报表", StockConditionTexts(false)},
  };
  for (const WindowTextTable& w : windows) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
