/*
 * Shows one pending purchase line at a time in fourteen boxes and has it replaced or deleted.
 * Loading reads the whole pending file into lines_, indexes it by serial and starts a timer. The
 * tick puts the serial chosen in the search window into txtSearch, whose change handler finds the
 * row, and selectRow fills the boxes. selectRow also copies six boxes into hidden labels, which
 * serve both to detect a change and as the before image of a save. Saving and deleting leave
 * lines_ alone; afterChange rereads the file and the same path runs again.
 */
#include "purchasing/lineeditor.h"

#include <QKeyEvent>

#include "datafiles/datafile.h"
#include "datafiles/numbers.h"
#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "desktop/questions.h"
#include "desktop/texts.h"
#include "purchasing/linesearch.h"
#include "purchasing/purchasepickers.h"
#include "purchasing/purchasewindow.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

constexpr const char* kCaptions[PurchaseLineEditor::kBoxes] = {
    "采购单编号........：", "采购员........：", "采购日期........：", "商品编号........：", "商品名称........：",
    "仓库........：",       "数量........：",   "单位........：",     "单价........：",     "录入员........：",
    "随机编号........：",   "时间........：",   "供货商........：",   "类别........："};
// The field of the pending line each box shows.
constexpr int kBoxField[PurchaseLineEditor::kBoxes] = {4, 6, 3, 1, 5, 2, 7, 8, 9, 10, 11, 12, 13, 14};
// True for boxes 1, 2, 3, 6, 7 and 13. The same six are named in selectRow, changed() and the
// before image of command1Click, so a box made editable here has to be added there too, or its
// change goes unnoticed.
constexpr bool kEditable[PurchaseLineEditor::kBoxes] = {true,  true,  true,  false, false, true, true,
                                                        false, false, false, false, false, true, false};
// Equal to kBoxField[10], so Text11 shows the very field that bySerial_ indexes.
constexpr int kSerialField = 11;

}  // namespace

PurchaseLineEditor::PurchaseLineEditor() : Window("Form16") {
  setWindowTitle(U("编辑记录"));
  setClientTwips(6600, 7500);
  for (int i = 0; i < kBoxes; ++i) {
    const size_t k = static_cast<size_t>(i);
    Label1[k] = add<Label>(QString("Label1(%1)").arg(i), 240, 180 + i * 440, 2200, 300);
    Label1[k]->setText(U(kCaptions[i]));
    Text[k] = add<TextBox>(QString("Text%1").arg(i + 1), 2500, 150 + i * 440, 3300, 330);
    Text[k]->setReadOnly(!kEditable[i]);
    // Boxes are numbered from 1 in boxKey but from 0 in the Text array, hence i + 1.
    Text[k]->onKey = [this, i](QKeyEvent* e) { return boxKey(i + 1, e); };
  }
  Text1 = Text[0], Text2 = Text[1], Text3 = Text[2], Text4 = Text[3], Text5 = Text[4], Text6 = Text[5], Text7 = Text[6],
  Text8 = Text[7], Text9 = Text[8], Text10 = Text[9], Text11 = Text[10], Text12 = Text[11], Text13 = Text[12],
  Text14 = Text[13];
  Command5 = addButton("Command5", "..", 5850, 150, 360, 330);
  Command6 = addButton("Command6", "..", 5850, 590, 360, 330);
  Command7 = addButton("Command7", "..", 5850, 1030, 360, 330);
  Command1 = addButton("Command1", U("保存"), 300, 6450, 1350, 450);
  Command2 = addButton("Command2", U("删除"), 1850, 6450, 1350, 450);
  Command3 = addButton("Command3", U("下翻页"), 3400, 6450, 1350, 450);
  Command4 = addButton("Command4", U("退出"), 4950, 6450, 1350, 450);
  // Outside the visible area.
  txtSearch = add<TextBox>("txtSearch", 7000, 150, 1200, 330);
  Label* hidden[7];
  const char* names[] = {"Label2", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"};
  for (int i = 0; i < 7; ++i) hidden[i] = add<Label>(names[i], 7000, 600 + i * 360, 1200, 300);
  Label2 = hidden[0], Label4 = hidden[1], Label5 = hidden[2], Label6 = hidden[3], Label7 = hidden[4],
  Label8 = hidden[5], Label9 = hidden[6];
  Timer1 = new Timer(this, "Timer1", 3);
  Timer1->setSingleShot(true);

  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command3->onClick = [this] { command3Click(); };
  Command4->onClick = [this] { command4Click(); };
  Command5->onClick = [this] { command5Click(); };
  Command6->onClick = [this] { command6Click(); };
  Command7->onClick = [this] { command7Click(); };
  txtSearch->onChange = [this] { txtSearchChange(); };
  Timer1->onTick = [this] { timer1Tick(); };
}

void PurchaseLineEditor::load() {
  readLines();
  Text1->setFocus();
}

// A tick still waiting must not fill boxes of a window that is going away; timer1Tick tests
// isClosed() for the same reason.
void PurchaseLineEditor::unload() { Timer1->stop(); }

// ---- Reading and showing ----

void PurchaseLineEditor::readLines() {
  // The index was built from lines_, so it goes before the table is reloaded. Until the new one
  // stands, txtSearchChange finds a null pointer and returns instead of looking up rows that have
  // moved.
  bySerial_.reset();
  selected_ = -1;
  const std::string file = RealFiles().pendingLines;
  EnsureFile(file);
  lines_.load(file, kPurchaseLineFields);
  bySerial_ = std::make_unique<ExactIndex>(lines_, std::vector<int>{kSerialField});
  // With an empty file no tick comes, so nothing is selected and the boxes stay as they are.
  if (!lines_.empty()) Timer1->start();
}

// Without a loaded search window or a chosen result the serial is empty, and txtSearchChange then
// selects nothing; the user can still page with Command3.
void PurchaseLineEditor::timer1Tick() {
  Timer1->stop();
  if (isClosed()) return;
  const QString serial =
      forms::Loaded<PurchaseLineSearch>() ? forms::Get<PurchaseLineSearch>().chosenSerial() : QString();
  txtSearch->setText(serial);  // looks the serial up, also when it was there already
}

void PurchaseLineEditor::txtSearchChange() {
  const std::string key = S(txtSearch->text());
  if (key.empty() || !bySerial_) return;
  // The serial itself first, else the first serial that holds the text.
  if (auto row = bySerial_->first({key})) {
    selectRow(static_cast<int>(*row));
    return;
  }
  // The scan stops at the first hit in file order. With serials "3124" and "5120", looking for
  // "12" shows "3124". When nothing holds the text, the selection and the boxes are left alone.
  for (size_t row = 0; row < lines_.size(); ++row)
    if (lines_.field(row, kSerialField).find(key) != std::string_view::npos) {
      selectRow(static_cast<int>(row));
      return;
    }
}

// selected_ keeps the row asked for, not the row shown, so that paging still moves by one. With
// one serial at rows 2 and 5, asking for row 2 shows row 5, yet the next page is row 3 and not row
// 6.
void PurchaseLineEditor::selectRow(int row) {
  selected_ = row;
  // Of several lines with one serial, the last is the one shown.
  const std::string_view serial = lines_.field(static_cast<size_t>(row), kSerialField);
  const size_t shown = bySerial_->last({serial}).value_or(static_cast<size_t>(row));
  for (int i = 0; i < kBoxes; ++i) Text[static_cast<size_t>(i)]->setText(U(lines_.field(shown, kBoxField[i])));
  // Copied from the boxes rather than from the line, so that changed() compares box text with box
  // text, and only what happened after this point counts as a change.
  Label2->setText(Text1->text());
  Label4->setText(Text2->text());
  Label5->setText(Text3->text());
  Label6->setText(Text6->text());
  Label7->setText(Text7->text());
  Label8->setText(Text13->text());
}

// Stops before Text14, so the category keeps its text until another line is shown. Emptying Text11
// matters most: command1Click refuses to save while it is empty.
void PurchaseLineEditor::clearEditorFields() {
  for (int i = 0; i < kBoxes - 1; ++i) Text[static_cast<size_t>(i)]->clear();
}

void PurchaseLineEditor::command3Click() {
  if (lines_.empty()) return;
  const int last = static_cast<int>(lines_.size()) - 1;
  // Wraps around. With three lines, rows go 0, 1, 2 and back to 0; from -1, when nothing is
  // selected yet, paging starts at row 0.
  selectRow(selected_ < 0 || selected_ >= last ? 0 : selected_ + 1);
}

// ---- Keys ----

bool PurchaseLineEditor::boxKey(int box, QKeyEvent* event) {
  TextBox* self = Text[static_cast<size_t>(box - 1)];
  if (box == 1 && IsEsc(event)) {
    closeWindow();
    return true;
  }
  bool handled = false;
  if (IsEnter(event) && box != 14) {
    handled = true;
    // The product code is read-only, so Enter passes on without the entry check the other boxes
    // get.
    if (box == 4) {
      Text5->setFocus();
    } else if (!RefuseEntry(self)) {
      if (box == 13)
        Command1->setFocus();
      else
        Text[static_cast<size_t>(box)]->setFocus();
    }
  }
  // A product name of "?" or "L" opens the product picker at any key.
  if (box == 5 && !isClosed() && (Text5->text() == "?" || Text5->text() == "L")) {
    PurchaseProductPicker& picker = forms::Get<PurchaseProductPicker>();
    // The product comes back through the shared Label6, which is read only after the picker has
    // been shown.
    picker.serve(nullptr, {});
    picker.showModal();
    Text5->setText(Shared().Label6->text());
    Text5->setFocus();
    handled = true;
  }
  return handled;
}

// ---- Pickers ----

void PurchaseLineEditor::command5Click() {
  // The same picker serves the search window, which passes "1" where this window passes "2".
  ShowOrderPicker("2");
  Text1->setFocus();
}

void PurchaseLineEditor::command6Click() {
  ShowPurchaserPicker("2");
  Text2->setFocus();
}

void PurchaseLineEditor::command7Click() {
  if (Message(U(kTodayQuestion), {}, Icon::Question, Buttons::YesNo) == Answer::No) return;
  Text3->setText(QString::fromStdString(ShortDate(Now())));
  Text3->setFocus();
}

// ---- Save, delete, exit ----

bool PurchaseLineEditor::changed() const {
  return Text1->text() != Label2->text() || Text2->text() != Label4->text() || Text3->text() != Label5->text() ||
         Text6->text() != Label6->text() || Text7->text() != Label7->text() || Text13->text() != Label8->text();
}

void PurchaseLineEditor::setRefreshFlag() {
  // command4Click reads this mark when the editor is closed; any text in it means the search
  // results may be out of date.
  if (forms::Loaded<PurchaseLineSearch>()) forms::Get<PurchaseLineSearch>().Label4->setText("1");
}

// The boxes are emptied before the reread because the tick that refills them may find no line, for
// instance when the chosen one was just deleted or the file is now empty.
void PurchaseLineEditor::afterChange() {
  setRefreshFlag();
  clearEditorFields();
  readLines();
  Text1->setFocus();
}

void PurchaseLineEditor::command1Click() {
  // With no line shown there is nothing to replace: a save never writes a
  // line without its serial.
  if (Text11->text().isEmpty() || !changed()) {
    Text1->setFocus();
    return;
  }
  // All refusals come before the question, so the user is asked to confirm only an entry that has
  // passed them, and each return up to here leaves the file unwritten.
  if (RefuseAnyEntry({Text1, Text2, Text3, Text6, Text7, Text13})) return;
  if (!IsNumber(S(Text7->text()))) {
    Message(U(kQuantityNotNumber), U("警告："), Icon::Exclamation);
    Text7->setFocus();
    Text7->selectAllText();
    return;
  }
  if (!AskYes(SaveQuestion(Text5->text()))) return;

  LineEdit edit;
  auto box = [this](int i) { return S(Text[static_cast<size_t>(i - 1)]->text()); };
  PurchaseLineRecord& after = edit.after;
  after.orderNumber = box(1);
  after.purchaser = box(2);
  after.orderDate = box(3);
  after.productCode = box(4);
  after.productName = box(5);
  after.warehouse = box(6);
  after.quantity = box(7);
  after.unit = box(8);
  after.unitPrice = box(9);
  after.operatorName = box(10);
  after.serial = box(11);
  after.entryTime = box(12);
  after.supplierCode = box(13);
  after.category = box(14);
  // Both images share the eight fields that are not editable, the serial among them; the six
  // others are then taken back from the hidden labels. Changing a quantity from 10 to 12 gives
  // "12" in after and "10" in before.
  edit.before = after;
  edit.before.orderNumber = S(Label2->text());
  edit.before.purchaser = S(Label4->text());
  edit.before.orderDate = S(Label5->text());
  edit.before.warehouse = S(Label6->text());
  edit.before.quantity = S(Label7->text());
  edit.before.supplierCode = S(Label8->text());
  // The clock is read once, so the date and the time of the edit cannot fall on different sides of
  // midnight.
  edit.when = Now();
  edit.editDate = ShortDate(edit.when);
  edit.editorName = S(Shared().employeeName());
  edit.employeeNumber = S(Shared().employeeNumber());

  const LineEditResult result = SavePurchaseLineEdit(edit);
  if (!toldOutcome(result.status)) return;  // the boxes stay
  if (!result.afterSerial.empty()) Label9->setText(QString::fromStdString(result.afterSerial));
  afterChange();
}

void PurchaseLineEditor::command2Click() {
  if (!AskYes(U(kLineDeleteQuestion))) return;
  const LineEditStatus status =
      DeletePurchaseLine(S(Text11->text()), S(Text4->text()), S(Shared().employeeNumber()), Now());
  if (toldOutcome(status)) afterChange();
}

bool PurchaseLineEditor::toldOutcome(LineEditStatus status) {
  switch (status) {
    case LineEditStatus::Done:
      return true;
    // Goes on like a success: the line shown is no longer in the file, so afterChange has to
    // reread it and empty the boxes.
    case LineEditStatus::Missing:
      Message(U(kLineGone), U("警告："), Icon::Exclamation);
      return true;
    case LineEditStatus::Held:
      Message(U(kLineHeld), U("警告："), Icon::Exclamation);
      return false;
    case LineEditStatus::Failed:
      return false;  // the user has been told why
  }
  return false;
}

void PurchaseLineEditor::command4Click() {
  const bool offerSearch =
      forms::Loaded<PurchaseLineSearch>() && !forms::Get<PurchaseLineSearch>().Label4->text().isEmpty();
  if (!offerSearch) {
    closeWindow();
    return;
  }
  // Cleared before leaving, so the refresh is offered once per change and not again the next time
  // an editor is closed without one.
  forms::Get<PurchaseLineSearch>().Label4->clear();
  closeThenShow([]() -> Window* {
    PurchaseSearchWorker& worker = forms::Get<PurchaseSearchWorker>();
    worker.setWindowTitle(U(kRefreshCaption));
    return &worker;
  });
}

}  // namespace wv
