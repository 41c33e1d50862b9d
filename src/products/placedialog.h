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

// A warehouse the stock may come from or go to: the text of its list entry
// and the warehouse code it stands for.
struct WarehouseChoice {
  QString text;
  std::string code;
};

class PlaceDialog : public Window {
  Q_OBJECT
 public:
  // The place number read from the shared state: 1..4, or 0 when it holds
  // no place number.
  int place() const;

  CommandButton* Command1 = nullptr;  // "修改(&S)": commit
  CommandButton* Command2 = nullptr;  // "取消(&E)": cancel

  virtual void command1Click() = 0;
  void command2Click() { cancelDialog(); }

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
  // Adds the two buttons side by side at the given top (twips).
  void addButtons(int top);
  // Closes the dialog, then puts the stored value back into the place box.
  void cancelDialog();
  // The warehouses the dialog offers: every warehouse of the warehouse
  // lookup, or the product's places as stored (the product window's List3).
  std::vector<WarehouseChoice> choices(bool everyWarehouse) const;

  bool committing_ = false;  // no second action while a commit runs

 private:
  Label* SharedState::*request_;
};


}  // namespace wv
