/*
 * Lists the saved document headers and delivers the chosen one's fields to another window. load()
 * reads the rows, indexes them by number and fills two lists line for line: listNames with whole
 * rows, List1 with bare numbers. A click in listNames sets the same index in List1, whose handler
 * finds the header by number and fills the five hidden boxes. The confirm button then delivers
 * from those boxes, with Label2 naming the target.
 */
#include "documententry/headerpicker.h"

#include <algorithm>

#include "datafiles/datafile.h"
#include "datafiles/documentfiles.h"
#include "desktop/tabstops.h"
#include "desktop/texts.h"

namespace wv {
namespace {
// Number, person, date, time, operator.
const ColumnTabs kHeaderRowTabs{2, 1, 1, 1};

// A header's row in the list, written straight into its lines.
void AddHeaderRow(LineStore& lines, const RecordView& h) {
  // An upper bound for the row: each field plus 2, the largest tab count in kHeaderRowTabs. A
  // wider gap there needs a larger allowance here, or the copy would run past the room. Fields of
  // 4, 3, 10, 8 and 3 characters reserve 38, while 28 characters and 5 tabs commit 33.
  size_t most = 0;
  for (int k = 0; k < kHeaderFields; ++k) most += h[HeaderNumber + k].size() + 2;
  char* const start = lines.room(most);
  char* at = start;
  for (int k = 0; k < kHeaderFields; ++k) {
    if (k > 0) at = std::fill_n(at, kHeaderRowTabs[static_cast<size_t>(k - 1)], '\t');
    const std::string_view field = h[HeaderNumber + k];
    at = std::copy(field.begin(), field.end(), at);
  }
  lines.commit(static_cast<size_t>(at - start));
}

}  // namespace

HeaderPicker::HeaderPicker(Design design) : Window(design.formName), design_(std::move(design)) {
  setWindowTitle(QString::fromUtf8(design_.caption));
  setClientTwips(7800, 5400);
  Label1 = add<Label>("Label1", 120, 120, 7560, 300);
  Label1->setText(QString::fromUtf8(design_.columnHeader));
  listNames = add<LineList>("listNames", 120, 450, 7560, 4200);
  listNames->setFont(Label1->font());
  UseHeadingColumns(listNames, Label1, kHeaderRowTabs);
  // Outside the visible area: the list that is not shown, and the chosen header.
  List1 = add<LineList>("List1", 8000, 120, 1200, 1200);
  List1->setFont(Label1->font());
  for (int i = 0; i < 5; ++i)
    Text[static_cast<size_t>(i)] = add<TextBox>(QString("Text%1").arg(i + 2), 8000, 1500 + i * 360, 1200, 330);
  Label2 = add<Label>("Label2", 8000, 3400, 600, 285);
  Command4 = addButton("Command4", QString::fromUtf8("确定(&E)"), 1800, 4800, 1500, 450);
  Command5 = addButton("Command5", QString::fromUtf8("取消(&C)"), 4500, 4800, 1500, 450);

  listNames->onClick = [this] { listNamesClick(); };
  List1->onClick = [this] { list1Click(); };
  Command4->onClick = [this] { command4Click(); };
  Command5->onClick = [this] { command5Click(); };
  centreOnScreen();
}

void HeaderPicker::load() {
  rows_.load(sourceFile(), kHeaderFields);
  // Built after the rows are loaded, since it indexes their number field.
  byNumber_ = std::make_unique<ExactIndex>(rows_, std::vector<int>{HeaderNumber});
  LineStore& rows = listNames->store();
  LineStore& numbers = List1->store();
  for (size_t i = 0; i < rows_.size(); ++i) {
    const RecordView h = rows_.view(i);
    AddHeaderRow(rows, h);
    // Both lists must get one line per header in the same order, because listNamesClick() carries
    // the bare index from one to the other.
    numbers.add(h[HeaderNumber]);
  }
  listNames->publish();
  List1->publish();
  switch (design_.focus) {
    case OpeningFocus::List:
      listNames->setFocus();
      break;
    case OpeningFocus::HiddenList:
      // The focus starts in the hidden list; Tab then passes through the hidden boxes from last to
      // first, the cancel button, the confirm button and finally the visible list.
      setTabOrder(List1, Text[4]);
      for (int i = 4; i > 0; --i) setTabOrder(Text[static_cast<size_t>(i)], Text[static_cast<size_t>(i - 1)]);
      setTabOrder(Text[0], Command5);
      setTabOrder(Command5, Command4);
      setTabOrder(Command4, listNames);
      List1->setFocus();
      break;
    case OpeningFocus::Nothing:
      setFocusPolicy(Qt::StrongFocus);
      setFocus();
      break;
  }
}

void HeaderPicker::listNamesClick() { List1->setListIndex(listNames->listIndex()); }

// The last header line of the number fills the boxes.
void HeaderPicker::list1Click() {
  const std::string number = List1->itemText(List1->listIndex()).toStdString();
  // A number can occur more than once: if rows 3 and 8 share it, a click on row 3 shows the fields
  // of row 8. Without an index or a match the boxes keep their former contents.
  const std::optional<size_t> row = byNumber_ ? byNumber_->last({number}) : std::nullopt;
  if (!row) return;
  const RecordView h = rows_.view(*row);
  for (int k = 0; k < kHeaderFields; ++k) Text[static_cast<size_t>(k)]->setText(U(h[HeaderNumber + k]));
}

void HeaderPicker::command4Click() {
  if (isClosed()) return;
  // Stops the boxes from being delivered before a header has been chosen.
  if (listNames->listIndex() < 0) return;  // no row chosen
  const Delivery* d = FindDelivery(design_.deliveries, Label2->text());
  if (!d) return;
  // Delivery fields count from 1 and the array from 0, so field 1, the number, is Text[0], the
  // control named "Text2". A delivery may therefore use fields 1 to 5 only; nothing here checks
  // the range.
  Deliver(*d, [this](int field) { return Text[static_cast<size_t>(field - 1)]->text(); });
  closeWindow();
}

void HeaderPicker::command5Click() { closeWindow(); }

}  // namespace wv
