/*
 * Shows the program's title, version and logo with one button that closes the window; load() takes
 * the logo from the pixmap that SharedState already holds.
 */
#include "signin/aboutwindow.h"

#include "session/sharedstate.h"

namespace wv {

AboutWindow::AboutWindow() : Window("Form24") {
  setWindowTitle(QString::fromUtf8("关于?"));
  setClientTwips(7440, 3150);
  Image1 = add<ImageBox>("Image1", 180, 180, 7080, 705);
  // Scales the picture to the box, whatever size the pixmap has.
  Image1->setScaledContents(true);
  Label1 = add<Label>("Label1", 600, 1140, 6240, 375);
  Label1->setText(QString::fromUtf8("系统全名称:澄岚库存管理系统1.0V"));
  Label2 = add<Label>("Label2", 600, 1620, 6240, 375);
  Label2->setText(QString::fromUtf8("编写版本是: Ver1.0"));
  Command1 = add<CommandButton>("Command1", 2880, 2340, 1455, 495);
  Command1->setText(QString::fromUtf8("确定(&E)"));
  Command1->onClick = [this] { command1Click(); };
  centreOnScreen();
}

void AboutWindow::load() { Image1->setPixmap(Shared().Image1->pixmap()); }

void AboutWindow::command1Click() { closeWindow(); }

}  // namespace wv
