#include "corrections/stockentries.h"

#include "datafiles/lookup.h"
#include "products/producttable.h"

namespace wv {

QString StockEntryText(const StockRecord& r) {
  return QString::fromStdString(r.productCode + "\t\t" + r.warehouse + "\t\t" + r.department + "\t" + r.category);
}

QString ProductNameByCode(const std::string& code) {
  const ProductCatalog& catalog = forms::Get<ProductTable>().catalog();
  const int row = catalog.CodeRow(code);
  if (row < 0 || !EqualsFolded(catalog.code(row), code)) return {};
  return QString::fromStdString(catalog.name(row));
}

}  // namespace wv
