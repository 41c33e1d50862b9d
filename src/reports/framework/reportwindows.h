#pragma once
// The report windows the report menus lead to, by form name.  Each report
// family registers its own windows from its own folder, once per program,
// with an object at namespace level:
//
//   const ReportEntry kStockIn{"Form44", Opens<StockInReport>};
//   const ReportEntry kTotalOut{"Form45:2", [] { ... set the mode ...; return &w; }};
//
// Every name a menu uses is registered; asking for another one is a fault
// of the program and stops it.  The menus use these names:
//
//   "Form37"    出库单据管理, the stock-out report menu
//   "Form41"    采购管理, the purchase report menu
//   "Form44"    入库报表, the stock-in report
//   "Form71"    损耗/退货查询, the loss or return chooser
//   "Form43"    编辑报表, the purchase edit report
//   "Form78"    采购费用查询, the purchase expense report
//   "Form22"    未验货品, the pending purchase report (from the purchase
//               report menu)
//   "Form38"    名称项目报表, the master-data listings
//   "Form45"    库存报表, the stock report in its plain mode
//   "Form45:2"  the same window as the total stock-out report (mode label
//               Label13 set to "2" after its load)
//   "Form60"    库存报表, the total stock-in report
//   "Form73"    过低库存查询, the below-minimum stock report
//   "Form75"    过高库存查询, the above-maximum stock report
#include <QString>

#include "desktop/window.h"

namespace wv {

// Loads a registered window (and sets its mode) ready to be shown.
using ReportOpener = Window* (*)();

template <class W>
Window* Opens() {
  return &forms::Get<W>();
}

class ReportEntry {
 public:
  // Registers the window; a second registration of a name is a fault of
  // the program and stops it at its start.
  ReportEntry(const char* target, ReportOpener open);
};

// The window loaded (and set to its mode) ready to be shown.
Window* ReportWindow(const QString& target);

}  // namespace wv
