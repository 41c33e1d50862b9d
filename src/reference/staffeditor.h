#pragma once
// The staff editor "员工管理" over Numbers.lgr.  The password box never shows
// a stored field: it holds only a password typed for a new employee or set
// through the password dialog.  The stored field of the employee on show is
// held inside the editor and written back unchanged (or, when it is still
// clear text, in its hashed form) when the employee is saved without a new
// password.  Every save and delete is logged to Operate.lgr.
#include <string>

#include "reference/recordeditor.h"

namespace wv {

inline constexpr const char* kLevelLegend = "A=系统管理，S=采购员，V=监督者";

class StaffEditor : public RecordEditor {
  Q_OBJECT
 public:
  StaffEditor();  // "Form19"
  void load() override;

  ListBox* listNames;
  TextBox* Text1;   // employeeNumber
  TextBox* Text2;   // employeeName
  TextBox* Text3;   // address
  TextBox* Text4;   // phone
  TextBox* Text5;   // level, one character
  TextBox* Text6;   // password, masked
  TextBox* Text7;   // editRight
  TextBox* Text8;   // traineeFlag
  TextBox* Text9;   // inspectRight
  TextBox* Text10;  // modifySystemRight
  Label* Label2;    // mode: "增加新记录..." or empty
  Label* Label4;    // the level legend, or empty
  CommandButton* Command3;  // "..": the password dialog
  CommandButton* cmdSave;
  CommandButton* CmdDelete;
  CommandButton* Command2;  // "重填(&C)"
  CommandButton* Command1;  // "退出(&C)"

  bool boxKey(TextBox* box, QKeyEvent* event);  // every box's keys
  void listNamesClick();
  void command3Click();
  void cmdSaveClick();
  void cmdDeleteClick();
  void command2Click();
  void command1Click();

  // For the password dialog.  The old password is right when it equals the
  // password box's text, or, with that box empty, matches the held field.
  bool currentPasswordIs(const QString& typed) const;
  void setNewPassword(const QString& password);

 protected:
  void showRecord(const TextRecord& rec) override;
  void emptyBoxes(bool keepKey) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void levelEnter();
  void startAgain();
  std::string held_;  // the stored password field of the employee on show
};

}  // namespace wv
