/*
 * Lists stock-out lines by category, handing the shared conditions, title and columns to the dated
 * query window, which reads the issue lines named in kSpec.
 */
#include "reports/stockout/classifiedstockout.h"

#include "datafiles/filenames.h"
#include "desktop/texts.h"
#include "reports/framework/categorydriver.h"
#include "reports/framework/reportkit.h"
#include "reports/stockout/stockoutlines.h"

namespace wv {
namespace {

using stockout::L;

const DatedQuerySpec kSpec{.caption = "分类查询",
                           .clerkLabel = "出库员：",
                           .lastLabel = "类别：",
                           .file = files::kIssueLines,
                           .fieldCount = FieldCount<L>()};

}  // namespace

ClassifiedStockOutReport::ClassifiedStockOutReport() : DatedQueryWindow("Form53", kSpec) {}

// The driver lives for one run, so no subtotals carry over to the next. Category is the field
// grouped by, and Quantity the one passed for summing.
void ClassifiedStockOutReport::report() {
  StockOutCategoryDriver driver;
  listByCategory(stockout::Conditions(),
                 {U(stockout::kTitle), stockout::kPortraitTitleSpaces, stockout::kLandscapeTitleSpaces},
                 stockout::SummaryColumns(), driver, L::Category, L::Quantity);
}

}  // namespace wv
