#pragma once
// The maintenance menu: the stock data modifier, backup and restore, and
// clearing all data, each opened after the menu has closed.
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class MaintenanceMenu : public Window {
  Q_OBJECT
 public:
  MaintenanceMenu();  // "Form89"

  ListBox* List1;  // the three functions, numbered from 0
  TextBox* Text1;  // the function number
  Label* Label1;   // the note
  Label* Label2;   // "功能序号.......:"

  // Handlers.
  void list1Click();
  void list1DblClick();
  bool text1Key(QKeyEvent* event);

  // Closes the menu and opens the function with this number.
  void openFunction(int index);
};

}  // namespace wv
