#pragma once
// What the three warehouse-place dialogs share: the place number that the
// product save hands them, the product they work on (the product window's
// boxes), the cancel that puts the stored place back, and the warehouse
// lookup through which a product without places chooses among all
// warehouses.
#include <QStringList>
#include <string>
#include <vector>

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class ProductTable;
class SharedState;

class PlaceDialog : public Window {
  Q_OBJECT
 public:
  // The place number read from the shared state: 1..4, or 0 when it holds
  // no place number.
  int place() const;

 protected:
  PlaceDialog(const QString& name, const QString& title, Label* SharedState::*request);

  ProductTable& product() const;
  std::string productCode() const;
  std::string productName() const;
  std::string department() const;
  std::string category() const;
  // The place's value as stored, and as its box holds it now.
  std::string oldPlace() const;
  std::string newPlace() const;
  // Closes the dialog, then puts the stored value back into the place box.
  void cancelDialog();

  bool committing_ = false;  // no second action while a commit runs

 private:
  Label* SharedState::*request_;
};

// A warehouse the stock may come from or go to: the text of its list entry
// and the warehouse code it stands for.
struct WarehouseChoice {
  QString text;
  std::string code;
};
// Every warehouse of the warehouse lookup, in file order: the lookup's row
// (code, five spaces, name) and the code of that row.
std::vector<WarehouseChoice> AllWarehouses();

}  // namespace wv
