/*
 * Lists the lines of one of two logs, decoded from CP936, with their count. The choice of log
 * lives in the shared Label28, not in the window: the buttons write a file name there and reopen
 * the window, and load reads it back and fills the list.
 */
#include "signin/logviewer.h"

#include <fstream>
#include <sstream>

#include "datafiles/datafolder.h"
#include "datafiles/dates.h"
#include "datafiles/encoding.h"
#include "datafiles/logs.h"
#include "desktop/desktop.h"
#include "desktop/texts.h"
#include "session/sharedstate.h"

namespace wv {

LogViewer::LogViewer() : Window("Form50") {
  setWindowTitle(U("更新记录"));
  setClientTwips(9600, 6600);
  List1 = add<ListBox>("List1", 120, 120, 9360, 5520);
  Label1 = add<Label>("Label1", 120, 5880, 1095, 255);
  Label1->setText(U("总共记录："));
  Label2 = add<Label>("Label2", 1215, 5880, 1200, 255);
  Label2->setText("0");
  Label3 = add<Label>("Label3", 2520, 5880, 1200, 255);
  Command1 = addButton("Command1", U("刷新(&R)"), 3840, 5760, 1215, 495);
  Command2 = addButton("Command2", U("日常(&P)"), 5250, 5760, 1215, 495);
  Command3 = addButton("Command3", U("查询(&Q)"), 6660, 5760, 1215, 495);
  Command4 = addButton("Command4", U("退出(&C)"), 8070, 5760, 1215, 495);

  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command4->onClick = [this] { command4Click(); };
}

void LogViewer::load() {
  // Taken once, so that the title and the day before it in Label3 agree even around midnight.
  const Stamp today = Now();
  setWindowTitle(U("【") + QString::fromStdString(ShortDate(today)) + U("】更新记录"));
  Label3->setText(QString::fromStdString(ShortDate(DayBefore(today))));
  QString file = Shared().Label28->text();
  // Only the two logs are ever shown: the label names no other file.
  if (file != kPassexitLog) file = kOperateLog;
  readLog(file);
  Command1->setFocus();
  // Counts the rows in the list, so lines that could not be decoded are not included.
  Label2->setText(QString::number(List1->listCount()));
}

void LogViewer::readLog(const QString& logFile) {
  // Read as it is: a missing log stays missing.
  std::ifstream in(DataPath(logFile.toStdString()), std::ios::binary);
  if (!in) return;
  std::stringstream whole;
  whole << in.rdbuf();
  const std::string data = whole.str();
  QStringList lines;
  QStringList unreadable;
  size_t pos = 0;
  int number = 0;
  // Splits the bytes before decoding them, which works because the second byte of a CP936
  // character is never as low as a line feed. With "a\r\nb" the first pass takes "a\r", drops the
  // return and moves to 3; the second finds no line feed, takes "b" and ends the loop. A line feed
  // at the very end adds no empty last line.
  while (pos < data.size()) {
    size_t nl = data.find('\n', pos);
    size_t end = nl == std::string::npos ? data.size() : nl;
    std::string_view line(data.data() + pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Counts blank and undecodable lines too, so the numbers in the message are positions in the
    // file.
    ++number;
    if (auto text = FromCp936(line))
      lines << QString::fromStdString(*text);
    else
      unreadable << QString::number(number);
    pos = end + 1;
  }
  List1->addItems(lines);
  // One message covers all skipped lines and names at most the first ten: with 12 it gives the
  // total, ten numbers and an ellipsis.
  if (!unreadable.isEmpty())
    Message(U("日志 ") + logFile + U(" 中有 ") + QString::number(unreadable.size()) + U(" 行无法显示（第 ") +
                unreadable.mid(0, 10).join(U("、")) + (unreadable.size() > 10 ? U(" …") : QString()) +
                U(" 行），已跳过。"),
            {}, Icon::Exclamation);
}

void LogViewer::command1Click() { reloadWith(kOperateLog); }
void LogViewer::command2Click() { reloadWith(kPassexitLog); }
void LogViewer::command4Click() { closeWindow(); }

void LogViewer::reloadWith(const char* logFile) {
  // Must be set before the window reopens, since load takes the file name from this label.
  Shared().Label28->setText(QString::fromUtf8(logFile));
  closeThenShow<LogViewer>();
}

}  // namespace wv
