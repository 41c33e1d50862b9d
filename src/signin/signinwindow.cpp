/*
 * Signs a user in by password alone and then opens the main window. load() reads the staff
 * records, and signIn() compares the typed text with them or, when there are none, with the
 * initial password. A success fills the shared state, is logged, and replaces this window with the
 * main one. A failure is counted in a hidden label, and the third ends the program.
 */
#include "signin/signinwindow.h"

#include <QKeyEvent>

#include "datafiles/datafile.h"
#include "datafiles/logs.h"
#include "datafiles/passwords.h"
#include "desktop/desktop.h"
#include "session/initialpassword.h"
#include "session/sharedstate.h"
#include "signin/mainwindow.h"

namespace wv {

SignInWindow::SignInWindow() : Window("Form0") {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setRefuseCloseBox(true);
  setClientTwips(7500, 4800);
  setBackColor(QColor(73, 107, 122));
  Image1 = add<ImageBox>("Image1", 210, 210, 7080, 705);
  Image1->setPicture(":/pictures/logo.png");
  Image2 = add<ImageBox>("Image2", 210, 1110, 2400, 2400);
  Image2->setPicture(":/pictures/signin-key.png");
  Image3 = add<ImageBox>("Image3", 2850, 1110, 4440, 1200);
  Image3->setPicture(":/pictures/signin-caption.png");
  auto* prompt = add<Label>("Label3", 2850, 2580, 1500, 300);
  prompt->setText(QString::fromUtf8("密码："));
  prompt->setForeColor(Qt::white);
  QFont bigger = prompt->font();
  bigger.setPointSize(12);
  prompt->setFont(bigger);
  txtSearch = add<TextBox>("txtSearch", 4050, 2520, 3000, 360);
  txtSearch->setPasswordMask();
  Label2 = add<Label>("Label2", 2850, 3150, 4440, 600);
  Label2->setText(QString::fromUtf8("系统初始编号为1，进入系统后，请修改密码!"));
  Label2->setForeColor(Qt::red);
  Label2->setWordWrap(true);
  Label2->hide();
  Label1 = add<Label>("Label1", 0, 0, 300, 255);
  Label1->setText("0");
  // The hidden label is the failure counter itself; signIn() reads its text back as a number, so
  // it must start as "0".
  Label1->hide();

  txtSearch->onKey = [this](QKeyEvent* e) { return txtSearchKey(e); };
  Image1->onDblClick = [this] { image1DblClick(); };
}

// Must run before signIn(), which works on the records read here and does not read the file again.
void SignInWindow::load() {
  staff_ = LoadTyped<EmployeeRecord>(kStaffFile);
  // The note about the initial number is shown only while the untouched default record, number 1
  // and name 管理员, is the sole one. Adding a second employee or renaming this one hides it.
  bool onlyDefault = staff_.size() == 1 && staff_[0].employeeNumber == "1" && staff_[0].employeeName == "管理员";
  Label2->setVisible(onlyDefault);
  if (staff_.empty() && InitialPasswordStored().empty())
    Message(QString::fromUtf8("设置文件 Warevane.ini 中没有初始密码（signin/InitialPassword），"
                              "员工资料为空时无法进入系统。"),
            {}, Icon::Exclamation);
  centreOnScreen();
  txtSearch->setFocus();
}

// Returns true for the two keys it acts on, Enter and Esc, and false for the rest.
bool SignInWindow::txtSearchKey(QKeyEvent* event) {
  if (IsEnter(event)) {
    signIn();
    return true;
  }
  if (IsEsc(event)) {
    TheDesktop().endProgram();
    return true;
  }
  return false;
}

void SignInWindow::image1DblClick() { TheDesktop().endProgram(); }

void SignInWindow::signIn() {
  const std::string typed = txtSearch->text().toStdString();
  bool ok = false;
  if (!staff_.empty()) {
    // Points into staff_, so staff_ must not change until the labels below are filled.
    const EmployeeRecord* found = nullptr;
    // An empty entry is not compared with any employee and so counts as a failure.
    if (!typed.empty()) {
      // The last matching employee in file order signs in.
      for (auto it = staff_.rbegin(); it != staff_.rend() && !found; ++it)
        if (PasswordMatches(typed, it->password)) found = &*it;
    }
    if (found) {
      SharedState& s = Shared();
      s.Label9->setText(QString::fromStdString(found->employeeNumber));
      s.Label4->setText(QString::fromStdString(found->employeeName));
      s.Label10->setText(QString::fromStdString(found->level));
      s.Label7->setText(QString::fromStdString(found->password));
      s.Label11->setText(QString::fromStdString(found->editRight));
      s.Label12->setText(QString::fromStdString(found->traineeFlag));
      s.Label13->setText(QString::fromStdString(found->inspectRight));
      s.Label15->setText(QString::fromStdString(found->modifySystemRight));
      AppendLogLine(kPassexitLog, SignInLine(found->employeeNumber, Now()));
      ok = true;
    }
  } else if (InitialPasswordMatches(typed)) {
    Shared();  // comes into being with its initial values
    AppendLogLine(kPassexitLog, InitialSignInLine(Now()));
    ok = true;
  }
  if (ok) {
    closeWindow();
    forms::Get<MainWindow>().showModeless();
    return;
  }
  // Counts on from the label's text: "0" becomes 1, then 2, and the third failure gives 3 and ends
  // the program. The typed text stays in the box.
  int failures = Label1->text().toInt() + 1;
  Label1->setText(QString::number(failures));
  if (failures >= 3) TheDesktop().endProgram();
}

}  // namespace wv
