/*
 * Lists the employees that the design's level filter lets through and hands the chosen number to
 * another window. A click copies the number of the selected row into Text1. The button, Enter and
 * the timer all end in confirm(), which looks up the delivery by Label2, writes Text1 and closes.
 */
#include "documententry/employeepicker.h"

#include <QKeyEvent>

#include "datafiles/datafile.h"
#include "desktop/tabstops.h"
#include "desktop/texts.h"

namespace wv {
namespace {
// Number, name, phone.
const ColumnTabs kEmployeeRowTabs{2, 2};
}  // namespace

QString EmployeeRow(const EmployeeRecord& e) {
  return JoinColumns({U(e.employeeNumber), U(e.employeeName), U(e.phone)}, kEmployeeRowTabs);
}

bool IsPurchaserLevel(const std::string& level) { return level == "S"; }
bool IsClerkLevel(const std::string& level) { return level != "S"; }

EmployeePicker::EmployeePicker(Design design) : Window(design.formName), design_(std::move(design)) {
  setWindowTitle(QString::fromUtf8(design_.caption));
  setClientTwips(6000, 4800);
  Label1 = add<Label>("Label1", 120, 120, 5760, 300);
  Label1->setText(QString::fromUtf8("编号") + QString(25, ' ') + QString::fromUtf8("姓名") + QString(25, ' ') +
                  QString::fromUtf8("电话"));
  listNames = add<ListBox>("listNames", 120, 450, 5760, 3600);
  UseHeadingColumns(listNames, Label1, kEmployeeRowTabs);
  Text1 = add<TextBox>("Text1", 6200, 120, 1200, 330);
  Label2 = add<Label>("Label2", 6200, 600, 600, 285);
  Command1 = addButton("Command1", QString::fromUtf8("确定(&E)"), 1200, 4200, 1500, 450);
  Command2 = addButton("Command2", QString::fromUtf8("取消(&C)"), 3300, 4200, 1500, 450);
  Timer1 = new Timer(this, "Timer1", 3);

  listNames->onClick = [this] { listNamesClick(); };
  listNames->onKey = [this](QKeyEvent* e) { return listNamesKey(e); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Timer1->onTick = [this] { timer1Tick(); };
}

void EmployeePicker::load() {
  staff_ = LoadTyped<EmployeeRecord>(kStaffFile);
  // The filter limits the list, not staff_, so a list index is no index into staff_. With levels
  // S, A, S and the purchaser filter, list row 1 is staff_[2].
  for (const EmployeeRecord& e : staff_)
    if (design_.listed(e.level)) listNames->addItem(EmployeeRow(e));
  if (design_.focusInList)
    listNames->setFocus();
  else
    setFocus();  // on no visible control
  Timer1->start();
}

void EmployeePicker::unload() { Timer1->stop(); }

void EmployeePicker::listNamesClick() {
  const QString row = listNames->itemText(listNames->listIndex());
  // Matched by the row's text because list and staff_ positions differ; EmployeeRow() must
  // therefore build the same text here as in load().
  for (const EmployeeRecord& e : staff_)
    if (EmployeeRow(e) == row) Text1->setText(U(e.employeeNumber));
}

bool EmployeePicker::listNamesKey(QKeyEvent* event) {
  if (!IsEnter(event)) return false;
  confirm();
  return true;
}

void EmployeePicker::command1Click() { confirm(); }

void EmployeePicker::command2Click() { closeWindow(); }

void EmployeePicker::timer1Tick() {
  // While Label2 names no delivery, confirm() leaves the window open and a later tick tries again.
  if (isClosed() || listNames->listCount() != 1) return;
  listNames->setListIndex(0);
  confirm();
}

void EmployeePicker::confirm() {
  // A tick, a click and Enter can all arrive here; once the window is closed, a further call must
  // not deliver again.
  if (isClosed()) return;
  const Delivery* d = FindDelivery(design_.deliveries, Label2->text());
  if (!d) return;
  // The field number is ignored: whichever box the delivery lists gets the employee number. The
  // window closes even when the receiving window is not open, since Deliver() then just returns.
  Deliver(*d, [this](int) { return Text1->text(); });
  closeWindow();
}

}  // namespace wv
