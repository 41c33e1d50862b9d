#include "reports/purchase/purchasemenu.h"

#include "datafiles/filenames.h"
#include "datafiles/purchasefiles.h"
#include "reports/framework/headerlisting.h"
#include "reports/framework/reportwindows.h"
#include "reports/purchase/expensereport.h"
#include "reports/purchase/purchasereport.h"

namespace wv {
namespace {

const HeaderListing kOrders{.title = "采购单编号报表",
                            .titleSpaces = 34,
                            .portraitHeading = "采购单号\t\t采购人员\t建立日期\t\t建立时间\t建立人员",
                            .landscapeHeading = "采购单号\t采购人员\t建立日期\t\t建立时间\t建立人员",
                            .file = files::kOrderHeaders,
                            .fieldCount = FieldCount<PurchaseOrderRecord>()};

using Entry = ReportMenuWindow::Entry;

// The purchase report in the mode the button chooses.
Window* Report(const char* mode) {
  PurchaseReport& report = forms::Get<PurchaseReport>();
  report.Label8->setText(QString::fromLatin1(mode));
  return &report;
}
Window* Summary() { return &forms::Get<PurchaseReport>(); }
Window* Detail() { return Report("1"); }
Window* ByCategory() { return Report("2"); }
Window* Pending() { return ReportWindow("Form22"); }
Window* Menu() { return &forms::Get<ReportMenu>(); }
Window* NoWindow() { return nullptr; }  // the listing and the reader are the menu's own

const ReportEntry kMenu{"Form41", Opens<PurchaseReportMenu>};

}  // namespace

PurchaseReportMenu::PurchaseReportMenu()
    : ReportMenuWindow("Form41", "采购管理",
                       {Entry{"采购报表", Summary, "Form42"}, Entry{"未验货品", Pending, "Form22"},
                        Entry{"采购明细", Detail, "Form42"}, Entry{"采购单", NoWindow, "Form35"},
                        Entry{"分类报表", ByCategory, "Form42"}, Entry{"建议书", NoWindow, "Form79"},
                        Entry{"退出", Menu, "Form31"}},
                       7, 420) {
  Label1 = addButtonNumbers("1     2     3     4     5     6", 6);
  button(4)->onClick = [this] { command4Click(); };
  button(6)->onClick = [this] { command6Click(); };
}

void PurchaseReportMenu::command4Click() { ListHeaders(kOrders, *this); }

void PurchaseReportMenu::command6Click() { closeThenShow(StartProposalReader); }

}  // namespace wv
