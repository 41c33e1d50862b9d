/*
 * Formats pending purchase lines as text for the list and its print. The tabs written here must
 * agree with kAcceptanceLineTabs, which the window uses to line up the columns.
 */
#include "purchasing/acceptancelist.h"

#include <string>

#include "datafiles/numbers.h"
#include "datafiles/recordtable.h"

namespace wv {
namespace {

// Positions of a pending purchase line (PurchaseLineRecord).
enum Field {
  // Positions in the file's record, not list columns; the gaps at 6, 10 and 12 are fields the list
  // leaves out.
  kCode = 1, kWarehouse = 2, kDate = 3, kOrder = 4, kName = 5, kQuantity = 7, kUnit = 8, kPrice = 9,
  kSerial = 11, kSupplier = 13,
};

}  // namespace

QString AcceptanceListHeader() {
  return QString::fromUtf8("序号\t商号\t商品名称\t仓库\t日期\t\t\t数量\t单位\t单价\t金额\t货商");
}

QString AcceptanceListLine(const RecordTable& lines, size_t row, FirstColumn first) {
  auto f = [&](int position) { return lines.field(row, position); };
  std::string text;
  text.reserve(160);
  auto put = [&](std::string_view piece, const char* tabs) {
    text += piece;
    text += tabs;
  };
  put(f(first == FirstColumn::Serial ? kSerial : kOrder), "\t");
  put(f(kCode), "\t");
  put(f(kName), "\t\t");
  put(f(kWarehouse), "\t");
  put(f(kDate), "\t\t");
  put(f(kQuantity), "\t");
  put(f(kUnit), "\t");
  put(f(kPrice), "\t");
  // The amount is worked out anew for each listed line, not read from the file.
  put(AmountText(f(kQuantity), f(kPrice)), "\t");
  put(f(kSupplier), "");
  return QString::fromStdString(text);
}

}  // namespace wv
