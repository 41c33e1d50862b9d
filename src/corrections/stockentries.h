#pragma once
// What the stock data modifier and the stock record editor share: the text
// of a stock record's entry in the modifier's list, and a product's name by
// its code.
#include <QString>
#include <string>

#include "datafiles/stockrecord.h"
#include "desktop/tabstops.h"

namespace wv {

// Product code, two tabs, warehouse, two tabs, department, a tab, category.
QString StockEntryText(const StockRecord& record);
// The tabs between those columns.
inline const ColumnTabs kStockEntryTabs{2, 2, 1};

// The name of the product of the code in the product table (the first with
// that very code, else the first equal to it in other letter case); empty
// when no product has that code, so a record never shows another product's
// name.
QString ProductNameByCode(const std::string& code);

}  // namespace wv
