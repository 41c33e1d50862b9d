/*
 * Builds the product windows' stock book, reading the date at each call.
 */
#include "datafiles/dates.h"
#include "desktop/desktop.h"
#include "products/stockrecord.h"

namespace wv {

std::string TodayText() { return ShortDate(Now()); }

StockBook ProductStock() { return {kStockFile, kLineSerialCounter, TodayText()}; }

}  // namespace wv
