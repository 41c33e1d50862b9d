#pragma once
// "资料修改", the stock record editor: shows the stock record selected in
// the stock data modifier and modifies it, deletes it, or books a loss or a
// return against it, as its option buttons choose.  Every completed action
// is added to the modifier's operation list and closes the editor.
#include <optional>

#include "datafiles/lossreturnrecord.h"
#include "datafiles/stockrecord.h"
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class StockRecordEditor : public Window {
  Q_OBJECT
 public:
  StockRecordEditor();  // "Form64"
  void load() override;

  // Code, name, warehouse, balance, last date, total out, total in,
  // serial, department, category; the code and the serial are locked.
  TextBox *Text1, *Text10, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9;
  OptionButton *Option1, *Option2, *Option3, *Option4;  // 修改, 删除, 损耗, 退货
  CommandButton *Command1, *Command2, *Command4, *Command6, *Command3;  // 保存 删除 损耗 退货 退出
  Label* Label4;  // hidden: the pending choice, "1" loss, "2" return, or empty
  Label* Label7;  // hidden: the serial of the booking made
  Label* Label8;  // hidden: the total the pending booking stores

  void command1Click();  // save a modify
  void command2Click();  // delete
  void command4Click();  // book the loss
  void command6Click();  // book the return
  void command3Click();  // exit
  void option3Click();   // choose the loss
  void option4Click();   // choose the return

  // What the quantity prompt hands over.
  // True when the quantity was taken; false keeps the prompt open.
  bool takeQuantity(const QString& quantity);
  void cancelChoice();

 private:
  std::vector<TextBox*> recordBoxes() const;  // Text1 .. Text9 in field order
  StockRecord boxesRecord() const;
  void choose(LossOrReturn kind);
  void giveBackPending();
  void book(LossOrReturn kind);
  // Whether the file still holds the record shown; checked under the lock
  // of the change, told after it.
  enum class Shown { Same, Changed, Gone };
  Shown checkShown();
  void tellNotAsShown(Shown shown, const char* action);
  bool warehouseTakenElsewhere() const;
  void logChange(const char* action, const char* separator);

  std::optional<StockRecord> shown_;  // the record the boxes were filled from
  QString pendingQuantity_;           // what the pending choice took off the boxes
};

// "数量", the quantity of a loss or return.  Its close box does nothing:
// it closes through 确定 with a quantity or through 取消.
class LossReturnQuantityPrompt : public Window {
  Q_OBJECT
 public:
  LossReturnQuantityPrompt();  // "Form69"
  Label* Label1;
  TextBox* Text1;
  CommandButton *Command1, *Command2;

  bool text1Key(QKeyEvent* event);
  void command1Click();
  void command2Click();
};

}  // namespace wv
