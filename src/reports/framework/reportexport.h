#pragma once
// The export dialog: saves the lines of a preview as a text file named from
// the folder typed, "Pre" (two-width preview) or "Full" (detail preview),
// today's date as yymmdd and the extension chosen.
#include "desktop/controls.h"
#include "desktop/linelist.h"
#include "desktop/window.h"

namespace wv {

class ReportExport : public Window {
  Q_OBJECT
 public:
  ReportExport();  // "Form36"

  Label* Label1;    // "路径:"
  TextBox* Text1;   // the folder, as typed
  OptionButton* Option1;  // ".TXT"
  OptionButton* Option2;  // ".DOC"
  OptionButton* Option3;  // ".XLS"
  Label* Label2;    // the extension that goes into the name
  Label* Label3;    // ExportSource: empty for the two-width preview, "1" for the detail preview
  CommandButton* Command1;  // "导出(&E)"
  CommandButton* Command2;  // "取消(&C)"

  // The file the export writes to, as the boxes stand now.
  QString exportPath() const;

  void option1Click();
  void option2Click();
  void option3Click();
  void command1Click();
  void command2Click();
};

// The folder the dialog proposes: the user's desktop folder, or the home
// folder when there is no desktop folder, with its final separator.
QString DefaultExportFolder();
// Writes the lines of a list to the file (code page 936, CR LF) straight
// from the bytes the list keeps; false after telling the user why it could
// not.  A company name in the lines that code page 936 cannot hold is
// named, with where to change it, and nothing is written.
bool ExportList(const LineList& list, const QString& path);

}  // namespace wv
