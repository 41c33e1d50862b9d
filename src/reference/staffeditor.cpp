/*
 * Edits the staff file through ten boxes, one per record field, beside a list of employee numbers.
 * Key presses go through boxKey, which sends Enter to keyBoxEnter, levelEnter or boxEnter. The
 * stored password stays out of the boxes in held_, set by showRecord and cleared by emptyBoxes;
 * Text6 holds only a new one, typed or put there by PasswordChange. cmdSaveClick merges the two
 * into the password field. A completed save or delete is logged and ends in startAgain.
 */
#include "reference/staffeditor.h"

#include <QKeyEvent>
#include <QValidator>

#include "datafiles/employee.h"
#include "datafiles/logs.h"
#include "datafiles/passwords.h"
#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "reference/passwordchange.h"
#include "session/openings.h"
#include "session/sharedstate.h"

namespace wv {

namespace {

// The level and flag boxes take one typed character.  Unlike a maximum
// length, this leaves a longer value read from the file whole, so showing
// and saving an employee never cuts a stored "AS" down to "A".  The
// validator stops pasted and composed text; typed keys are stopped in
// boxKey, also while the box holds such a longer stored value.
class OneTypedCharacter : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int&) const override { return text.size() <= 1 ? Acceptable : Invalid; }
};

// Backspace and Enter carry no printable text, and Ctrl or Alt combinations are shortcuts, so none
// of them counts and they still work in a full box.
bool TypesACharacter(const QKeyEvent* event) {
  const QString typed = event->text();
  return !typed.isEmpty() && typed[0].isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

const char* const kLabels[10] = {"编号........：",     "姓名........：",   "地址........：", "联系电话........：",
                                 "级别........：",     "密码........：",   "编辑单据？....：", "实习操作？....：",
                                 "验货？....：",       "修改系统........："};
}

StaffEditor::StaffEditor() : RecordEditor("Form19", 10) {
  setWindowTitle(QString::fromUtf8("员工管理"));
  setClientTwips(9360, 6900);
  setFileName(kStaffFile);
  listNames = add<ListBox>("listNames", 240, 240, 1800, 5640);
  Label2 = add<Label>("Label2", 6960, 120, 2200, 300);
  Label2->setForeColor(QColor(0, 0, 128));
  TextBox** boxes[10] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10};
  for (int i = 0; i < 10; ++i) {
    int top = 480 + i * 510;
    add<Label>(QString("Label1(%1)").arg(i), 2280, top + 30, 2100, 300)->setText(QString::fromUtf8(kLabels[i]));
    // Indexes 4 and 6 to 9 are the level and the four flags; index 5 between them is the password,
    // which stays wide.
    bool narrow = i == 4 || i >= 6;
    *boxes[i] = add<TextBox>(QString("Text%1").arg(i + 1), 4440, top, narrow ? 600 : 4200, 330);
    if (narrow) (*boxes[i])->setValidator(new OneTypedCharacter(*boxes[i]));
  }
  Text6->setPasswordMask();
  // At 4200 twips the box would reach 8640 and overlap Command3, which starts at 8100; 3600 ends
  // it at 8040.
  Text6->setGeometry(Text6->x(), Text6->y(), Px(3600), Text6->height());
  Command3 = add<CommandButton>("Command3", 8100, 480 + 5 * 510, 540, 330);
  Command3->setText("..");
  Label4 = add<Label>("Label4", 5160, 480 + 4 * 510 + 30, 4000, 300);
  // Without tracking, Qt sends MouseMove only while a mouse button is held.
  Text5->setMouseTracking(true);
  cmdSave = add<CommandButton>("cmdSave", 2280, 6120, 1560, 480);
  cmdSave->setText(QString::fromUtf8("保存(&F)"));
  CmdDelete = add<CommandButton>("CmdDelete", 4020, 6120, 1560, 480);
  CmdDelete->setText(QString::fromUtf8("删除(&D)"));
  Command2 = add<CommandButton>("Command2", 5760, 6120, 1560, 480);
  Command2->setText(QString::fromUtf8("重填(&C)"));
  Command1 = add<CommandButton>("Command1", 7500, 6120, 1560, 480);
  Command1->setText(QString::fromUtf8("退出(&C)"));
  setParts(listNames, Label2, {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10}, cmdSave);

  for (TextBox* box : boxes_) box->onKey = [this, box](QKeyEvent* e) { return boxKey(box, e); };
  listNames->onClick = [this] { listNamesClick(); };
  Command3->onClick = [this] { command3Click(); };
  cmdSave->onClick = [this] { cmdSaveClick(); };
  CmdDelete->onClick = [this] { cmdDeleteClick(); };
  Command2->onClick = [this] { command2Click(); };
  Command1->onClick = [this] { command1Click(); };
}

void StaffEditor::load() { readFile(); }

void StaffEditor::showRecord(const TextRecord& rec) {
  // The password box never shows a stored field.
  for (size_t i = 0; i < boxes_.size(); ++i)
    boxes_[i]->setText(boxes_[i] == Text6 ? QString() : QString::fromStdString(rec[static_cast<int>(i) + 1]));
  held_ = rec[EmployeeRecord::Password];
}

// keyBoxEnter comes here for a new number and reloadAll after a save or delete; either way the
// password of the employee shown before must not pass to the next one saved.
void StaffEditor::emptyBoxes(bool keepKey) {
  RecordEditor::emptyBoxes(keepKey);
  held_.clear();
}

bool StaffEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Text5 && (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove))
    Label4->setText(QString::fromUtf8(kLevelLegend));
  return RecordEditor::eventFilter(watched, event);
}

bool StaffEditor::boxKey(TextBox* box, QKeyEvent* event) {
  if (box == Text4) Label4->setText(QString::fromUtf8(kLevelLegend));
  const bool oneCharacter = box->validator() != nullptr;
  // Selected text would be replaced, so it is taken off: "A" fully selected gives 1 - 1 = 0 and
  // the key passes, while a stored "AS" with nothing selected gives 2 and the key is swallowed.
  if (oneCharacter && TypesACharacter(event) && box->text().size() - box->selectedText().size() >= 1) return true;
  if (!IsEnter(event)) return false;
  if (box == Text1)
    keyBoxEnter();
  else if (box == Text5)
    levelEnter();
  else
    boxEnter(box);
  return true;
}

void StaffEditor::levelEnter() {
  if (RefuseEntry(Text5)) return;
  Label4->setText({});
  // The password box is open only for a new employee that has no password yet.
  bool open = Label2->text() == QString::fromUtf8(kNewRecordNote) && Text6->text().isEmpty() && held_.empty();
  Text6->setReadOnly(!open);
  focusAfter(Text5);
}

void StaffEditor::listNamesClick() { showSelectedRow(); }

void StaffEditor::command3Click() {
  forms::Get<PasswordChange>().showModal();
  Text6->setFocus();
}

bool StaffEditor::currentPasswordIs(const QString& typed) const {
  // A password still waiting in Text6 counts as the current one, so a second change before the
  // save asks for the first new one.
  if (!Text6->text().isEmpty()) return typed == Text6->text();
  return PasswordMatches(typed.toStdString(), held_);
}

void StaffEditor::setNewPassword(const QString& password) { Text6->setText(password); }

void StaffEditor::cmdSaveClick() {
  if (Text1->text().isEmpty()) return;
  std::vector<std::string> fields = boxFields();
  std::string& password = fields[5];
  // An empty box means no change: a held_ already hashed is written back as it stands, since
  // converting it again would spoil it, and one not yet hashed is converted now.
  if (password.empty()) password = IsHashedPassword(held_) ? held_ : MakeStoredPassword(held_);
  else password = MakeStoredPassword(password);
  if (!saveRecord(Text2->text(), fields)) return;
  // Label2 and Text2 have to be read before startAgain empties them.
  const char* action = Label2->text().isEmpty() ? "修改人员记录:" : "新增人员:";
  LogOperation(action, Text2->text().toStdString(), Shared().employeeNumber().toStdString(), Now());
  startAgain();
}

void StaffEditor::cmdDeleteClick() {
  // Staff rows are the bare number, so Text1 alone is compared with the selected row.
  if (Text1->text().isEmpty() || !selectedRowIs(Text1->text())) return;
  if (!deleteRecord(Text2->text(), Text1->text().toStdString())) return;
  LogOperation("删除人员名称:", Text2->text().toStdString(), Shared().employeeNumber().toStdString(), Now());
  startAgain();
}

void StaffEditor::command2Click() { startAgain(); }

// reloadAll leaves the mode label alone, so it is cleared here; with a leftover new-record note,
// cmdSaveClick would log the next change as an addition.
void StaffEditor::startAgain() {
  reloadAll();
  Label2->setText({});
}

void StaffEditor::command1Click() { HandOverToSettingsMenu(*this); }

}  // namespace wv
