#include "documententry/headerpicker.h"

#include "datafiles/datafile.h"
#include "datafiles/documentfiles.h"
#include "desktop/tabstops.h"
#include "desktop/texts.h"

namespace wv {
namespace {
// Number, person, date, time, operator.
const ColumnTabs kHeaderRowTabs{2, 1, 1, 1};
}  // namespace

QString HeaderRow(const TextRecord& h) {
  return JoinColumns({U(h[HeaderNumber]), U(h[HeaderPerson]), U(h[HeaderDate]), U(h[HeaderTime]), U(h[HeaderOperator])},
                     kHeaderRowTabs);
}

HeaderPicker::HeaderPicker(Design design) : Window(design.formName), design_(std::move(design)) {
  setWindowTitle(QString::fromUtf8(design_.caption));
  setClientTwips(7800, 5400);
  Label1 = add<Label>("Label1", 120, 120, 7560, 300);
  Label1->setText(QString::fromUtf8(design_.columnHeader));
  listNames = add<ListBox>("listNames", 120, 450, 7560, 4200);
  UseHeadingColumns(listNames, Label1, kHeaderRowTabs);
  // Outside the visible area: the list that is not shown, and the chosen header.
  List1 = add<ListBox>("List1", 8000, 120, 1200, 1200);
  for (int i = 0; i < 5; ++i)
    Text[static_cast<size_t>(i)] = add<TextBox>(QString("Text%1").arg(i + 2), 8000, 1500 + i * 360, 1200, 330);
  Label2 = add<Label>("Label2", 8000, 3400, 600, 285);
  Command4 = addButton("Command4", QString::fromUtf8("确定(&E)"), 1800, 4800, 1500, 450);
  Command5 = addButton("Command5", QString::fromUtf8("取消(&C)"), 4500, 4800, 1500, 450);

  listNames->onClick = [this] { listNamesClick(); };
  List1->onClick = [this] { list1Click(); };
  Command4->onClick = [this] { command4Click(); };
  Command5->onClick = [this] { command5Click(); };
}

void HeaderPicker::load() {
  rows_ = LoadRecords(sourceFile(), kHeaderFields);
  QStringList entries, numbers;
  entries.reserve(static_cast<qsizetype>(rows_.size()));
  numbers.reserve(static_cast<qsizetype>(rows_.size()));
  for (const TextRecord& h : rows_) {
    entries << HeaderRow(h);
    numbers << U(h[HeaderNumber]);
  }
  listNames->addItems(entries);
  List1->addItems(numbers);
  switch (design_.focus) {
    case OpeningFocus::List:
      listNames->setFocus();
      break;
    case OpeningFocus::HiddenList:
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

void HeaderPicker::list1Click() {
  const std::string number = List1->itemText(List1->listIndex()).toStdString();
  for (const TextRecord& h : rows_)
    if (h[HeaderNumber] == number)
      for (int k = 0; k < kHeaderFields; ++k) Text[static_cast<size_t>(k)]->setText(U(h[HeaderNumber + k]));
}

void HeaderPicker::command4Click() {
  if (isClosed()) return;
  QListWidgetItem* chosen = listNames->currentItem();
  if (!chosen || !chosen->isSelected()) return;
  const Delivery* d = FindDelivery(design_.deliveries, Label2->text());
  if (!d) return;
  Deliver(*d, [this](int field) { return Text[static_cast<size_t>(field - 1)]->text(); });
  closeWindow();
}

void HeaderPicker::command5Click() { closeWindow(); }

}  // namespace wv
