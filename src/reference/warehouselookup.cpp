/*
 * Serves warehouse searches through controls: load fills the list, a change of txtSearch moves the
 * selection, and the list's click handler copies the selected record into the two result boxes.
 */
#include "reference/warehouselookup.h"

namespace wv {

WarehouseLookup::WarehouseLookup() : Window("Form23") {
  setClientTwips(4800, 3600);
  listNames = add<ListBox>("listNames", 120, 120, 4560, 2400);
  txtSearch = add<TextBox>("txtSearch", 120, 2640, 1500, 330);
  Text1 = add<TextBox>("Text1", 1740, 2640, 1500, 330);
  Text2 = add<TextBox>("Text2", 3360, 2640, 1320, 330);
  txtSearch->onChange = [this] { txtSearchChange(); };
  listNames->onClick = [this] { listNamesClick(); };
}

void WarehouseLookup::load() { rows_.fill(kWarehouseFile, listNames); }

void WarehouseLookup::txtSearchChange() { listNames->setListIndex(rows_.find(txtSearch->text().toStdString())); }

void WarehouseLookup::listNamesClick() {
  // A null record means no row is selected; the boxes are then left alone, so their text alone
  // does not prove a match.
  if (const CodeRecord* r = rows_.selected(listNames)) {
    Text1->setText(QString::fromStdString(r->code));
    Text2->setText(QString::fromStdString(r->displayName));
  }
}

}  // namespace wv
