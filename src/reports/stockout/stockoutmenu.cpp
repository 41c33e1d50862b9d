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
                              .portraitHeading = "出库单号\t\t采购人员\t建立日期\t\t建立时间\t建立人员",
                              .landscapeHeading = "出库单号\t采购人员\t建立日期\t\t建立时间\t建立人员",
                              .file = files::kVoucherHeaders,
                              .fieldCount = FieldCount<IssueVoucherRecord>()};

using Entry = ReportMenuWindow::Entry;

Window* Summary() { return &forms::Get<StockOutReport>(); }
Window* Detail() {
  StockOutReport& report = forms::Get<StockOutReport>();
  report.Label8->setText("1");
  return &report;
}
Window* Classified() { return &forms::Get<ClassifiedStockOutReport>(); }
Window* Menu() { return &forms::Get<ReportMenu>(); }
Window* NoWindow() { return nullptr; }  // the listing is the menu's own (command3Click)

const ReportEntry kMenu{"Form37", Opens<StockOutReportMenu>};

}  // namespace

StockOutReportMenu::StockOutReportMenu()
    : ReportMenuWindow("Form37", "出库单据管理",
                       {Entry{"出库报表", Summary, "Form34"}, Entry{"明细报表", Detail, "Form34"},
                        Entry{"出库单", NoWindow, "Form35"}, Entry{"分类报表", Classified, "Form53"},
                        Entry{"退出", Menu, "Form31"}},
                       5, 420) {
  Label1 = addButtonNumbers("1     2     3    4    5", 5);
  button(3)->onClick = [this] { command3Click(); };
}

void StockOutReportMenu::command3Click() { ListHeaders(kVouchers, *this); }

}  // namespace wv
