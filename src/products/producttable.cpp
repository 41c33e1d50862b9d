#include "products/producttable.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QStringList>

#include "datafiles/counters.h"
#include "datafiles/numbers.h"
#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "desktop/programs.h"
#include "products/productrecord.h"
#include "reference/codepicker.h"
#include "reference/supplierpicker.h"

namespace wv {
namespace {

// The controls stand below the menu bar.
constexpr int kTop = 330;

const char* const kCaptions[kProductFields + 1] = {
    "",         "商品编号", "商品名称",   "条码号码",   "单位",     "进货单位价格", "原料单位", "单位原料数量/单价",
    "出库单位", "出库单位数量", "等级",   "规格",       "所属部门", "最低库存量",   "最高库存量", "所属类别",
    "供货商编号", "安放位置1", "安放位置1", "", "", ""};

// Where Enter moves the focus from each box (0: nowhere, -1: the save button).
constexpr int kNextAfterEnter[kProductFields + 1] = {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                     12, 13, 14, 15, 16, 17, 19, 20, 18, -1, 0};

// The code table and target id of each coded box, and where the focus goes
// after a double-click on it.
struct CodedBox {
  int position;
  const char* file;
  int focusAfter;
};
constexpr CodedBox kCodedBoxes[] = {
    {4, "Unitage.lgr", 5},     {6, "Unitage.lgr", 7},     {8, "Unitage.lgr", 9},     {10, "Rating.lgr", 11},
    {11, "Standard.lgr", 12},  {12, "Dept.lgr", 13},      {15, "Classes.lgr", 16},   {17, "Warehouse.lgr", 19},
    {19, "Warehouse.lgr", 18}, {18, "Warehouse.lgr", 20}, {20, "Warehouse.lgr", 20},
};

const CodedBox* Coded(int position) {
  for (const CodedBox& c : kCodedBoxes)
    if (c.position == position) return &c;
  return nullptr;
}

bool IsPlaceField(int position) { return position >= 17 && position <= 20; }

// Enter opens the picker of these boxes when they hold "?" or "L".
bool PicksOnEnter(int position) {
  return position == 4 || position == 6 || position == 8 || position == 10 || position == 11 || position == 12 ||
         position == 15 || position == 16 || position == 17 || position == 18;
}

QString U(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

ProductTable::ProductTable() : Window("Form1") {
  setWindowTitle(QString::fromUtf8("商品设置"));
  setClientTwips(11700, 7500 + kTop);
  menu_ = new QMenuBar(this);
  menu_->setGeometry(0, 0, Px(11700), Px(kTop) - 2);
  BO = menu_->addAction(QString::fromUtf8("退出(&C)"));
  BO->setObjectName("BO");
  gz = menu_->addAction(QString::fromUtf8("帮助(&H)"));
  gz->setObjectName("gz");

  listNames = add<ListBox>("listNames", 120, kTop + 120, 1500, 6300);
  listNames->setUniformItemSizes(true);
  txtSearch = add<TextBox>("txtSearch", 120, kTop + 6480, 1500, 315);

  for (int k = 1; k <= 16; ++k) {
    int top = kTop + 120 + (k - 1) * 375;
    auto* caption = add<Label>(QString("Caption%1").arg(k), 1740, top + 30, 2300, 285);
    caption->setText(QString::fromUtf8(kCaptions[k]) + QString::fromUtf8("........："));
    int width = k == 7 ? 1050 : 2200;
    boxes_[static_cast<size_t>(k)] = add<TextBox>(QString("Text%1").arg(k), 4040, top, width, 300);
  }
  boxes_[21] = add<TextBox>("Text21", 5190, kTop + 120 + 6 * 375, 1050, 300);
  for (int row = 0; row < 2; ++row) {
    int top = kTop + 120 + row * 375;
    auto* caption = add<Label>(QString("PlaceCaption%1").arg(row + 1), 6450, top + 30, 2000, 285);
    caption->setText(QString::fromUtf8("安放位置1........："));
  }
  boxes_[17] = add<TextBox>("Text17", 8450, kTop + 120, 1500, 300);
  boxes_[19] = add<TextBox>("Text19", 10050, kTop + 120, 1500, 300);
  boxes_[18] = add<TextBox>("Text18", 8450, kTop + 495, 1500, 300);
  boxes_[20] = add<TextBox>("Text20", 10050, kTop + 495, 1500, 300);
  TextBox** named[] = {&Text1,  &Text2,  &Text3,  &Text4,  &Text5,  &Text6,  &Text7,
                       &Text8,  &Text9,  &Text10, &Text11, &Text12, &Text13, &Text14,
                       &Text15, &Text16, &Text17, &Text18, &Text19, &Text20, &Text21};
  for (int k = 1; k <= kProductFields; ++k) *named[k - 1] = boxes_[static_cast<size_t>(k)];
  // A place is filled through the code picker and emptied with Backspace.
  for (int k = 17; k <= 20; ++k) field(k)->setReadOnly(true);

  Label2 = add<Label>("Label2", 8450, kTop + 1000, 3100, 300);
  Label2->setForeColor(QColor(0, 0, 128));
  for (int i = 0; i < 6; ++i) {
    Label6[static_cast<size_t>(i)] = add<Label>(QString("Label6(%1)").arg(i), 0, 0, 1000, 255);
    Label6[static_cast<size_t>(i)]->hide();
  }
  List3 = add<ListBox>("List3", 0, 0, 1000, 1000);
  List3->hide();

  auto button = [this](const char* name, const char* caption, int left) {
    auto* b = add<CommandButton>(name, left, kTop + 6900, 1200, 450);
    b->setText(QString::fromUtf8(caption));
    return b;
  };
  cmdSave = button("cmdSave", "保存(&F)", 4040);
  CmdDelete = button("CmdDelete", "删除(&D)", 5400);
  clear = button("clear", "重填(&Q)", 6760);
  Command1 = button("Command1", "退出(&C)", 8120);

  listNames->onClick = [this] { listNamesClick(); };
  listNames->onKey = [this](QKeyEvent* e) { return listNamesKey(e); };
  txtSearch->onChange = [this] { txtSearchChange(); };
  for (int k = 1; k <= kProductFields; ++k) {
    field(k)->onKey = [this, k](QKeyEvent* e) { return textKey(k, e); };
    if (Coded(k) || k == 16) field(k)->onDblClick = [this, k] { textDblClick(k); };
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
  QListWidgetItem* item = listNames->currentItem();
  return item && item->isSelected() ? item->text() : QString();
}

// ---- The product table ----

void ProductTable::productReload() {
  catalog_.Load();
  QStringList codes;
  codes.reserve(catalog_.size());
  for (int i = 0; i < catalog_.size(); ++i) codes << U(catalog_.code(i));
  listNames->clearList();
  listNames->addItems(codes);
  listNames->setListIndex(-1);
}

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
    storedPlace(place)->setText(value);
  }
  Label6[4]->setText(Text12->text());
  Label6[5]->setText(Text15->text());
  Label2->clear();
  shownCode_ = r[1];
}

void ProductTable::productLookup(const QString& key) {
  int row = catalog_.LookupRow(key.toStdString());
  listNames->setListIndex(row);  // a miss clears the selection and runs nothing
}

void ProductTable::clearForm(bool keepCode) {
  for (int k = keepCode ? 2 : 1; k <= kProductFields; ++k) field(k)->setText({});
  for (Label* l : Label6) l->clear();
  shownCode_.clear();
}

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
  if (event->text() == ".") {
    cmdDeleteClick();
    return true;
  }
  return false;
}

void ProductTable::txtSearchChange() { productLookup(txtSearch->text()); }

// ---- The entry form ----

bool ProductTable::textKey(int position, QKeyEvent* event) {
  if (IsEnter(event)) {
    enterIn(position);
    return true;
  }
  if (IsEsc(event) && position == 1) {
    closeWindow();
    return true;
  }
  if (IsEsc(event) && position == 2) {
    resetWindow();
    return true;
  }
  if (IsPlaceField(position) && event->key() == Qt::Key_Backspace) {
    field(position)->setText({});
    return true;
  }
  return false;
}

void ProductTable::enterIn(int position) {
  TextBox* box = field(position);
  switch (position) {
    case 1: text1Enter(); return;
    case 2:
      if (box->text().isEmpty()) return;
      break;
    case 7:
      if (box->text().isEmpty()) box->setText("0");
      break;
    case 21: return;
    default: break;
  }
  if (RefuseEntry(box)) return;
  switch (position) {
    case 3: barcodeCheck(); return;
    case 5:
      if (box->text().isEmpty()) box->setText("0");
      box->setText(U(MoneyText(box->text().toStdString())));
      break;
    case 7: rawUnitPrice(); break;
    case 9:
      if (box->text().isEmpty()) box->setText("0");
      break;
    default:
      if (PicksOnEnter(position) && (box->text() == "?" || box->text() == "L")) {
        if (position == 16)
          openSupplierPicker();
        else
          openCodePicker(position);
      }
      break;
  }
  moveFocusAfter(position);
}

void ProductTable::moveFocusAfter(int position) {
  int next = kNextAfterEnter[position];
  if (next < 0)
    cmdSave->setFocus();
  else if (next > 0)
    field(next)->setFocus();
}

void ProductTable::text1Enter() {
  if (!Text1->text().isEmpty()) {
    if (RefuseEntry(Text1)) return;
    int row = catalog_.CodeRow(Text1->text().toStdString());
    if (row >= 0) {
      listNames->setListIndex(row);
      Text2->setFocus();
      return;
    }
  }
  startNewProduct();
  Text2->setFocus();
}

// A new product is offered the number after the last one handed out, or
// the first number above it that no product holds yet.
void ProductTable::startNewProduct() {
  listNames->setListIndex(-1);
  Label2->setText(QString::fromUtf8(kNewRecordMode));
  std::string code = NextCounterValue(kProductCounter, ReadCounter(kProductCounter));
  while (catalog_.HasCode(code)) code = NumberText(ParseNumber(code).value_or(0) + 1);
  Text1->setText(U(code));
  clearForm(true);
}

// A barcode that another product already carries is only warned about; the
// entry stays in the boxes.
void ProductTable::barcodeCheck() {
  int row = catalog_.BarcodeRow(Text3->text().toStdString(), Text1->text().toStdString());
  if (row >= 0) {
    Message(QString::fromUtf8("这已与数据库中某一记录条码号相同,请确认后再录入,以免影响正常使用!!"),
            QString::fromUtf8("警告："), Icon::Exclamation);
    Text3->setFocus();
    Text3->selectAllText();
    return;
  }
  Text4->setFocus();
}

void ProductTable::rawUnitPrice() {
  auto quantity = ParseNumber(Text7->text().toStdString());
  auto price = ParseNumber(Text5->text().toStdString());
  if (quantity && price && *quantity > 0) Text21->setText(U(NumberText(*price / *quantity)));
  Text21->setText(U(MoneyText(Text21->text().toStdString())));
}

void ProductTable::textDblClick(int position) {
  if (position == 16) {
    openSupplierPicker();
    return;
  }
  const CodedBox* coded = Coded(position);
  if (!coded) return;
  openCodePicker(position);
  field(coded->focusAfter)->setFocus();
}

void ProductTable::openCodePicker(int position) {
  const CodedBox* coded = Coded(position);
  if (!coded) return;
  OpenCodePicker(QString::fromUtf8(coded->file), QString::number(position));
}

void ProductTable::openSupplierPicker() {
  forms::Get<SupplierPicker>().showModal();
  Text17->setFocus();
}

// ---- Buttons and menus ----

void ProductTable::clearClick() { resetWindow(); }

void ProductTable::command1Click() { closeWindow(); }

void ProductTable::boClick() { closeWindow(); }

void ProductTable::gzClick() {
  if (!CompanionExists("help")) {
    Message(QString::fromUtf8("程序文件夹中没有帮助程序（help），无法打开帮助。"), QString::fromUtf8("提示："),
            Icon::Information);
    return;
  }
  if (!StartCompanion("help"))
    Message(QString::fromUtf8("无法启动帮助程序（help）。"), QString::fromUtf8("提示："), Icon::Exclamation);
}

}  // namespace wv
