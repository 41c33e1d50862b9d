#include "tools/help/helpviewer.h"

#include <QKeyEvent>

#include "desktop/applicationkey.h"
#include "desktop/desktop.h"
#include "desktop/programs.h"
#include "desktop/singleinstance.h"
#include "tools/help/helptopics.h"

namespace wv {

HelpViewer::HelpViewer() : Window("HelpViewer") {
  setWindowTitle(QString::fromUtf8("帮助?"));
  setClientTwips(7185, 5205);
  Command1 = addButton("Command1", QString::fromUtf8("下一个(&N)"), 120, 90, 1200, 375);
  Command2 = addButton("Command2", QString::fromUtf8("上一个(U)"), 1380, 90, 1200, 375);
  Command3 = addButton("Command3", QString::fromUtf8("打印(&P)"), 2640, 90, 1200, 375);
  Command4 = addButton("Command4", QString::fromUtf8("退出(&C)"), 3900, 90, 1200, 375);

  txtSearch = add<TextBox>("txtSearch", 120, 570, 2040, 315);
  List1 = add<ListBox>("List1", 120, 960, 2040, 4125);
  Text1 = add<MemoBox>("Text1", 2280, 570, 4785, 4515);
  for (QWidget* white : {static_cast<QWidget*>(txtSearch), static_cast<QWidget*>(List1)}) {
    QPalette p = white->palette();
    p.setColor(QPalette::Base, Qt::white);
    white->setPalette(p);
  }
  QPalette grey = Text1->palette();
  grey.setColor(QPalette::Base, QColor(224, 224, 224));
  Text1->setPalette(grey);
  Text1->setReadOnly(true);
  Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);

  for (const HelpTopic& topic : HelpTopics()) List1->addItem(topic.title);

  List1->onClick = [this] { list1Click(); };
  txtSearch->onChange = [this] { txtSearchChange(); };
  txtSearch->onKey = [this](QKeyEvent* event) {
    deleting_ = event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete;
    return false;
  };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command3->onClick = [this] { command3Click(); };
  Command4->onClick = [this] { command4Click(); };
  new ApplicationKey(this, Qt::Key_F1, [this] { f1Press(); });
}

HelpViewer::~HelpViewer() = default;

void HelpViewer::load() {
  centreOnScreen();
  CheckExist(*this);
  txtSearch->setFocus();
}

void HelpViewer::unload() {
  if (instance_) instance_->release();
  TheDesktop().endProgram();
}

void HelpViewer::CheckExist(Window& window) {
  instance_ = std::make_unique<SingleInstance>(InstanceKey(kHelpProgram, ProgramFolder()));
  instance_->onComeForward = [&window] { BringForward(window); };
  if (instance_->claim()) return;
  window.setWindowTitle({});
  instance_->askRunningCopyForward();
  instance_.reset();
  TheDesktop().endProgram();
}

// A chosen topic: its text on the right, its title in the search box.
void HelpViewer::list1Click() {
  const int row = List1->listIndex();
  if (row < 0) return;
  const HelpTopic& topic = HelpTopics()[static_cast<size_t>(row)];
  Text1->setText(topic.body);
  Text1->moveCursor(QTextCursor::Start);
  if (!titleInBox_.write) return;
  // Written quietly: the title finds its own topic again, so the search it
  // would run changes nothing.
  txtSearch->QLineEdit::setText(topic.title);
  if (titleInBox_.caret >= 0) txtSearch->setSelection(topic.title.size(), titleInBox_.caret - topic.title.size());
  searchSeen_ = topic.title;
}

// The first topic whose title holds the search text is chosen, as a click
// would choose it.  Its whole title then stands in the box with the caret
// after the typed part and the rest selected, so typing goes on over it; a
// deletion leaves the box as the user left it.
void HelpViewer::txtSearchChange() {
  const QString typed = txtSearch->text();
  const bool deleted = deleting_ && typed.size() < searchSeen_.size() && !typed.isEmpty();
  deleting_ = false;
  searchSeen_ = typed;
  const int found = FindHelpTopic(typed);
  if (found < 0) {
    List1->setListIndex(-1);  // the shown text stays
    return;
  }
  const QString& title = HelpTopics()[static_cast<size_t>(found)].title;
  const qsizetype at = typed.isEmpty() ? 0 : title.indexOf(typed, 0, Qt::CaseInsensitive);
  titleInBox_ = {!deleted, static_cast<int>(at < 0 ? title.size() : at + typed.size())};
  List1->setListIndex(found);
  titleInBox_ = {};
}

void HelpViewer::command1Click() {
  const int row = List1->listIndex();
  List1->setListIndex(row < 0 || row >= List1->listCount() - 1 ? 0 : row + 1);
}

void HelpViewer::command2Click() {
  const int row = List1->listIndex();
  List1->setListIndex(row <= 0 ? List1->listCount() - 1 : row - 1);
}

// Prints the shown topic on the default printer, its lines wrapped to the
// width of the paper.
void HelpViewer::command3Click() {
  const int row = List1->listIndex();
  if (row < 0 || Text1->text().isEmpty()) return;
  PrintJobSettings settings;
  settings.documentName = HelpTopics()[static_cast<size_t>(row)].title;
  std::unique_ptr<PrintJob> job = TheDesktop().startPrint(settings);
  job->setFontSize(10);
  for (const QString& line : WrapForPrint(Text1->text(), kPrintColumns)) job->printLine(line);
  if (!job->end())
    Message(QString::fromUtf8("打印失败：%1").arg(job->failure()), QString::fromUtf8("警告："), Icon::Exclamation);
}

void HelpViewer::command4Click() { closeWindow(); }

void HelpViewer::f1Press() {
  if (isMinimized()) showNormal();
}

}  // namespace wv
