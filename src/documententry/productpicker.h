#pragma once
// The product picker: lists every product of the product table, by name,
// and writes the chosen product into the entry row of the window that
// opened it.  Loaded afresh at every opening.
//
//   listNames  one row per product, in the product table's order: name,
//              three tabs, code, tab, six spaces, barcode
//   selection  every change of the selected row selects the same row of the
//              product table (ProductTable::listNames), which fills its
//              boxes, and records that product's name as PickedProductName
//   Enter or a double-click in the list
//              closes the picker, then writes the product the product table
//              holds (whatever it selected last) into the serving window's
//              boxes, in the order the opener gave
//   Esc in the list, "取消(&C)" (Command3) or the close box
//              closes and writes nothing more
//   "上一页" (Command1) and "下一页" (Command2) do nothing.
//
// The rows come from the product table itself, so row k always is the
// table's row k.  An opener calls serve() after the first touch; a picker
// served with no window (the purchase line editor takes only the picked
// name) writes no boxes.
#include <QPointer>
#include <vector>

#include "desktop/controls.h"
#include "desktop/window.h"
#include "documententry/deliveries.h"

namespace wv {

class ProductPicker : public Window {
  Q_OBJECT
 public:
  void load() override;

  Label* Label1;  // the column header
  ListBox* listNames;
  CommandButton *Command1, *Command2, *Command3;  // "上一页", "下一页", "取消(&C)"

  // The window the choice goes to and its boxes; field: the product field
  // (1..21) of the product table written into the box.
  void serve(Window* opener, std::vector<BoxDelivery> boxes);

  void listNamesClick();
  void listNamesDblClick();
  bool listNamesKey(QKeyEvent* event);
  void command3Click();

 protected:
  ProductPicker(const char* formName, const char* caption);

 private:
  void confirm();
  QPointer<Window> serving_;
  std::vector<BoxDelivery> boxes_;
};

}  // namespace wv
