#pragma once
// Backup and restore of the seven main data files, one folder per day under
// Backup/ in the program folder, and the dialog that asks the restore date.
#include <string>

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class BackupWindow : public Window {
  Q_OBJECT
 public:
  BackupWindow();  // "Form88"

  ListBox* List2;  // the display names
  ListBox* List1;  // the file names, never seen; its selection follows List2
  ListBox* List3;  // the work list: file names, in the order added
  Label* Label4;   // the mode of a run: "" backup, "1" restore
  Label* Label3;   // the restore date the date dialog returned
  CommandButton* Command1;  // "备份"
  CommandButton* Command2;  // "恢复"
  CommandButton* Command3;  // "清除所有"
  CommandButton* Command4;  // "退出"
  CommandButton* Command5;  // ">"
  CommandButton* Command6;  // "<"
  CommandButton* Command7;  // ">>"
  CommandButton* Command8;  // "<<"
  ProgressBar* ProgressBar1;

  // Handlers.
  void list2Click();
  void list2DblClick();
  void command1Click();
  void command2Click();
  void command3Click();
  void command4Click();
  void command5Click();
  void command6Click();
  void command7Click();
  void command8Click();

  // Reached past the access prompt: "退出" may then go straight back to the
  // settings menu.  Opened from anywhere else, it leads to the prompt.
  void setOpenedFromMaintenanceMenu() { fromMaintenanceMenu_ = true; }

  // Appends the selected entries of source (every entry with all) to the end
  // of target; the source is not changed.
  static void MoveListItems(ListBox* source, ListBox* target, bool all);
  // Empties the list (all), or removes its selected entries.
  static void RemoveSel(ListBox* list, bool all);

 private:
  enum class Outcome { Copied, Skipped, Failed };
  // Copies every entry of the work list from the top, emptying it.
  void run();
  Outcome copyOne(const std::string& fileName, bool restore, std::string& why);
  bool fromMaintenanceMenu_ = false;
};

// The restore date dialog; its answer goes into the backup window's Label3.
class BackupDateDialog : public Window {
  Q_OBJECT
 public:
  BackupDateDialog();  // "Form90"
  void load() override;

  TextBox* Text1;
  Label* Label1;  // "恢复数据日期："
  Label* Label2;  // the hint
  CommandButton* Command3;  // "确定": the text as typed
  CommandButton* Command1;  // "今天"
  CommandButton* Command2;  // "取消": the empty text

  void command3Click();
  void command1Click();
  void command2Click();

 private:
  void answer(const QString& text);
};

}  // namespace wv
