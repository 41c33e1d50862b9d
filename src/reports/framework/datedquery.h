#pragma once
// The dated query window: the one design of the condition windows of the
// stock-out report, the classified stock-out report, the purchase report and
// the pending purchase report.  A date pair with "..", three text boxes, a
// start and a cancel button, the mode label, and a record file read when the
// window opens:
//
//   日期：[Text1] 至 [Text5] [..]    Command1 "..": today into both dates
//   <Label2>[Text2]                   clerk or purchaser
//   商品：[Text3]                     product name
//   <Label4>[Text4] [Command4]        category or order, with its own button
//   [开始(&E)] [取消(&C)]             Command2, Command3
//
// Both dates open on today ("yy-mm-dd"); ".." puts today back and the focus
// in Text1.  Enter walks Text1, Text5, Text2, Text3, Text4 and the start
// button, Esc walks back (Esc in Text1 cancels); Enter on the start button
// starts, once per key press.  Cancel closes the window and shows the report
// menu, whichever menu opened it.  A start sets the range note
// ("打印从：所有的记录!" with both dates empty, else "打印从：" from "至" to
// and the tail of the click or of the key), and reports only when the file
// had records; with none the window stays open.
//
// Deriving: describe the boxes in a DatedQuerySpec, write report() (the
// headings, one walk, the end);
// the filled boxes are read through a Filter (DatedFilter below: the dates
// count only together, each text box is an exact test).
//
//   const DatedQuerySpec kSpec{.caption = "采购报表查询条件", .clerkLabel = "采购员：",
//                              .lastLabel = "采购单：", .lastButton = {"Command4", ".."},
//                              .file = files::kAcceptedLines, .fieldCount = FieldCount<A>()};
//   const Filter kFilter = DatedFilter(A::OrderDate, A::Purchaser, A::ProductName, A::OrderNumber);
//
//   class PurchaseReport : public DatedQueryWindow {
//    public:
//     PurchaseReport() : DatedQueryWindow("Form42", kSpec) {}
//     void report() override {                  // called with records only
//       const FilterRun passes = kFilter.on(*this);
//       TwoWidthReport out;
//       out.head(...);
//       walk([&](const RecordView& r) { if (passes(r)) out.add(kColumns.row(r)); });
//       out.show(*this);
//     }
//   };
//   // A detail listing or a classified report is one call:
//   listDetail(kFilter, "采购入库明细报表", 45, kDetailRule, kDetailColumns);
//   PurchaseCategoryDriver driver;
//   listByCategory(kFilter, {U("采购分类报表"), 20, 32}, kCategoryColumns, driver, A::Category, A::Quantity);
//   // The menu sets the mode before it shows the window:
//   forms::Get<PurchaseReport>().Label8->setText("1");
#include <QString>
#include <functional>

#include "datafiles/recordtable.h"
#include "reports/framework/conditions.h"
#include "reports/framework/filter.h"

namespace wv {

class CategoryDriver;
class Columns;
struct Head;

struct DatedQuerySpec {
  const char* caption = "";
  const char* clerkLabel = "";          // the caption beside Text2
  const char* productLabel = "商品：";  // beside Text3
  const char* lastLabel = "";           // beside Text4
  ButtonSpec lastButton{nullptr, nullptr};  // a button at the end of Text4's row, if any
  const char* file = "";  // the records, read when the window opens
  int fieldCount = 0;
  // How the range note ends after a start by click and by Enter.
  const char* clickNoteTail = "的记录!";
  const char* keyNoteTail = "的记录!";
};

// The filter of the dated reports: the date range on dateField (a single
// filled date box lists nothing), and exact tests of Text2, Text3 and Text4
// on the three fields.
Filter DatedFilter(int dateField, int text2Field, int text3Field, int text4Field);

class DatedQueryWindow : public QueryWindow {
  Q_OBJECT
 public:
  DatedQueryWindow(const QString& formName, const DatedQuerySpec& spec);
  // Today in the dates, then the record file as it is now.
  void load() override;

  TextBox *Text1, *Text5, *Text2, *Text3, *Text4;  // from, to, clerk, product, category or order
  CommandButton *Command1, *Command2, *Command3;    // "..", 开始(&E), 取消(&C)
  Label* Label8;  // the mode, set by the menu: empty for the summary, else the report's own mode

  QString mode() const;
  const RecordTable& records() const { return records_; }

  // The start button's click and its Enter key.
  void start() final;
  void startByKey();

 protected:
  // The report itself, after the range note, when the file had records.
  virtual void report() = 0;
  // Each record read when the window opened, once, in file order.
  void walk(const std::function<void(const RecordView&)>& visit) const;
  // The detail listing: the title and the headings of the columns, the
  // portrait line of each record that passes, the closing rule; then the
  // detail preview in place of this window.
  void listDetail(const Filter& filter, const char* title, int titleSpaces, int rule, const Columns& columns);
  // The classified walk: the head, each record that passes filed by the
  // driver under its category with its quantity and its amount (the
  // columns' amount), then the sections and the preview.
  void listByCategory(const Filter& filter, const Head& head, const Columns& columns, CategoryDriver& driver,
                      int categoryField, int quantityField);

 private:
  void begin(const char* noteTail);

  DatedQuerySpec spec_;
  RecordTable records_;
};

}  // namespace wv
