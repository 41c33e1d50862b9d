/*
 * Sets up the menu of stock-out reports, where four buttons lead to other windows and the third
 * prints the voucher headers directly through ListHeaders.
 */
#include "reports/stockout/stockoutmenu.h"

#include "datafiles/filenames.h"
#include "datafiles/issuerecords.h"
#include "reports/framework/headerlisting.h"
#include "reports/framework/reportwindows.h"
#include "reports/stockout/classifiedstockout.h"
#include "reports/stockout/stockoutreport.h"

namespace wv {
namespace {

const HeaderListing kVouchers{.title = "出库单编号报表",
                              .titleSpaces = 34,
                              .heading = "出库单号\t采购人员\t建立日期\t\t建立时间\t建立人员",
                              .file = files::kVoucherHeaders,
                              .fieldCount = FieldCount<IssueVoucherRecord>()};

using M = ReportMenuWindow;

const ReportEntry kMenu{"Form37", Opens<StockOutReportMenu>};

}  // namespace

// Summary and detail are the same report window; the second entry differs by passing the mode "1",
// which that window reads as detail.
StockOutReportMenu::StockOutReportMenu()
    : ReportMenuWindow("Form37", "出库单据管理",
                       // The listing is the menu's own (command3Click).
                       {M::To<StockOutReport>("出库报表", "Form34"), M::ToMode<StockOutReport>("明细报表", "1", "Form34"),
                        M::Own("出库单", "Form35"), M::To<ClassifiedStockOutReport>("分类报表", "Form53"),
                        M::To<ReportMenu>("退出", "Form31")},
                       5, 420) {
  Label1 = addButtonNumbers("1     2     3    4    5", 5);
  // The number is the button's place in the list above, counted from 1, so moving the "出库单" entry
  // means changing it here too.
  button(3)->onClick = [this] { command3Click(); };
}

void StockOutReportMenu::command3Click() { ListHeaders(kVouchers, *this); }

}  // namespace wv
