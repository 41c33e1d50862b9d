#pragma once
// The purchase edit report (编辑报表): the log of purchase line edits
// (Redact.lgr) in the detail preview, the lines as they were under
// "*****编辑前记录*****" and the lines as saved, with the edit date and the
// editor, under "*****编辑后记录*****"; filtered by purchase date (each end
// on its own) and editor.  The preview prints it with the count of its rows
// (the edit report flag).
#include "datafiles/recordtable.h"
#include "desktop/controls.h"
#include "reports/framework/conditions.h"

namespace wv {

class EditReport : public QueryWindow {
  Q_OBJECT
 public:
  EditReport();  // "Form43"
  void load() override;

  TextBox *Text1, *Text2, *Text3;                 // date from, date to, editor
  CommandButton *Command1, *Command2, *Command3;  // "..", 确定(&E), 取消(&C)

  void start() override;

 private:
  RecordTable records_;  // the log as it was when the window opened
};

}  // namespace wv
