/*
 * Builds the boxes, grid and footer that the document entry windows share, and runs their common
 * keys and steps. A key goes from a box's onKey to a virtual handler, which moves the focus itself
 * or calls a hook such as productEnter() that a derived window fills in. drawn_ and drawnSaved_
 * follow a new number from drawNumber() to saveHeader(), and headerPending() reads them. A line's
 * steps need the order fillEntryRow(), addGridLine(), advanceEntryRow(), because the grid line is
 * read from boxes that the last step empties.
 */
#include "documententry/entrywindow.h"

#include <QKeyEvent>

#include "datafiles/counters.h"
#include "datafiles/dates.h"
#include "datafiles/productcatalog.h"
#include "datafiles/productrecord.h"
#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "desktop/tabstops.h"
#include "desktop/texts.h"
#include "documententry/headerpicker.h"
#include "products/producttable.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

// Positions and sizes in twips; layOutGrid() works in pixels and converts back when it sets the
// final window height.
constexpr int kWidth = 11340;
constexpr int kHeaderLeft = 360, kBoxLeft = 2520, kBoxWidth = 1800, kRowHeight = 330;
constexpr int kHeaderTops[3] = {240, 660, 1080};
constexpr int kGridLeft = 220, kFooterGap = 12;
// The grid's columns: code, name, warehouse, quantity, unit, price.
const ColumnTabs kGridTabs{2, 3, 2, 1, 1};

}  // namespace

bool IsBackspace(const QKeyEvent* event) { return event->key() == Qt::Key_Backspace; }

// The texts and the file set are kept as references and the texts are read again long after
// construction, so both must outlive the window. The document files are moved in and owned here.
EntryWindow::EntryWindow(const EntryTexts& texts, const FileSet& set, DocumentFiles files)
    : Window(texts.formName), texts_(texts), set_(set), files_(std::move(files)) {
  setWindowTitle(U(texts.caption));
  setClientTwips(kWidth, kFirstRowTop + (kPageLines + 2) * kRowStep);

  for (int i = 0; i < 3; ++i) {
    Label1[static_cast<size_t>(i)] =
        add<Label>(QString("Label1(%1)").arg(i), kHeaderLeft, kHeaderTops[i] + 40, 2100, 285);
    Label1[static_cast<size_t>(i)]->setText(U(texts.headerRows[static_cast<size_t>(i)]));
  }
  Text1 = add<TextBox>("Text1", kBoxLeft, kHeaderTops[0], kBoxWidth, kRowHeight);
  Text1->setToolTip(U("直接按<Enter>键"));
  Command2 = addButton("Command2", "..", kBoxLeft + kBoxWidth, kHeaderTops[0], 330, kRowHeight);
  Text2 = add<TextBox>("Text2", kBoxLeft, kHeaderTops[1], kBoxWidth, kRowHeight);
  Command1 = addButton("Command1", "..", kBoxLeft + kBoxWidth, kHeaderTops[1], 330, kRowHeight);
  Text3 = add<TextBox>("Text3", kBoxLeft, kHeaderTops[2], kBoxWidth, kRowHeight);
  Label4 = add<Label>("Label4", 5400, kHeaderTops[0] + 40, 3000, 285);
  QFont bold = Label4->font();
  bold.setBold(true);
  Label4->setFont(bold);

  Label2 = add<Label>("Label2", kGridLeft, kFirstRowTop - 300, kWidth - 2 * kGridLeft, 285);
  Label2->setText(U(texts.gridHeader));
  List1 = add<ListBox>("List1", kGridLeft, kFirstRowTop, kWidth - 2 * kGridLeft, kPageLines * kRowStep);
  // The grid takes no focus, so keys stay with the boxes lying over it.
  List1->setFocusPolicy(Qt::NoFocus);

  productBox = add<TextBox>(texts.productBox, kGridLeft, kFirstRowTop, 1000, kRowStep);
  Text4 = add<TextBox>("Text4", kGridLeft, kFirstRowTop, 1000, kRowStep);
  Text4->lower();  // behind the product box, in the same cell
  // lower() puts a widget beneath all its siblings, so this must follow the lowering of Text4: the
  // stack is then List1, Text4, product box. In the reverse order the grid would cover Text4.
  List1->lower();
  Text5 = add<TextBox>("Text5", kGridLeft, kFirstRowTop, 1000, kRowStep);
  Text6 = add<TextBox>("Text6", kGridLeft, kFirstRowTop, 1000, kRowStep);
  Text7 = add<TextBox>("Text7", kGridLeft, kFirstRowTop, 1000, kRowStep);
  Text9 = add<TextBox>("Text9", kGridLeft, kFirstRowTop, 1000, kRowStep);
  Text8 = add<TextBox>("Text8", kGridLeft, kFirstRowTop, 1000, kRowStep);

  // The product box and the quantity box Text7 are left out because the user types in them.
  for (TextBox* box : {Text1, Text2, Text3, Text5, Text6, Text9, Text8}) box->setReadOnly(true);

  Label6 = add<Label>("Label6", kHeaderLeft, 0, 1500, 285);
  Label6->setText(U("总共录入记录:"));
  Label7 = add<Label>("Label7", kHeaderLeft + 1500, 0, 1000, 285);
  Label7->setText("0");
  Label11 = add<Label>("Label11", 6000, 0, 1800, 285);
  Label11->setText(U(texts.totalCaption));
  Label12 = add<Label>("Label12", 7800, 0, 1500, 285);
  Label12->setText("0");
  // Needs the grid, the entry row and the four footer labels to exist already. Until this call the
  // footer labels stand at height 0 and the row's boxes all share one place.
  layOutGrid();
  Text8->setText(".00");

  // Working fields lie outside the visible area.
  Label5 = add<Label>("Label5", kWidth + 200, 240, 1000, 285);
  Label8 = add<Label>("Label8", kWidth + 200, 600, 1000, 285);
  Label9 = add<Label>("Label9", kWidth + 200, 960, 1000, 285);

  setTabOrder(Text1, Text2);
  setTabOrder(Text2, Text3);
  setTabOrder(Text3, productBox);
  setTabOrder(productBox, Text5);
  setTabOrder(Text5, Text6);
  setTabOrder(Text6, Text7);
  setTabOrder(Text7, Text9);
  setTabOrder(Text9, Text8);

  // The lambdas call virtual handlers at a later key or click, when the derived window is fully
  // built, so its overrides are reached. Do not call the handlers or hooks directly in this
  // constructor: several are pure virtual and have no body yet.
  Text1->onKey = [this](QKeyEvent* e) { return text1Key(e); };
  Text2->onKey = [this](QKeyEvent* e) { return text2Key(e); };
  Text3->onKey = [this](QKeyEvent* e) { return text3Key(e); };
  productBox->onKey = [this](QKeyEvent* e) { return productKey(e); };
  Text5->onKey = [this](QKeyEvent* e) { return text5Key(e); };
  Text6->onKey = [this](QKeyEvent* e) { return text6Key(e); };
  Text7->onKey = [this](QKeyEvent* e) { return text7Key(e); };
  Text9->onKey = [this](QKeyEvent* e) { return text9Key(e); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
  centreOnScreen();
  Text1->setFocus();
}

// ---- Keys ----

bool EntryWindow::text1Key(QKeyEvent* event) {
  if (IsEnter(event)) {
    // With a number already in the box, Enter does nothing but still counts as handled.
    if (Text1->text().isEmpty()) numberEnter();
    return true;
  }
  if (IsEsc(event)) {
    closeWindow();
    return true;
  }
  if (IsBackspace(event)) {
    Text1->setText({});
    return true;
  }
  return false;
}

bool EntryWindow::text2Key(QKeyEvent* event) {
  if (IsEnter(event)) {
    const QString t = Text2->text();
    // An empty box, "?" or "L" asks for the person; any other text is accepted as it stands and
    // the focus moves on to the date.
    if (t.isEmpty() || t == "?" || t == "L")
      personEnter();
    else
      Text3->setFocus();
    return true;
  }
  if (IsEsc(event)) {
    Text1->setFocus();
    return true;
  }
  if (IsBackspace(event)) {
    Text2->setText({});
    return true;
  }
  return false;
}

bool EntryWindow::text3Key(QKeyEvent* event) {
  if (IsEnter(event)) {
    dateEnter();
    return true;
  }
  if (IsEsc(event)) {
    // Esc works in two stages: the first empties a filled date and stays, the next one, on the
    // empty date, clears the rest of the document except its number and returns to the number box.
    if (!Text3->text().isEmpty()) {
      Text3->setText({});
    } else {
      clearDocumentBoxes();
      Text1->setFocus();
    }
    return true;
  }
  return false;
}

bool EntryWindow::productKey(QKeyEvent* event) {
  if (IsEnter(event)) {
    productEnter();
    return true;
  }
  if (IsEsc(event)) {
    Text1->setFocus();
    return true;
  }
  return false;
}

bool EntryWindow::text5Key(QKeyEvent* event) {
  if (IsEnter(event)) {
    Text6->setFocus();
    return true;
  }
  if (IsEsc(event)) {
    focusSelected(productBox);
    return true;
  }
  return false;
}

bool EntryWindow::text6Key(QKeyEvent* event) {
  if (IsEnter(event)) {
    Text7->setFocus();
    return true;
  }
  if (IsEsc(event)) {
    focusSelected(Text5);
    return true;
  }
  return false;
}

bool EntryWindow::text7Key(QKeyEvent* event) {
  if (IsEnter(event)) {
    quantityEnter();
    return true;
  }
  if (IsEsc(event)) {
    quantityEsc();
    return true;
  }
  return false;
}

bool EntryWindow::text9Key(QKeyEvent* event) {
  if (IsEnter(event)) {
    Text8->setFocus();
    return true;
  }
  return false;
}

// ---- Shared steps ----

void EntryWindow::drawNumber() {
  // Read before anything is changed, so a failed read leaves the previous number, note and drawn_
  // as they were.
  const std::optional<std::string> last = ReadCounter(files_.numberCounter);
  if (!last) return;  // the user has been told; no number can be drawn
  Label4->setText(U(texts_.newDocumentNote));
  Label5->setText(QString::fromStdString(*last));
  drawn_ = QString::fromStdString(NextCounterValue(files_.numberCounter, *last));
  // Together with Text1 set to drawn_, this makes headerPending() true until the header is saved
  // or another document is chosen.
  drawnSaved_ = false;
  Text1->setText(drawn_);
}

// The comparison with Text1 matters because a delivery can replace the number in the box without
// touching drawn_.
bool EntryWindow::headerPending() const { return !drawn_.isEmpty() && !drawnSaved_ && Text1->text() == drawn_; }

bool EntryWindow::saveHeader() {
  if (RefuseAnyEntry({Text1, Text2, Text3})) return false;
  const Stamp now = Now();
  // The order is number, person, date, time, operator, the same in which the header picker reads
  // the fields back; changing it here alone would mix up the columns.
  std::vector<std::string> header{Text1->text().toStdString(), Text2->text().toStdString(),
                                  Text3->text().toStdString(), TimeText(now), Shared().employeeName().toStdString()};
  // On failure drawnSaved_ stays false, so the header is still pending and saving can be tried
  // again.
  if (SaveDocumentHeader(files_, header) == HeaderSave::NotSaved) return false;
  drawnSaved_ = true;
  return true;
}

void EntryWindow::focusFirstEmptyHeaderBox() {
  for (TextBox* box : {Text1, Text2, Text3})
    if (box->text().isEmpty()) {
      box->setFocus();
      return;
    }
}

void EntryWindow::chooseDocument(HeaderPicker& picker) {
  const auto header = [this] { return QStringList{Text1->text(), Text2->text(), Text3->text()}; };
  const QStringList before = header();
  picker.showModal();
  // The picker reports no result, so a choice is recognised by a changed header box. Clearing
  // drawn_ also covers a chosen document that carries the drawn number but another person or date:
  // comparing Text1 alone would still call that header pending. Choosing the very header already
  // shown changes nothing.
  if (header() != before) drawn_.clear();
  if (headerFilled())
    productBox->setFocus();
  else
    Text1->setFocus();
}

void EntryWindow::personChosen() {
  if (Text2->text().isEmpty()) {
    Text2->setFocus();
    return;
  }
  // Replaces a date already in the box, so choosing a person again resets it to today.
  Text3->setText(today());
  focusSelected(Text3);
}

void EntryWindow::refuseWithoutHeader() {
  // Any answer but Yes leaves the product box and the focus as they are.
  if (Message(U(texts_.noHeaderMessage), {}, Icon::Exclamation, Buttons::YesNo) == Answer::Yes) {
    productBox->setText({});
    headerBoxToComplete()->setFocus();
  }
}

void EntryWindow::quantityEsc() { focusSelected(productBox); }

void EntryWindow::readLineSerial() {
  const std::optional<std::string> last = ReadCounter(files_.lineCounter);
  if (!last) return;  // the commit draws its serial afresh and fails the same way
  Label8->setText(QString::fromStdString(*last));
  Label9->setText(QString::fromStdString(NextCounterValue(files_.lineCounter, *last)));
}

void EntryWindow::clearDocumentBoxes() {
  for (TextBox* box : {Text2, Text3, Text4, productBox, Text5, Text6, Text7, Text8, Text9}) box->setText({});
}

void EntryWindow::emptyEntryRow() {
  for (TextBox* box : entryRow()) box->setText({});
}

void EntryWindow::layOutGrid() {
  // The grid's rows are one pitch apart, the first where the design puts
  // the first line; the grid holds a page of 15 rows.
  rowPitch_ = ListRowPitch(List1->font());
  const int frame = List1->frameWidth();
  // The grid is raised by its frame so that its first line, not its border, starts at
  // kFirstRowTop. With a pitch of 20 and a frame of 1 it is 15 * 20 + 2 = 302 pixels high.
  List1->setGeometry(List1->x(), Px(kFirstRowTop) - frame, List1->width(), kPageLines * rowPitch_ + 2 * frame);
  // The columns under the header's words; the entry row's boxes show their
  // text where the grid's lines show theirs.
  const int inset = productBox->textInset();
  UseHeadingColumns(List1, Label2, kGridTabs, inset);
  const std::vector<int> starts = HeadingWordStarts(Label2, List1->parentWidget());
  // One entry per column of the header, left to right; the product box and Text4 share the first.
  // Unit (Text9) comes before price (Text8), as in addGridLine().
  const std::array<std::vector<TextBox*>, 6> columns{{{productBox, Text4}, {Text5}, {Text6}, {Text7}, {Text9}, {Text8}}};
  const int rowsRight = List1->x() + List1->width() - frame;
  for (size_t k = 0; k < columns.size(); ++k) {
    // A box starts one inset before its heading word so that its text, not its edge, lines up with
    // the column. With words at 20 and 120 and an inset of 4, the first box runs from 16 to 116.
    // The last column ends at the grid's right edge, and a column without a heading word shrinks
    // to a sliver there.
    const int left = (k < starts.size() ? starts[k] : rowsRight) - inset;
    const int right = k + 1 < starts.size() ? starts[k + 1] - inset : rowsRight;
    for (TextBox* box : columns[k]) box->setGeometry(left, box->y(), std::max(right - left, 1), rowPitch_);
  }
  placeEntryRow(0);
  // The count and the total below the grid; the window ends under them.
  const int footer = List1->y() + List1->height() + kFooterGap;
  for (Label* label : {Label6, Label7, Label11, Label12}) label->move(label->x(), footer);
  setClientTwips(kWidth, (footer + Label6->height() + kFooterGap) * kTwipsPerPixel);
}

int EntryWindow::rowTop(int line) const { return List1->y() + List1->frameWidth() + line * rowPitch_; }

void EntryWindow::placeEntryRow(int line) {
  rowLine_ = line;
  // Moves the boxes vertically only; their left edges and widths stay as layOutGrid() set them.
  for (TextBox* box : entryRow()) box->move(box->x(), rowTop(line));
}

void EntryWindow::addGridLine() {
  // Takes the code from Text4, not the product box, which may hold a typed barcode or name
  // instead.
  List1->addItem(JoinColumns({Text4->text(), Text5->text(), Text6->text(), Text7->text(), Text9->text(), Text8->text()},
                             kGridTabs));
}

void EntryWindow::restartGrid() {
  List1->clearList();
  placeEntryRow(0);
}

void EntryWindow::advanceEntryRow() {
  if (List1->listCount() >= kPageLines)
    restartGrid();
  else
    placeEntryRow(List1->listCount());
  emptyEntryRow();
  productBox->setFocus();
  // Counts on across pages, unlike the grid's own line count, which restarts with every page.
  Label7->setText(QString::number(Label7->text().toLongLong() + 1));
}

void EntryWindow::focusSelected(TextBox* box) {
  box->setFocus();
  box->selectAll();
}

QString EntryWindow::today() const { return QString::fromStdString(ShortDate(Now())); }

// ---- Products ----

int EntryWindow::FindProductRow(const QString& key, int* selected) {
  const ProductCatalog& catalog = forms::Get<ProductTable>().catalog();
  const std::string k = key.toStdString();
  // A code typed in full finds its own product, case and all.
  int row = catalog.LastRowWithCode(k);
  // Only a key that is no exact code goes through the lookup. If it lands on row 2 and the same
  // code stands again in row 7, `selected` gets 2 and the result is 7.
  if (row < 0) {
    row = catalog.LookupRow(k);
    if (selected) *selected = row;
    if (row >= 0) row = catalog.LastRowWithCode(catalog.code(row));
  } else if (selected) {
    *selected = row;
  }
  return row;
}

bool EntryWindow::KeyTakesProduct(const QString& key, int row) {
  // Rejects the -1 of a failed search before it is used as a row. The exact comparison then
  // refuses a near hit: "pen" may land on "pencil" but does not take it.
  if (row < 0) return false;
  const ProductCatalog& catalog = forms::Get<ProductTable>().catalog();
  const std::string k = key.toStdString();
  return catalog.code(row) == k || catalog.barcode(row) == k || catalog.name(row) == k;
}

// The product box and the quantity are left alone, so the typed key stays visible while Text4
// holds the product's real code.
void EntryWindow::fillEntryRow(const TextRecord& p) {
  Text4->setText(QString::fromStdString(p[ProductRecord::ProductCode]));
  Text5->setText(QString::fromStdString(p[ProductRecord::ProductName]));
  Text6->setText(QString::fromStdString(p[ProductRecord::Location1]));
  Text8->setText(QString::fromStdString(p[ProductRecord::PurchasePrice]));
  Text9->setText(QString::fromStdString(p[ProductRecord::Unit]));
}

}  // namespace wv
