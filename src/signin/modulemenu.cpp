#include "signin/modulemenu.h"

#include "signin/exitwindow.h"
#include "signin/workwindows.h"

namespace wv {

ModuleMenu::ModuleMenu() : Window("Form2") {
  setWindowTitle(QString::fromUtf8("控制面版"));
  setClientTwips(4620, 4815);
  Label1 = add<Label>("Label1", 60, 180, 195, 4275);
  Label1->setForeColor(QColor(0, 0, 128));
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  const std::array<const char*, 8> captions{"产品设置", "出库管理", "采购管理", "入库验收",
                                            "商品编辑", "报表管理", "POS管理",  "退出"};
  std::array<CommandButton**, 8> buttons{&Command1, &Command2, &Command3, &Command4,
                                         &Command5, &Command6, &Command7, &Command8};
  for (int i = 0; i < 8; ++i) {
    CommandButton* b = add<CommandButton>(QString("Command%1").arg(i + 1), 300, 180 + i * 540, 4005, 495);
    b->setText(QString::fromUtf8(captions[i]));
    *buttons[i] = b;
  }
  // The digits stand one beside each button.
  QFont digits = Label1->font();
  digits.setPixelSize(13);
  Label1->setFont(digits);
  Label1->setText("1\n\n2\n\n3\n\n4\n\n5\n\n6\n\n7\n\n8");
  for (int i = 0; i + 1 < 8; ++i) setTabOrder(*buttons[i], *buttons[i + 1]);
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
void ModuleMenu::command6Click() {
  closeWindow();
  ShowReportMenu();
}

void ModuleMenu::command7Click() { HandOverToAccessPrompt(*this); }

void ModuleMenu::command8Click() { closeThenShow<ExitWindow>(); }

}  // namespace wv
