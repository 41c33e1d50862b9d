/*
 * Lists loss records or return records as a table in two widths, closed by a total quantity. The
 * chooser's buttons write a file name into the shared Label26 and open the report window, which
 * reads that label again for its title, its file and its headings. The label must therefore be set
 * before the window loads and keep its value while the window is open. Confirming turns the filled
 * boxes into a set of conditions, runs the records read at load through them and hands the result
 * to the preview.
 */
#include "reports/losses/lossreturnreport.h"

#include "datafiles/dates.h"
#include "datafiles/filenames.h"
#include "datafiles/lossreturnrecord.h"
#include "datafiles/numbers.h"
#include "desktop/desktop.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportmenu.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

QString U(const char* utf8) { return QString::fromUtf8(utf8); }
std::string S(const QString& text) { return text.toStdString(); }

// The label is written first, because LossReturnReport::load() takes its file and title from it;
// opened the other way round, the window would follow the previous choice.
void ChooseFile(Window& chooser, const char* file) {
  Shared().Label26->setText(QString::fromLatin1(file));
  chooser.closeThenShow<LossReturnReport>();
}

// Which of the four conditions a record must meet, from the boxes filled.
struct Conditions {
  // Overrules the flags below, which may be set at the same time.
  bool listsNothing = false;
  bool date = false, warehouse = false, quantity = false, category = false;
  bool quantityUpToOnly = false;  // only the upper quantity with the category
};

// The arguments say only whether a box is filled, not what it holds. A half-filled date pair is
// settled first, then a half-filled quantity pair, and both return early.
Conditions ConditionsOf(bool from, bool to, bool warehouse, bool low, bool high, bool category) {
  Conditions c;
  if (from != to) {
    c.listsNothing = true;  // a single date box
    return c;
  }
  if (low != high) {
    // A single quantity box lists nothing, save the upper one with only the category.
    if (!low && high && category && !from && !warehouse) {
      // The other flags stay false, so the record loop tests the category and the upper bound
      // alone: with 10 in the upper box, a quantity of 10 is listed and 11 is not.
      c.category = c.quantityUpToOnly = true;
    } else {
      c.listsNothing = true;
    }
    return c;
  }
  // From here on both boxes of a pair are filled or both are empty, so one flag speaks for its
  // pair. With nothing filled all four stay false and every record is listed.
  c.date = from;
  c.warehouse = warehouse;
  c.quantity = low;
  c.category = category;
  // The dates, the quantities and the category without a warehouse list nothing.
  if (c.date && c.quantity && c.category && !c.warehouse) c.listsNothing = true;
  return c;
}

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

LossReturnReport::LossReturnReport() : Window("Form65") {
  setWindowTitle(U("损耗报表"));
  setClientTwips(5550, 2970);
  // A label sits 45 twips below the top it is given, so a row passes the same number for label and
  // box: 240 puts the label at 285 beside a box at 240.
  auto label = [this](const char* name, const char* text, int left, int top, int width) {
    add<Label>(name, left, top + 45, width, 255)->setText(U(text));
  };
  label("Label1", "日期从：", 240, 240, 900);
  Text1 = add<TextBox>("Text1", 1140, 240, 1500, 330);
  label("Label2", "至", 2760, 240, 300);
  Text2 = add<TextBox>("Text2", 3120, 240, 1500, 330);
  Command3 = addButton("Command3", "..", 4740, 240, 495, 330);
  label("Label3", "仓库：", 240, 750, 900);
  Text3 = add<TextBox>("Text3", 1140, 750, 1500, 330);
  label("Label4", "数量从：", 240, 1260, 900);
  Text4 = add<TextBox>("Text4", 1140, 1260, 1500, 330);
  label("Label5", "至", 2760, 1260, 300);
  Text5 = add<TextBox>("Text5", 3120, 1260, 1500, 330);
  label("Label6", "类别：", 240, 1770, 900);
  Text6 = add<TextBox>("Text6", 1140, 1770, 1500, 330);
  Command1 = addButton("Command1", U("确定(&E)"), 1140, 2340, 1500, 435);
  Command2 = addButton("Command2", U("取消(&C)"), 3120, 2340, 1500, 435);
  QWidget* order[] = {Text1, Text2, Text3, Text4, Text5, Text6, Command1, Command2, Command3};
  // Links each control to the one before it. The \"..\" button comes last in the Tab order,
  // although it stands beside the dates.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command3->onClick = [this] { command3Click(); };
  centreOnScreen();
}

// Anything in the label but the loss file's name counts as returns.
bool LossReturnReport::losses() const { return Shared().Label26->text() == QString::fromLatin1(files::kLosses); }

void LossReturnReport::load() {
  // The constructor has already set the loss title, so only the returns need another.
  if (!losses()) setWindowTitle(U("退货报表"));
  const QString today = QString::fromStdString(ShortDate(Now()));
  Text1->setText(today);
  Text2->setText(today);
  // Read once, here: confirming again filters these same records, not the file as it has become
  // since.
  records_.load(losses() ? files::kLosses : files::kReturns, kLossReturnFields);
}

void LossReturnReport::command3Click() {
  const QString today = QString::fromStdString(ShortDate(Now()));
  Text1->setText(today);
  Text2->setText(today);
  Text1->setFocus();
}

void LossReturnReport::command2Click() { closeThenShow<ReportMenu>(); }

void LossReturnReport::command1Click() {
  const bool from = !Text1->text().isEmpty(), to = !Text2->text().isEmpty(), warehouse = !Text3->text().isEmpty(),
             low = !Text4->text().isEmpty(), high = !Text5->text().isEmpty(), category = !Text6->text().isEmpty();
  const bool dates = from && to, quantities = low && high;
  // The note follows the date and quantity boxes alone. When both pairs are filled, or a pair has
  // just one box filled, no branch applies and the earlier note stays.
  if (!from && !to && !low && !high)
    SetRangeNote(U("打印从：所有的记录!"));
  else if (dates && !low && !high)
    SetRangeNote(U("打印从：") + Text1->text() + U("至") + Text2->text() + U("的记录!"));
  else if (!from && !to && quantities)
    SetRangeNote(U("打印商品数量从：") + Text4->text() + U("至") + Text5->text() + U("的记录!"));
  // With no records the note has already changed, but no report is shown.
  if (records_.empty()) return;

  const bool loss = losses();
  const QString title = loss ? U("商品损耗报表") : U("商品退货报表");
  const QString dateHeading = loss ? U("损耗日期") : U("退货日期");
  // lines() takes the text of the narrower copy first and that of the wider one second; the wider
  // one adds the department and the operator number.
  TwoWidthReport out;
  out.both({});
  out.both({});
  out.lines(TitleLine(22, title), TitleLine(36, title));
  out.both({});
  out.rule();
  out.lines(U("编号\t名称\t\t仓库\t入库日期\t数量\t") + dateHeading + U("\t类别"),
            U("编号\t\t名称\t\t仓库\t入库日期\t数量\t") + dateHeading + U("\t类别\t部门\t操作员"));
  out.rule();

  const Conditions c = ConditionsOf(from, to, warehouse, low, high, category);
  const std::string d1 = S(Text1->text()), d2 = S(Text2->text()), wh = S(Text3->text()), q1 = S(Text4->text()),
                    q2 = S(Text5->text()), cat = S(Text6->text());
  ProductNames names;
  RunningTotal total;
  // listsNothing stops the loop and not the method, so the report still appears with its headings
  // and total line, but without rows.
  for (size_t row = 0; row < records_.size() && !c.listsNothing; ++row) {
    const LossReturnRecord r = records_.typed<LossReturnRecord>(row);
    if (c.date && !(d1 <= r.eventDate && r.eventDate <= d2)) continue;
    if (c.warehouse && r.warehouse != wh) continue;
    if (c.quantity && !NumberWithin(r.accumulatedQuantity, q1, q2)) continue;
    if (c.category && r.category != cat) continue;
    if (c.quantityUpToOnly) {
      // A quantity that cannot be compared with the box gives no order, and its record is left
      // out.
      const auto order = CompareNumbers(r.accumulatedQuantity, q2);
      if (!order || *order > 0) continue;
    }
    // Added after the last test, so the total covers exactly the rows listed.
    total.add(r.accumulatedQuantity);
    const QString name = names.nameOf(r.productCode);
    const QString code = Text(r.productCode), place = Text(r.warehouse), lastIn = Text(r.lastInDate),
                  quantity = Text(r.accumulatedQuantity), event = Text(r.eventDate), category = Text(r.category);
    out.lines(code + '\t' + name + "\t\t" + place + '\t' + lastIn + '\t' + quantity + '\t' + event + '\t' + category,
              code + "\t\t" + name + "\t\t" + place + '\t' + lastIn + '\t' + quantity + '\t' + event + '\t' +
                  category + '\t' + Text(r.department) + '\t' + Text(r.operatorNumber));
  }
  out.lines(Spaces(27) + Rule(51), Spaces(27) + Rule(79));
  // The tabs bring the total under the quantity column: a row has five tabs before its quantity in
  // the narrower copy and six in the wider, where the code is followed by two. The stars fill the
  // columns after it, two or four of them.
  out.lines(U("合计：  ") + QString(5, '\t') + total.text() + U("\t********\t*"),
            U("合计：  ") + QString(6, '\t') + total.text() + U("\t********\t*\t*\t*"));
  out.rule();
  out.show(*this);
}

}  // namespace wv
