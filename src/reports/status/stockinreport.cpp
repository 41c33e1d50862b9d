#include "reports/status/stockinreport.h"

#include <QFontMetrics>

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
    .rows = {Pair("Label1", "时   间：                             至", "Text1", nullptr, nullptr, "Text2")
                 .withButton("Command1", ".."),
             Box("Label2", "验收员：                   至", "Text3"), Box("Label3", "仓   库：            至", "Text4")},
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

// Puts the box over the run of spaces after `after` in the label's caption
// (at the caption's end when none follows) and the label's width to its
// caption.
void IntoGap(Label* label, TextBox* box, const QString& after) {
  const QString caption = label->text();
  const QFontMetrics metrics(label->font());
  label->resize(metrics.horizontalAdvance(caption) + 2, label->height());
  const qsizetype at = caption.indexOf(after) + after.size();
  qsizetype end = at;
  while (end < caption.size() && caption[end] == QLatin1Char(' ')) ++end;
  const int x = label->x() + metrics.horizontalAdvance(caption.left(at));
  const int width = end > at ? metrics.horizontalAdvance(caption.mid(at, end - at)) : box->width();
  box->setGeometry(x, box->y(), width, box->height());
}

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
  IntoGap(label("Label1"), Text1, U("时   间："));
  IntoGap(label("Label1"), Text2, U("至"));
  IntoGap(label("Label2"), Text3, U("验收员："));
  IntoGap(label("Label3"), Text4, U("仓   库："));
  // ".." at the right end of the date row.
  Command1->move(Text2->geometry().right() + 8, Command1->y());
  const int right = std::max(Command1->geometry().right(), Command3->geometry().right());
  setClientTwips((right + 21) * kTwipsPerPixel, height() * kTwipsPerPixel);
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
        const auto q = r.number(A::Quantity), price = r.number(A::UnitPrice);
        part.value(q);
        part.value(q && price ? std::optional<double>(*q * *price) : std::nullopt);
        part.add(kColumns.row(r));
      },
      [&](RowsPart& part) { out.join(part, {&quantity, &amount}); });
  const QString sums = U("数量合计：") + quantity.text() + Spaces(8) + U("总价合计：") + amount.openedMoneyText();
  out.totals({34, 44, 55, 51}, Spaces(38) + sums, Spaces(60) + sums);
  out.show(*this);
}

}  // namespace wv
