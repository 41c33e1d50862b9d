#pragma once
// The settings menu "POS设置", hub of the administrative windows.  From the
// module menu it is reached only through the access prompt.  Every button
// but "商品设置" closes the menu and shows its window in the menu's place;
// the product window is shown over the menu, which stays open.
#include <array>

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class SettingsMenu : public Window {
  Q_OBJECT
 public:
  SettingsMenu();  // "Form3"

  // Command1 .. Command13: left column 1-7, right column 8-13.
  std::array<CommandButton*, 13> Command{};

  void command1Click();                      // "系统设置"
  void codeTableClick(int table);            // Command2 .. Command8: the code tables, 0 = units
  void command9Click();                      // "员工设置"
  void command10Click();                     // "货商设置"
  void command11Click();                     // "商品设置"
  void command12Click();                     // "终端处理"
  void command13Click();                     // "退出"
};

}  // namespace wv
