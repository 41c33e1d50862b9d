/*
 * Builds the purchase report menu from a table of button entries and adds two actions of its own.
 * The other buttons act by their entry: a window type or a form name, for two of them with a mode
 * text.
 */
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
                            .heading = "采购单号\t采购人员\t建立日期\t\t建立时间\t建立人员",
                            .file = files::kOrderHeaders,
                            .fieldCount = FieldCount<PurchaseOrderRecord>()};

using M = ReportMenuWindow;

const ReportEntry kMenu{"Form41", Opens<PurchaseReportMenu>};

}  // namespace

PurchaseReportMenu::PurchaseReportMenu()
    : ReportMenuWindow("Form41", "采购管理",
                       // The listing and the reader are the menu's own.
                       {M::To<PurchaseReport>("采购报表", "Form42"), M::ToReport("未验货品", "Form22"),
                        M::ToMode<PurchaseReport>("采购明细", "1", "Form42"), M::Own("采购单", "Form35"),
                        M::ToMode<PurchaseReport>("分类报表", "2", "Form42"), M::Own("建议书", "Form79"),
                        M::To<ReportMenu>("退出", "Form31")},
                       7, 420) {
  // Six numbers for seven buttons: the way out has none.
  Label1 = addButtonNumbers("1     2     3     4     5     6", 6);
  // Buttons count from one in the order of the entries, so moving an M::Own entry means changing
  // its number here.
  button(4)->onClick = [this] { command4Click(); };
  button(6)->onClick = [this] { command6Click(); };
}

void PurchaseReportMenu::command4Click() { ListHeaders(kOrders, *this); }

// Hands over the starter itself, not its result, so closeThenShow decides when it runs.
void PurchaseReportMenu::command6Click() { closeThenShow(StartProposalReader); }

}  // namespace wv
