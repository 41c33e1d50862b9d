/*
 * Builds the program's main window and routes its menu, labels and keys to the other windows and
 * tools. The constructor only creates and wires the controls; load then checks the screen, claims
 * the single running instance, fills in the texts and starts the two timers, stopping early if
 * either check fails. From then on Timer1 refreshes the status strip from the clock and the shared
 * state, and Timer3 runs the empty-system check once. Entries for the backup and the log viewer
 * test the operator's rights first.
 */
#include "signin/mainwindow.h"

#include <QApplication>
#include <QKeyEvent>

#include "desktop/applicationkey.h"
#include "desktop/desktop.h"
#include "desktop/programs.h"
#include "desktop/settings.h"
#include "desktop/singleinstance.h"
#include "desktop/texts.h"
#include "session/openings.h"
#include "session/sharedstate.h"
#include "session/systemsettings.h"
#include "signin/aboutwindow.h"
#include "signin/backupwindow.h"
#include "signin/clockwindow.h"
#include "signin/emptysystem.h"
#include "signin/exitwindow.h"
#include "signin/logviewer.h"
#include "signin/modulemenu.h"
#include "reports/purchase/expensereport.h"

namespace wv {
namespace {

// In twips, without the menu bar, whose height the constructor adds on top.
constexpr int kDesignWidth = 11880, kDesignHeight = 8310;
// What the borders and the caption take from a window's outer size; the menu
// bar is inside it.
constexpr int kFrameWidthTwips = 120, kFrameHeightTwips = 300;
const QColor kGround(73, 107, 122);
const QColor kStripGround(212, 208, 200);
const QColor kLightGrey(192, 192, 192);

// The rights test of a tool entry: says no when it fails.
bool Allowed(bool ok) {
  // The result is passed back unchanged, so a handler can test and warn in a single condition.
  if (!ok)
    Message(U("       对不起！您没有权利查询此功能！！             "), U("警告："), Icon::Exclamation);
  return ok;
}

}  // namespace

MainWindow::MainWindow() : Window("Form30") {
  setRefuseCloseBox(true);
  menuBar = addMenuBar("menuBar");

  // Later controls lie over earlier ones.
  Label1 = add<Label>("Label1", -30, 60, 11775, 8235);
  Label1->setBackColor(kGround);
  Image1 = add<ImageBox>("Image1", 2130, 3210, 7080, 705);
  Image1->setPicture(":/pictures/logo.png");
  Label3 = add<Label>("Label3", -60, 8010, 12060, 345);
  Label3->setBackColor(kStripGround);
  Line1 = add<LineShape>("Line1", 0, 0, 0, 0);
  Line1->setLine(-60, 0, 12000, 0, QColor(64, 64, 64));
  Line2 = add<LineShape>("Line2", 0, 0, 0, 0);
  Line2->setLine(-90, 8010, 12000, 8010, Qt::white, 2);
  Label4 = add<Label>("Label4", 120, 8070, 3585, 255);
  Label5 = add<Label>("Label5", 3930, 8070, 3915, 255);
  Label6 = add<Label>("Label6", 9090, 8070, 2235, 255);
  for (Label* l : {Label4, Label5, Label6}) {
    l->setBackColor(kLightGrey);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  }
  // Both timers are only set up here; load starts them once the instance check has passed.
  Timer1 = new Timer(this, "Timer1", 50);
  Timer3 = new Timer(this, "Timer3", 3);
  Timer3->setSingleShot(true);

  q1 = menuBar->addAction(U("基本设置(&Z)"), this, &MainWindow::q1Click);
  Q2 = menuBar->addAction(U("采购管理(&Q)"), this, &MainWindow::Q2Click);
  Q3 = menuBar->addAction(U("出库管理(&O)"), this, &MainWindow::Q3Click);
  q4 = menuBar->addAction(U("入库验收(&Y)"), this, &MainWindow::q4Click);
  q5 = menuBar->addAction(U("商品编辑(&E)"), this, &MainWindow::q5Click);
  q6 = menuBar->addAction(U("报表管理(&B)"), this, &MainWindow::q6Click);
  // Must exist before the first call of tool, which adds to it. The calls and separators below run
  // in menu order, top to bottom.
  helpgz = menuBar->addMenu(U("帮助工具(&H)"));
  h1 = menuBar->addAction(U("退出系统(&C)"), this, &MainWindow::h1Click);
  tmsy = tool("条码生成器           ", "Ctrl+A", &MainWindow::tmsyClick);
  helpgz->addSeparator();
  tm2 = tool("时间设置", "Ctrl+B", &MainWindow::tm2Click);
  tm3 = tool("打印设置", "Ctrl+C", &MainWindow::tm3Click);
  helpgz->addSeparator();
  tm5 = tool("计算器", "Ctrl+J", &MainWindow::tm5Click);
  tm6 = tool("记事本", "Ctrl+H", &MainWindow::tm6Click);
  helpgz->addSeparator();
  tm13 = tool("备份数据库", "Ctrl+T", &MainWindow::tm13Click);
  helpgz->addSeparator();
  tm8 = tool("最新更新记录", "Ctrl+K", &MainWindow::tm8Click);
  tm10 = tool("采购建议书", "Ctrl+L", &MainWindow::tm10Click);
  helpgz->addSeparator();
  tm11 = tool("帮助说明", nullptr, &MainWindow::tm11Click);
  tm12 = tool("关于？", nullptr, &MainWindow::tm12Click);
  helpgz->setObjectName("helpgz");
  // addAction gives the actions no object name, so they receive theirs here in one pass.
  const std::pair<QAction*, const char*> names[] = {{q1, "q1"},     {Q2, "Q2"},     {Q3, "Q3"},     {q4, "q4"},
                                                    {q5, "q5"},     {q6, "q6"},     {h1, "h1"},     {tmsy, "tmsy"},
                                                    {tm2, "tm2"},   {tm3, "tm3"},   {tm5, "tm5"},   {tm6, "tm6"},
                                                    {tm13, "tm13"}, {tm8, "tm8"},   {tm10, "tm10"}, {tm11, "tm11"},
                                                    {tm12, "tm12"}};
  for (auto [action, name] : names) action->setObjectName(name);

  Label1->onClick = [this] { label1Click(); };
  Label4->onClick = [this] { label4Click(); };
  Label5->onClick = [this] { label5Click(); };
  Timer1->onTick = [this] { timer1Tick(); };
  Timer3->onTick = [this] { timer3Tick(); };
  resize(Px(kDesignWidth), Px(kDesignHeight) + menuBar->sizeHint().height());
}

// Defined here, where SingleInstance is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
MainWindow::~MainWindow() = default;

// Appends one entry to the help menu; a null shortcut leaves it without a key.
QAction* MainWindow::tool(const char* caption, const char* shortcut, void (MainWindow::*handler)()) {
  QAction* action = helpgz->addAction(U(caption), this, handler);
  if (shortcut) action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
  return action;
}

void MainWindow::setOuterTwips(int width, int height) {
  // An outer size of 12000 by 9000 twips gives 11880 by 8700 inside the frame.
  resize(Px(width - kFrameWidthTwips), Px(height - kFrameHeightTwips));
}

void MainWindow::load() {
  const QSize screen = TheDesktop().screenSize();
  // Comes before the instance check, so a start on this screen size ends without claiming the
  // instance or disturbing a running copy.
  if (screen == QSize(640, 480)) {
    Message(U("对不起！您使用的电脑显示器象数不适合本系统，请您修改成800＊600或更高设置！"), U("信息提示"),
            Icon::Exclamation);
    StartTool(Tool::DisplaySettings);
    TheDesktop().endProgram();
    return;
  }
  // The size is settled before centreOnScreen places the window.
  fitToScreen(screen);
  if (!CheckExist()) return;
  setWindowTitle(CompanyName());  // once: a later change shows at the next start
  // Has to be read before the first timer1Tick, which copies it to Label5; later ticks reuse this
  // value.
  statusText_ = ReadSetting(kStatusTextKey, U("欢迎使用澄岚库存管理系统"));
  centreOnScreen();
  new ApplicationKey(this, Qt::Key_F1, [this] { f1Press(); });
  new ApplicationKey(this, Qt::Key_F4, [this] { f4Press(); });
  // Called once by hand, so the strip is filled without waiting for the timer's first interval.
  timer1Tick();
  Timer1->start();
  // Its tick comes from the event loop, so the check and its modal notice wait until load has
  // returned.
  Timer3->start();
}

// A closed main window no longer holds the program, so a fresh one can.
void MainWindow::unload() { instance_.reset(); }

void MainWindow::fitToScreen(QSize screen) {
  // Only exact matches are handled. The sizes are the screen at 15 twips a pixel, 800 * 15 = 12000
  // and 600 * 15 = 9000, so the window takes up the whole screen.
  if (screen == QSize(800, 600)) {
    const int w = 12000, h = 9000;
    setOuterTwips(w, h);
    Label1->resize(Px(w - 100), Px(h - 700));
    Label3->setGeometry(Px(-180), Label3->y(), Px(w + 100), Label3->height());
    Image1->move(Px(2130), Px(3210));
  } else if (screen == QSize(1024, 768)) {
    // Here the screen is 1024 * 15 = 15360 by 768 * 15 = 11520 twips. The status strip moves down
    // from 8010 to 10500, so Line2, Label3 and the three texts must all move with it.
    const int w = 15360, h = 11520;
    setOuterTwips(w, h);
    Line1->setLine(-60, 0, 15240, 0, QColor(64, 64, 64));
    Line2->setLine(-90, 10500, w + 100, 10500, Qt::white, 2);
    Label1->resize(Px(w - 100), Px(h - 700));
    Label3->setGeometry(Px(-180), Px(10500), Px(w + 100), Label3->height());
    // The texts sit 65 twips below the top edge of the strip, at 10565.
    const int stripTop = 10500 + 65;
    Label4->move(Px(250), Px(stripTop));
    Label5->move(Px(5010), Px(stripTop));
    Label6->move(Px(11730), Px(stripTop));
    Image1->move(Px(3930), Px(h - 7600));
  }
  // Any other size keeps the design layout.
}

bool MainWindow::CheckExist() {
  instance_ = std::make_unique<SingleInstance>(InstanceKey(kMainProgram, ProgramFolder()));
  // Connected before the claim, so a request from a later copy finds its handler in place as soon
  // as this copy holds the instance.
  instance_->onComeForward = [this] { comeForward(); };
  if (instance_->claim()) return true;
  Message(U("你不能再次运行此程序！！"), {}, Icon::Critical);
  setWindowTitle({});
  // Reached only after the user has dismissed the message. The false returned below keeps load
  // from setting the title, the keys and the timers.
  instance_->askRunningCopyForward();
  TheDesktop().endProgram();
  return false;
}

void MainWindow::comeForward() { BringForward(*this); }

bool MainWindow::formKey(QKeyEvent* event) {
  // Esc does the same as the exit entry of the menu; other keys are reported as not handled.
  if (IsEsc(event)) {
    h1Click();
    return true;
  }
  return false;
}

void MainWindow::q1Click() { ShowProductWindow(); }
void MainWindow::Q2Click() { ShowPurchaseWindow(); }
void MainWindow::Q3Click() { ShowStockOutWindow(); }
void MainWindow::q4Click() { ShowAcceptanceWindow(); }
void MainWindow::q5Click() { ShowLineSearch(); }
void MainWindow::q6Click() { ShowReportMenu(); }
void MainWindow::h1Click() { forms::Get<ExitWindow>().showModal(); }

void MainWindow::tmsyClick() {
  // A missing program and one that is there but fails to start get different messages; only the
  // second names the path.
  if (!CompanionExists("Barcode")) {
    Message(U("    对不起！这文件已受到严重的破坏，不能继续！    "), U("警告："), Icon::Exclamation);
    return;
  }
  if (!StartCompanion("Barcode"))
    Message(U("无法启动条码生成器（%1）。").arg(CompanionPath("Barcode")), U("警告："), Icon::Exclamation);
}

void MainWindow::tm2Click() { StartTool(Tool::DateSettings); }
void MainWindow::tm3Click() { StartTool(Tool::PrinterSettings); }
void MainWindow::tm5Click() { StartTool(Tool::Calculator); }
void MainWindow::tm6Click() { StartTool(Tool::TextEditor); }

void MainWindow::tm13Click() {
  const SharedState& s = Shared();
  // All three must hold: level A with the modify right is still refused while the trainee flag is
  // not "N".
  if (!Allowed(s.level() == "A" && s.modifySystemRight() == "Y" && s.traineeFlag() == "N")) return;
  forms::Get<BackupWindow>().showModal();
}

void MainWindow::tm8Click() {
  const SharedState& s = Shared();
  // Asks for less than the backup does, as the modify right plays no part.
  if (!Allowed(s.level() == "A" && s.traineeFlag() == "N")) return;
  forms::Get<LogViewer>().showModal();
}

void MainWindow::tm10Click() {
  // The reader checks the right and the notes itself.
  if (Window* reader = StartProposalReader()) reader->showModal();
}

void MainWindow::tm11Click() { StartHelp(); }
void MainWindow::tm12Click() { forms::Get<AboutWindow>().showModal(); }

void MainWindow::label1Click() {
  // The logo's visibility is the only state behind this click. With the logo showing, a click
  // hides it and opens the module menu; the next one just brings the logo back. isHidden reports
  // an explicit hide, whatever the state of the window around it.
  if (Image1->isHidden()) {
    Image1->show();
    return;
  }
  Image1->hide();
  forms::Get<ModuleMenu>().showModal();
}

void MainWindow::label4Click() { forms::Get<ClockWindow>().showModal(); }
void MainWindow::label5Click() { forms::Get<AboutWindow>().showModal(); }

void MainWindow::timer1Tick() {
  const Stamp now = Now();
  Label4->setText(U("日期:") + QString::fromStdString(LongDate(now) + "  " + TimeText(now)));
  Label5->setText(statusText_);
  // Read afresh at each tick, so a change of operator shows up without further notice to this
  // window.
  Label6->setText(U("操作员：") + Shared().employeeName());
}

void MainWindow::timer3Tick() {
  Timer3->stop();
  if (emptyChecked_) return;
  // Set before the notice opens, so another tick while it is up does nothing. The flag belongs to
  // this window object, and a new main window starts with it false.
  emptyChecked_ = true;
  if (forms::Get<EmptySystemCheck>().systemIsEmpty()) forms::Get<EmptySystemNotice>().showModal();
}

void MainWindow::f1Press() { StartHelp(); }

void MainWindow::f4Press() {
  // showNormal undoes both states; a window already at its normal size is left alone.
  if (isMinimized() || isMaximized()) showNormal();
}

}  // namespace wv
