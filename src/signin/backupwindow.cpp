/*
 * Lets the user gather data files in a work list and copies them to today's backup folder or back
 * from a chosen day's. List2 shows names while the hidden List1 holds the file names at the same
 * positions, so a choice is mirrored by index and the add buttons take from List1. command1Click()
 * and command2Click() set the mode in Label4, the latter after BackupDateDialog has left the day
 * in Label3, and then call run(). run() works List3 off from the top through copyOne(), which
 * reads Label3 again for a restore.
 */
#include "signin/backupwindow.h"

#include "datafiles/datafolder.h"
#include "datafiles/logs.h"
#include "desktop/desktop.h"
#include "desktop/texts.h"
#include "session/openings.h"
#include "session/sharedstate.h"
#include "signin/backupcopy.h"

namespace wv {

BackupWindow::BackupWindow() : Window("Form88") {
  setWindowTitle(U("备份数据"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setRefuseCloseBox(true);
  setClientTwips(7920, 5100);
  add<Label>("Label1", 240, 120, 2895, 255)->setText(U("所有备份数据库"));
  add<Label>("Label2", 4785, 120, 2895, 255)->setText(U("需要备份/恢复数据库"));
  List1 = add<ListBox>("List1", 240, 420, 2895, 3060);
  List1->hide();
  List2 = add<ListBox>("List2", 240, 420, 2895, 3060);
  List3 = add<ListBox>("List3", 4785, 420, 2895, 3060);
  // Both lists are filled in one pass, so row i stands for the same file in each; list2Click()
  // depends on this.
  for (const BackupEntry& e : BackupFiles()) {
    List2->addItem(U(e.displayName));
    List1->addItem(U(e.fileName));
  }
  Command5 = addButton("Command5", U(">"), 3375, 720, 1170, 435);
  Command7 = addButton("Command7", U(">>"), 3375, 1320, 1170, 435);
  Command6 = addButton("Command6", U("<"), 3375, 1920, 1170, 435);
  Command8 = addButton("Command8", U("<<"), 3375, 2520, 1170, 435);
  Command1 = addButton("Command1", U("备份"), 240, 4440, 1740, 435);
  Command2 = addButton("Command2", U("恢复"), 2180, 4440, 1740, 435);
  Command3 = addButton("Command3", U("清除所有"), 4120, 4440, 1740, 435);
  Command4 = addButton("Command4", U("退出"), 6060, 4440, 1620, 435);
  ProgressBar1 = add<ProgressBar>("ProgressBar1", 240, 3720, 7440, 375);
  ProgressBar1->hide();
  Label4 = add<Label>("Label4", 0, 0, 15, 15);
  Label4->hide();
  Label3 = add<Label>("Label3", 0, 0, 15, 15);
  Label3->hide();

  List2->onClick = [this] { list2Click(); };
  List2->onDblClick = [this] { list2DblClick(); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command3->onClick = [this] { command3Click(); };
  Command4->onClick = [this] { command4Click(); };
  Command5->onClick = [this] { command5Click(); };
  Command6->onClick = [this] { command6Click(); };
  Command7->onClick = [this] { command7Click(); };
  Command8->onClick = [this] { command8Click(); };
}

void BackupWindow::MoveListItems(ListBox* source, ListBox* target, bool all) {
  // The count ends the scan at the last selected entry: with rows 1 and 3 of seven selected,
  // wanted is 2 and row 4 is not looked at.
  int wanted = all ? source->listCount() : static_cast<int>(source->selectedItems().size());
  for (int i = 0, moved = 0; i < source->listCount() && moved < wanted; ++i) {
    if (!all && !source->item(i)->isSelected()) continue;
    target->addItem(source->itemText(i));
    ++moved;
  }
}

void BackupWindow::RemoveSel(ListBox* list, bool all) {
  if (all) {
    list->clearList();
    return;
  }
  // Runs from the end, as taking a row moves the later ones up: with rows 2 and 3 selected, going
  // forward would step over the old row 3. takeItem gives up ownership, hence the delete.
  for (int i = list->listCount() - 1; i >= 0; --i)
    if (list->item(i)->isSelected()) delete list->takeItem(i);
  // The list may move its current row to a neighbour when one is taken; without this the next "<"
  // could remove that neighbour.
  list->setListIndex(-1);
}

void BackupWindow::list2Click() { List1->setListIndex(List2->listIndex()); }

void BackupWindow::list2DblClick() {
  if (List2->listIndex() < 0) return;
  List1->setListIndex(List2->listIndex());
  MoveListItems(List1, List3, false);
}

void BackupWindow::command5Click() { MoveListItems(List1, List3, false); }
void BackupWindow::command7Click() { MoveListItems(List1, List3, true); }
// "<" takes the selected entry off the work list, "<<" empties it.
void BackupWindow::command6Click() { RemoveSel(List3, false); }
void BackupWindow::command8Click() { RemoveSel(List3, true); }
void BackupWindow::command3Click() { RemoveSel(List3, true); }
void BackupWindow::command4Click() {
  if (fromMaintenanceMenu_)
    HandOverToSettingsMenu(*this);
  else
    HandOverToAccessPrompt(*this);
}

void BackupWindow::command1Click() {
  if (List3->listCount() == 0) {
    Message(U("   对不起！请您从左边选择需要备份文件到右边方框中!!       "), {}, Icon::Exclamation, Buttons::YesNo);
    return;
  }
  // Cleared before run(), because a "1" left by an earlier restore would make it restore instead
  // of back up.
  Label4->setText("");
  if (Message(U("     警告！确定要备份右边文件吗？ 确定将覆盖当天上一次备份的数据，是否继续？？  "), {},
              Icon::Exclamation, Buttons::YesNo) != Answer::Yes)
    return;
  run();
}

void BackupWindow::command2Click() {
  if (List3->listCount() == 0) {
    Message(U("   对不起！请您从左边选择需要恢复文件到右边方框中!!       "), {}, Icon::Exclamation, Buttons::YesNo);
    return;
  }
  // The dialog hands its answer back through Label3; an empty one means it was cancelled, and the
  // handler ends without a message.
  forms::Get<BackupDateDialog>().showModal();
  const QString day = Label3->text();
  if (day.isEmpty()) return;
  // The dialog passes the text on as typed, so its form is checked here, before the warning quotes
  // the day.
  if (!IsBackupDayName(day.toStdString())) {
    Message(U("恢复日期必须是六位数字（年月日，例如 2003年8月15日＝030815），没有恢复任何文件。"), {},
            Icon::Exclamation);
    return;
  }
  if (Message(U("   警告！确定此操作，库存数据库里所有的数据将恢复到“ ") + day + U(" ”前数据！是否继续？？"), {},
              Icon::Exclamation, Buttons::YesNo) != Answer::Yes)
    return;
  // Set only once the user has agreed; run() reads it to choose the direction.
  Label4->setText("1");
  run();
}

// Both callers have made sure that List3 is not empty, so the progress range has at least one
// step.
void BackupWindow::run() {
  const bool restore = Label4->text() == "1";
  QString failed;
  ProgressBar1->setRange(0, List3->listCount());
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  while (List3->listCount() > 0) {
    // The top row is selected because RemoveSel() below takes the selected one. Each pass removes
    // its row whatever the outcome, so the loop ends even when every copy fails.
    List3->setListIndex(0);
    std::string why;
    // Only failures are collected; a file the user declined to replace gets no line in the final
    // message.
    if (copyOne(List3->itemText(0).toStdString(), restore, why) == Outcome::Failed)
      failed += U("\n") + List3->itemText(0) + U("：") + U(why);
    RemoveSel(List3, false);
    ProgressBar1->setValue(ProgressBar1->value() + 1);
    // Painted at once, since the loop does not return to the event loop between files.
    ProgressBar1->repaint();
  }
  List3->setListIndex(-1);
  ProgressBar1->hide();
  if (!failed.isEmpty())
    Message(U(restore ? "以下文件未能恢复，原有文件保持不变：" : "以下文件未能备份：") + failed, {},
            Icon::Exclamation);
}

// Copies one file in the direction asked for. why steers the steps: each runs only while it is
// still empty, so the first problem is the one reported. Restoring day "030815" reads the file
// from Backup/030815 and writes it to the data folder; a backup goes the other way.
BackupWindow::Outcome BackupWindow::copyOne(const std::string& fileName, bool restore, std::string& why) {
  // Taken once, so a backup's day folder and its log entry come from the same moment.
  const Stamp now = Now();
  const std::string day = restore ? Label3->text().toStdString() : BackupDayName(now);
  if (!IsBackupDayName(day)) {
    why = "恢复日期不是六位数字";
    return Outcome::Failed;
  }
  const std::string source = restore ? BackupDayFolder(day) + "/" + fileName : DataPath(fileName);
  const std::string folder = restore ? DataFolder() : BackupDayFolder(day);
  // Comes before MakeFolders(), so a missing source does not leave an empty day folder behind.
  why = SourceProblem(source);
  if (why.empty() && !restore) why = MakeFolders(folder);
  // Asked before the lock is taken, so the lock is not held while the user decides. A "no" returns
  // here and writes no log entry.
  if (why.empty() && PathExists(folder + "/" + fileName) &&
      Message(U("目标文件夹中已有文件 ") + U(fileName) +
                  U(restore ? "，是否用备份中的文件替换它？" : "，是否用当前的文件替换它？"),
              U("确认文件替换"), Icon::Question, Buttons::YesNo) != Answer::Yes)
    return Outcome::Skipped;
  if (why.empty()) {
    // Under the data folder's lock: a backup reads no half-written data file,
    // and a restore puts each file in place in one step.
    DataLock lock;
    why = CopyFileInto(source, folder, fileName);
  }
  const std::string action = restore ? "恢复数据库" : "备份数据库";
  // A failure is logged as well, under a marked action: "备份数据库失败:" in place of "备份数据库".
  LogOperation(why.empty() ? action : action + "失败:", fileName, Shared().employeeNumber().toStdString(), now);
  return why.empty() ? Outcome::Copied : Outcome::Failed;
}

BackupDateDialog::BackupDateDialog() : Window("Form90") {
  setWindowTitle(U("时间选择"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setRefuseCloseBox(true);
  setClientTwips(4680, 2160);
  Label1 = add<Label>("Label1", 240, 300, 1455, 255);
  Label1->setText(U("恢复数据日期："));
  Text1 = add<TextBox>("Text1", 1740, 240, 2655, 360);
  Label2 = add<Label>("Label2", 240, 840, 4155, 255);
  Label2->setText(U("提示：2003年8月15日＝030815"));
  Command3 = addButton("Command3", U("确定"), 240, 1440, 1215, 435);
  Command1 = addButton("Command1", U("今天"), 1710, 1440, 1215, 435);
  Command2 = addButton("Command2", U("取消"), 3180, 1440, 1215, 435);

  Command3->onClick = [this] { command3Click(); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
}

void BackupDateDialog::load() {
  // Until a button answers, the answer is "no date".
  forms::Get<BackupWindow>().Label3->setText("");
  // Today is the suggestion, selected so that typing replaces it.
  Text1->setText(U(BackupDayName(Now())));
  Text1->selectAllText();
  Text1->setFocus();
}

void BackupDateDialog::command3Click() { answer(Text1->text()); }
void BackupDateDialog::command1Click() { answer(U(BackupDayName(Now()))); }
void BackupDateDialog::command2Click() { answer({}); }

// The three buttons all end here. The text must be in Label3 before the dialog closes, because the
// backup window's command2Click() reads it as soon as showModal() returns.
void BackupDateDialog::answer(const QString& text) {
  forms::Get<BackupWindow>().Label3->setText(text);
  closeWindow();
}

}  // namespace wv
