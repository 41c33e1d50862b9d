/*
 * Shows one stock record and modifies it, deletes it or books a loss or return against it. load()
 * keeps the record in shown_, and every later step finds the record in the file by that copy, not
 * by the boxes. Modify and delete check and rewrite the file under one data lock, and tell the
 * user and write the log after it. For a loss or return, choosing the option opens the quantity
 * prompt, takeQuantity() shifts the boxes and sets pendingQuantity_, and book() passes that
 * quantity on. Label4 carries the kind of choice between these steps.
 */
#include "corrections/stockrecordeditor.h"

#include <QKeyEvent>

#include "corrections/lossreturnlookup.h"
#include "corrections/stockdatamodifier.h"
#include "corrections/stockentries.h"
#include "datafiles/datafolder.h"
#include "datafiles/logs.h"
#include "datafiles/lossreturnbooking.h"
#include "datafiles/numbers.h"
#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "desktop/questions.h"
#include "desktop/texts.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

// The box's number less (or plus) the quantity, in shortest form; a box
// that holds no number counts as 0.
QString Shifted(const QString& box, const QString& quantity, int sign) {
  // With "10" in the box and "3" as the quantity, sign -1 gives 7 and +1 gives 13.
  const double value = ParseNumber(S(box)).value_or(0) + sign * ParseNumber(S(quantity)).value_or(0);
  return U(NumberText(value));
}

// The same four fields as the entry text in the modifier's list. The balance is left out, so a
// record whose stock has moved since still matches.
bool SameRecord(const StockRecord& a, const StockRecord& b) {
  return a.productCode == b.productCode && a.warehouse == b.warehouse && a.department == b.department &&
         a.category == b.category;
}

StockDataModifier& Modifier() { return forms::Get<StockDataModifier>(); }

}  // namespace

StockRecordEditor::StockRecordEditor() : Window("Form64") {
  setWindowTitle(QString::fromUtf8("资料修改"));
  setClientTwips(6900, 5790);
  const char* captions[] = {"编号.....:", "名称.....:", "仓库.....:", "库存量.....:", "最后日期.....:",
                            "出库量.....:", "入库量.....:", "随机号.....:", "部门.....:", "类别.....:"};
  const char* names[] = {"Text1", "Text10", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"};
  // Captions, names and boxes are paired by index. Text10 stands second on the window though it is
  // no field of the record: it shows the name looked up by the code.
  TextBox** boxes[] = {&Text1, &Text10, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9};
  for (int i = 0; i < 10; ++i) {
    const int top = 120 + i * 390;
    add<Label>(QString("Label1(%1)").arg(i), 240, top + 30, 1800, 300)->setText(QString::fromUtf8(captions[i]));
    *boxes[i] = add<TextBox>(names[i], 2100, top, 4560, 330);
  }
  Text1->setReadOnly(true);
  Text7->setReadOnly(true);

  const char* options[] = {"修改", "删除", "损耗", "退货"};
  OptionButton** opts[] = {&Option1, &Option2, &Option3, &Option4};
  for (int i = 0; i < 4; ++i) {
    *opts[i] = add<OptionButton>(QString("Option%1").arg(i + 1), 240 + i * 1650, 4080, 900, 330);
    (*opts[i])->setText(QString::fromUtf8(options[i]));
  }
  const int row = 4560, width = 1245, step = 1320;
  Command1 = addButton("Command1", QString::fromUtf8("保存(&S)"), 240, row, width, 495);
  Command2 = addButton("Command2", QString::fromUtf8("删除(&D)"), 240 + step, row, width, 495);
  Command4 = addButton("Command4", QString::fromUtf8("损耗(&Q)"), 240 + 2 * step, row, width, 495);
  Command6 = addButton("Command6", QString::fromUtf8("退货(&E)"), 240 + 3 * step, row, width, 495);
  Command3 = addButton("Command3", QString::fromUtf8("退出(&C)"), 240 + 4 * step, row, width, 495);

  Label4 = add<Label>("Label4", 240, 5250, 600, 255);
  Label7 = add<Label>("Label7", 960, 5250, 1200, 255);
  Label8 = add<Label>("Label8", 2280, 5250, 1200, 255);
  for (Label* l : {Label4, Label7, Label8}) l->hide();
  // Not empty, but this alone books nothing: book() also asks for a pending quantity.
  Label8->setText("0");

  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command4->onClick = [this] { command4Click(); };
  Command6->onClick = [this] { command6Click(); };
  Command3->onClick = [this] { command3Click(); };
  Option3->onClick = [this] { option3Click(); };
  Option4->onClick = [this] { option4Click(); };
  centreOnScreen();
}

// Must keep the order of StockRecord::kFields, because the callers pair box k with field k. Text10
// is left out as the name is not stored in the record.
std::vector<TextBox*> StockRecordEditor::recordBoxes() const {
  return {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9};
}

StockRecord StockRecordEditor::boxesRecord() const {
  StockRecord r;
  const auto boxes = recordBoxes();
  for (size_t k = 0; k < boxes.size(); ++k) r.*StockRecord::kFields[k] = S(boxes[k]->text());
  return r;
}

// The editor reads the stock file itself and shows the last record that
// matches the modifier's selected one (code, warehouse, department and
// category, each compared on its own), so a record that moved in the file
// since the modifier read it is still the one shown.
void StockRecordEditor::load() {
  const StockRecord* selected = Modifier().selectedRecord();
  // shown_ stays empty without a selection, and so it does when the file no longer has a match;
  // modify, delete and booking do nothing to the file then.
  if (!selected) return;
  for (const StockRecord& r : LoadStockRecords(kStockFile))
    if (SameRecord(r, *selected)) shown_ = r;
  if (!shown_) return;
  const auto boxes = recordBoxes();
  for (size_t k = 0; k < boxes.size(); ++k) boxes[k]->setText(U((*shown_).*StockRecord::kFields[k]));
  Text10->setText(ProductNameByCode(shown_->productCode));
}

// Logs the name and balance as they stand in the boxes, so after a modify it is the new balance.
// Call it once the change has succeeded.
void StockRecordEditor::logChange(const char* action, const char* separator) {
  LogOperation(action, S(Text10->text()) + "库存量:" + S(Text3->text()), S(Shared().employeeNumber()), Now(),
               separator);
}

// Under the caller's hold of the data lock: whether the file still holds
// the record as the boxes were filled from it.  A record changed since
// (a posting run beside this program raised it) is shown afresh, so that
// a modify or delete never drops a change the user has not seen.
StockRecordEditor::Shown StockRecordEditor::checkShown() {
  // Looked up by code and warehouse alone, so a record whose department or category was changed is
  // found and reported as Changed, not as Gone. shown_ must be set.
  const auto current = FindStockRecord(kStockFile, shown_->productCode, shown_->warehouse);
  if (!current) return Shown::Gone;
  if (ToFields(*current) == ToFields(*shown_)) return Shown::Same;
  // The fresh record becomes the one to compare with, so a second try goes through if nothing else
  // has changed. Refilling the boxes drops what the user had typed; the name needs no refill since
  // the code is the same.
  shown_ = current;
  const auto boxes = recordBoxes();
  for (size_t k = 0; k < boxes.size(); ++k) boxes[k]->setText(U((*shown_).*StockRecord::kFields[k]));
  return Shown::Changed;
}

// When the record is Gone, shown_ still holds the old copy, which gives the code and warehouse for
// the message. Only the Changed text names the action, as only then is there a record to repeat it
// on.
void StockRecordEditor::tellNotAsShown(Shown shown, const char* action) {
  const QString record =
      QString::fromUtf8("商品 %1 在仓库 %2 的库存记录").arg(U(shown_->productCode), U(shown_->warehouse));
  const QString text = shown == Shown::Gone
                           ? record + QString::fromUtf8("已被其他程序删除！")
                           : record + QString::fromUtf8("已被其他程序改变，请看过它现在的内容后再%1！")
                                          .arg(QString::fromUtf8(action));
  Message(text, QString::fromUtf8("警告："), Icon::Exclamation);
}

bool StockRecordEditor::warehouseTakenElsewhere() const {
  // With its own warehouse the search would find the record itself and call it taken. Only a move
  // to another warehouse can meet a second record of the same code and warehouse.
  if (Text2->text() == U(shown_->warehouse)) return false;
  return FindStockRecord(kStockFile, shown_->productCode, S(Text2->text())).has_value();
}

void StockRecordEditor::command1Click() {
  // Without its option chosen the button only closes the window; nothing is saved.
  if (!Option1->value()) {
    closeWindow();
    return;
  }
  // The serial and the name, Text7 and Text10, may be empty. An empty box among the others ends
  // the save with the window still open.
  for (TextBox* b : {Text1, Text2, Text3, Text4, Text5, Text6, Text8, Text9})
    if (b->text().isEmpty()) return;
  // shown_ is tested first because all that follows reads through it.
  if (!shown_ || RefuseAnyEntry({Text1, Text10, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9})) return;
  // Both results outlive the lock's block, so the messages below do not keep the data locked while
  // they wait for the user.
  Shown shown = Shown::Same;
  bool taken = false;
  {
    DataLock lock;  // the record's check, the warehouse's and the rewrite as one step
    if (!lock.held()) {
      ReportLockProblem(kStockFile, lock);
      return;
    }
    shown = checkShown();
    // Searched only for an unchanged record; otherwise checkShown() has just refilled the
    // warehouse box and the save is off anyway.
    taken = shown == Shown::Same && warehouseTakenElsewhere();
    // The record shown goes (under its warehouse as read) and the boxes
    // come back as the last line.
    if (shown == Shown::Same && !taken &&
        !ReplaceStockRecord(kStockFile, boxesRecord(), {StockKey(shown_->productCode, shown_->warehouse)}))
      return;
  }
  if (shown != Shown::Same) {
    tellNotAsShown(shown, "修改");
    return;
  }
  if (taken) {
    Message(QString::fromUtf8("商品 %1 在仓库 %2 中已有库存记录，请修改那个记录！").arg(Text1->text(), Text2->text()),
            QString::fromUtf8("警告："), Icon::Exclamation);
    return;
  }
  // Before the window closes: the modifier still has the entry selected, and fills its list again
  // once this window is gone.
  Modifier().logAction(QString::fromUtf8("修改"));
  logChange("修改库存商品:", "    操作员：");
  closeWindow();
}

void StockRecordEditor::command2Click() {
  if (!Option2->value()) {
    closeWindow();
    return;
  }
  if (Text1->text().isEmpty() || Text2->text().isEmpty() || !shown_) return;
  // Asked before the lock is taken, so the record may change while the question stands;
  // checkShown() catches that afterwards.
  if (!AskYes(ProductDeleteQuestion(Text1->text()))) return;
  Shown shown = Shown::Same;
  {
    DataLock lock;  // the record's check and its removal as one step
    if (!lock.held()) {
      ReportLockProblem(kStockFile, lock);
      return;
    }
    shown = checkShown();
    // The key comes from shown_, since the warehouse box may have been edited. If the rewrite
    // fails, nothing is logged and the window stays open.
    if (shown == Shown::Same &&
        RemoveKeyedLines(kStockFile, kStockFields, StockKey(shown_->productCode, shown_->warehouse)) !=
            RewriteStatus::Ok)
      return;
  }
  if (shown != Shown::Same) {
    tellNotAsShown(shown, "删除");
    return;
  }
  Modifier().logAction(QString::fromUtf8("删除"));
  logChange("删除库存商品:", kOperatorSeparator);
  closeWindow();
}

void StockRecordEditor::command3Click() { closeWindow(); }

void StockRecordEditor::option3Click() { choose(LossOrReturn::Loss); }
void StockRecordEditor::option4Click() { choose(LossOrReturn::Return); }

// A quantity taken off by an earlier choice of this visit goes back before
// the next choice takes its own, so no quantity is ever taken off twice.
void StockRecordEditor::giveBackPending() {
  if (pendingQuantity_.isEmpty()) return;
  // Example: balance 10 and total in 40, a return of 3 makes them 7 and 37. Choosing the loss next
  // first brings back 10 and 40, and a loss of 2 then gives 8 and 40, as a loss leaves the total
  // in alone.
  Text3->setText(Shifted(Text3->text(), pendingQuantity_, +1));
  if (Label4->text() == "2") Text6->setText(Shifted(Text6->text(), pendingQuantity_, +1));
  pendingQuantity_.clear();
}

void StockRecordEditor::choose(LossOrReturn kind) {
  for (TextBox* b : {Text1, Text10, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9}) b->setEnabled(false);
  // Has to come before Label4 is set: it reads there whether the earlier choice was a return.
  giveBackPending();
  Label4->setText(kind == LossOrReturn::Loss ? "1" : "2");
  // Opened last, because takeQuantity(), called from the prompt, reads the kind from Label4.
  forms::Get<LossReturnQuantityPrompt>().showModal();
}

// Both checks come before any box is changed, so a refused quantity leaves the boxes and the
// pending quantity as they were.
bool StockRecordEditor::takeQuantity(const QString& quantity) {
  if (quantity.isEmpty()) return false;
  if (!IsNumber(S(quantity))) {
    Message(QString::fromUtf8("数量必须是数字！"), QString::fromUtf8("警告："), Icon::Exclamation);
    return false;
  }
  const bool isReturn = Label4->text() == "2";
  Text3->setText(Shifted(Text3->text(), quantity, -1));
  if (isReturn) Text6->setText(Shifted(Text6->text(), quantity, -1));
  // The total so far of this product and warehouse, found by the two fields.
  TotalsLookup& totals = isReturn ? static_cast<TotalsLookup&>(forms::Get<ReturnLookup>())
                                  : static_cast<TotalsLookup&>(forms::Get<LossLookup>());
  const auto stored = shown_ ? totals.find(shown_->productCode, shown_->warehouse) : std::nullopt;
  // When the product has no line for this warehouse yet, the total so far is passed as an empty
  // text.
  Label8->setText(U(AccumulatedTotal(stored ? stored->accumulatedQuantity : std::string(), S(quantity))));
  // Kept exactly as taken off, so that giveBackPending() can put the same amount back.
  pendingQuantity_ = quantity;
  return true;
}

void StockRecordEditor::cancelChoice() {
  // Qt does not let the checked button of an exclusive group be unchecked, so the exclusiveness is
  // lifted for a moment. No quantity needs giving back here: choose() did that before it opened
  // the prompt.
  for (OptionButton* o : {Option3, Option4}) {
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
  // With the kind empty, book() finds neither a loss nor a return ready.
  Label4->setText({});
}

void StockRecordEditor::command4Click() { book(LossOrReturn::Loss); }
void StockRecordEditor::command6Click() { book(LossOrReturn::Return); }

void StockRecordEditor::book(LossOrReturn kind) {
  const bool loss = kind == LossOrReturn::Loss;
  // The option, the kind in Label4 and the button pressed must agree: the loss button books
  // nothing while a return is chosen.
  const bool ready = (loss ? Option3 : Option4)->value() && Label4->text() == (loss ? "1" : "2") &&
                     !Label8->text().isEmpty() && !pendingQuantity_.isEmpty() && shown_;
  bool filled = true;
  for (TextBox* b : {Text1, Text2, Text3, Text4, Text5, Text6, Text8, Text9}) filled = filled && !b->text().isEmpty();
  if (ready && filled) {
    // Only the quantity is handed over, together with the key of shown_. The shifted balance and
    // total in the boxes are a preview and are not passed on.
    LossReturnBooking booking{kind, shown_->productCode, shown_->warehouse, S(pendingQuantity_),
                              S(Shared().employeeNumber()), ShortDate(Now())};
    const BookingResult result = BookLossReturn(booking);
    if (result.outcome == BookingResult::Outcome::Booked) {
      Label7->setText(U(result.line.serial));
      // Logged only for a booking that was made, and while the modifier's entry is still selected.
      Modifier().logAction(QString::fromUtf8(loss ? "损耗" : "退货"));
      // The stock reports of this run show the loss just booked.
      if (loss && forms::Loaded<ReportLossLookup>()) forms::Get<ReportLossLookup>().reload();
    }
  }
  // Reached in every case, also when nothing was ready or the booking was not made.
  closeWindow();
}

LossReturnQuantityPrompt::LossReturnQuantityPrompt() : Window("Form69") {
  setWindowTitle(QString::fromUtf8("数量"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  // Closing by the box would skip cancelChoice() and leave the option chosen without a quantity.
  setRefuseCloseBox(true);
  setClientTwips(3900, 1500);
  Label1 = add<Label>("Label1", 240, 270, 900, 300);
  Label1->setText(QString::fromUtf8("数量："));
  Text1 = add<TextBox>("Text1", 1140, 210, 2520, 330);
  Command1 = addButton("Command1", QString::fromUtf8("确定(&E)"), 600, 840, 1215, 435);
  Command2 = addButton("Command2", QString::fromUtf8("取消(&C)"), 2160, 840, 1215, 435);
  Text1->onKey = [this](QKeyEvent* e) { return text1Key(e); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  centreOnScreen();
}

bool LossReturnQuantityPrompt::text1Key(QKeyEvent* event) {
  if (!IsEnter(event)) return false;
  // Enter only moves on to the confirm button; the quantity is not taken until that button is
  // pressed.
  Command1->setFocus();
  return true;
}

void LossReturnQuantityPrompt::command1Click() {
  // The editor checks the quantity and applies it in one call, so the prompt keeps no rule of its
  // own about what is accepted.
  if (!forms::Get<StockRecordEditor>().takeQuantity(Text1->text())) {
    Text1->setFocus();
    return;
  }
  closeWindow();
}

void LossReturnQuantityPrompt::command2Click() {
  // Done before closing, so the choice is already withdrawn when showModal() returns to choose().
  forms::Get<StockRecordEditor>().cancelChoice();
  closeWindow();
}

}  // namespace wv
