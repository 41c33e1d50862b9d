#include "reference/accessprompt.h"

#include "datafiles/datafile.h"
#include "datafiles/passwords.h"
#include "session/initialpassword.h"
#include "session/openings.h"
#include "session/sharedstate.h"

namespace wv {

AccessPrompt::AccessPrompt() : Window("Form47") {
  setWindowTitle(QString::fromUtf8("密码?"));
  setRefuseCloseBox(true);
  setClientTwips(5460, 3300);
  auto* band = add<Label>("Label1", 0, 0, 5460, 900);
  band->setBackColor(QColor(0, 64, 128));
  Image1 = add<ImageBox>("Image1", 120, 100, 5220, 700);
  Label8 = add<Label>("Label8", 240, 1020, 4980, 1560);
  add<Label>("Label2", 840, 1290, 720, 300)->setText(QString::fromUtf8("编号:"));
  Text1 = add<TextBox>("Text1", 1620, 1230, 2700, 330);
  add<Label>("Label3", 840, 1890, 720, 300)->setText(QString::fromUtf8("密码:"));
  Text2 = add<TextBox>("Text2", 1620, 1830, 2700, 330);
  Text2->setPasswordMask();
  auto* rule = add<LineShape>("Line1", 0, 0, 0, 0);
  rule->setLine(240, 2880, 5220, 2880, Qt::gray);
  rule->setPenStyle(Qt::DotLine);
  listNames = add<ListBox>("listNames", 0, 0, 600, 600);
  listNames->hide();
  setTabOrder(Text1, Text2);

  Text1->onKey = [this](QKeyEvent* e) { return text1Key(e); };
  Text2->onKey = [this](QKeyEvent* e) { return text2Key(e); };
  Label8->onClick = [this] { label8Click(); };
}

void AccessPrompt::load() {
  Image1->setPixmap(Shared().Image1->pixmap());
  Image1->setScaledContents(true);
  staff_ = LoadTyped<EmployeeRecord>(kStaffFile);
  // A new system has no staff yet: the administrator that clearing all data
  // would write (number "1", the initial password) stands in for the staff
  // file until its first record is saved, so the first administrator can be
  // entered at all.
  if (staff_.empty()) staff_.push_back(DefaultEmployee(InitialPasswordStored()));
  for (const EmployeeRecord& e : staff_) listNames->addItem(QString::fromStdString(e.employeeNumber));
  Text1->setFocus();
}

bool AccessPrompt::text1Key(QKeyEvent* event) {
  if (IsEsc(event)) {
    toModuleMenu();
    return true;
  }
  if (!IsEnter(event)) return false;
  // Only a number typed in full names an employee; with several equal
  // numbers the last in the file counts.
  const std::string typed = Text1->text().toStdString();
  int row = -1;
  for (size_t i = 0; i < staff_.size(); ++i)
    if (staff_[i].employeeNumber == typed) row = static_cast<int>(i);
  listNames->setListIndex(row);
  confirmed_.reset();
  if (row >= 0) {
    const EmployeeRecord& e = staff_[static_cast<size_t>(row)];
    if (e.level == "A" && e.modifySystemRight == "Y") confirmed_ = e;
  }
  if (!confirmed_) {
    toModuleMenu();
    return true;
  }
  Text2->setFocus();
  return true;
}

bool AccessPrompt::text2Key(QKeyEvent* event) {
  if (IsEsc(event)) {
    Text1->setText({});
    Text2->setText({});
    confirmed_.reset();
    Text1->setFocus();
    return true;
  }
  if (!IsEnter(event)) return false;
  const std::string typed = Text2->text().toStdString();
  if (confirmed_ && !typed.empty() && PasswordMatches(typed, confirmed_->password)) {
    HandOverToSettingsMenu(*this);
    return true;
  }
  toModuleMenu();
  return true;
}

void AccessPrompt::label8Click() { toModuleMenu(); }

void AccessPrompt::toModuleMenu() { HandOverToModuleMenu(*this); }

}  // namespace wv
