// The product window's layout, its product table (load, lookup, selection,
// reload, clearing and reset) and its buttons and menus.  The Enter chain
// and pickers are in productentry.cpp, saving and deleting in productsave.cpp.
#include "products/producttable.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QStringList>

#include "datafiles/productrecord.h"
#include "desktop/desktop.h"
#include "desktop/programs.h"
#include "desktop/texts.h"

namespace wv {
namespace {

// Indexed by field number; the empty entry 0 saves an offset. The layout loop in the constructor
// takes entries 1 to 16.
const char* const kCaptions[kProductFields + 1] = {
    "",         "商品编号", "商品名称",   "条码号码",   "单位",     "进货单位价格", "原料单位", "单位原料数量/单价",
    "出库单位", "出库单位数量", "等级",   "规格",       "所属部门", "最低库存量",   "最高库存量", "所属类别",
    "供货商编号", "安放位置1", "安放位置1", "", "", ""};

}  // namespace

ProductTable::ProductTable() : Window("Form1") {
  setWindowTitle(QString::fromUtf8("商品设置"));
  menu_ = addMenuBar("menu");
  setClientTwips(11700, 7500);
  BO = menu_->addAction(QString::fromUtf8("退出(&C)"));
  BO->setObjectName("BO");
  gz = menu_->addAction(QString::fromUtf8("帮助(&H)"));
  gz->setObjectName("gz");

  listNames = add<ListBox>("listNames", 120, 120, 1500, 6300);
  listNames->setUniformItemSizes(true);
  txtSearch = add<TextBox>("txtSearch", 120, 6480, 1500, 315);

  // Fields 1 to 16 stand 375 twips apart: field 7 lands at 120 + 6 * 375 = 2370. Its box is only
  // 1050 wide and ends at 5090, which leaves room for Text21 at 5190 on the same row.
  for (int k = 1; k <= 16; ++k) {
    int top = 120 + (k - 1) * 375;
    auto* caption = add<Label>(QString("Caption%1").arg(k), 1740, top + 30, 2300, 285);
    caption->setText(QString::fromUtf8(kCaptions[k]) + QString::fromUtf8("........："));
    int width = k == 7 ? 1050 : 2200;
    boxes_[static_cast<size_t>(k)] = add<TextBox>(QString("Text%1").arg(k), 4040, top, width, 300);
  }
  boxes_[21] = add<TextBox>("Text21", 5190, 120 + 6 * 375, 1050, 300);
  for (int row = 0; row < 2; ++row) {
    int top = 120 + row * 375;
    auto* caption = add<Label>(QString("PlaceCaption%1").arg(row + 1), 6450, top + 30, 2000, 285);
    caption->setText(QString::fromUtf8("安放位置1........："));
  }
  // The field numbers run down the columns, not along the rows: 17 and 19 share the first row, 18
  // and 20 the second.
  boxes_[17] = add<TextBox>("Text17", 8450, 120, 1500, 300);
  boxes_[19] = add<TextBox>("Text19", 10050, 120, 1500, 300);
  boxes_[18] = add<TextBox>("Text18", 8450, 495, 1500, 300);
  boxes_[20] = add<TextBox>("Text20", 10050, 495, 1500, 300);
  // The order must follow the field numbers: named[k - 1] receives boxes_[k], so a name out of
  // place would make Text<k> and field(k) two different boxes. The pointers are copied, so the
  // boxes have to exist by now.
  TextBox** named[] = {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,
                       &Text8,  &Text9,  &Text10, &Text11, &Text12, &Text13, &Text14,
                       &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21};
  for (int k = 1; k <= kProductFields; ++k) *named[k - 1] = boxes_[static_cast<size_t>(k)];
  // A place is filled through the code picker and emptied with Backspace.
  for (int k = 17; k <= 20; ++k) field(k)->setReadOnly(true);

  Label2 = add<Label>("Label2", 8450, 1000, 3100, 300);
  Label2->setForeColor(QColor(0, 0, 128));
  // These labels are never shown; they keep the stored values beside the editable boxes, so that a
  // save can tell which places were changed.
  for (int i = 0; i < 6; ++i) {
    Label6[static_cast<size_t>(i)] = add<Label>(QString("Label6(%1)").arg(i), 0, 0, 1000, 255);
    Label6[static_cast<size_t>(i)]->hide();
  }
  List3 = add<ListBox>("List3", 0, 0, 1000, 1000);
  List3->hide();

  cmdSave = addButton("cmdSave", QString::fromUtf8("保存(&F)"), 4040, 6900, 1200, 450);
  CmdDelete = addButton("CmdDelete", QString::fromUtf8("删除(&D)"), 5400, 6900, 1200, 450);
  clear = addButton("clear", QString::fromUtf8("重填(&Q)"), 6760, 6900, 1200, 450);
  Command1 = addButton("Command1", QString::fromUtf8("退出(&C)"), 8120, 6900, 1200, 450);

  listNames->onClick = [this] { listNamesClick(); };
  listNames->onKey = [this](QKeyEvent* e) { return listNamesKey(e); };
  txtSearch->onChange = [this] { txtSearchChange(); };
  // k is captured by value, so the handlers of each box keep their own field number after the loop
  // has ended.
  for (int k = 1; k <= kProductFields; ++k) {
    field(k)->onKey = [this, k](QKeyEvent* e) { return textKey(k, e); };
    field(k)->onDblClick = [this, k] { textDblClick(k); };
  }
  cmdSave->onClick = [this] { cmdSaveClick(); };
  CmdDelete->onClick = [this] { cmdDeleteClick(); };
  clear->onClick = [this] { clearClick(); };
  Command1->onClick = [this] { command1Click(); };
  connect(BO, &QAction::triggered, this, [this] { boClick(); });
  connect(gz, &QAction::triggered, this, [this] { gzClick(); });
}

void ProductTable::load() {
  productReload();
  Text1->setFocus();
}

TextBox* ProductTable::placeBox(int place) const { return field(PlaceField(place)); }

QString ProductTable::selectedCode() const {
  // In Qt the current item and the selection are separate, so an item can be current without being
  // selected; both are checked.
  QListWidgetItem* item = listNames->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

// ---- The product table ----

void ProductTable::productReload() {
  // List row i is catalog row i, because the codes are added in catalog order, duplicates
  // included. productLookup relies on this when it uses a catalog row as a list index, so the list
  // must not be sorted or filtered on its own.
  catalog_.Load();
  QStringList codes;
  codes.reserve(catalog_.size());
  for (int i = 0; i < catalog_.size(); ++i) codes << U(catalog_.code(i));
  listNames->clearList();
  listNames->addItems(codes);
  listNames->setListIndex(-1);
}

// Goes from the row to its code and from there to the last catalog row with that code. With the
// codes A, B, A, picking row 0 fills the boxes from row 2. A row out of range, such as the -1 of
// no selection, leaves the boxes as they are.
void ProductTable::productSelect(int row) {
  if (row < 0 || row >= listNames->listCount()) return;
  int found = catalog_.LastRowWithCode(listNames->itemText(row).toStdString());
  if (found < 0) return;
  const TextRecord& r = catalog_.row(found);
  for (int k = 1; k <= kProductFields; ++k) field(k)->setText(U(r[k]));
  List3->clearList();
  for (int place = 1; place <= kPlaceCount; ++place) {
    QString value = placeBox(place)->text();
    if (!value.isEmpty()) List3->addItem(value);
    // The copy is taken from the box itself, so both texts start out equal and dispatchPlaces
    // opens a dialog only for a place changed after this point.
    storedPlace(place)->setText(value);
  }
  Label6[4]->setText(Text12->text());
  Label6[5]->setText(Text15->text());
  // An empty mode marks a stored product. Saving and deleting read it together with shownCode_, so
  // the two must be set in the same step as the boxes.
  Label2->clear();
  shownCode_ = r[ProductRecord::ProductCode];
}

// After a miss the boxes still hold the product shown before; a caller tells a hit from a miss by
// selectedCode(), not by the boxes.
void ProductTable::productLookup(const QString& key) {
  int row = catalog_.LookupRow(key.toStdString());
  listNames->setListIndex(row);  // a miss clears the selection and runs nothing
}

// Forgetting shownCode_ matters as much as emptying the boxes: cmdDeleteClick then refuses a code
// left or typed in Text1. The mode in Label2 is not touched here and stays the caller's task.
void ProductTable::clearForm(bool keepCode) {
  for (int k = keepCode ? 2 : 1; k <= kProductFields; ++k) field(k)->setText({});
  for (Label* l : Label6) l->clear();
  shownCode_.clear();
}

// The reload comes first, so the list shows the product file as a save or delete has just left it.
void ProductTable::resetWindow() {
  productReload();
  clearForm();
  Label2->clear();
  Text1->setFocus();
}

void ProductTable::listNamesClick() { productSelect(listNames->listIndex()); }

bool ProductTable::listNamesKey(QKeyEvent* event) {
  if (IsEsc(event)) {
    resetWindow();
    return true;
  }
  // A full stop typed in the list stands for the delete button and goes through the same rights
  // check and question.
  if (event->text() == ".") {
    cmdDeleteClick();
    return true;
  }
  return false;
}

void ProductTable::txtSearchChange() { productLookup(txtSearch->text()); }

// ---- Buttons and menus ----

void ProductTable::clearClick() { resetWindow(); }

void ProductTable::command1Click() { closeWindow(); }

void ProductTable::boClick() { closeWindow(); }

void ProductTable::gzClick() { StartHelp(); }

}  // namespace wv
