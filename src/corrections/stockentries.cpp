/*
 * Builds the list text of a stock record and finds a product's name in the product table's
 * catalog.
 */
#include "corrections/stockentries.h"

#include "desktop/texts.h"
#include "products/producttable.h"

namespace wv {

QString StockEntryText(const StockRecord& r) {
  // The four columns have three gaps, one for each number in kStockEntryTabs.
  return JoinColumns({QString::fromStdString(r.productCode), QString::fromStdString(r.warehouse),
                      QString::fromStdString(r.department), QString::fromStdString(r.category)},
                     kStockEntryTabs);
}

QString ProductNameByCode(const std::string& code) {
  const ProductCatalog& catalog = forms::Get<ProductTable>().catalog();
  const int row = catalog.FirstRowWithCode(code);
  return row < 0 ? QString() : U(catalog.name(row));
}

}  // namespace wv
