#include "reports/limits/stocklimitreport.h"

#include "datafiles/numbers.h"
#include "datafiles/productrecord.h"

namespace wv {
namespace {

using SR = StockRecord;
using P = ProductRecord;

// Whether the record's balance has reached the limit of its product, the
// catalog's row k: the product is the one of its code (exactly: a product
// whose code only contains it, or differs in case, is another product),
// and the balance and the limit are both numbers, so an empty limit or one
// that is no number lets no record through.
bool Reached(const RecordView& r, const ProductCatalog& catalog, int k, StockLimitReport::Limit limit) {
  if (k < 0 || catalog.field(k, P::ProductCode) != r[SR::ProductCode]) return false;
  const bool minimum = limit == StockLimitReport::Limit::Minimum;
  const auto order = CompareNumbers(r[SR::Balance], catalog.field(k, minimum ? P::MinStock : P::MaxStock));
  return order && (minimum ? *order <= 0 : *order >= 0);
}

const ReportEntry kBelowMin{"Form73", Opens<BelowMinReport>};
const ReportEntry kAboveMax{"Form75", Opens<AboveMaxReport>};

}  // namespace

StockLimitReport::StockLimitReport(const QString& formName, const char* caption, const char* title, Limit limit)
    : StockConditionWindow(formName, caption, "到"), title_(QString::fromUtf8(title)), limit_(limit) {}

void StockLimitReport::start() {
  if (!begin()) return;
  const Limit limit = limit_;
  const RecordTest reached = [limit](const RecordView& r, const ProductCatalog& catalog, int product) {
    return Reached(r, catalog, product, limit);
  };
  if (limit == Limit::Minimum)
    reportFigures<BelowMinCategoryDriver>(title_, reached);
  else
    reportFigures<AboveMaxCategoryDriver>(title_, reached);
}

BelowMinReport::BelowMinReport() : StockLimitReport("Form73", "过低库存查询", "过低库存数报表", Limit::Minimum) {}
AboveMaxReport::AboveMaxReport() : StockLimitReport("Form75", "过高库存查询", "过高库存数报表", Limit::Maximum) {}

}  // namespace wv
