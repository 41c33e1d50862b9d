/*
 * Builds a column of eight buttons and passes each click on to another window. The constructor
 * creates the buttons in one loop, so name, caption, position and member pointer all follow from
 * one index, and then ties each to its handler. The handlers decide nothing themselves: they call
 * the functions of session/openings.h or closeThenShow.
 */
#include "signin/modulemenu.h"

#include "desktop/buttonnumbers.h"
#include "reports/framework/reportmenu.h"
#include "session/openings.h"
#include "signin/exitwindow.h"

namespace wv {
namespace {

// Button i starts at 180 + i * 540, which leaves 45 between neighbours. The eighth runs from 3960
// to 4455, exactly where the digit label ends (180 + 4275), so a change here must be matched in
// that label's height.
constexpr int kButtonTop = 180, kButtonStep = 540, kButtonHeight = 495;

}  // namespace

ModuleMenu::ModuleMenu() : Window("Form2") {
  setWindowTitle(QString::fromUtf8("控制面版"));
  setClientTwips(4620, 4815);
  auto* numbers = add<ButtonNumbers>("Label1", 60, kButtonTop, 195, 4275);
  numbers->setPitch(kButtonStep, kButtonHeight);
  Label1 = numbers;
  Label1->setForeColor(QColor(0, 0, 128));
  Label1->setText("1     2     3     4     5     6     7     8");
  const std::array<const char*, 8> captions{"产品设置", "出库管理", "采购管理", "入库验收",
                                            "商品编辑", "报表管理", "POS管理",  "退出"};
  // Addresses of the members, so that the loop can fill them; the order must match the captions.
  std::array<CommandButton**, 8> buttons{&Command1, &Command2, &Command3, &Command4,
                                         &Command5, &Command6, &Command7, &Command8};
  for (int i = 0; i < 8; ++i) {
    CommandButton* b =
        add<CommandButton>(QString("Command%1").arg(i + 1), 300, kButtonTop + i * kButtonStep, 4005, kButtonHeight);
    b->setText(QString::fromUtf8(captions[i]));
    *buttons[i] = b;
  }
  for (int i = 0; i + 1 < 8; ++i) setTabOrder(*buttons[i], *buttons[i + 1]);
  // The handlers come after the loop because the Command pointers have no value before it.
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  Command3->onClick = [this] { command3Click(); };
  Command4->onClick = [this] { command4Click(); };
  Command5->onClick = [this] { command5Click(); };
  Command6->onClick = [this] { command6Click(); };
  Command7->onClick = [this] { command7Click(); };
  Command8->onClick = [this] { command8Click(); };
  centreOnScreen();
}

// The first five leave the menu open beneath the window they open.
void ModuleMenu::command1Click() { ShowProductWindow(); }
void ModuleMenu::command2Click() { ShowStockOutWindow(); }
void ModuleMenu::command3Click() { ShowPurchaseWindow(); }
void ModuleMenu::command4Click() { ShowAcceptanceWindow(); }
void ModuleMenu::command5Click() { ShowLineSearch(); }

// The last three close it first.
void ModuleMenu::command6Click() { closeThenShow<ReportMenu>(); }

void ModuleMenu::command7Click() { HandOverToAccessPrompt(*this); }

void ModuleMenu::command8Click() { closeThenShow<ExitWindow>(); }

}  // namespace wv
