#pragma once
// The total stock-in report (总入库报表): per stock record the quantity
// received and the quantity returned, plain with its total line or by
// category with the stock-in category driver's subtotals.
#include "reports/framework/categorydriver.h"
#include "reports/stock/stockconditions.h"

namespace wv {

// The sections of the total stock-in report by category: received and
// returned quantity.
class StockInCategoryDriver : public CategoryDriver {
 public:
  StockInCategoryDriver();  // "Form67"
};

class TotalStockInReport : public StockConditionWindow {
  Q_OBJECT
 public:
  TotalStockInReport();  // "Form60"
  void start() override;  // 确定

 protected:
  TotalsLookup& lookup() const override;  // the returns
};

}  // namespace wv
