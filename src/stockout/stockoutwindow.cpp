// The stock-out voucher window: header, product entry, the commit of a line
// and the paging of the grid.
#include "stockout/stockoutwindow.h"

#include <QKeyEvent>

#include "datafiles/counters.h"
#include "datafiles/dates.h"
#include "datafiles/numbers.h"
#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "products/productrecord.h"
#include "products/producttable.h"
#include "reference/warehousepickers.h"
#include "signin/sharedstate.h"
#include "stockout/issuecommit.h"
#include "stockout/stockoutpickers.h"

namespace wv {
namespace {

constexpr int kGridTop = 2220;   // the first grid line
constexpr int kLineHeight = 245;  // one grid line
constexpr int kPageLines = 15;

// The entry row's boxes, left to right, in the column order of the header.
struct Column {
  int left, width;
};
constexpr Column kCode{120, 1560}, kName{1680, 3120}, kWarehouse{4800, 1680}, kQuantity{6480, 1080},
    kUnit{7560, 960}, kPrice{8520, 1320};

QString U(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
QString Today() { return U(ShortDate(Now())); }
bool OpensPicker(const QString& text) { return text.isEmpty() || text == "?" || text == "L"; }
bool IsBackspace(const QKeyEvent* e) { return e->key() == Qt::Key_Backspace; }

void SelectWhole(TextBox* box) {
  box->setFocus();
  box->selectAllText();
}

}  // namespace

StockOutEntry::StockOutEntry(StockOutSet set) : Window(set.formName), set_(std::move(set)) {
  setWindowTitle(QString::fromUtf8(set_.caption));
  setClientTwips(10080, 6840);

  const char* captions[] = {"出库单编号........：", "出库员........：", "出库日期........："};
  for (int i = 0; i < 3; ++i) {
    auto* l = add<Label>(QString("Label1(%1)").arg(i), 240 + i * 3300, 300, 1800, 300);
    l->setText(QString::fromUtf8(captions[i]));
  }
  Text1 = add<TextBox>("Text1", 2040, 260, 1020, 315);
  Command2 = addButton("Command2", "..", 3060, 260, 300, 315);
  Text2 = add<TextBox>("Text2", 5340, 260, 1020, 315);
  Command1 = addButton("Command1", "..", 6360, 260, 300, 315);
  Text3 = add<TextBox>("Text3", 8640, 260, 1200, 315);
  Text1->setToolTip(QString::fromUtf8("直接按<Enter>键"));
  if (set_.numberDesignText) Text1->setText(QString::fromUtf8("直接按<Enter>键"));
  for (TextBox* b : {Text1, Text2, Text3}) b->setReadOnly(!set_.typableHeader);

  Label4 = add<Label>("Label4", 240, 900, 3000, 300);
  QFont bold = Label4->font();
  bold.setBold(true);
  Label4->setFont(bold);

  Label2 = add<Label>("Label2", 120, 1960, 9840, 255);
  Label2->setText(QString::fromUtf8("条码／编号              商品名称                                  仓库                        "
                                    "数量         单位          单价"));
  List1 = add<ListBox>("List1", 120, kGridTop, 9720, kPageLines * kLineHeight + 60);
  List1->setFocusPolicy(Qt::NoFocus);

  Text20 = add<TextBox>("Text20", kCode.left, kGridTop, kCode.width, kLineHeight);
  Text4 = add<TextBox>("Text4", kCode.left, kGridTop, kCode.width, kLineHeight);
  Text5 = add<TextBox>("Text5", kName.left, kGridTop, kName.width, kLineHeight);
  Text6 = add<TextBox>("Text6", kWarehouse.left, kGridTop, kWarehouse.width, kLineHeight);
  Text7 = add<TextBox>("Text7", kQuantity.left, kGridTop, kQuantity.width, kLineHeight);
  Text9 = add<TextBox>("Text9", kUnit.left, kGridTop, kUnit.width, kLineHeight);
  Text8 = add<TextBox>("Text8", kPrice.left, kGridTop, kPrice.width, kLineHeight);
  Text4->lower();  // the product box lies over it
  Text4->setFocusPolicy(Qt::NoFocus);
  for (TextBox* b : {Text4, Text5, Text6, Text9, Text8}) b->setReadOnly(true);
  Text8->setText(".00");

  Label6 = add<Label>("Label6", 240, 6120, 1500, 300);
  Label6->setText(QString::fromUtf8("总共录入记录:"));
  Label7 = add<Label>("Label7", 1740, 6120, 1000, 300);
  Label7->setText("0");
  Label11 = add<Label>("Label11", 5400, 6120, 1800, 300);
  Label11->setText(QString::fromUtf8(kBalanceCaption));
  Label12 = add<Label>("Label12", 7200, 6120, 1200, 300);
  Label12->setText("0");

  Label5 = add<Label>("Label5", 0, 0, 10, 10);
  Label8 = add<Label>("Label8", 0, 0, 10, 10);
  Label9 = add<Label>("Label9", 0, 0, 10, 10);
  Label10 = add<Label>("Label10", 0, 0, 10, 10);
  Label13 = add<Label>("Label13", 0, 0, 10, 10);
  Label13->setText("0");
  for (Label* l : {Label5, Label8, Label9, Label10, Label13}) l->hide();

  Text1->onKey = [this](QKeyEvent* e) { return text1Key(e); };
  Text2->onKey = [this](QKeyEvent* e) { return text2Key(e); };
  Text3->onKey = [this](QKeyEvent* e) { return text3Key(e); };
  Text20->onKey = [this](QKeyEvent* e) { return text20Key(e); };
  Text5->onKey = [this](QKeyEvent* e) { return text5Key(e); };
  Text6->onKey = [this](QKeyEvent* e) { return text6Key(e); };
  Text7->onKey = [this](QKeyEvent* e) { return text7Key(e); };
  Text9->onKey = [this](QKeyEvent* e) { return text9Key(e); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  setTabOrder(Text1, Command2);
  setTabOrder(Command2, Text2);
  setTabOrder(Text2, Command1);
  setTabOrder(Command1, Text3);
  setTabOrder(Text3, Text20);
  centreOnScreen();
  Text1->setFocus();
}

// ---- Header --------------------------------------------------------------

bool StockOutEntry::text1Key(QKeyEvent* e) {
  if (IsEnter(e)) {
    if (Text1->text().isEmpty()) drawNewVoucher();
    return true;
  }
  if (IsEsc(e)) {
    closeWindow();
    return true;
  }
  if (IsBackspace(e)) {
    Text1->setText({});
    return true;
  }
  return false;
}

void StockOutEntry::drawNewVoucher() {
  Label4->setText(QString::fromUtf8(kNewVoucherNote));
  // A counter that cannot be read (the user has been told) gives no number.
  const auto lastVoucher = ReadCounter(set_.files.voucherCounter);
  Label5->setText(U(lastVoucher.value_or("")));
  Text1->setText(lastVoucher ? U(NextCounterValue(set_.files.voucherCounter, *lastVoucher)) : QString());
  drawn_ = Text1->text();
  drawnSaved_ = false;
  clearVoucherBoxes();
  Text3->setFocus();
  Text2->setText(Shared().employeeNumber());
  Text3->setText(Today());
}

void StockOutEntry::clearVoucherBoxes() {
  for (TextBox* b : {Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text20}) b->setText({});
}

void StockOutEntry::command2Click() {
  const QString before = Text1->text() + '\n' + Text2->text() + '\n' + Text3->text();
  set_.showVoucherPicker();
  // A voucher taken from the picker already has its header.
  if (Text1->text() + '\n' + Text2->text() + '\n' + Text3->text() != before) drawn_.clear();
  if (!Text1->text().isEmpty() && !Text2->text().isEmpty() && !Text3->text().isEmpty())
    Text20->setFocus();
  else
    Text1->setFocus();
}

bool StockOutEntry::text2Key(QKeyEvent* e) {
  if (IsEnter(e)) {
    if (OpensPicker(Text2->text())) {
      set_.showClerkPicker();
      afterClerkPicker(false);
    } else {
      Text3->setFocus();
    }
    return true;
  }
  if (IsEsc(e)) {
    Text1->setFocus();
    return true;
  }
  if (IsBackspace(e)) {
    Text2->setText({});
    return true;
  }
  return false;
}

void StockOutEntry::command1Click() {
  set_.showClerkPicker();
  afterClerkPicker(true);
}

void StockOutEntry::afterClerkPicker(bool emptyGoesToClerkBox) {
  if (Text2->text().isEmpty()) {
    if (emptyGoesToClerkBox) Text2->setFocus();
    return;
  }
  Text3->setText(Today());
  SelectWhole(Text3);
}

bool StockOutEntry::text3Key(QKeyEvent* e) {
  if (IsEnter(e)) {
    dateEnter();
    return true;
  }
  if (IsEsc(e)) {
    if (!Text3->text().isEmpty()) {
      Text3->setText({});
    } else {
      clearVoucherBoxes();
      Text1->setFocus();
    }
    return true;
  }
  return false;
}

bool StockOutEntry::headerAwaitsSave() const { return !drawn_.isEmpty() && !drawnSaved_ && Text1->text() == drawn_; }

void StockOutEntry::dateEnter() {
  if (Text3->text().isEmpty()) Text3->setText(Today());
  if (headerAwaitsSave()) {
    if (RefuseAnyEntry({Text1, Text2, Text3})) return;
    IssueVoucherRecord header{S(Text1->text()), S(Text2->text()), S(Text3->text()), TimeText(Now()),
                              S(Shared().employeeName())};
    if (!SaveVoucherHeader(set_.files, header)) return;  // the user has been told; the number stays unsaved
    drawnSaved_ = true;
    Text20->setFocus();
    return;
  }
  if (Text1->text().isEmpty())
    Text1->setFocus();
  else if (Text2->text().isEmpty())
    Text2->setFocus();
}

// ---- Product entry -------------------------------------------------------

bool StockOutEntry::text20Key(QKeyEvent* e) {
  if (IsEnter(e)) {
    productEnter();
    return true;
  }
  if (IsEsc(e)) {
    Text1->setFocus();
    return true;
  }
  return false;
}

void StockOutEntry::productEnter() {
  const bool unsaved = headerAwaitsSave();
  if (Text1->text().isEmpty() || Text2->text().isEmpty() || Text3->text().isEmpty() || unsaved) {
    if (Message(QString::fromUtf8(kIncompleteVoucher), {}, Icon::Exclamation, Buttons::YesNo) == Answer::Yes) {
      Text20->setText({});
      // A drawn number is saved by Enter in the date box.
      (unsaved && !Text2->text().isEmpty() && !Text3->text().isEmpty() ? Text3 : Text1)->setFocus();
    }
    return;
  }
  const auto lastSerial = ReadCounter(set_.files.issueSerials);
  Label8->setText(U(lastSerial.value_or("")));
  Label9->setText(lastSerial ? U(NextCounterValue(set_.files.issueSerials, *lastSerial)) : QString());
  if (OpensPicker(Text20->text())) {
    set_.showProductPicker();
    afterProductPicker();
  } else {
    lookUpProduct(Text20->text());
  }
}

void StockOutEntry::afterProductPicker() {
  for (TextBox* b : {Text4, Text5, Text6, Text8, Text9})
    if (b->text().isEmpty()) return;
  Text7->setFocus();
  if (!Text7->text().isEmpty()) commitIssueLine();
}

void StockOutEntry::lookUpProduct(const QString& key) {
  ProductTable& table = forms::Get<ProductTable>();
  const ProductCatalog& catalog = table.catalog();
  // A code typed in full finds its own product, case and all.
  int row = catalog.LastRowWithCode(S(key));
  if (row < 0) row = catalog.LookupRow(S(key));
  if (row >= 0) table.listNames->setListIndex(row);
  const bool taken = row >= 0 && (table.listNames->itemText(row) == key || table.Text3->text() == key ||
                                  table.Text2->text() == key);
  if (!taken) {
    Text4->setText({});
    Text20->setText({});
    return;
  }
  Text4->setText(table.Text1->text());
  Text5->setText(table.Text2->text());
  Text6->setText(table.Text17->text());
  Text8->setText(table.Text5->text());
  Text9->setText(table.Text4->text());
  Text7->setText(table.Text9->text());
  Text7->setFocus();
  if (!Text7->text().isEmpty()) commitIssueLine();
}

bool StockOutEntry::text5Key(QKeyEvent* e) {
  if (IsEnter(e)) {
    Text6->setFocus();
    return true;
  }
  if (IsEsc(e)) {
    SelectWhole(Text20);
    return true;
  }
  return false;
}

bool StockOutEntry::text6Key(QKeyEvent* e) {
  if (IsEnter(e)) {
    Text7->setFocus();
    return true;
  }
  if (IsEsc(e)) {
    SelectWhole(Text5);
    return true;
  }
  return false;
}

bool StockOutEntry::text9Key(QKeyEvent* e) {
  if (!IsEnter(e)) return false;
  Text8->setFocus();
  return true;
}

bool StockOutEntry::text7Key(QKeyEvent* e) {
  if (IsEnter(e)) {
    commitIssueLine();
    return true;
  }
  if (IsEsc(e)) {
    SelectWhole(Text20);
    return true;
  }
  return false;
}

// ---- The commit ----------------------------------------------------------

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
  const bool otherPlaces = !product[18].empty() || !product[19].empty() || !product[20].empty();
  if (otherPlaces) {
    auto& picker = forms::Get<StockOutWarehousePicker>();
    picker.prepare(Text6, {U(product[17]), U(product[18]), U(product[19]), U(product[20])});
    picker.showModal();
  } else {
    for (TextBox* b : {Text1, Text2, Text3, Text4, Text5, Text6, Text8, Text7, Text9})
      if (b->text().isEmpty()) return;
  }
  if (RefuseAnyEntry({Text1, Text2, Text3})) return;
  if (!IsNumber(S(Text7->text()))) {
    Message(QString::fromUtf8(kQuantityNotANumber), QString::fromUtf8("警告："), Icon::Exclamation);
    SelectWhole(Text7);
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
  line.grade = product[10];
  line.department = product[12];
  line.category = product[15];
  const IssueCommit c = CommitIssueLine(set_.files, line, product[13]);
  switch (c.outcome) {
    case IssueCommit::Outcome::NotInStock:
      notInStock();
      return;
    case IssueCommit::Outcome::NotANumber:
      Message(QString::fromUtf8("这商品在仓库 ") + Text6->text() +
                  QString::fromUtf8(" 的库存余数不是数字，这一行没有出库。"),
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
  Label11->setText(QString::fromUtf8(c.atMinimum ? kMinimumReached : kBalanceCaption));
  Label9->setText(U(c.serial));
  List1->addItem(Text4->text() + "\t\t" + Text5->text() + "\t\t\t" + Text6->text() + "\t\t" + Text7->text() + "\t" +
                 Text9->text() + "\t" + Text8->text());
  advanceEntryRow();
}

void StockOutEntry::notInStock() {
  for (TextBox* b : {Text4, Text5, Text6, Text7, Text8, Text9, Text20}) b->setText({});
  if (Message(QString::fromUtf8(kNotInStock), {}, Icon::Question, Buttons::YesNo) == Answer::Yes) Text20->setFocus();
}

void StockOutEntry::placeEntryRow(int line) {
  const int top = kGridTop + line * kLineHeight;
  for (TextBox* b : {Text20, Text4, Text5, Text6, Text7, Text9, Text8}) b->move(b->x(), Px(top));
}

void StockOutEntry::advanceEntryRow() {
  if (List1->listCount() >= kPageLines) List1->clearList();
  placeEntryRow(List1->listCount());
  for (TextBox* b : {Text4, Text20, Text5, Text6, Text7, Text8, Text9}) b->setText({});
  Label7->setText(QString::number(Label7->text().toInt() + 1));
  Text20->setFocus();
}

}  // namespace wv

namespace wv {
namespace {

template <class Picker>
std::function<void()> Shows() {
  return [] { forms::Get<Picker>().showModal(); };
}

// A product picker that fills the entry row of the window form.
template <class Picker>
std::function<void()> FillsRow(const char* form) {
  return [form] {
    Picker& picker = forms::Get<Picker>();
    picker.serve(forms::FindNamed(form), IssueRowDeliveries());
    picker.showModal();
  };
}

}  // namespace

StockOutWindow::StockOutWindow()
    : StockOutEntry({"Form25", "出库管理", RealFiles(), false, false, Shows<VoucherPicker>(),
                     Shows<ClerkPicker>(), FillsRow<StockOutProductPicker>("Form25")}) {}

PracticeStockOutWindow::PracticeStockOutWindow()
    : StockOutEntry({"Form84", "***出库管理***", PracticeFiles(), true, true,
                     Shows<PracticeVoucherPicker>(), Shows<PracticeClerkPicker>(),
                     FillsRow<PracticeStockOutProductPicker>("Form84")}) {}

}  // namespace wv
