#pragma once
// The three pickers of the stock-out windows, each in a real and a practice
// form: the voucher picker lists the saved voucher headers, the clerk picker
// the employees who are not purchasers, the product picker every product.
// Each writes its choice into fixed boxes of the window it serves (Form25 or
// Form84) and closes; cancelling writes nothing.
#include <string>
#include <vector>

#include "datafiles/issuerecords.h"
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

// "出库单编号": number, clerk and date of an earlier voucher.
class IssueVoucherPicker : public Window {
  Q_OBJECT
 public:
  void load() override;

  Label* Label1;
  ListBox* listNames;  // number, two tabs, clerk, tab, date, tab, time, tab, operator
  ListBox* List1;      // hidden: the numbers
  CommandButton *Command4, *Command5;  // "确定(&E)", "取消(&C)"

  void listNamesClick();
  void command4Click();
  void command5Click();

 protected:
  IssueVoucherPicker(const QString& formName, std::string headerFile, QString servedForm, bool focusInList);

 private:
  std::string headerFile_;
  QString served_;
  bool focusInList_;
  std::vector<IssueVoucherRecord> records_;
  IssueVoucherRecord chosen_;
};

class VoucherPicker : public IssueVoucherPicker {
  Q_OBJECT
 public:
  VoucherPicker();  // "Form26"
};

class PracticeVoucherPicker : public IssueVoucherPicker {
  Q_OBJECT
 public:
  PracticeVoucherPicker();  // "Form86"
};

// "人员选择": every employee whose level is not "S"; with exactly one it
// confirms that one by itself.
class IssueClerkPicker : public Window {
  Q_OBJECT
 public:
  void load() override;

  Label* Label1;
  ListBox* listNames;  // number, two tabs, name, two tabs, phone
  TextBox* Text1;      // hidden: the chosen number
  CommandButton *Command1, *Command2;  // "确定(&E)", "取消(&C)"
  Timer* Timer1;

  void listNamesClick();
  bool listNamesKey(QKeyEvent* event);
  void command1Click();
  void command2Click();
  void timer1Tick();

 protected:
  IssueClerkPicker(const QString& formName, QString servedForm, bool focusInList);

 private:
  QString served_;
  bool focusInList_;
  std::vector<std::string> rows_, numbers_;  // every employee read: row text and number
};

class ClerkPicker : public IssueClerkPicker {
  Q_OBJECT
 public:
  ClerkPicker();  // "Form27"
};

class PracticeClerkPicker : public IssueClerkPicker {
  Q_OBJECT
 public:
  PracticeClerkPicker();  // "Form87"
};

// "商品名称": every product; choosing a row selects it in the product table.
class IssueProductPicker : public Window {
  Q_OBJECT
 public:
  void load() override;

  Label* Label1;
  ListBox* listNames;  // name, three tabs, code, tab, six spaces, barcode
  CommandButton *Command1, *Command2, *Command3;  // "上一页", "下一页", "取消(&C)"

  void listNamesClick();
  bool listNamesKey(QKeyEvent* event);
  void listNamesDblClick();
  void command3Click();

 protected:
  IssueProductPicker(const QString& formName, QString servedForm, bool cancelFirstInTabOrder);

 private:
  void confirm();
  QString served_;
};

class StockOutProductPicker : public IssueProductPicker {
  Q_OBJECT
 public:
  StockOutProductPicker();  // "Form28"
};

class PracticeStockOutProductPicker : public IssueProductPicker {
  Q_OBJECT
 public:
  PracticeStockOutProductPicker();  // "Form85"
};

}  // namespace wv
