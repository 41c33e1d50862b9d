#pragma once
// The log viewer: the lines of Operate.lgr or Passexit.lgr, with their count.
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class LogViewer : public Window {
  Q_OBJECT
 public:
  LogViewer();  // "Form50"
  void load() override;

  ListBox* List1;  // the lines of the log
  Label* Label1;   // "总共记录："
  Label* Label2;   // the number of lines
  Label* Label3;   // yesterday, yy-mm-dd
  CommandButton* Command1;  // "刷新(&R)": Operate.lgr
  CommandButton* Command2;  // "日常(&P)": Passexit.lgr
  CommandButton* Command3;  // "查询(&Q)"
  CommandButton* Command4;  // "退出(&C)"

  void command1Click();
  void command2Click();
  void command4Click();

 private:
  // Chooses the log and shows the window afresh.
  void reloadWith(const char* logFile);
  void readLog(const QString& logFile);
};

}  // namespace wv
