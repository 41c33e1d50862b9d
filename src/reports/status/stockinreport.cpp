#include "reports/status/stockinreport.h"

#include "datafiles/acceptedlines.h"
#include "datafiles/filenames.h"
#include "desktop/texts.h"
#include "reports/framework/reportkit.h"

namespace wv {
namespace {

using A = AcceptedLineRecord;

// Each row is one label whose caption leaves gaps for its boxes.
const ConditionSpec kConditions{
    .caption = "入库报表",
    .rows = {Gapped("Label1", "时   间：                             至", "Text1", "Text2").withButton("Command1", ".."),
             Gapped("Label2", "验收员：                   至", "Text3"),
             Gapped("Label3", "仓   库：            至", "Text4")},
    .start = {"Command2", "确定(&E)"},
    .cancel = {"Command3", "取消(&C)"},
    .dates = {"Text1", "Text2", "Command1"},
    .notes = {{"Text1", "Text2", "打印从："}},
    .halfRangeNote = true,
    .keys = {{"Text1", {"Text2"}, {kCancel}},
             {"Text2", {"Text3"}, {"Text1"}},
             {"Text3", {"Text4"}, {"Text2"}},
             {"Text4", {"Command2"}, {"Text1"}}},
};

// Each date box is a bound of its own, on the acceptance date.
const Filter kFilter = Filter{DateRange(A::AcceptDate, "Text1", "Text2"), Equal(A::OperatorName, "Text3"),
                              Equal(A::Warehouse, "Text4")}
                           .endsAlone();

// The headings have fewer tabs after the name than the lines.
const Columns kColumns{
    // heading     shows               before it: portrait  landscape
    {"商品名称",   A::ProductName,     "",        ""},
    {"采购",       A::Purchaser,       "\t\t",    "\t\t"},
    {"采购日期",   A::OrderDate,       "\t",      "\t\t"},
    {"仓库",       A::Warehouse,       "\t",      "\t"},
    {"数量",       A::Quantity,        "\t",      "\t"},
    {"单价",       A::UnitPrice,       "\t",      "\t"},
    {"验收时间",   A::AcceptDate,      "\t   ",   "\t"},
    {"货商",       A::SupplierCode,    kNotShown, "\t"},
    {"操作员",     A::OperatorName,    kNotShown, "\t"},
};
const char* const kPortraitHeading = "商品名称\t采购\t采购日期\t仓库\t数量\t单价\t   验收时间";
const char* const kLandscapeHeading = "商品名称\t采购\t\t采购日期\t仓库\t数量\t单价\t验收时间\t货商\t操作员";

const ReportEntry kEntry{"Form44", Opens<StockInReport>};

}  // namespace

StockInReport::StockInReport() : QueryWindow("Form44", kConditions) {
  Text1 = box("Text1");
  Text2 = box("Text2");
  Text3 = box("Text3");
  Text4 = box("Text4");
  Command1 = button("Command1");
  Command2 = button("Command2");
  Command3 = button("Command3");
}

void StockInReport::load() {
  QueryWindow::load();
  records_.load(files::kAcceptedLines, FieldCount<A>());
}

void StockInReport::start() {
  writeRangeNote();
  if (records_.empty()) return;
  const FilterRun passes = kFilter.on(*this);
  TwoWidthReport out;
  out.head({U("入库报表"), 21, 36}, U(kPortraitHeading), U(kLandscapeHeading));
  RunningTotal quantity, amount;
  WalkReportTableInParts<RowsPart>(
      records_,
      [&](RowsPart& part, const RecordView& r) {
        if (!passes(r)) return;
        // The amount total adds quantity times price as worked out, not as
        // a text: the lines show no amount.
        part.value(r[A::Quantity]);
        part.value(ProductOf(r[A::Quantity], r[A::UnitPrice]));
        part.add(kColumns.row(r));
      },
      [&](RowsPart& part) { out.join(part, {&quantity, &amount}); });
  const QString sums = U("数量合计：") + quantity.text() + Spaces(8) + U("总价合计：") + amount.openedMoneyText();
  out.totals({34, 44, 55, 51}, Spaces(38) + sums, Spaces(60) + sums);
  out.show(*this);
}

}  // namespace wv
