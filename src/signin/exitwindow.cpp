/*
 * Asks whether to leave the program and carries out the answer. Confirming writes a sign-out line
 * for the employee number in the shared state, closes this window and then ends the program;
 * cancelling closes it and opens the module menu instead.
 */
#include "signin/exitwindow.h"

#include "datafiles/datafile.h"
#include "datafiles/logs.h"
#include "desktop/desktop.h"
#include "session/sharedstate.h"
#include "signin/modulemenu.h"

namespace wv {

ExitWindow::ExitWindow() : Window("Form33") {
  setWindowTitle(QString::fromUtf8("退出库存系统"));
  setRefuseCloseBox(true);
  setClientTwips(4455, 2490);
  Image1 = add<ImageBox>("Image1", 300, 240, 720, 720);
  Image1->setPicture(":/pictures/exit.png");
  Label1 = add<Label>("Label1", 1230, 420, 3000, 375);
  Label1->setText(QString::fromUtf8("是否确定要退出系统？"));
  auto* frame = add<Frame>("Frame1", 120, 1230, 4215, 1110);
  // Goes behind its siblings, so that it covers neither the picture nor the question made before
  // it.
  frame->lower();
  add<LineShape>("Line1", 0, 0, 0, 0)->setLine(120, 1140, 4335, 1140, QColor(192, 192, 192));
  add<LineShape>("Line2", 0, 0, 0, 0)->setLine(120, 1170, 4335, 1170, QColor(224, 224, 224));
  Command1 = add<CommandButton>("Command1", 510, 1530, 1455, 585);
  Command1->setText(QString::fromUtf8("确定(&E)"));
  Command2 = add<CommandButton>("Command2", 2430, 1530, 1455, 585);
  Command2->setText(QString::fromUtf8("取消(&C)"));
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  centreOnScreen();
}

void ExitWindow::command1Click() {
  // A sign-out line that cannot be written does not hold up the end.
  AppendLogLine(kPassexitLog, SignOutLine(Shared().employeeNumber().toStdString(), Now()));
  // Comes after the log line and before the end of the program, so the sign-out is attempted
  // first.
  closeWindow();
  TheDesktop().endProgram();
}

void ExitWindow::command2Click() { closeThenShow<ModuleMenu>(); }

}  // namespace wv
