#pragma once
// The report windows the report menus lead to, by form name.  The menus
// ask for them here; the answer is given above every report family, beside
// the other window openings (signin/reportwindows.cpp), where each family
// adds its window when it is built.  Until then the entry shows the "not
// yet" notice.
//
//   "Form37"    出库单据管理, the stock-out report menu
//   "Form41"    采购管理, the purchase report menu
//   "Form44"    入库报表, the stock-in report
//   "Form71"    损耗/退货查询, the loss or return chooser
//   "Form43"    编辑报表, the purchase edit report
//   "Form78"    采购费用查询, the purchase expense report
//   "Form38"    名称项目报表, the master-data listings
//   "Form45"    库存报表, the stock report in its plain mode
//   "Form45:2"  the same window as the total stock-out report (mode label
//               Label13 set to "2" after its load)
//   "Form60"    库存报表, the total stock-in report
//   "Form73"    过低库存查询, the below-minimum stock report
//   "Form75"    过高库存查询, the above-maximum stock report
#include <QString>

namespace wv {

class Window;

// The window loaded (and set to its mode) ready to be shown, or nullptr when
// this build does not have it yet.
Window* ReportWindow(const QString& target);

}  // namespace wv
