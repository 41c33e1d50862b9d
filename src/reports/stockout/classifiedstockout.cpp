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

void ClassifiedStockOutReport::report() {
  const FilterRun passes = stockout::Conditions().on(*this);
  const Columns& columns = stockout::SummaryColumns();
  TwoWidthReport out;
  out.head({U(stockout::kTitle), stockout::kPortraitTitleSpaces, stockout::kLandscapeTitleSpaces}, columns);
  StockOutCategoryDriver driver;
  walk([&](const RecordView& r) {
    if (!passes(r)) return;
    const Row row = columns.row(r);
    driver.add(r[L::Category], row, {r.number(L::Quantity), row.amount()});
  });
  driver.finish(*this);
}

}  // namespace wv
