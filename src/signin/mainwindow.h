#pragma once
// The main window of Warevane: the menu bar that leads to the work windows,
// the status strip with the date and the operator, the logo, and the keys F1
// (help) and F4 (restore the window).  It is the only window shown without
// blocking the others, and it stays open until the exit window ends the run.
#include <QMenuBar>
#include <memory>

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class ApplicationKey;
class SingleInstance;

inline constexpr const char* kStatusTextKey = "mainwindow/StatusText";

class MainWindow : public Window {
  Q_OBJECT
 public:
  MainWindow();  // "Form30"
  ~MainWindow() override;
  void load() override;
  void unload() override;
  bool formKey(QKeyEvent* event) override;

  // The menu bar, left to right.
  QMenuBar* menuBar;
  QAction* q1;    // "基本设置(&Z)"
  QAction* Q2;    // "采购管理(&Q)"
  QAction* Q3;    // "出库管理(&O)"
  QAction* q4;    // "入库验收(&Y)"
  QAction* q5;    // "商品编辑(&E)"
  QAction* q6;    // "报表管理(&B)"
  QMenu* helpgz;  // "帮助工具(&H)"
  QAction* h1;    // "退出系统(&C)"
  // The tools menu, top to bottom.
  QAction* tmsy;  // barcode program
  QAction* tm2;   // date settings
  QAction* tm3;   // printer settings
  QAction* tm5;   // calculator
  QAction* tm6;   // text editor
  QAction* tm13;  // backup
  QAction* tm8;   // log viewer
  QAction* tm10;  // purchase proposals
  QAction* tm11;  // help
  QAction* tm12;  // About

  Label* Label1;    // the background; a click opens the module menu every other time
  ImageBox* Image1; // the logo
  LineShape* Line1;
  LineShape* Line2;
  Label* Label3;    // the status strip
  Label* Label4;    // date and time; a click opens the clock
  Label* Label5;    // the status text; a click opens About
  Label* Label6;    // the operator
  Timer* Timer1;    // keeps the strip current
  Timer* Timer3;    // the empty-system check, once, right after the load

  // False when another copy of the program is running: this copy has then
  // told the user, asked the running copy to come forward, and is ending.
  bool CheckExist();
  // Asked for by a later copy: the window comes to the front, restored.
  void comeForward();

  // Handlers.
  void q1Click();
  void Q2Click();
  void Q3Click();
  void q4Click();
  void q5Click();
  void q6Click();
  void h1Click();
  void tmsyClick();
  void tm2Click();
  void tm3Click();
  void tm5Click();
  void tm6Click();
  void tm13Click();
  void tm8Click();
  void tm10Click();
  void tm11Click();
  void tm12Click();
  void label1Click();
  void label4Click();
  void label5Click();
  void timer1Tick();
  void timer3Tick();
  void f1Press();
  void f4Press();

 private:
  QAction* tool(const char* caption, const char* shortcut, void (MainWindow::*handler)());
  void fitToScreen(QSize screen);
  void setOuterTwips(int width, int height);

  std::unique_ptr<SingleInstance> instance_;
  QString statusText_;
  bool emptyChecked_ = false;
};

}  // namespace wv
