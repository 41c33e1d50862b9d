/*
 * Asks one question and, once it is confirmed, carries out a posting run one step per timer tick.
 * load() builds the run from the window's file set and lists its serials; the confirm button only
 * starts the timer, and timer1Tick() does the posting and moves the list selection along. Cancel,
 * Esc, the close box and the last step all lead to end(), which stops the timer, reports what
 * stayed pending and passes the exit code to the desktop.
 */
#include "posting/window/postingwindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>

#include "desktop/desktop.h"
#include "desktop/texts.h"

namespace wv {

// Only a reference to the set is kept, so the set must outlive the window.
PostingWindow::PostingWindow(const FileSet& set) : Window("Form21"), set_(set) {
  setWindowTitle(U("验收完成"));
  // A fixed dialog without minimize or maximize, kept above every window
  // and out of the taskbar.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setClientTwips(4560, 2565);
  Shape1 = add<Frame>("Shape1", 120, 120, 4320, 1575);
  Shape1->lower();
  add<LineShape>("Line1", 0, 0, 0, 0)->setLine(120, 1815, 4440, 1815, QColor(128, 128, 128));
  add<LineShape>("Line2", 0, 0, 0, 0)->setLine(120, 1830, 4440, 1830, QColor(255, 255, 255));
  Image1 = add<ImageBox>("Image1", 360, 480, 720, 720);
  Image1->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(Px(720), Px(720)));
  Label1 = add<Label>("Label1", 1320, 720, 3000, 375);
  Label1->setText(U("确定未入库商品转入库存吗?"));
  Command1 = addButton("Command1", U("确定(&E)"), 720, 1995, 1335, 435);
  Command2 = addButton("Command2", U("取消(&C)"), 2520, 1995, 1335, 435);
  setTabOrder(Command1, Command2);
  List1 = add<ListBox>("List1", 6000, 0, 1215, 1230);  // beyond the right edge
  Timer1 = new Timer(this, "Timer1", 3);
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command1->onKey = [this](QKeyEvent* e) {
    if (!IsEsc(e)) return false;
    end();
    return true;
  };
  Timer1->onTick = [this] { timer1Tick(); };
  centreOnScreen();
}

void PostingWindow::load() {
  run_ = std::make_unique<PostingRun>(set_, [] { return Now(); });
  for (const std::string& serial : run_->serials()) List1->addItem(QString::fromStdString(serial));
  List1->setListIndex(-1);
  Command1->setFocus();
}

void PostingWindow::unload() {
  // The close box ends the program as cancelling does.
  if (!ended_) end();
}

bool PostingWindow::formKey(QKeyEvent* event) {
  if (IsEsc(event)) {
    end();
    return true;
  }
  // Enter elsewhere only brings the focus to the confirm button; starting the run takes a further
  // action there.
  if (IsEnter(event) && focusWidget() != Command1) {
    Command1->setFocus();
    return true;
  }
  return false;
}

void PostingWindow::command1Click() {
  if (!Timer1->isActive() && !run_->finished()) Timer1->start();  // a second click changes nothing
}

void PostingWindow::command2Click() { end(); }

void PostingWindow::timer1Tick() {
  if (ended_) return;
  const PostingStep step = run_->step();
  if (step.status == PostingStep::Failed) failed_ = true;  // told at the end, whatever comes between
  // Rows count from 0, so 3 posted lines select row 2; the count is capped at the list's length,
  // which keeps the row within the list.
  const int posted = static_cast<int>(std::min<size_t>(run_->postedCount(), static_cast<size_t>(List1->count())));
  if (posted > 0 && List1->currentRow() != posted - 1) List1->setListIndex(posted - 1);
  if (step.status != PostingStep::Posted) end();
}

void PostingWindow::end() {
  if (ended_) return;
  // Set before the messages and the close below, so that a tick, key or unload arriving meanwhile
  // finds the program already ending and does nothing.
  ended_ = true;
  Timer1->stop();
  hide();
  if (!run_->refused().empty()) {
    QStringList serials;
    for (const PurchaseLineRecord& line : run_->refused()) serials << QString::fromStdString(line.serial);
    Message(U("以下未入库记录的数量或其库存记录的数量不是数字（或相加后超出15位有效数字），未转入库存，仍保留在未入库记录中：\n") +
                serials.join(U("、")),
            U("警告："), Icon::Exclamation);
  }
  if (failed_)
    Message(U("入库过账未能全部完成（原因见前面的提示），未过账的记录仍保留在未入库记录中，可稍后再次过账。"),
            U("警告："), Icon::Exclamation);
  closeWindow();
  // A failed step gives exit code 1; refused lines alone still give 0.
  TheDesktop().endProgram(failed_ ? 1 : 0);
}

QuillpostWindow::QuillpostWindow() : PostingWindow(PracticeFiles()) {}

LedgerpostWindow::LedgerpostWindow() : PostingWindow(RealFiles()) {}

}  // namespace wv
