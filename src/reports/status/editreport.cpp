#include "reports/status/editreport.h"

#include "datafiles/purchaseedits.h"
#include "desktop/linestore.h"
#include "desktop/texts.h"
#include "reports/framework/detailpreview.h"
#include "reports/framework/reportkit.h"

namespace wv {
namespace {

using E = PurchaseEditRecord;

// The boxes open empty; ".." puts today into both dates.  No keys of its own.
const ConditionSpec kConditions{
    .caption = "编辑报表",
    .rows = {Pair("Label1", "时间段：", "Text1", "Label2", "至", "Text2").withButton("Command1", ".."),
             Box("Label3", "编辑员：", "Text3")},
    .start = {"Command2", "确定(&E)"},
    .cancel = {"Command3", "取消(&C)"},
    .dates = {.from = "Text1", .to = "Text2", .reset = "Command1", .openEmpty = true},
    .notes = {{"Text1", "Text2", "打印从："}},
    .halfRangeNote = true,
};

// Each date box is a bound of its own, on the purchase date.
const Filter kFilter = Filter{DateRange(E::OrderDate, "Text1", "Text2"), Equal(E::EditorName, "Text3")}.endsAlone();

// The before rows are the portrait lines, the after rows the landscape lines.
const Columns kColumns{
    // heading     shows              before  after
    {"购号",       E::OrderNumber,    "",     ""},
    {"采购",       E::Purchaser,      "\t",   "\t"},
    {"采购日期",   E::OrderDate,      "\t",   "\t"},
    {"商号",       E::ProductCode,    "\t",   "\t"},
    {"名称",       E::ProductName,    "\t",   "\t"},
    {"仓库",       E::Warehouse,      "\t\t", "\t\t"},
    {"数量",       E::Quantity,       "\t",   "\t"},
    {"单位",       E::Unit,           "\t",   "\t"},
    {"单价",       E::UnitPrice,      "\t",   "\t"},
    {"录入",       E::OperatorName,   "\t",   "\t"},
    {"时间",       E::EntryTime,      "\t",   "\t"},
    {"货商",       E::SupplierCode,   "\t",   "\t"},
    {"修改日期",   E::EditDate,       kNotShown, "\t"},
    {"编辑员",     E::EditorName,     kNotShown, "\t"},
};
constexpr int kRule = 137;

// A section's head: two empty lines (after the title or the last section),
// its name, and its headings between rules.
void SectionHead(DetailReport& out, const char* name, Copy copy) {
  out.line({});
  out.line({});
  out.line(U(name));
  out.rule(kRule);
  out.line(Text(kColumns.heading(copy)));
  out.rule(kRule);
}

const ReportEntry kEntry{"Form43", Opens<EditReport>};

}  // namespace

EditReport::EditReport() : QueryWindow("Form43", kConditions) {
  Text1 = box("Text1");
  Text2 = box("Text2");
  Text3 = box("Text3");
  Command1 = button("Command1");
  Command2 = button("Command2");
  Command3 = button("Command3");
}

void EditReport::load() {
  QueryWindow::load();
  records_.load(kEditLogFile, FieldCount<E>());
}

void EditReport::start() {
  writeRangeNote();
  if (records_.empty()) return;
  const FilterRun passes = kFilter.on(*this);
  DetailReport out;
  out.line({});
  out.line({});
  out.line(TitleLine(45, U("编辑采购商品报表")));
  SectionHead(out, "*****编辑前记录*****", Copy::Portrait);
  LineStore before, after;
  WalkReportTable(records_, [&](const RecordView& r) {
    if (!passes(r)) return;
    const Row row = kColumns.row(r);
    if (r[E::EditMarker] == kEditBefore)
      kColumns.write(row, Copy::Portrait, before);
    else
      kColumns.write(row, Copy::Landscape, after);
  });
  out.preview().List1->store().take(std::move(before));
  out.rule(kRule);
  SectionHead(out, "*****编辑后记录*****", Copy::Landscape);
  out.preview().List1->store().take(std::move(after));
  out.rule(kRule);
  out.preview().Label1->setText("1");
  out.show(*this);
}

}  // namespace wv
