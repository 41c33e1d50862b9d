/*
 * Collects up to three search conditions, scans the pending purchase lines for them and opens the
 * editor on a chosen result. Enter moves through the boxes to the confirmation, which shows the
 * worker window; the worker copies the conditions and reads the file when it loads. Its confirm
 * button clears the old results and starts a timer, and each tick adds matches to two lists of the
 * search window: the visible columns in List1 and the serials in List2. Row n of one list must
 * belong to row n of the other, because the editor gets its line through the serial in List2.
 */
#include "purchasing/linesearch.h"

#include <QKeyEvent>
#include <algorithm>
#include <vector>

#include "datafiles/datafile.h"
#include "datafiles/purchasefiles.h"
#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "desktop/tabstops.h"
#include "desktop/texts.h"
#include "purchasing/lineeditor.h"
#include "purchasing/purchasepickers.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

// These three captions serve both windows, so the worker shows its captured conditions under the
// same words the user filled them in.
constexpr const char* kOrderCaption = "采购单编号........：";
constexpr const char* kPurchaserCaption = "采购员........：";
constexpr const char* kDateCaption = "购货日期........：";
constexpr const char* kResultHeader =
    "商品编号                  商品名称                                 仓库          数量                         "
    "单位         单价";

// A result's columns: code, name, warehouse, quantity, unit, price.
const ColumnTabs kResultTabs{2, 3, 1, 2, 1};

// Fields of a pending line.
constexpr int kCode = 1, kWarehouse = 2, kDate = 3, kOrder = 4, kName = 5, kPurchaser = 6, kQuantity = 7, kUnit = 8,
              kPrice = 9, kSerial = 11;

// Compares the whole text and its case: "?" and "L" open a picker, while "l" or "L1" is taken as
// an ordinary condition.
bool IsPickerKey(const QString& text) { return text == "?" || text == "L"; }

}  // namespace

// ---- The search window ----

PurchaseLineSearch::PurchaseLineSearch() : Window("Form13") {
  setWindowTitle(U("编辑记录"));
  setClientTwips(11400, 7800);
  const char* captions[] = {kOrderCaption, kPurchaserCaption, kDateCaption, "确定........："};
  std::vector<TextBox*> boxes;
  for (int i = 0; i < 4; ++i) {
    auto* caption = add<Label>(QString("Label1(%1)").arg(i), 240, 240 + i * 420, 2400, 300);
    caption->setText(U(captions[i]));
    boxes.push_back(add<TextBox>(QString("Text%1").arg(i + 1), 2700, 200 + i * 420, i == 3 ? 600 : 2400, 330));
  }
  Text1 = boxes[0];
  Text2 = boxes[1];
  Text3 = boxes[2];
  Text4 = boxes[3];
  // One character is enough for the answer, and text4Key compares the whole box with "Y".
  Text4->setMaxLength(1);
  Command2 = addButton("Command2", "..", 5130, 200, 360, 330);
  Command1 = addButton("Command1", "..", 5130, 620, 360, 330);
  Label33 = add<Label>("Label33", 3600, 1460, 6000, 300);
  Label2 = add<Label>("Label2", 240, 1920, 10920, 300);
  Label2->setText(U(kResultHeader));
  List1 = add<LineList>("List1", 240, 2250, 10920, 4900);
  List1->setFont(Label2->font());
  // The list gets the header's font and the same kResultTabs that ResultLine joins with; changing
  // one of these alone would put the columns out of line with the header.
  UseHeadingColumns(List1, Label2, kResultTabs);
  Label6 = add<Label>("Label6", 240, 7300, 1800, 300);
  Label6->setText(U("总共符合记录:"));
  Label7 = add<Label>("Label7", 2100, 7300, 1500, 300);
  Label7->setText("0");
  // Outside the visible area.
  List2 = add<LineList>("List2", 12000, 240, 1200, 1200);
  // Keeps the focus from landing on a list the user cannot see.
  List2->setFocusPolicy(Qt::NoFocus);
  Label4 = add<Label>("Label4", 12000, 1600, 600, 300);

  Text1->onKey = [this](QKeyEvent* e) { return text1Key(e); };
  Text2->onKey = [this](QKeyEvent* e) { return text2Key(e); };
  Text3->onKey = [this](QKeyEvent* e) { return text3Key(e); };
  Text4->onKey = [this](QKeyEvent* e) { return text4Key(e); };
  Command2->onClick = [this] { command2Click(); };
  Command1->onClick = [this] { command1Click(); };
  List1->onKey = [this](QKeyEvent* e) { return list1Key(e); };
  List1->onDblClick = [this] { list1DblClick(); };
  Text1->setFocus();
}

// Whatever was picked, the focus goes on to the date, skipping the purchaser box that a typed
// order number would lead to.
void PurchaseLineSearch::openOrderPicker() {
  ShowOrderPicker("1");
  Text3->setFocus();
}

void PurchaseLineSearch::openPurchaserPicker() {
  ShowPurchaserPicker("1");
  Text3->setFocus();
}

// Like the other key handlers, returns true when the key has been dealt with here and false for
// keys left to the box, such as ordinary typing.
bool PurchaseLineSearch::text1Key(QKeyEvent* event) {
  if (IsEsc(event)) {
    closeWindow();
    return true;
  }
  if (!IsEnter(event)) return false;
  if (RefuseEntry(Text1)) return true;
  if (IsPickerKey(Text1->text()))
    openOrderPicker();
  else
    Text2->setFocus();
  return true;
}

bool PurchaseLineSearch::text2Key(QKeyEvent* event) {
  if (IsEsc(event)) {
    Text2->clear();
    Text1->setFocus();
    return true;
  }
  if (!IsEnter(event)) return false;
  if (RefuseEntry(Text2)) return true;
  if (IsPickerKey(Text2->text()))
    openPurchaserPicker();
  else
    Text3->setFocus();
  return true;
}

// Esc works in two steps: with a date in the box it only clears the date; with the box empty it
// clears the later conditions and returns to the order number, which keeps its text.
bool PurchaseLineSearch::text3Key(QKeyEvent* event) {
  if (IsEsc(event)) {
    if (!Text3->text().isEmpty()) {
      Text3->clear();
    } else {
      for (TextBox* box : {Text2, Text3, Text4}) box->clear();
      Text1->setFocus();
    }
    return true;
  }
  if (!IsEnter(event)) return false;
  // The date is only compared, never stored: a quote in it does no harm.
  if (RefuseComma(Text3)) return true;
  Text4->setFocus();
  Label33->setText(U(kSearchPrompt));
  Text4->setText("Y");
  // The box holds a single character, so the proposed "Y" has to be selected for the next key to
  // replace it.
  Text4->selectAllText();
  return true;
}

// The order number is kept on purpose of the next round: Text1 gets the focus with its old text,
// while purchaser, date and confirmation are emptied.
void PurchaseLineSearch::cancelConditions() {
  for (TextBox* box : {Text2, Text3, Text4}) box->clear();
  Text1->setFocus();
  Label33->clear();
}

bool PurchaseLineSearch::text4Key(QKeyEvent* event) {
  if (IsEsc(event)) {
    cancelConditions();
    return true;
  }
  if (!IsEnter(event)) return false;
  // Only a capital "Y" goes on; "y", any other character or an empty box cancels.
  if (Text4->text() != "Y") {
    cancelConditions();
    return true;
  }
  Label33->clear();
  // The worker takes the conditions from Text1 to Text3 in its load(), so they must be final
  // before it is shown.
  forms::Get<PurchaseSearchWorker>().showModal();
  return true;
}

void PurchaseLineSearch::command2Click() { openOrderPicker(); }

void PurchaseLineSearch::command1Click() { openPurchaserPicker(); }

bool PurchaseLineSearch::list1Key(QKeyEvent* event) {
  if (List1->listIndex() >= 0) List1->setToolTip(U("双击进行编辑"));
  if (IsEsc(event)) {
    // Only the visible list is emptied. List2 keeps its serials until the next scan clears both,
    // but openEditor needs a row in List1 first, so they cannot be opened from here.
    List1->clearList();
    Text3->setFocus();
    return true;
  }
  if (!IsEnter(event)) return false;
  openEditor();
  return true;
}

void PurchaseLineSearch::list1DblClick() { openEditor(); }

void PurchaseLineSearch::openEditor() {
  const int row = List1->listIndex();
  if (row < 0) return;
  // Both flags must match exactly; an empty or unexpected value is refused as well.
  if (Shared().editRight() != "Y" || Shared().traineeFlag() != "N") {
    Message(U(kLineEditRefusal), U("警告："), Icon::Exclamation);
    return;
  }
  // Has to come before the editor is shown: its timer asks chosenSerial(), which reads the row
  // selected in List2 and not the one in List1.
  List2->setListIndex(row);
  forms::Get<PurchaseLineEditor>().showModal();
}

QString PurchaseLineSearch::chosenSerial() const {
  const int row = List2->listIndex();
  return row < 0 ? QString() : List2->itemText(row);
}

QString PurchaseLineSearch::ResultLine(const RecordTable& lines, size_t row) {
  return JoinColumns({U(lines.field(row, kCode)), U(lines.field(row, kName)), U(lines.field(row, kWarehouse)),
                      U(lines.field(row, kQuantity)), U(lines.field(row, kUnit)), U(lines.field(row, kPrice))},
                     kResultTabs);
}

// ---- The worker ----

PurchaseSearchWorker::PurchaseSearchWorker() : Window("Form15") {
  setWindowTitle(U("查询条件"));
  setClientTwips(6000, 3600);
  Label* captions[3];
  Label* values[3];
  const char* texts[] = {kOrderCaption, kPurchaserCaption, kDateCaption};
  for (int i = 0; i < 3; ++i) {
    captions[i] = add<Label>(QString("Label%1").arg(i + 1), 240, 240 + i * 400, 2400, 300);
    captions[i]->setText(U(texts[i]));
    values[i] = add<Label>(QString("Label%1").arg(i + 4), 2700, 240 + i * 400, 3000, 300);
  }
  Label1 = captions[0];
  Label2 = captions[1];
  Label3 = captions[2];
  Label4 = values[0];
  Label5 = values[1];
  Label6 = values[2];
  Frame1 = add<Frame>("Frame1", 240, 1500, 5520, 900);
  Label7 = add<Label>("Label7", 400, 1800, 5200, 300);
  Frame1->hide();
  Label7->hide();
  Command1 = addButton("Command1", U("确定(&E)"), 1200, 2800, 1500, 450);
  Command2 = addButton("Command2", U("取消(&C)"), 3300, 2800, 1500, 450);
  Timer1 = new Timer(this, "Timer1", 3);
  // Nothing is scanned until the user confirms; command1Click starts the timer.
  Timer1->stop();

  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Timer1->onTick = [this] { timer1Tick(); };
}

// The conditions are copied once here, and the scan uses only these copies. When no search window
// is loaded, they keep what they held before.
void PurchaseSearchWorker::load() {
  if (forms::Loaded<PurchaseLineSearch>()) {
    PurchaseLineSearch& search = forms::Get<PurchaseLineSearch>();
    order_ = search.Text1->text().toStdString();
    purchaser_ = search.Text2->text().toStdString();
    date_ = search.Text3->text().toStdString();
  }
  // Red marks what decides the result. With only an order number, just its caption turns red; with
  // no condition at all, all three do, since every line will be listed.
  const bool none = order_.empty() && purchaser_.empty() && date_.empty();
  Label* captions[] = {Label1, Label2, Label3};
  Label* values[] = {Label4, Label5, Label6};
  const std::string* conditions[] = {&order_, &purchaser_, &date_};
  for (int i = 0; i < 3; ++i) {
    values[i]->setText(QString::fromStdString(*conditions[i]));
    if (none || !conditions[i]->empty()) captions[i]->setForeColor(QColor(255, 0, 0));
  }
  const std::string file = RealFiles().pendingLines;
  EnsureFile(file);
  // Read once per load; confirming a second time scans these same lines again without going back
  // to the file.
  lines_.load(file, kPurchaseLineFields);
  Command1->setFocus();
}

void PurchaseSearchWorker::unload() { Timer1->stop(); }

void PurchaseSearchWorker::command1Click() {
  if (isClosed() || !forms::Loaded<PurchaseLineSearch>()) return;
  PurchaseLineSearch& search = forms::Get<PurchaseLineSearch>();
  // Both lists are cleared together so that their rows keep matching when the scan fills them
  // anew.
  search.List1->clearList();
  search.List2->clearList();
  search.Label7->setText("0");
  Frame1->show();
  Label7->show();
  // A second 确定 starts the scan again from the first line.
  next_ = 0;
  running_ = true;
  Timer1->start();
}

void PurchaseSearchWorker::command2Click() { closeWindow(); }

// Working in shares of kLinesPerTick lets the window react between ticks, so a scan can be
// cancelled. With 9000 lines, three ticks cover rows 0 to 3999, 4000 to 7999 and 8000 to 8999, and
// a fourth finds next_ at 9000 and closes the window. An empty file closes at the first tick with
// the count still "0".
void PurchaseSearchWorker::timer1Tick() {
  if (isClosed() || !running_) return;
  if (next_ >= lines_.size() || !forms::Loaded<PurchaseLineSearch>()) {
    closeWindow();
    return;
  }
  const size_t end = std::min(lines_.size(), next_ + kLinesPerTick);
  std::vector<QString> results, serials;
  for (size_t row = next_; row < end; ++row) {
    // An empty condition lets every line through; a filled one must equal the whole field, so "12"
    // does not find "123".
    if (!order_.empty() && lines_.field(row, kOrder) != order_) continue;
    if (!purchaser_.empty() && lines_.field(row, kPurchaser) != purchaser_) continue;
    if (!date_.empty() && lines_.field(row, kDate) != date_) continue;
    results.push_back(PurchaseLineSearch::ResultLine(lines_, row));
    // Pushed in step with results, so that a line skipped above is missing from both lists.
    serials.push_back(U(lines_.field(row, kSerial)));
  }
  PurchaseLineSearch& search = forms::Get<PurchaseLineSearch>();
  search.List1->addItems(std::move(results));
  search.List2->addItems(std::move(serials));
  search.Label7->setText(QString::number(search.List2->listCount()));
  // end - 1 is a valid row here, because the test at the top guarantees at least one line in this
  // share.
  Label7->setText(U("正在统计...") + U(lines_.field(end - 1, kSerial)) + U(",请稍后..."));
  next_ = end;
}

}  // namespace wv
