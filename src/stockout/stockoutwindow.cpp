// The stock-out voucher window: header, product entry and the commit of a
// line, on the entry-window base that pages the grid and keeps the keys.
#include "stockout/stockoutwindow.h"

#include "datafiles/productrecord.h"
#include "datafiles/dates.h"
#include "datafiles/issuecommit.h"
#include "datafiles/numberdigits.h"
#include "datafiles/numbers.h"
#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "desktop/texts.h"
#include "products/producttable.h"
#include "reference/warehousepickers.h"
#include "session/sharedstate.h"
#include "stockout/stockoutpickers.h"

namespace wv {
namespace {

using P = ProductRecord;

bool OpensPicker(const QString& text) { return text.isEmpty() || text == "?" || text == "L"; }

// A product has no default issue quantity when the stored text is empty or
// blank, or reads as zero: the product window stores an empty 出库单位数量 as
// "0", and a line of 0 taken without asking would issue nothing and use up a
// serial.  Anything else (a number, or a text the commit refuses as no
// number) is the product's default.
bool IsNoDefaultQuantity(const QString& stored) {
  const QString text = stored.trimmed();
  if (text.isEmpty()) return true;
  const std::optional<double> value = ParseNumber(S(text));
  return value && *value == 0;
}

constexpr const char* kGridHeader =
    "条码／编号              商品名称                                  仓库                        数量         "
    "单位          单价";
constexpr std::array<const char*, 3> kHeaderRows{"出库单编号........：", "出库员........：", "出库日期........："};

constexpr EntryTexts kStockOutTexts{"Form25",     "出库管理",      kHeaderRows,    kNewVoucherNote,
                                    kGridHeader, kBalanceCaption, "Text20",       kIncompleteVoucher};
constexpr EntryTexts kPracticeTexts{"Form84",     "***出库管理***", kHeaderRows,   kNewVoucherNote,
                                    kGridHeader, kBalanceCaption,  "Text20",      kIncompleteVoucher};

}  // namespace

StockOutEntry::StockOutEntry(StockOutDesign design)
    : EntryWindow(*design.texts, *design.set, IssueDocumentFiles(*design.set)), Text20(productBox), design_(std::move(design)) {
  if (design_.numberDesignText) Text1->setText(U("直接按<Enter>键"));
  for (TextBox* box : {Text1, Text2, Text3}) box->setReadOnly(!design_.typableHeader);
  Label10 = add<Label>("Label10", 11540, 1320, 1000, 285);
  Label13 = add<Label>("Label13", 11540, 1680, 1000, 285);
  Label13->setText("0");
}

// ---- Header ----

void StockOutEntry::numberEnter() {
  drawNumber();
  clearDocumentBoxes();
  Text2->setText(Shared().employeeNumber());
  Text3->setText(today());
  Text3->setFocus();
}

void StockOutEntry::command2Click() { chooseDocument(design_.voucherPicker()); }

void StockOutEntry::personEnter() {
  design_.clerkPicker().showModal();
  personChosen();
}

void StockOutEntry::command1Click() { personEnter(); }

void StockOutEntry::dateEnter() {
  if (Text3->text().isEmpty()) Text3->setText(today());
  if (!headerPending()) {
    focusFirstEmptyHeaderBox();
    return;
  }
  if (saveHeader()) productBox->setFocus();  // else the user has been told; the number stays unsaved
}

TextBox* StockOutEntry::headerBoxToComplete() {
  return headerPending() && !Text2->text().isEmpty() && !Text3->text().isEmpty() ? Text3 : Text1;
}

// ---- Product entry ----

void StockOutEntry::productEnter() {
  if (!headerFilled() || headerPending()) {
    refuseWithoutHeader();
    return;
  }
  readLineSerial();
  if (OpensPicker(productBox->text()))
    openProductPicker();
  else
    lookUpProduct(productBox->text());
}

void StockOutEntry::openProductPicker() {
  ProductPicker& picker = design_.productPicker();
  picker.serve(this, IssueRowDeliveries());
  picker.showModal();
  for (TextBox* box : {Text4, Text5, Text6, Text8, Text9})
    if (box->text().isEmpty()) return;
  Text7->setFocus();
  commitDefaultQuantity();
}

void StockOutEntry::lookUpProduct(const QString& key) {
  int selected = -1;
  const int row = FindProductRow(key, &selected);
  // The product table shows what the lookup landed on, taken or not.
  if (selected >= 0) forms::Get<ProductTable>().listNames->setListIndex(selected);
  if (!KeyTakesProduct(key, row)) {
    Text4->setText({});
    productBox->setText({});
    return;
  }
  const TextRecord& p = forms::Get<ProductTable>().catalog().row(row);
  fillEntryRow(p);
  Text7->setText(U(p[ProductRecord::IssueQuantity]));  // the product's default issue quantity
  Text7->setFocus();
  commitDefaultQuantity();
}

void StockOutEntry::commitDefaultQuantity() {
  if (IsNoDefaultQuantity(Text7->text()))
    Text7->setText({});  // the clerk types the quantity and Enter
  else
    commitIssueLine();
}

// ---- The commit ----

void StockOutEntry::quantityEnter() { commitIssueLine(); }

std::optional<TextRecord> StockOutEntry::lineProduct() const {
  const ProductCatalog& catalog = forms::Get<ProductTable>().catalog();
  int row = catalog.LastRowWithCode(S(Text4->text()));
  if (row < 0) return std::nullopt;
  return catalog.row(row);
}

void StockOutEntry::commitIssueLine() {
  if (committing_ || Text7->text().isEmpty()) return;
  committing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{committing_};

  // The line's own product decides its places, limits and codes.
  const TextRecord product = lineProduct().value_or(TextRecord{});
  const bool otherPlaces =
      !product[P::Location2].empty() || !product[P::Location3].empty() || !product[P::Location4].empty();
  if (otherPlaces) {
    auto& picker = forms::Get<StockOutWarehousePicker>();
    picker.prepare(Text6, {U(product[P::Location1]), U(product[P::Location2]), U(product[P::Location3]),
                           U(product[P::Location4])});
    picker.showModal();
  } else {
    for (TextBox* b : {Text1, Text2, Text3, Text4, Text5, Text6, Text8, Text7, Text9})
      if (b->text().isEmpty()) return;
  }
  if (RefuseAnyEntry({Text1, Text2, Text3})) return;
  // A number the stored text cannot hold whole is refused as no number is.
  if (!NumberHeldWhole(S(Text7->text()))) {
    Message(U(kQuantityNotANumber), U("警告："), Icon::Exclamation);
    focusSelected(Text7);
    return;
  }

  IssueLineRecord line;
  line.productCode = S(Text4->text());
  line.warehouse = S(Text6->text());
  line.issueDate = S(Text3->text());
  line.voucherNumber = S(Text1->text());
  line.productName = S(Text5->text());
  line.issueClerk = S(Text2->text());
  line.quantity = S(Text7->text());
  line.unit = S(Text9->text());
  line.unitPrice = S(Text8->text());
  line.operatorName = S(Shared().employeeName());
  line.entryTime = TimeText(Now());
  line.grade = product[P::Grade];
  line.department = product[P::Department];
  line.category = product[P::Category];
  const IssueCommit c = CommitIssueLine(set(), line, product[P::MinStock]);
  switch (c.outcome) {
    case IssueCommit::Outcome::NotInStock:
      notInStock();
      return;
    case IssueCommit::Outcome::NotANumber:
      Message(U("这商品在仓库 ") + Text6->text() + U(" 的库存余数不是数字，这一行没有出库。"), {}, Icon::Exclamation);
      return;
    case IssueCommit::Outcome::TooManyDigits:
      Message(U("这商品在仓库 ") + Text6->text() + U(" 的库存余数或出库总数减去或加上本行数量后超出15位有效数字，这一行没有出库。"),
              {}, Icon::Exclamation);
      return;
    case IssueCommit::Outcome::Failed:
      return;  // told by the data layer; the row stays for another try
    case IssueCommit::Outcome::Committed:
      break;
  }
  Label10->setText(U(c.totalOut));
  Label13->setText(U(c.balance));
  Label12->setText(U(c.balance));
  Label12->setForeColor(c.atMinimum ? QColor(255, 0, 0) : QColor(0, 0, 0));
  Label11->setText(U(c.atMinimum ? kMinimumReached : kBalanceCaption));
  Label9->setText(U(c.serial));
  addGridLine();
  advanceEntryRow();
}

void StockOutEntry::notInStock() {
  emptyEntryRow();
  if (Message(U(kNotInStock), {}, Icon::Question, Buttons::YesNo) == Answer::Yes) productBox->setFocus();
}

// ---- The two windows ----

StockOutWindow::StockOutWindow()
    : StockOutEntry({&kStockOutTexts, &RealFiles(), false, false,
                     []() -> HeaderPicker& { return forms::Get<VoucherPicker>(); },
                     []() -> EmployeePicker& { return forms::Get<ClerkPicker>(); },
                     []() -> ProductPicker& { return forms::Get<StockOutProductPicker>(); }}) {}

PracticeStockOutWindow::PracticeStockOutWindow()
    : StockOutEntry({&kPracticeTexts, &PracticeFiles(), true, true,
                     []() -> HeaderPicker& { return forms::Get<PracticeVoucherPicker>(); },
                     []() -> EmployeePicker& { return forms::Get<PracticeClerkPicker>(); },
                     []() -> ProductPicker& { return forms::Get<PracticeStockOutProductPicker>(); }}) {}

}  // namespace wv
