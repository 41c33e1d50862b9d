#include "signin/mainwindow.h"

#include <QKeyEvent>

#include "datafiles/datafile.h"
#include "datafiles/logs.h"
#include "desktop/desktop.h"
#include "signin/sharedstate.h"

namespace wv {

MainWindow::MainWindow() : Window("Form30") {
  setRefuseCloseBox(true);
  setClientTwips(11880, 8310);
  Label1 = add<Label>("Label1", -30, 60, 11775, 8235);
  Label1->setBackColor(QColor(73, 107, 122));
  Label6 = add<Label>("Label6", 9090, 8070, 2235, 255);
  Label6->setBackColor(QColor(192, 192, 192));
}

void MainWindow::load() { Label6->setText(QString::fromUtf8("操作员：") + Shared().employeeName()); }

bool MainWindow::formKey(QKeyEvent* event) {
  if (IsEsc(event)) {
    signOut();
    return true;
  }
  return false;
}

void MainWindow::signOut() {
  AppendLogLine(kPassexitLog, SignOutLine(Shared().employeeNumber().toStdString(), Now()));
  TheDesktop().endProgram();
}

}  // namespace wv
