#pragma once
// The module menu "控制面版": eight buttons in a column, numbered 1 to 8,
// leading to the work windows, the reports, the administration path and the
// exit window.
#include <array>

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class ModuleMenu : public Window {
  Q_OBJECT
 public:
  ModuleMenu();  // "Form2"

  Label* Label1;  // the digits 1 to 8 beside the buttons
  CommandButton* Command1;  // "产品设置"
  CommandButton* Command2;  // "出库管理"
  CommandButton* Command3;  // "采购管理"
  CommandButton* Command4;  // "入库验收"
  CommandButton* Command5;  // "商品编辑"
  CommandButton* Command6;  // "报表管理"
  CommandButton* Command7;  // "POS管理"
  CommandButton* Command8;  // "退出"

  void command1Click();
  void command2Click();
  void command3Click();
  void command4Click();
  void command5Click();
  void command6Click();
  void command7Click();
  void command8Click();
};

}  // namespace wv
