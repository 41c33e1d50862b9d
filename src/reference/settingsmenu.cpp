/*
 * Builds a menu of thirteen buttons and leads from each to another window. Command2 to Command8
 * share codeTableClick, which names the file in the shared Label2 and then opens the one
 * CodeTableEditor with that table's texts. The captions, the buttons and kCodeTables run in the
 * same order, so an entry moved in one must move in the others.
 */
#include "reference/settingsmenu.h"

#include "reference/codetableeditor.h"
#include "reference/codetables.h"
#include "reference/staffeditor.h"
#include "reference/suppliereditor.h"
#include "session/openings.h"
#include "session/sharedstate.h"

namespace wv {

namespace {
const char* const kCaptions[13] = {"系统设置", "单位设置", "等级设置", "部门设置", "仓库设置", "规格设置", "类别设置",
                                   "送货方式", "员工设置", "货商设置", "商品设置", "终端处理", "退出"};
}

SettingsMenu::SettingsMenu() : Window("Form3") {
  setWindowTitle(QString::fromUtf8("POS设置"));
  setRefuseCloseBox(true);
  setClientTwips(5580, 4860);
  for (int i = 0; i < 13; ++i) {
    // Command10, for example, has i = 9, so column 1 and row 2, which puts it at 2880, 1500.
    int column = i < 7 ? 0 : 1;
    int row = i < 7 ? i : i - 7;
    CommandButton* b = add<CommandButton>(QString("Command%1").arg(i + 1), 240 + column * 2640, 240 + row * 630,
                                          2460, 510);
    b->setText(QString::fromUtf8(kCaptions[i]));
    Command[static_cast<size_t>(i)] = b;
    if (i > 0) setTabOrder(Command[static_cast<size_t>(i - 1)], b);
  }
  Command[0]->onClick = [this] { command1Click(); };
  // t is captured by value, since the loop variable is gone when a click comes. Button t + 1
  // belongs to table t: "仓库设置" is Command[4] and kCodeTables[3].
  for (int t = 0; t < 7; ++t) Command[static_cast<size_t>(t + 1)]->onClick = [this, t] { codeTableClick(t); };
  Command[8]->onClick = [this] { command9Click(); };
  Command[9]->onClick = [this] { command10Click(); };
  Command[10]->onClick = [this] { command11Click(); };
  Command[11]->onClick = [this] { command12Click(); };
  Command[12]->onClick = [this] { command13Click(); };
}

void SettingsMenu::command1Click() { HandOverToSystemSettings(*this); }

void SettingsMenu::codeTableClick(int table) {
  const CodeTableTexts& t = kCodeTables.at(static_cast<size_t>(table));
  // The file must be named before the editor is created, because the editor's load reads this
  // label.
  Shared().Label2->setText(QString::fromUtf8(t.file));
  // Table 0 needs no texts set here: the editor's constructor already uses those of
  // kCodeTables[0].
  if (table > 0) {
    // The first touch creates the editor, which reads the file just named.
    CodeTableEditor& editor = forms::Get<CodeTableEditor>();
    editor.setWindowTitle(QString::fromUtf8(t.title));
    editor.Label1_0->setText(QString::fromUtf8(t.codeLabel));
    editor.Label1_1->setText(QString::fromUtf8(t.nameLabel));
  }
  closeThenShow<CodeTableEditor>();
}

void SettingsMenu::command9Click() { closeThenShow<StaffEditor>(); }

void SettingsMenu::command10Click() { closeThenShow<SupplierEditor>(); }

void SettingsMenu::command11Click() { ShowProductWindow(); }

void SettingsMenu::command12Click() { HandOverToMaintenanceMenu(*this); }

void SettingsMenu::command13Click() { HandOverToModuleMenu(*this); }

}  // namespace wv
