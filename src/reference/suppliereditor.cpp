/*
 * Builds the supplier window and ties its controls to the inherited record editor. The constructor
 * names the file, creates the seven boxes and hands the list, boxes and save button over through
 * setParts; load then reads the file. Keys in the boxes pass through boxKey, and list clicks, save
 * and delete go on to inherited calls with the texts of the boxes they need.
 */
#include "reference/suppliereditor.h"

#include <QKeyEvent>

#include "datafiles/supplierrecord.h"
#include "desktop/entryrefusal.h"
#include "session/openings.h"

namespace wv {

namespace {
const char* const kLabels[7] = {"货商代码........：", "姓名........：",     "联系地址........：", "公司名称........：",
                                "货商产品........：", "电话........：",     "类型........："};
}

SupplierEditor::SupplierEditor() : RecordEditor("Form8", 7) {
  setWindowTitle(QString::fromUtf8("货商管理"));
  setClientTwips(9360, 5400);
  setFileName(kSupplierFile);
  listNames = add<ListBox>("listNames", 240, 240, 1800, 4140);
  Label2 = add<Label>("Label2", 6960, 120, 2200, 300);
  Label2->setForeColor(QColor(0, 0, 128));
  // The slots hold the addresses of the members, so the loop can set Text1 to Text7 by index.
  TextBox** boxes[7] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7};
  for (int i = 0; i < 7; ++i) {
    // Rows lie 510 twips apart: Text1 has its top at 480 and Text7 at 480 + 6 * 510 = 3540, the
    // row Label3 also uses.
    int top = 480 + i * 510;
    add<Label>(QString("Label1(%1)").arg(i), 2280, top + 30, 2100, 300)->setText(QString::fromUtf8(kLabels[i]));
    *boxes[i] = add<TextBox>(QString("Text%1").arg(i + 1), 4440, top, i == 6 ? 600 : 4200, 330);
  }
  add<Label>("Label3", 5160, 480 + 6 * 510 + 30, 2400, 300)->setText(QString::fromUtf8("I=暂时,B=长期"));
  cmdSave = add<CommandButton>("cmdSave", 2280, 4620, 1800, 480);
  cmdSave->setText(QString::fromUtf8("保存(&F)"));
  CmdDelete = add<CommandButton>("CmdDelete", 4320, 4620, 1800, 480);
  CmdDelete->setText(QString::fromUtf8("删除(&D)"));
  Command1 = add<CommandButton>("Command1", 6360, 4620, 1800, 480);
  Command1->setText(QString::fromUtf8("退出(&C)"));
  // The order of the boxes must be that of the record's fields, because showRecord fills them by
  // position.
  setParts(listNames, Label2, {Text1, Text2, Text3, Text4, Text5, Text6, Text7}, cmdSave);

  for (TextBox* box : boxes_) box->onKey = [this, box](QKeyEvent* e) { return boxKey(box, e); };
  listNames->onClick = [this] { listNamesClick(); };
  cmdSave->onClick = [this] { cmdSaveClick(); };
  CmdDelete->onClick = [this] { cmdDeleteClick(); };
  Command1->onClick = [this] { command1Click(); };
}

void SupplierEditor::load() { readFile(); }

// Fields count from 1 and boxes from 0, so Text1 shows rec[1] and Text7 shows rec[7].
void SupplierEditor::showRecord(const TextRecord& rec) {
  for (size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setText(QString::fromStdString(rec[static_cast<int>(i) + 1]));
}

bool SupplierEditor::boxKey(TextBox* box, QKeyEvent* event) {
  if (box == Text7) {
    const QString typed = event->text();
    // Only a plain a to z is replaced; with Ctrl or Alt held the key goes on, so shortcuts keep
    // working.
    if (typed.size() == 1 && typed[0] >= 'a' && typed[0] <= 'z' &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // Typing "b" puts in "B", and returning true reports the key as used, so that the small
      // letter is not entered as well.
      Text7->insert(typed.toUpper());
      return true;
    }
  }
  if (box == Text1 && IsEsc(event)) {
    closeWindow();
    return true;
  }
  if (!IsEnter(event)) return false;
  if (box == Text1) {
    keyBoxEnter();
  } else if (box == Text7) {
    if (RefuseEntry(Text7)) return true;
    // The comparison is exact: with "BI" or an empty box the focus stays here, yet the Enter still
    // counts as used.
    if (Text7->text() == "B" || Text7->text() == "I") cmdSave->setFocus();
  } else {
    boxEnter(box);
  }
  return true;
}

void SupplierEditor::listNamesClick() { showSelectedRow(); }

void SupplierEditor::cmdSaveClick() { saveBoxes(Text2->text()); }

void SupplierEditor::cmdDeleteClick() { deleteShown(Text1->text(), Text2->text()); }

void SupplierEditor::command1Click() { HandOverToSettingsMenu(*this); }

}  // namespace wv
