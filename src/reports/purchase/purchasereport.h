#pragma once
// "采购报表查询条件", the purchase report: the accepted purchase lines of
// Stofull.lgr within an order-date range and with optional purchaser,
// product name and order number, in summary (both copies of the report
// preview, the amount of each line), with the mode label "1" in detail (the
// detail preview, the stored fields) or with "2" by category (a section per
// category of Classes.lgr with its quantity and amount subtotals).  The
// order button fills the order and its purchaser from the picker of every
// order ever opened.
#include "reports/framework/datedquery.h"

namespace wv {

class PurchaseReport : public DatedQueryWindow {
  Q_OBJECT
 public:
  PurchaseReport();  // "Form42"

  CommandButton* Command4;  // "..": the order picker
  void command4Click();

 protected:
  void report() override;

 private:
  void summary();
};

}  // namespace wv
