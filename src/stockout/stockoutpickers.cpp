#include "stockout/stockoutpickers.h"

#include <QKeyEvent>

#include "datafiles/datafile.h"
#include "datafiles/employee.h"
#include "products/productrecord.h"
#include "products/producttable.h"
#include "signin/sharedstate.h"
#include "datafiles/filenames.h"

namespace wv {
namespace {

QString U(const std::string& s) { return QString::fromStdString(s); }

// A box of the served window, when that window is open.
TextBox* ServedBox(const QString& formName, const char* box) {
  Window* w = forms::FindNamed(formName);
  return w ? w->control<TextBox>(box) : nullptr;
}

void Write(const QString& formName, const char* box, const QString& text) {
  if (TextBox* b = ServedBox(formName, box)) b->setText(text);
}

QFont Arial(double points) {
  QFont f("Arial");
  f.setPointSizeF(points);
  return f;
}

}  // namespace

// ---- Voucher picker ------------------------------------------------------

IssueVoucherPicker::IssueVoucherPicker(const QString& formName, std::string headerFile, QString servedForm,
                                       bool focusInList)
    : Window(formName), headerFile_(std::move(headerFile)), served_(std::move(servedForm)), focusInList_(focusInList) {
  setWindowTitle(QString::fromUtf8("出库单编号"));
  setClientTwips(7200, 5040);
  Label1 = add<Label>("Label1", 120, 120, 6960, 285);
  Label1->setText(QString::fromUtf8("出库单编号") + QString(18, ' ') + QString::fromUtf8("出库员") + QString(9, ' ') +
                  QString::fromUtf8("出库日期") + QString(4, ' ') + QString::fromUtf8("时间") + QString(10, ' ') +
                  QString::fromUtf8("操作员"));
  listNames = add<ListBox>("listNames", 120, 420, 6960, 3900);
  listNames->setFont(Arial(12));
  List1 = add<ListBox>("List1", 0, 0, 600, 600);
  List1->hide();
  Command4 = addButton("Command4", "确定(&E)", 1200, 4440, 1680, 450);
  Command5 = addButton("Command5", "取消(&C)", 4320, 4440, 1680, 450);
  for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Command4), static_cast<QWidget*>(Command5)})
    w->setFont(Arial(10.5));
  listNames->onClick = [this] { listNamesClick(); };
  Command4->onClick = [this] { command4Click(); };
  Command5->onClick = [this] { command5Click(); };
}

void IssueVoucherPicker::load() {
  records_ = LoadTyped<IssueVoucherRecord>(headerFile_);
  for (const IssueVoucherRecord& r : records_) {
    listNames->addItem(U(r.voucherNumber + "\t\t" + r.issueClerk + "\t" + r.issueDate + "\t" + r.entryTime + "\t" +
                         r.operatorName));
    List1->addItem(U(r.voucherNumber));
  }
  if (focusInList_) listNames->setFocus();
  else setFocus();
}

void IssueVoucherPicker::listNamesClick() {
  List1->setListIndex(listNames->listIndex());
  if (List1->listIndex() < 0) return;
  const std::string number = List1->itemText(List1->listIndex()).toStdString();
  for (const IssueVoucherRecord& r : records_)  // the last of equal numbers counts
    if (r.voucherNumber == number) chosen_ = r;
}

void IssueVoucherPicker::command4Click() {
  if (listNames->listIndex() < 0) return;
  Write(served_, "Text1", U(chosen_.voucherNumber));
  Write(served_, "Text2", U(chosen_.issueClerk));
  Write(served_, "Text3", U(chosen_.issueDate));
  closeWindow();
}

void IssueVoucherPicker::command5Click() { closeWindow(); }

VoucherPicker::VoucherPicker() : IssueVoucherPicker("Form26", RealFiles().openVouchers, "Form25", false) {}
PracticeVoucherPicker::PracticeVoucherPicker() : IssueVoucherPicker("Form86", PracticeFiles().openVouchers, "Form84", true) {}

// ---- Clerk picker --------------------------------------------------------

IssueClerkPicker::IssueClerkPicker(const QString& formName, QString servedForm, bool focusInList)
    : Window(formName), served_(std::move(servedForm)), focusInList_(focusInList) {
  setWindowTitle(QString::fromUtf8("人员选择"));
  setClientTwips(6000, 4680);
  setFont(Arial(10.5));
  Label1 = add<Label>("Label1", 120, 120, 5760, 285);
  Label1->setText(QString::fromUtf8("编号") + QString(25, ' ') + QString::fromUtf8("姓名") + QString(25, ' ') +
                  QString::fromUtf8("电话"));
  listNames = add<ListBox>("listNames", 120, 420, 5760, 3600);
  Text1 = add<TextBox>("Text1", 0, 0, 600, 300);
  Text1->hide();
  Command1 = addButton("Command1", "确定(&E)", 840, 4110, 1680, 450);
  Command2 = addButton("Command2", "取消(&C)", 3480, 4110, 1680, 450);
  Timer1 = new Timer(this, "Timer1", 3);
  listNames->onClick = [this] { listNamesClick(); };
  listNames->onKey = [this](QKeyEvent* e) { return listNamesKey(e); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Timer1->onTick = [this] { timer1Tick(); };
}

void IssueClerkPicker::load() {
  for (const EmployeeRecord& e : LoadTyped<EmployeeRecord>(kStaffFile)) {
    std::string row = e.employeeNumber + "\t\t" + e.employeeName + "\t\t" + e.phone;
    rows_.push_back(row);
    numbers_.push_back(e.employeeNumber);
    if (e.level != "S") listNames->addItem(U(row));
  }
  if (focusInList_) listNames->setFocus();
  else setFocus();
  Timer1->start();
}

void IssueClerkPicker::listNamesClick() {
  const int row = listNames->listIndex();
  if (row < 0) return;
  const std::string text = listNames->itemText(row).toStdString();
  for (size_t i = 0; i < rows_.size(); ++i)  // the last equal row counts
    if (rows_[i] == text) Text1->setText(U(numbers_[i]));
}

bool IssueClerkPicker::listNamesKey(QKeyEvent* event) {
  if (!IsEnter(event)) return false;
  command1Click();
  return true;
}

void IssueClerkPicker::command1Click() {
  if (isClosed()) return;
  Write(served_, "Text2", Text1->text());
  closeWindow();
}

void IssueClerkPicker::command2Click() { closeWindow(); }

void IssueClerkPicker::timer1Tick() {
  if (isClosed() || listNames->listCount() != 1) return;
  listNames->setListIndex(0);
  command1Click();
}

ClerkPicker::ClerkPicker() : IssueClerkPicker("Form27", "Form25", true) {}
PracticeClerkPicker::PracticeClerkPicker() : IssueClerkPicker("Form87", "Form84", false) {}

// ---- Product picker ------------------------------------------------------

IssueProductPicker::IssueProductPicker(const QString& formName, QString servedForm, bool cancelFirstInTabOrder)
    : Window(formName), served_(std::move(servedForm)) {
  setWindowTitle(QString::fromUtf8("商品名称"));
  setClientTwips(8400, 5160);
  setFont(Arial(10.5));
  Label1 = add<Label>("Label1", 120, 120, 8160, 285);
  Label1->setText(QString::fromUtf8("商品名称") + QString(35, ' ') + QString::fromUtf8("商品编号") + QString(8, ' ') +
                  QString::fromUtf8("商品条码"));
  listNames = add<ListBox>("listNames", 120, 420, 8160, 4020);
  Command1 = addButton("Command1", "上一页", 960, 4560, 1680, 450);
  Command2 = addButton("Command2", "下一页", 3360, 4560, 1680, 450);
  Command3 = addButton("Command3", "取消(&C)", 5760, 4560, 1680, 450);
  if (cancelFirstInTabOrder) {
    setTabOrder(listNames, Command3);
    setTabOrder(Command3, Command2);
    setTabOrder(Command2, Command1);
  } else {
    setTabOrder(listNames, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
  }
  listNames->onClick = [this] { listNamesClick(); };
  listNames->onKey = [this](QKeyEvent* e) { return listNamesKey(e); };
  listNames->onDblClick = [this] { listNamesDblClick(); };
  Command3->onClick = [this] { command3Click(); };
}

void IssueProductPicker::load() {
  for (const ProductRecord& p : LoadTyped<ProductRecord>(kProductFile))
    listNames->addItem(U(p.productName + "\t\t\t" + p.productCode + "\t      " + p.barcodeNumber));
  listNames->setFocus();
}

void IssueProductPicker::listNamesClick() {
  ProductTable& table = forms::Get<ProductTable>();
  table.listNames->setListIndex(listNames->listIndex());
  Shared().Label6->setText(table.Text2->text());
}

bool IssueProductPicker::listNamesKey(QKeyEvent* event) {
  if (IsEnter(event)) {
    confirm();
    return true;
  }
  if (IsEsc(event)) {
    closeWindow();
    return true;
  }
  return false;
}

void IssueProductPicker::listNamesDblClick() { confirm(); }

void IssueProductPicker::command3Click() { closeWindow(); }

void IssueProductPicker::confirm() {
  if (isClosed()) return;
  closeWindow();
  // Whatever product the product table holds now.
  const ProductTable& t = forms::Get<ProductTable>();
  Write(served_, "Text4", t.Text1->text());
  Write(served_, "Text20", t.Text1->text());
  Write(served_, "Text5", t.Text2->text());
  Write(served_, "Text6", t.Text17->text());
  Write(served_, "Text8", t.Text5->text());
  Write(served_, "Text9", t.Text4->text());
  Write(served_, "Text7", t.Text9->text());
}

StockOutProductPicker::StockOutProductPicker() : IssueProductPicker("Form28", "Form25", true) {}
PracticeStockOutProductPicker::PracticeStockOutProductPicker() : IssueProductPicker("Form85", "Form84", false) {}

}  // namespace wv
