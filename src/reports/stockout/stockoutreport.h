#pragma once
// "出库报表查询条件", the stock-out report: the committed stock-out lines of
// Stackfull.lgr within an issue-date range and with optional clerk, product
// and category, in summary (the two-width preview, amounts and the totals
// line) or, with the mode label "1", in detail (the detail preview, all
// fifteen fields).  Enter on the start button starts as a click does; its
// range note ends "记录!" where the click's ends "的记录!".
#include "reports/framework/datedquery.h"

namespace wv {

class StockOutReport : public DatedQueryWindow {
  Q_OBJECT
 public:
  StockOutReport();  // "Form34"

 protected:
  void report() override;

 private:
  void summary();
};

}  // namespace wv
