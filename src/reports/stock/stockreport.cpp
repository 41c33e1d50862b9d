/*
 * Runs three reports from one condition window, chosen by the mode text when the report starts:
 * "2" sums issued and lost quantity, "1" groups the stock figures by category, and other text
 * lists them plainly.
 */
#include "reports/stock/stockreport.h"

#include "datafiles/numbers.h"
#include "desktop/texts.h"

namespace wv {
namespace {

using SR = StockRecord;

// The total stock-out report's lines: issued and lost quantity; the
// department in the landscape copy only.
const Columns kStockOut{
    // heading  shows          before it: portrait  landscape
    {"编号",    SR::ProductCode, "",        ""},
    {"名称",    Given(0),       "\t\t",    "\t"},
    {"仓库",    SR::Warehouse,   "\t\t",    "\t\t"},
    {"部门",    SR::Department,  kNotShown, "\t\t"},
    {"出库",    SR::TotalOut,    "\t\t",    "\t\t"},
    {"损耗",    Given(1),       "\t\t",    "\t\t"},
    {"类别",    SR::Category,    "\t",      "\t\t"},
};

const ReportEntry kStock{"Form45", Opens<StockReport>};
// The mode is written into the window's own label before the window is handed back, because start
// reads it from there.
const ReportEntry kTotalOut{"Form45:2", []() -> Window* {
                              StockReport& w = forms::Get<StockReport>();
                              w.Label13->setText(QStringLiteral("2"));
                              return &w;
                            }};

}  // namespace

StockReport::StockReport() : StockConditionWindow("Form45", "库存报表", "到") {}

void StockReport::start() {
  if (!begin()) return;
  // Mode "2" has to be caught first, since reportFigures would treat it as the plain report.
  if (reportMode() == QLatin1String("2")) return totalStockOut();
  reportFigures<StockCategoryDriver>(U("库存报表"));
}

void StockReport::totalStockOut() {
  TwoWidthReport out;
  out.head({U("总出库报表"), 25, 33, 78, 96}, kStockOut);
  reportTwoSums(out, SR::TotalOut, kStockOut);
}

}  // namespace wv
