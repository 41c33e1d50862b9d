#pragma once
// The password dialog "更新密码" of the staff editor: the old password must
// be the editor's current one and the new one not empty; the new password
// then goes into the editor's password box (the staff file changes only when
// the editor saves).  A refusal closes the dialog and then says so.
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

inline constexpr const char* kPasswordChangeRefused = "    ＊＊＊修改密码错误！＊＊＊    ";

class PasswordChange : public Window {
  Q_OBJECT
 public:
  PasswordChange();  // "Form61"

  TextBox* Text1;  // old password
  TextBox* Text2;  // new password
  CommandButton* Command1;  // "确定(&E)"
  CommandButton* Command2;  // "取消(&C)"

  bool text1Key(QKeyEvent* event);
  bool text2Key(QKeyEvent* event);
  void command1Click();
  void command2Click();

 private:
  bool boxKey(QWidget* next, QKeyEvent* event);
};

}  // namespace wv
