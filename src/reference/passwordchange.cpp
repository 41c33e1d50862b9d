/*
 * Asks for two passwords and hands the result to the loaded StaffEditor. Enter leads from Text1
 * over Text2 to Command1, whose click lets the editor judge the old password through
 * currentPasswordIs and passes the new one on through setNewPassword. The dialog itself writes no
 * file and keeps the passwords only in its boxes.
 */
#include "reference/passwordchange.h"

#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "reference/staffeditor.h"

namespace wv {

PasswordChange::PasswordChange() : Window("Form61") {
  setWindowTitle(QString::fromUtf8("更新密码"));
  setClientTwips(4440, 2280);
  add<Label>("Label1", 240, 300, 1080, 300)->setText(QString::fromUtf8("旧密码："));
  Text1 = add<TextBox>("Text1", 1320, 240, 2880, 330);
  add<Label>("Label2", 240, 840, 1080, 300)->setText(QString::fromUtf8("新密码："));
  Text2 = add<TextBox>("Text2", 1320, 780, 2880, 330);
  Text1->setPasswordMask();
  Text2->setPasswordMask();
  Command1 = add<CommandButton>("Command1", 720, 1500, 1320, 450);
  Command1->setText(QString::fromUtf8("确定(&E)"));
  Command2 = add<CommandButton>("Command2", 2400, 1500, 1320, 450);
  Command2->setText(QString::fromUtf8("取消(&C)"));

  Text1->onKey = [this](QKeyEvent* e) { return text1Key(e); };
  Text2->onKey = [this](QKeyEvent* e) { return text2Key(e); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
}

// Enter moves on to next; Esc closes the dialog without a change.
bool PasswordChange::boxKey(QWidget* next, QKeyEvent* event) {
  if (IsEnter(event)) {
    next->setFocus();
    return true;
  }
  if (IsEsc(event)) {
    closeWindow();
    return true;
  }
  return false;
}

bool PasswordChange::text1Key(QKeyEvent* event) { return boxKey(Text2, event); }

bool PasswordChange::text2Key(QKeyEvent* event) { return boxKey(Command1, event); }

void PasswordChange::command1Click() {
  // The editor's password box refuses what no record may hold; so does this one.
  if (RefuseEntry(Text2)) return;
  const QString oldPassword = Text1->text();
  const QString newPassword = Text2->text();
  // Loaded is asked first because Get creates a window that does not exist yet, and a fresh editor
  // would have no employee to compare with.
  StaffEditor* editor = forms::Loaded<StaffEditor>() ? &forms::Get<StaffEditor>() : nullptr;
  bool accepted = editor && !newPassword.isEmpty() && editor->currentPasswordIs(oldPassword);
  // The verdict and the new password are taken before the close; after it only these local values
  // are used, not the boxes.
  closeWindow();
  if (accepted)
    editor->setNewPassword(newPassword);
  else
    Message(QString::fromUtf8(kPasswordChangeRefused), {}, Icon::Question, Buttons::YesNo);
}

void PasswordChange::command2Click() { closeWindow(); }

}  // namespace wv
