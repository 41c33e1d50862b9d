/*
 * Gives the warehouse-place dialogs their common ground: which place is meant, which product it
 * belongs to, and how to cancel. Nothing is cached: the place number is read from a label in the
 * shared state and the product's values from the product window at each call, so a change there
 * shows at once. Subclasses choose the label, add the buttons and supply the commit.
 */
#include "products/placedialog.h"

#include <algorithm>

#include "datafiles/productrecord.h"
#include "products/producttable.h"
#include "reference/warehouselookup.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

// Every warehouse of the warehouse lookup, in file order: the lookup's row
// (code, five spaces, name) and the code of that row.
std::vector<WarehouseChoice> AllWarehouses() {
  WarehouseLookup& lookup = forms::Get<WarehouseLookup>();
  std::vector<WarehouseChoice> out;
  // Rows and records pair by index; the smaller count keeps both in range, so 5 rows with 4
  // records give 4 choices.
  const int rows = std::min<int>(lookup.listNames->listCount(), static_cast<int>(lookup.warehouses().size()));
  for (int i = 0; i < rows; ++i)
    out.push_back({lookup.listNames->itemText(i), lookup.warehouses()[static_cast<size_t>(i)].code});
  return out;
}

}  // namespace

PlaceDialog::PlaceDialog(const QString& name, const QString& title, Label* SharedState::*request)
    : Window(name), request_(request) {
  setWindowTitle(title);
  setRefuseCloseBox(true);
}

int PlaceDialog::place() const {
  const QString text = (Shared().*request_)->text();
  for (int k = 1; k <= kPlaceCount; ++k)
    if (text == QString::number(k)) return k;
  return 0;
}

ProductTable& PlaceDialog::product() const { return forms::Get<ProductTable>(); }

std::string PlaceDialog::productCode() const { return product().Text1->text().toStdString(); }
std::string PlaceDialog::productName() const { return product().Text2->text().toStdString(); }
std::string PlaceDialog::department() const { return product().Text12->text().toStdString(); }
std::string PlaceDialog::category() const { return product().Text15->text().toStdString(); }

std::string PlaceDialog::oldPlace() const {
  int k = place();
  return k ? product().storedPlace(k)->text().toStdString() : std::string();
}

std::string PlaceDialog::newPlace() const {
  int k = place();
  return k ? product().placeBox(k)->text().toStdString() : std::string();
}

void PlaceDialog::addButtons(int top) {
  Command1 = add<CommandButton>("Command1", 1500, top, 1300, 450);
  Command1->setText(QString::fromUtf8("修改(&S)"));
  Command2 = add<CommandButton>("Command2", 3300, top, 1300, 450);
  Command2->setText(QString::fromUtf8("取消(&E)"));
  // The call is virtual, so the button runs the subclass's own commit.
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
}

void PlaceDialog::cancelDialog() {
  if (committing_) return;
  // Read before closing, so the place to restore is settled whatever the close does to the shared
  // state.
  const int k = place();
  closeWindow();
  if (!k) return;
  ProductTable& p = product();
  if (p.placeBox(k)->text() != p.storedPlace(k)->text()) p.placeBox(k)->setText(p.storedPlace(k)->text());
}

std::vector<WarehouseChoice> PlaceDialog::choices(bool everyWarehouse) const {
  if (everyWarehouse) return AllWarehouses();
  std::vector<WarehouseChoice> out;
  const ListBox* places = product().List3;
  // A stored place is its own code, so the entry's text serves as both.
  for (int i = 0; i < places->listCount(); ++i) out.push_back({places->itemText(i), places->itemText(i).toStdString()});
  return out;
}


}  // namespace wv
