/*
 * Fills and prints one report window for two files. The chooser puts the file name into the shared
 * Label26 and then loads the window, which reads that label back in load() and again in start(),
 * so the text must stay as it is while the window is open. load() reads the records and product
 * names once; start() can then run repeatedly over that copy with other conditions, filtering the
 * rows, summing the quantities and handing both page layouts to the preview.
 */
#include "corrections/lossreturnreport.h"

#include "datafiles/filenames.h"
#include "datafiles/lossreturnrecord.h"
#include "desktop/texts.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportmenu.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

using L = LossReturnRecord;

// The condition boxes; the dates open on today, and ".." puts today back.
const ConditionSpec kConditions{
    .caption = "损耗报表",
    .rows = {Pair("Label1", "日期从：", "Text1", "Label2", "至", "Text2").withButton("Command3", ".."),
             Box("Label3", "仓库：", "Text3"),
             Pair("Label4", "数量从：", "Text4", "Label5", "至", "Text5"),
             Box("Label6", "类别：", "Text6")},
    .dates = {"Text1", "Text2", "Command3"},
    .notes = {{"Text1", "Text2", "打印从："}, {"Text4", "Text5", "打印商品数量从："}},
};

// Which records the filled boxes list.
const Filter kFilter = Filter{DateRange(L::EventDate, "Text1", "Text2"), Equal(L::Warehouse, "Text3"),
                              NumberRange(L::AccumulatedQuantity, "Text4", "Text5"), Equal(L::Category, "Text6")}
                           .never("+-++")   // the dates, the quantities and the category without a warehouse
                           .allow("--<+");  // the upper quantity and the category alone: up to it

// The lines of a listed record; the product name is given with each row.
Columns LossColumns(const char* dateHeading) {
  // Given(0) stands for the first of the values start() passes to columns.row(). The tabs here
  // also fix where the totals line puts its sum, so a change in them needs the same change in
  // start().
  return {
      // heading      shows                   before it: portrait  landscape
      {"编号",        L::ProductCode,         "",         ""},
      {"名称",        Given(0),               "\t",       "\t\t"},
      {"仓库",        L::Warehouse,           "\t\t",     "\t\t"},
      {"入库日期",    L::LastInDate,          "\t",       "\t"},
      {"数量",        L::AccumulatedQuantity, "\t",       "\t"},
      {dateHeading,   L::EventDate,           "\t",       "\t"},
      {"类别",        L::Category,            "\t",       "\t"},
      {"部门",        L::Department,          kNotShown,  "\t"},
      {"操作员",      L::OperatorNumber,      kNotShown,  "\t"},
  };
}

void ChooseFile(Window& chooser, const char* file) {
  // Set before the window loads, because its load() picks the file and the title by this text.
  Shared().Label26->setText(QString::fromLatin1(file));
  chooser.loadThenShow<LossReturnReport>();
}

const ReportEntry kChooser{"Form71", Opens<LossReturnChooser>};

}  // namespace

LossReturnChooser::LossReturnChooser() : Window("Form71") {
  setWindowTitle(U("损耗/退货查询"));
  setClientTwips(2670, 2115);
  Command1 = addButton("Command1", U("耗损"), 360, 180, 1935, 495);
  Command2 = addButton("Command2", U("退货"), 360, 810, 1935, 495);
  Command3 = addButton("Command3", U("退出"), 360, 1440, 1935, 495);
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command3->onClick = [this] { command3Click(); };
  centreOnScreen();
}

void LossReturnChooser::command1Click() { ChooseFile(*this, files::kLosses); }
void LossReturnChooser::command2Click() { ChooseFile(*this, files::kReturns); }
void LossReturnChooser::command3Click() { closeThenShow<ReportMenu>(); }

// The names asked for here are those kConditions gives its boxes and buttons; a box renamed there
// has to be renamed here and in kFilter as well.
LossReturnReport::LossReturnReport() : QueryWindow("Form65", kConditions) {
  Text1 = box("Text1");
  Text2 = box("Text2");
  Text3 = box("Text3");
  Text4 = box("Text4");
  Text5 = box("Text5");
  Text6 = box("Text6");
  Command1 = button("Command1");
  Command2 = button("Command2");
  Command3 = button("Command3");
}

// Whatever is not the loss file name counts as returns.
bool LossReturnReport::losses() const { return Shared().Label26->text() == QString::fromLatin1(files::kLosses); }

void LossReturnReport::load() {
  QueryWindow::load();
  // The caption in kConditions is the loss title, so only the returns replace it.
  if (!losses()) setWindowTitle(U("退货报表"));
  records_.load(losses() ? files::kLosses : files::kReturns, FieldCount<L>());
  names_.emplace();
  // One entry for each record, in the order of records_; it has to be built again whenever
  // records_ or names_ is.
  productRows_ = names_->rowsOf(records_, L::ProductCode);
}

void LossReturnReport::start() {
  writeRangeNote();
  // An empty file ends here without a preview. A file whose records all fail the filter still goes
  // on to show().
  if (records_.empty()) return;
  const bool loss = losses();
  const Columns columns = LossColumns(loss ? "损耗日期" : "退货日期");
  const FilterRun passes = kFilter.on(*this);
  TwoWidthReport out;
  out.head({loss ? U("商品损耗报表") : U("商品退货报表"), 22, 36}, columns);
  const ProductNames& names = *names_;
  RunningTotal total;
  WalkReportRowsInParts<RowsPart>(
      records_, [] { return RowsPart(); },
      [&](RowsPart& part, size_t row, const RecordView& r) {
        // Left before the quantity is added, so the sum covers the listed rows only.
        if (!passes(r)) return;
        part.value(r[L::AccumulatedQuantity]);
        // row is the record's place in records_, not its place among the listed rows, which is
        // what productRows_ needs.
        part.add(columns.row(r, {names.nameAt(productRows_[row])}));
      },
      [&](RowsPart& part) { out.join(part, {&total}); });
  // The tabs bring the sum under the quantity column: 1+2+1+1 = 5 in portrait, 2+2+1+1 = 6 in
  // landscape. The stars fill the columns after it, two in portrait and four in landscape.
  out.totals({27, 51, 27, 79}, U("合计：  ") + Tabs(5) + total.text() + U("\t********\t*"),
             U("合计：  ") + Tabs(6) + total.text() + U("\t********\t*\t*\t*"));
  out.show(*this);
}

}  // namespace wv
