#pragma once
// The one editor of the seven code tables.  It edits the file named in the
// shared state's CodeTableFile at the moment it is created; its title and
// field labels are the unit table's until the opener sets them.  It leaves
// through "退出(&C)" (to the settings menu) or Esc in the code box.
#include "reference/recordeditor.h"

namespace wv {

class CodeTableEditor : public RecordEditor {
  Q_OBJECT
 public:
  CodeTableEditor();  // "Form5"
  void load() override;

  Label* Label1_0;  // "Label1(0)": the code label
  Label* Label1_1;  // "Label1(1)": the name label
  TextBox* Text1;   // code
  TextBox* Text2;   // name
  Label* Label2;    // "增加新记录..." or empty
  ListBox* listNames;
  CommandButton* cmdSave;
  CommandButton* CmdDelete;
  CommandButton* Command1;  // "退出(&C)"

  bool text1Key(QKeyEvent* event);
  bool text2Key(QKeyEvent* event);
  void listNamesClick();
  void cmdSaveClick();
  void cmdDeleteClick();
  void command1Click();

 protected:
  QString rowText(const TextRecord& rec) const override;
  void showRecord(const TextRecord& rec) override;
};

}  // namespace wv
