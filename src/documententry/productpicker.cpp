/*
 * Fills a list with the rows of the product table and hands the chosen product to another window.
 * The picker keeps no product data of its own: a click passes the row index on to the table, and
 * the boxes the table fills are read back from there. So the rows must stay in catalog order, and
 * serve() must have named the window and its boxes before a choice is confirmed.
 */
#include "documententry/productpicker.h"

#include <QKeyEvent>

#include "desktop/tabstops.h"
#include "desktop/texts.h"
#include "products/producttable.h"
#include "session/sharedstate.h"

namespace wv {
namespace {
// Name, code, barcode (after six spaces).
const ColumnTabs kProductRowTabs{3, 1};
}  // namespace

ProductPicker::ProductPicker(const char* formName, const char* caption) : Window(formName) {
  setWindowTitle(QString::fromUtf8(caption));
  setClientTwips(8400, 5700);
  Label1 = add<Label>("Label1", 120, 120, 8160, 300);
  Label1->setText(QString::fromUtf8("商品名称") + QString(35, ' ') + QString::fromUtf8("商品编号") + QString(8, ' ') +
                  QString::fromUtf8("商品条码"));
  listNames = add<ListBox>("listNames", 120, 450, 8160, 4500);
  UseHeadingColumns(listNames, Label1, kProductRowTabs);
  Command1 = addButton("Command1", QString::fromUtf8("上一页"), 1200, 5100, 1500, 450);
  Command2 = addButton("Command2", QString::fromUtf8("下一页"), 3450, 5100, 1500, 450);
  Command3 = addButton("Command3", QString::fromUtf8("取消(&C)"), 5700, 5100, 1500, 450);

  listNames->onClick = [this] { listNamesClick(); };
  listNames->onDblClick = [this] { listNamesDblClick(); };
  listNames->onKey = [this](QKeyEvent* e) { return listNamesKey(e); };
  Command3->onClick = [this] { command3Click(); };
}

void ProductPicker::load() {
  const ProductCatalog& catalog = forms::Get<ProductTable>().catalog();
  QStringList rows;
  rows.reserve(catalog.size());
  // Row i is catalog entry i, unsorted and unfiltered, because listNamesClick() uses the list
  // index as the table's index.
  for (int i = 0; i < catalog.size(); ++i)
    rows << JoinColumns({U(catalog.name(i)), U(catalog.code(i)), "      " + U(catalog.barcode(i))}, kProductRowTabs);
  listNames->addItems(rows);
  listNames->setFocus();
}

void ProductPicker::serve(Window* opener, std::vector<BoxDelivery> boxes) {
  serving_ = opener;
  boxes_ = std::move(boxes);
}

// The table's row is selected first, since that refills Text2; read earlier, it would still give
// the previous product's name.
void ProductPicker::listNamesClick() {
  ProductTable& table = forms::Get<ProductTable>();
  table.listNames->setListIndex(listNames->listIndex());
  Shared().Label6->setText(table.Text2->text());
}

void ProductPicker::listNamesDblClick() { confirm(); }

bool ProductPicker::listNamesKey(QKeyEvent* event) {
  if (IsEnter(event)) {
    confirm();
    return true;
  }
  if (IsEsc(event)) {
    closeWindow();
    return true;
  }
  return false;
}

void ProductPicker::command3Click() { closeWindow(); }

// A picker already closed writes nothing, so a second confirmation has no effect. The serving
// window may also have gone meanwhile, and then the boxes are left alone.
void ProductPicker::confirm() {
  if (isClosed()) return;
  closeWindow();
  if (!serving_ || serving_->isClosed()) return;
  ProductTable& table = forms::Get<ProductTable>();
  for (const BoxDelivery& b : boxes_) WriteBox(serving_, b.box, table.field(b.field)->text());
}

}  // namespace wv
