/*
 * Lists the suppliers and passes the chosen one's code to another open window. load fills a
 * visible and a hidden list in step, and choose uses the visible row number to fetch the code from
 * the hidden one. Click and Enter both end in choose, while the cancel button only closes.
 */
#include "reference/supplierpicker.h"

#include <QKeyEvent>

#include "datafiles/datafile.h"
#include "datafiles/supplierrecord.h"

namespace wv {

SupplierPicker::SupplierPicker() : Window("Form9") {
  setWindowTitle(QString::fromUtf8("供货商"));
  setClientTwips(8400, 5160);
  listNames = add<ListBox>("listNames", 120, 120, 8160, 4260);
  List1 = add<ListBox>("List1", 0, 0, 600, 600);
  List1->hide();
  Command1 = add<CommandButton>("Command1", 3360, 4560, 1680, 450);
  Command1->setText(QString::fromUtf8("取消(&C)"));

  listNames->onClick = [this] { listNamesClick(); };
  listNames->onKey = [this](QKeyEvent* e) { return listNamesKey(e); };
  Command1->onClick = [this] { command1Click(); };
}

void SupplierPicker::load() {
  for (const SupplierRecord& s : LoadTyped<SupplierRecord>(kSupplierFile)) {
    std::string row = s.supplierCode + "\t" + s.contactName + "\t\t" + s.suppliedGoods + "\t\t" + s.companyName;
    listNames->addItem(QString::fromStdString(row));
    // One code is added for each visible row, even an empty one; skipping one would shift the
    // codes of the rows below.
    List1->addItem(QString::fromStdString(s.supplierCode));
  }
  listNames->setFocus();
}

void SupplierPicker::listNamesClick() { choose(); }

bool SupplierPicker::listNamesKey(QKeyEvent* event) {
  if (!IsEnter(event)) return false;
  choose();
  return true;
}

void SupplierPicker::command1Click() { closeWindow(); }

void SupplierPicker::choose() {
  // Once the window is closed, a further click or key event must not write the box again.
  if (isClosed()) return;
  List1->setListIndex(listNames->listIndex());
  int row = List1->listIndex();
  const QString code = row >= 0 ? List1->itemText(row) : QString();
  // When no such window or box is found the choice is dropped, and the picker closes all the same.
  if (Window* product = forms::FindNamed("Form1"))
    if (TextBox* box = product->control<TextBox>("Text16")) box->setText(code);
  closeWindow();
}

}  // namespace wv
