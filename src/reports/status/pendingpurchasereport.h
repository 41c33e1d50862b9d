#pragma once
// The pending purchase report (未验货品): the purchase lines entered and not
// yet accepted (Stodata.lgr), filtered by purchase date, purchaser, product
// name and order number, in summary (both copies of the report preview, with
// the grand totals), in detail (the detail preview) or by category (the
// report preview, a section per category with its subtotals).  The purchase
// report menu opens it; the order button fills the order and its purchaser
// from the order picker.
#include "desktop/controls.h"
#include "reports/framework/datedquery.h"

namespace wv {

class PendingPurchaseReport : public DatedQueryWindow {
  Q_OBJECT
 public:
  PendingPurchaseReport();  // "Form22", "分类查询"

  // The mode, written into Label8: 全部查询 "", 明细查询 "1", 分类查询 "2".
  OptionButton *Option1, *Option2, *Option3;
  CommandButton* Command4;  // "..": the order picker

  void command4Click();

 protected:
  void report() override;

 private:
  void summary();
};

}  // namespace wv
