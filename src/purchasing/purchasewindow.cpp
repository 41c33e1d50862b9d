/*
 * Runs the entry of a purchase order, first its header and then its product lines, for both the
 * real and the practice window. The steps follow one another through the Enter handlers: number,
 * purchaser, date, product, quantity. The date step saves the header, and until that has succeeded
 * headerPending makes the product and quantity steps refuse. The product step fills the entry row,
 * and the quantity step turns that row into a record, commits it and shows the result. The design
 * given to the constructor supplies what differs in texts, files and pickers, while the practice
 * flag of the file set switches the behaviour.
 */
#include "purchasing/purchasewindow.h"

#include "datafiles/numberdigits.h"
#include "datafiles/numbers.h"
#include "datafiles/productrecord.h"
#include "datafiles/purchasefiles.h"
#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "desktop/texts.h"
#include "products/producttable.h"
#include "purchasing/ordernotes.h"
#include "purchasing/purchasepickers.h"
#include "reference/warehousepickers.h"
#include "session/sharedstate.h"
#include "session/systemsettings.h"

namespace wv {
namespace {

constexpr const char* kGridHeader =
    "商品编号                  商品名称                                  仓库                        数量         "
    "单位          单价";
constexpr const char* kNoOrderMessage = "           请填写采购单后再输入商品资料!!             ";

// The two text sets differ only in form name and window title. The design keeps pointers to them,
// so they must outlive the windows, as these constants do.
constexpr EntryTexts kPurchaseTexts{
    "Form10",       "采购管理", {"采购单编号........：", "采购员........：", "购货日期........："},
    "增加新采购单...", kGridHeader, kPurchaseTotalCaption, "Text14", kNoOrderMessage};
constexpr EntryTexts kPracticeTexts{
    "Form51",       "***采购管理***", {"采购单编号........：", "采购员........：", "购货日期........："},
    "增加新采购单...", kGridHeader,     kPurchaseTotalCaption, "Text14", kNoOrderMessage};

const QColor kRed(255, 0, 0), kBlack(0, 0, 0);

}  // namespace

// The base class is built before design_, so design is still whole when its texts and set are
// read; it is moved from only afterwards.
PurchaseEntry::PurchaseEntry(PurchaseDesign design)
    : EntryWindow(*design.texts, *design.set, PurchaseDocumentFiles(*design.set)), design_(std::move(design)) {
  Label10 = add<Label>("Label10", 11540, 1320, 1000, 285);
  Label13 = add<Label>("Label13", 11540, 1680, 1000, 285);
  Label13->setText("0");
}

// ---- Header ----

void PurchaseEntry::numberEnter() {
  restartGrid();
  emptyEntryRow();
  Label11->clear();
  Label12->clear();
  drawNumber();
  clearDocumentBoxes();
  // The operator's number and today's date are filled in after clearDocumentBoxes, so the clearing
  // cannot take them away again.
  if (set().practice) {
    Text2->setText(Shared().employeeNumber());
    Text3->setText(today());
  }
  Text2->setFocus();
}

void PurchaseEntry::command2Click() { chooseDocument(design_.orderPicker()); }

// In practice a purchaser already typed is kept, whereas command1Click replaces it with the
// operator's number. On the real set personChosen runs once the picker has closed, whether or not
// something was picked.
void PurchaseEntry::personEnter() {
  if (set().practice) {
    // No purchaser picker: the operator is the purchaser.
    if (Text2->text().isEmpty()) Text2->setText(Shared().employeeNumber());
    personChosen();
    return;
  }
  forms::Get<PurchaserPicker>().showModal();
  personChosen();
}

void PurchaseEntry::command1Click() {
  if (set().practice)
    Text2->setText(Shared().employeeNumber());
  else
    forms::Get<PurchaserPicker>().showModal();
  personChosen();
}

void PurchaseEntry::dateEnter() {
  // With no header pending there is nothing to save, so a second Enter in the date box cannot save
  // the same header twice.
  if (!headerPending()) {
    focusFirstEmptyHeaderBox();
    return;
  }
  if (!saveHeader()) return;  // the user has been told; the order stays unsaved
  // The notes come after the save, so a header that failed to save gets none. The window is modal,
  // and the focus moves to the product only after it has closed.
  if (!set().practice && ExpenseNotesFlag() == "Y") forms::Get<OrderNotes>().showModal();
  productBox->setFocus();
  if (set().practice) focusFirstEmptyHeaderBox();
}

// ---- Product ----

void PurchaseEntry::productEnter() {
  if (!headerFilled() || headerPending()) {
    refuseWithoutHeader();
    return;
  }
  readLineSerial();
  const QString key = productBox->text();
  // An empty box, "?" or a capital "L" asks for the picker, so a product with the code "L" cannot
  // be looked up by typing it here.
  if (key.isEmpty() || key == "?" || key == "L")
    openProductPicker();
  else
    lookUpProduct(key);
}

void PurchaseEntry::openProductPicker() {
  ProductPicker& picker = design_.productPicker();
  // The picker must be told which window and boxes it serves before it is shown.
  picker.serve(this, PurchaseRowDeliveries());
  picker.showModal();
  // Code, name, price and unit must all be present for the row to count as filled. The warehouse
  // in Text6 may be missing, since chooseWarehouse can still supply it at the quantity step.
  if (!Text4->text().isEmpty() && !Text5->text().isEmpty() && !Text8->text().isEmpty() &&
      !Text9->text().isEmpty()) {
    Label11->clear();
    Label12->clear();
    Text7->setFocus();
    if (Text6->text().isEmpty()) productBox->setText({});
  } else {
    productBox->setText({});
  }
}

void PurchaseEntry::lookUpProduct(const QString& key) {
  // The lookup may land on a product that only contains the key: it is taken
  // only when the key is its code, barcode or name exactly.
  const int row = FindProductRow(key);
  // The row is read from the catalog only after this check has accepted it.
  if (!KeyTakesProduct(key, row)) {
    productBox->setText({});
    return;
  }
  const TextRecord& p = forms::Get<ProductTable>().catalog().row(row);
  fillEntryRow(p);
  Label13->setText(U(p[ProductRecord::MaxStock]));
  Label11->clear();
  Label12->clear();
  Text7->setFocus();
}

// ---- Quantity and commit ----

bool PurchaseEntry::quantityRefused() {
  if (RefuseEntry(Text7)) return true;
  // A number the stored text cannot hold whole is refused as no number is.
  if (NumberHeldWhole(S(Text7->text()))) return false;
  Message(U(kQuantityNotNumber), U("警告："), Icon::Exclamation);
  focusSelected(Text7);
  return true;
}

// Lets the user pick the warehouse unless the product has exactly one place and it is the first.
// With places "A", "", "", "" the method returns and Text6 stays as it is; with "A", "B", "", ""
// or with only the second place filled the picker opens. A negative row means no catalog product,
// which leaves all four places empty and also opens the picker.
void PurchaseEntry::chooseWarehouse(int productRow) {
  std::array<std::string, kPlaceCount> places{};
  if (productRow >= 0) {
    const TextRecord& p = forms::Get<ProductTable>().catalog().row(productRow);
    for (int place = 1; place <= kPlaceCount; ++place) places[static_cast<size_t>(place - 1)] = p[PlaceField(place)];
  }
  const bool onePlace = !places[0].empty() && places[1].empty() && places[2].empty() && places[3].empty();
  if (onePlace) return;
  auto& picker = forms::Get<PurchaseWarehousePicker>();
  // ProductPlaces names the boxes of the product window: Text17 is place 1,
  // Text19 place 2, Text18 place 3, Text20 place 4.
  picker.prepare(Text6, {U(places[0]), U(places[2]), U(places[1]), U(places[3])});
  picker.showModal();
}

// Commits the entry row as one purchase line. The checks run from the cheapest to the one that may
// open a window, and nothing is written before all have passed.
void PurchaseEntry::quantityEnter() {
  if (Text7->text().isEmpty()) return;
  if (quantityRefused()) return;
  if (!headerFilled() || headerPending()) {
    refuseWithoutHeader();
    return;
  }
  // Everything of the line but the boxes comes from the line's own product.
  const int productRow = forms::Get<ProductTable>().catalog().LastRowWithCode(S(Text4->text()));
  chooseWarehouse(productRow);
  // This check follows the warehouse choice because that may have just filled Text6. If it is
  // still empty, the line is not committed.
  for (TextBox* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text8, Text7, Text9})
    if (box->text().isEmpty()) return;

  PurchaseLineRecord line;
  line.productCode = S(Text4->text());
  line.warehouse = S(Text6->text());
  line.orderDate = S(Text3->text());
  line.orderNumber = S(Text1->text());
  line.productName = S(Text5->text());
  line.purchaser = S(Text2->text());
  line.quantity = S(Text7->text());
  line.unit = S(Text9->text());
  line.unitPrice = S(Text8->text());
  line.operatorName = S(Shared().employeeName());
  line.entryTime = TimeText(Now());
  // For a code not in the catalog, supplier and category are not filled in, and the line is
  // committed all the same.
  if (productRow >= 0) {
    const TextRecord& p = forms::Get<ProductTable>().catalog().row(productRow);
    line.supplierCode = p[ProductRecord::SupplierCode];
    line.category = p[ProductRecord::Category];
  }
  const LineCommit done = CommitPurchaseLine(set(), line);
  if (done.status == LineCommit::PendingNotNumber) {
    Message(U("此商品在此仓库待验收的采购数量“") + U(done.quantity) + U("”不是数字,无法合并,本行未保存。"),
            U("警告："), Icon::Exclamation);
    focusSelected(Text7);
    return;
  }
  if (done.status == LineCommit::SumTooLong) {
    Message(U(kMergedQuantityTooLong), U("警告："), Icon::Exclamation);
    focusSelected(Text7);
    return;
  }
  // Any other failure keeps the row as typed and returns to the quantity, with no message from
  // here.
  if (done.status != LineCommit::Written) {
    focusSelected(Text7);
    return;
  }
  productBox->setFocus();
  // The grid line is added while Text7 still holds the typed quantity; showTotal then overwrites
  // that box with the merged sum.
  addGridLine();
  if (done.merged) showTotal(U(done.quantity));
  Label9->setText(U(done.serial));
  advanceEntryRow();
}

// Shows the merged sum and marks it red once it reaches the maximum stock. With a maximum of 100,
// sums of 100 and 120 are red and 80 is black. If CompareNumbers gives no result, the sum counts
// as below the maximum.
void PurchaseEntry::showTotal(const QString& merged) {
  Label10->setText(merged);
  Text7->setText(merged);
  Label12->setText(merged);
  const std::optional<int> order = CompareNumbers(S(merged), S(Label13->text()));
  const bool reached = order && *order >= 0;
  Label12->setForeColor(reached ? kRed : kBlack);
  Label11->setText(U(reached ? kMaxStockCaption : kPurchaseTotalCaption));
}

// ---- The two windows ----

PurchaseWindow::PurchaseWindow()
    : PurchaseEntry({&kPurchaseTexts, &RealFiles(),
                     []() -> HeaderPicker& { return forms::Get<OrderPicker>(); },
                     []() -> ProductPicker& { return forms::Get<PurchaseProductPicker>(); }}) {}

// The pickers are passed as functions, so they are fetched when a step needs them and not while
// this window is being built.
PracticePurchaseWindow::PracticePurchaseWindow()
    : PurchaseEntry({&kPracticeTexts, &PracticeFiles(),
                     []() -> HeaderPicker& { return forms::Get<PracticeOrderPicker>(); },
                     []() -> ProductPicker& { return forms::Get<PracticePurchaseProductPicker>(); }}) {}

}  // namespace wv
