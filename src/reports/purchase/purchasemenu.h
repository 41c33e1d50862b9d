#pragma once
// "采购管理", the menu of the purchase reports: the purchase report in
// summary, in detail and by category, the pending purchase report, the
// listing of every purchase order header, the order proposal reader, and the
// way back to the report menu.  The report menu and the bill query menu lead
// here; the proposal reader's 确定 comes back here.
#include "desktop/buttonnumbers.h"
#include "reports/framework/reportmenu.h"

namespace wv {

class PurchaseReportMenu : public ReportMenuWindow {
  Q_OBJECT
 public:
  PurchaseReportMenu();  // "Form41"
  ButtonNumbers* Label1;  // the numbers 1 to 6 beside the buttons

  // 采购单: every header of StockCode.lgr into the preview.
  void command4Click();
  // 建议书: closes the menu, then the proposal reader.
  void command6Click();
};

}  // namespace wv
