#include "corrections/stockentries.h"

#include "desktop/texts.h"
#include "products/producttable.h"

namespace wv {

QString StockEntryText(const StockRecord& r) {
  return QString::fromStdString(r.productCode + "\t\t" + r.warehouse + "\t\t" + r.department + "\t" + r.category);
}

QString ProductNameByCode(const std::string& code) {
  const ProductCatalog& catalog = forms::Get<ProductTable>().catalog();
  const int row = catalog.FirstRowWithCode(code);
  return row < 0 ? QString() : U(catalog.name(row));
}

}  // namespace wv
