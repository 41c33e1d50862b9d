/*
 * Edits whichever code table the shared Label2 names, with two boxes over a list of rows. The
 * constructor builds the controls and hands them to RecordEditor through setParts; load then fixes
 * the file and reads it. From there the key and click handlers pass the work to RecordEditor,
 * which calls back into rowText and showRecord. rowText and cmdDeleteClick must build the same
 * text, or a delete finds no match.
 */
#include "reference/codetableeditor.h"

#include <QKeyEvent>

#include "reference/coderows.h"
#include "reference/codetables.h"
#include "session/openings.h"
#include "session/sharedstate.h"

namespace wv {

CodeTableEditor::CodeTableEditor() : RecordEditor("Form5", 2) {
  const CodeTableTexts& unit = kCodeTables[0];
  setWindowTitle(QString::fromUtf8(unit.title));
  setClientTwips(9120, 6180);
  Label1_0 = add<Label>("Label1(0)", 240, 300, 1980, 300);
  Label1_0->setText(QString::fromUtf8(unit.codeLabel));
  Text1 = add<TextBox>("Text1", 2280, 240, 1500, 330);
  Label1_1 = add<Label>("Label1(1)", 240, 780, 1980, 300);
  Label1_1->setText(QString::fromUtf8(unit.nameLabel));
  Text2 = add<TextBox>("Text2", 2280, 720, 4500, 330);
  Label2 = add<Label>("Label2", 6900, 300, 2000, 300);
  Label2->setForeColor(QColor(0, 0, 128));
  listNames = add<ListBox>("listNames", 240, 1260, 8640, 3960);
  cmdSave = add<CommandButton>("cmdSave", 240, 5400, 1800, 480);
  cmdSave->setText(QString::fromUtf8("保存(&F)"));
  CmdDelete = add<CommandButton>("CmdDelete", 2280, 5400, 1800, 480);
  CmdDelete->setText(QString::fromUtf8("删除(&D)"));
  Command1 = add<CommandButton>("Command1", 4320, 5400, 1800, 480);
  Command1->setText(QString::fromUtf8("退出(&C)"));
  setTabOrder(Text1, Text2);
  setTabOrder(Text2, cmdSave);
  setTabOrder(cmdSave, listNames);
  setTabOrder(listNames, CmdDelete);
  setTabOrder(CmdDelete, Command1);
  // This has to precede load, because readFile fills the list through the pointer stored here.
  // Text1 comes first as the key box.
  setParts(listNames, Label2, {Text1, Text2}, cmdSave);
  // A new code of seven Chinese characters takes 14 places and fits in 15; one of eight takes 16
  // and is refused.
  setKeyWidth(kCodeWidth);

  Text1->onKey = [this](QKeyEvent* e) { return text1Key(e); };
  Text2->onKey = [this](QKeyEvent* e) { return text2Key(e); };
  listNames->onClick = [this] { listNamesClick(); };
  cmdSave->onClick = [this] { cmdSaveClick(); };
  CmdDelete->onClick = [this] { cmdDeleteClick(); };
  Command1->onClick = [this] { command1Click(); };
}

void CodeTableEditor::load() {
  // The label is read only here, so a later change of it does not reach an editor already loaded.
  // The fallback to the unit table agrees with the texts the constructor set.
  QString file = Shared().Label2->text();
  setFileName(file.isEmpty() ? kUnitFile : file.toStdString());
  readFile();
}

QString CodeTableEditor::rowText(const TextRecord& rec) const {
  return CodeRow(QString::fromStdString(rec[CodeRecord::Code]), QString::fromStdString(rec[CodeRecord::DisplayName]),
                 kCodeTableSpaces);
}

void CodeTableEditor::showRecord(const TextRecord& rec) {
  Text1->setText(QString::fromStdString(rec[CodeRecord::Code]));
  Text2->setText(QString::fromStdString(rec[CodeRecord::DisplayName]));
}

bool CodeTableEditor::text1Key(QKeyEvent* event) {
  if (IsEnter(event)) {
    keyBoxEnter();
    return true;
  }
  if (IsEsc(event)) {
    closeWindow();
    return true;
  }
  return false;
}

bool CodeTableEditor::text2Key(QKeyEvent* event) {
  if (IsEnter(event)) {
    boxEnter(Text2);
    return true;
  }
  if (IsEsc(event)) {
    Text1->setFocus();
    return true;
  }
  return false;
}

void CodeTableEditor::listNamesClick() { showSelectedRow(); }

void CodeTableEditor::cmdSaveClick() { saveBoxes(Text2->text()); }

void CodeTableEditor::cmdDeleteClick() {
  // The name as it reads now takes part: select "01" with "Box", change the name to "Boxes", and
  // the rows differ, so nothing is deleted.
  deleteShown(CodeRow(Text1->text(), Text2->text(), kCodeTableSpaces), Text2->text());
}

void CodeTableEditor::command1Click() { HandOverToSettingsMenu(*this); }

}  // namespace wv
