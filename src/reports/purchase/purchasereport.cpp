/*
 * Reports the accepted purchase lines in one of three forms, chosen by the mode text when the user
 * confirms. The base window holds the boxes and the records; this class gives it a specification,
 * a filter and report(), which branches to the detail, the category sections or the summary. The
 * same filter serves all three, so the same boxes choose the same lines whatever the form.
 */
#include "reports/purchase/purchasereport.h"

#include "datafiles/acceptedlines.h"
#include "datafiles/filenames.h"
#include "desktop/texts.h"
#include "purchasing/purchasepickers.h"
#include "reports/framework/categorydriver.h"
#include "reports/framework/reportkit.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

using A = AcceptedLineRecord;

const DatedQuerySpec kSpec{.caption = "采购报表查询条件",
                           .clerkLabel = "采购员：",
                           .lastLabel = "采购单：",
                           .lastButton = {"Command4", ".."},
                           .file = files::kAcceptedLines,
                           .fieldCount = FieldCount<A>()};

// Names the fields of this record that the date, purchaser, product name and order number
// conditions are to read.
const Filter kFilter = DatedFilter(A::OrderDate, A::Purchaser, A::ProductName, A::OrderNumber);

// The summary line, the same in both copies; its heading has one tab fewer
// after the name than its lines.
const Columns kSummaryColumns{
    // heading     shows                               before it: portrait  landscape
    {"购号",       A::OrderNumber,                     "",         ""},
    {"编号",       A::ProductCode,                     "\t",       "\t"},
    {"商品名称",   A::ProductName,                     "\t",       "\t"},
    {"仓库",       A::Warehouse,                       "\t\t\t",   "\t\t\t"},
    {"采购日期",   A::OrderDate,                       "\t",       "\t"},
    {"数量",       A::Quantity,                        "\t",       "\t"},
    {"单价",       A::UnitPrice,                       "\t",       "\t"},
    {"合计",       Amount(A::Quantity, A::UnitPrice),  "\t\t",     "\t\t"},
    {"货商",       A::SupplierCode,                    "\t  ",     "\t  "},
};
// summary() uses this text and not the headings in the columns, so a column added or moved above
// must be changed here by hand as well.
const char* const kSummaryHeading = "购号\t编号\t商品名称\t\t仓库\t采购日期\t数量\t单价\t\t合计\t  货商";

// The detail line: the stored fields, an empty column after the name.
const Columns kDetailColumns{
    {"购号",       A::OrderNumber,   ""},
    {"仓库",       A::Warehouse,     "\t"},
    {"采购日期",   A::OrderDate,     "\t"},
    {"编号",       A::ProductCode,   "\t"},
    {"名称",       A::ProductName,   "\t"},
    {"采购",       A::Purchaser,     "\t\t"},
    {"数量",       A::Quantity,      "\t"},
    {"单位",       A::Unit,          "\t"},
    {"单价",       A::UnitPrice,     "\t"},
    {"操作",       A::OperatorName,  "\t"},
    {"类别",       A::Category,      "\t"},
    {"验收日期",   A::AcceptDate,    "\t"},
    {"时间",       A::AcceptTime,    "\t"},
    {"货商",       A::SupplierCode,  "\t"},
};
constexpr int kDetailRule = 137;

// Both copies show the same seven columns; the landscape one only spreads them with more tabs. The
// amount comes from the quantity and the unit price: 3 at 2.5 makes 7.5.
const Columns kCategoryColumns{
    {"编号",       A::ProductCode,   "",       ""},
    {"名称",       A::ProductName,   "\t",     "\t"},
    {"仓库",       A::Warehouse,     "\t\t",   "\t\t\t"},
    {"采购日期",   A::OrderDate,     "\t",     "\t"},
    {"数量",       A::Quantity,      "\t",     "\t\t"},
    {"单价",       A::UnitPrice,     "\t",     "\t\t"},
    {"合计",       Amount(A::Quantity, A::UnitPrice), "\t   ", "\t\t"},
};

}  // namespace

PurchaseReport::PurchaseReport() : DatedQueryWindow("Form42", kSpec) {
  Command4 = button("Command4");
  Command4->onClick = [this] { command4Click(); };
}

void PurchaseReport::command4Click() {
  // The picker lists every order ever opened while the scope is "3".
  Shared().Label16->setText("3");
  ShowOrderPicker("3");
  // Cleared as soon as the picker returns: the label is shared, and a scope left in it would
  // outlast this use.
  Shared().Label16->setText(QString());
  Text4->setFocus();
}

void PurchaseReport::report() {
  const QString m = mode();
  // Any mode but \"1\" and \"2\", the empty one included, gives the summary.
  if (m == "1") {
    listDetail(kFilter, "采购入库明细报表", 45, kDetailRule, kDetailColumns);
  } else if (m == "2") {
    // Made anew for each run, so nothing is carried over from an earlier report.
    PurchaseCategoryDriver driver;
    listByCategory(kFilter, {U("采购分类报表"), 20, 32}, kCategoryColumns, driver, A::Category, A::Quantity);
  } else {
    summary();
  }
}

void PurchaseReport::summary() {
  const FilterRun passes = kFilter.on(*this);
  TwoWidthReport out;
  const QString heading = U(kSummaryHeading);
  out.head({U("采购入库报表"), 36, 36, 106, 106}, heading, heading);
  // The first function writes to its part alone, and only the second touches the report. Rows must
  // not be added to out from the first, or they would bypass the joining of the parts.
  WalkReportTableInParts<RowsPart>(
      records(),
      [&](RowsPart& part, const RecordView& r) {
        if (passes(r)) part.add(kSummaryColumns.row(r));
      },
      [&](RowsPart& part) { out.join(part); });
  // This summary keeps no totals; a rule closes it.
  out.rule();
  out.show(*this);
}

}  // namespace wv
