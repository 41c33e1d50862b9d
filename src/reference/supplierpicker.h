#pragma once
// The supplier picker "供货商" of the product window: a click on a supplier,
// moving the selection there with the arrow keys, or Enter in the list
// chooses it at once: its code goes into the product window's supplier box
// (Form1's Text16, found by name among the open windows) and the picker
// closes.  Enter with nothing selected writes the empty text.  "取消(&C)" and
// the close box write nothing.
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class SupplierPicker : public Window {
  Q_OBJECT
 public:
  SupplierPicker();  // "Form9"
  void load() override;

  ListBox* listNames;  // code, tab, contact, two tabs, goods, two tabs, company
  ListBox* List1;      // the codes, hidden; row i of both lists is supplier i
  CommandButton* Command1;  // "取消(&C)"

  void listNamesClick();
  bool listNamesKey(QKeyEvent* event);
  void command1Click();

 private:
  void choose();
};

}  // namespace wv
