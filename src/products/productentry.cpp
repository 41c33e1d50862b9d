// The product window as an editor: the Enter chain through the boxes, the
// numbering of a new product, the pickers of the coded boxes, the
// duplicate-barcode warning and the price of a content unit.
#include <QKeyEvent>

#include "datafiles/counters.h"
#include "datafiles/numbers.h"
#include "datafiles/productrecord.h"
#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "desktop/texts.h"
#include "products/producttable.h"
#include "reference/codepicker.h"
#include "reference/supplierpicker.h"

namespace wv {
namespace {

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

}  // namespace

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
  std::string code = NextNumber(kProductCounter).value_or("");  // "" when the counter cannot be read
  while (!code.empty() && catalog_.HasCode(code)) code = NumberText(ParseNumber(code).value_or(0) + 1);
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

}  // namespace wv
