/*
 * Prints the stock-out lines that pass the shared conditions, either as a summary in two widths
 * with totals or as a detail listing. The mode text decides when the report is run; both forms use
 * the same filter, so they select the same lines for the same boxes.
 */
#include "reports/stockout/stockoutreport.h"

#include "datafiles/filenames.h"
#include "desktop/texts.h"
#include "reports/framework/reportkit.h"
#include "reports/stockout/stockoutlines.h"

namespace wv {
namespace {

using stockout::L;

const DatedQuerySpec kSpec{.caption = "出库报表查询条件",
                           .clerkLabel = "出库员：",
                           .lastLabel = "类别：",
                           .file = files::kIssueLines,
                           .fieldCount = FieldCount<L>(),
                           .keyNoteTail = "记录!"};

// The detail line: every field, a second tab after the name.
const Columns kDetail{
    {"商号", L::ProductCode, ""},   {"仓库", L::Warehouse, "\t"},   {"出库日期", L::IssueDate, "\t"},
    {"购号", L::VoucherNumber, "\t"}, {"名称", L::ProductName, "\t"}, {"采购", L::IssueClerk, "\t\t"},
    {"出库", L::Quantity, "\t"},    {"单位", L::Unit, "\t"},        {"单价", L::UnitPrice, "\t"},
    {"操作", L::OperatorName, "\t"}, {"序号", L::Serial, "\t"},      {"时间", L::EntryTime, "\t"},
    {"等级", L::Grade, "\t"},       {"部门", L::Department, "\t"},  {"类别", L::Category, "\t"},
};
constexpr int kDetailTitleSpaces = 45, kDetailRule = 137;

}  // namespace

StockOutReport::StockOutReport() : DatedQueryWindow("Form34", kSpec) {}

// Only an empty mode gives the summary; any other text, such as the "1" from the menu, gives the
// detail.
void StockOutReport::report() {
  if (mode().isEmpty())
    summary();
  else
    listDetail(stockout::Conditions(), "出库明细报表", kDetailTitleSpaces, kDetailRule, kDetail);
}

void StockOutReport::summary() {
  const FilterRun passes = stockout::Conditions().on(*this);
  const Columns& columns = stockout::SummaryColumns();
  TwoWidthReport out;
  out.head({U(stockout::kTitle), stockout::kPortraitTitleSpaces, stockout::kLandscapeTitleSpaces}, columns);
  RunningTotal quantity, amount;
  WalkReportTableInParts<RowsPart>(
      records(),
      [&](RowsPart& part, const RecordView& r) {
        if (!passes(r)) return;
        // The row is built once, after the filter, and serves both the printed line and the amount
        // total.
        const Row row = columns.row(r);
        // The amount goes in before the quantity because the join below names its totals in that
        // order. A line of 4 at 2.5 adds 10 to the amount and 4 to the quantity; swapping only one
        // side would exchange the two totals.
        part.value(row.amount());
        part.value(r[L::Quantity]);
        part.add(row);
      },
      [&](RowsPart& part) { out.join(part, {&amount, &quantity}); });
  // The amount total is a money text once a line has added to it.
  const QString amountText = amount.openedMoneyText();
  out.totals({43, 35, 43, 63}, U("出库合计：") + Spaces(41) + quantity.text() + Spaces(17) + amountText,
             U("出库合计：") + Spaces(57) + quantity.text() + Spaces(29) + amountText);
  out.show(*this);
}

}  // namespace wv
