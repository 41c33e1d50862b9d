#pragma once
// "出库单据管理", the menu of the stock-out reports: the stock-out report in
// summary and in detail, the listing of every stock-out voucher header, the
// classified stock-out report, and the way back to the report menu.  The
// report menu and the bill query menu lead here.
#include "desktop/buttonnumbers.h"
#include "reports/framework/reportmenu.h"

namespace wv {

class StockOutReportMenu : public ReportMenuWindow {
  Q_OBJECT
 public:
  StockOutReportMenu();  // "Form37"
  ButtonNumbers* Label1;  // the numbers 1 to 5 beside the buttons

  // 出库单: every header of ShickCode.lgr into the preview.
  void command3Click();
};

}  // namespace wv
