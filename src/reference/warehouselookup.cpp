#include "reference/warehouselookup.h"

#include "datafiles/datafile.h"
#include "reference/rowsearch.h"

namespace wv {

QString WarehouseRow(const QString& code, const QString& name) { return code + QString(5, ' ') + name; }

WarehouseLookup::WarehouseLookup() : Window("Form23") {
  setClientTwips(4800, 3600);
  listNames = add<ListBox>("listNames", 120, 120, 4560, 2400);
  txtSearch = add<TextBox>("txtSearch", 120, 2640, 1500, 330);
  Text1 = add<TextBox>("Text1", 1740, 2640, 1500, 330);
  Text2 = add<TextBox>("Text2", 3360, 2640, 1320, 330);
  txtSearch->onChange = [this] { txtSearchChange(); };
  listNames->onClick = [this] { listNamesClick(); };
}

void WarehouseLookup::load() {
  records_ = LoadTyped<CodeRecord>(kWarehouseFile);
  for (const CodeRecord& r : records_)
    listNames->addItem(WarehouseRow(QString::fromStdString(r.code), QString::fromStdString(r.displayName)));
}

void WarehouseLookup::txtSearchChange() {
  std::vector<std::string> codes, rows;
  for (int i = 0; i < listNames->listCount(); ++i) {
    codes.push_back(records_[static_cast<size_t>(i)].code);
    rows.push_back(listNames->itemText(i).toStdString());
  }
  listNames->setListIndex(FindRow(codes, rows, txtSearch->text().toStdString()));
}

void WarehouseLookup::listNamesClick() {
  int row = listNames->listIndex();
  if (row < 0) return;
  auto rowOf = [](const CodeRecord& r) {
    return WarehouseRow(QString::fromStdString(r.code), QString::fromStdString(r.displayName));
  };
  if (const CodeRecord* r = LastRecordWithRow(records_, rowOf, listNames->itemText(row))) {
    Text1->setText(QString::fromStdString(r->code));
    Text2->setText(QString::fromStdString(r->displayName));
  }
}

}  // namespace wv
