#pragma once
// The stock report (库存报表): one line per stock record with its balance,
// total issued, total received and lost quantity, plain with its total line
// or by category ("所有类别统计") with a subtotal per category; opened from
// 总出库 it is the total stock-out report (issued and lost quantity).
#include "reports/stock/stockconditions.h"

namespace wv {

class StockReport : public StockConditionWindow {
  Q_OBJECT
 public:
  StockReport();  // "Form45"
  void start() override;  // 确定

 private:
  void totalStockOut();
};

}  // namespace wv
