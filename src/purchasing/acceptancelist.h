#pragma once
// The lines of the acceptance lists: one tab-separated line per pending
// purchase line with its amount, under a header of twelve columns.  The
// acceptance windows list them and the acceptance-list print prints them as
// they stand.
#include <QString>
#include <cstddef>

#include "desktop/tabstops.h"

namespace wv {

class RecordTable;

// "序号", "商号", "商品名称", "仓库", "日期" (then three tabs), "数量", "单位",
// "单价", "金额", "货商".
QString AcceptanceListHeader();

// Which field heads a listed line: the real set lists the order number, the
// practice set the line's serial.
enum class FirstColumn { OrderNumber, Serial };

// The listed line of row `row` of a table of pending lines (the fourteen
// fields of a purchase line):
//   first, tab, code, tab, name, two tabs, warehouse, tab, date, two tabs,
//   quantity, tab, unit, tab, price, tab, amount, tab, supplier
// The amount is quantity times price as a money text; it stays empty when
// either is not a number.
QString AcceptanceListLine(const RecordTable& lines, size_t row, FirstColumn first);
// The tabs that line puts between its ten columns.
inline const ColumnTabs kAcceptanceLineTabs{1, 1, 2, 1, 2, 1, 1, 1, 1};

}  // namespace wv
