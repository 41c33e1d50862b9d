/*
 * Lists the stock records and opens the modal record editor on the selected one. loadStockList()
 * fills records_ and List2 from the same read, so a row number in the list is also an index into
 * records_. The editor asks for its record through selectedRecord() and reports a finished action
 * through logAction(), both while the entry is still selected; the list is read again only after
 * the editor has closed. List1 is a log of texts, and removing an entry from it changes no stock
 * record.
 */
#include "corrections/stockdatamodifier.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "corrections/lossreturnlookup.h"
#include "corrections/stockentries.h"
#include "corrections/stockrecordeditor.h"
#include "desktop/desktop.h"
#include "session/openings.h"

namespace wv {

bool ListContainsExact(const QListWidget* list, const QString& text) {
  // An empty text is never found, even if the list has an empty entry.
  if (!list || text.isEmpty()) return false;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text().compare(text, Qt::CaseInsensitive) == 0) return true;
  return false;
}

StockDataModifier::StockDataModifier() : Window("Form63") {
  setWindowTitle(QString::fromUtf8("修改库存资料器"));
  setClientTwips(9705, 7260);
  QFont bold = font();
  bold.setPointSize(12);
  bold.setBold(true);

  Label* heading2 = add<Label>("Label3", 120, 60, 7815, 255);
  heading2->setText(QString::fromUtf8("商品编号        仓库        部门    类别"));
  List2 = add<ListBox>("List2", 120, 330, 7815, 2790);
  List2->setFont(bold);
  List2->setToolTip(QString::fromUtf8("双击选择或拖拉到下框选择！"));
  Text2 = add<TextBox>("Text2", 120, 3150, 1200, 285);
  Text2->hide();
  Label2 = add<Label>("Label2", 120, 3180, 7815, 900);
  Label2->setWordWrap(true);
  Label2->setBackColor(QColor(128, 128, 128));
  Label2->setForeColor(Qt::white);
  Label* heading1 = add<Label>("Label1", 120, 4140, 7815, 255);
  heading1->setText(QString::fromUtf8("商品编号        仓库        部门    类别    操作"));
  List1 = add<ListBox>("List1", 120, 4410, 7815, 2730);
  List1->setFont(bold);
  List1->setToolTip(QString::fromUtf8("双击删除记录或按删除键DEL删除记录！"));

  const char* captions[] = {"修改(&S)", "刷新(&R)", "删除(&D)", "损耗(&Q)", "退货(&E)", "退出(&C)"};
  // Same order as the captions: the loop pairs them by index and numbers the buttons from 1, so i
  // = 2 gives Command3 at 330 + 2 * 600 = 1530.
  CommandButton** buttons[] = {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6};
  for (int i = 0; i < 6; ++i)
    *buttons[i] = addButton(QString("Command%1").arg(i + 1), QString::fromUtf8(captions[i]), 8100, 330 + i * 600,
                            1455, 495);

  List2->onClick = [this] { list2Click(); };
  List2->onDblClick = [this] { list2DblClick(); };
  List2->dragData = [this] { return dragText(); };
  List1->acceptDropsFrom(List2);
  List1->onDrop = [this](const QString& text) { list1Drop(text); };
  List1->onDblClick = [this] { list1DblClick(); };
  List1->onKey = [this](QKeyEvent* e) { return list1Key(e); };
  List1->onKeyUp = [this](QKeyEvent* e) { return list1KeyUp(e); };
  DeleteUp = new Timer(this, "DeleteUp", 50);
  // One tick for each start, so one release of the key causes one removal.
  DeleteUp->setSingleShot(true);
  DeleteUp->onTick = [this] { deleteUpTick(); };
  UseHeadingColumns(List2, heading2, kStockEntryTabs);
  // A copy with one more column, {2, 2, 1, 1}; the shared tabs also build the entry texts and must
  // stay as they are.
  ColumnTabs operationTabs = kStockEntryTabs;
  operationTabs.push_back(1);  // the action word
  UseHeadingColumns(List1, heading1, operationTabs);
  // The four buttons do the same here; which action is carried out is chosen in the editor by its
  // option buttons.
  for (CommandButton* b : {Command1, Command3, Command4, Command5}) b->onClick = [this] { actionClick(); };
  Command2->onClick = [this] { command2Click(); };
  Command6->onClick = [this] { command6Click(); };
  centreOnScreen();
}

void StockDataModifier::load() { loadStockList(); }

void StockDataModifier::loadStockList() {
  List2->clearList();
  // With this box empty the action buttons do nothing until an entry is clicked.
  Text2->setText({});
  forms::Get<LossLookup>().reload();
  forms::Get<ReturnLookup>().reload();
  records_ = LoadStockRecords(kStockFile);
  lastOfEntry_.clear();
  QStringList entries;
  entries.reserve(static_cast<int>(records_.size()));
  for (size_t i = 0; i < records_.size(); ++i) {
    entries.push_back(StockEntryText(records_[i]));
    // A later record with the same text overwrites the row: if rows 3 and 7 read alike, 7 is kept.
    lastOfEntry_[entries.back()] = static_cast<int>(i);
  }
  List2->addItems(entries);
  List2->setListIndex(-1);
}

// The pointer goes into records_, so it must not be kept past the next loadStockList(), which
// replaces them.
const StockRecord* StockDataModifier::selectedRecord() const {
  const int row = List2->listIndex();
  if (row < 0 || row >= static_cast<int>(records_.size())) return nullptr;
  return &records_[static_cast<size_t>(row)];
}

// Needs a selected entry, so it has to be called before the list is filled again.
void StockDataModifier::logAction(const QString& word) {
  List1->addItem(List2->itemText(List2->listIndex()) + '\t' + word);
}

void StockDataModifier::list2Click() {
  const QString entry = List2->itemText(List2->listIndex());
  // Records with the same entry text: the last of them in the file is described.
  auto last = lastOfEntry_.find(entry);
  // The editor also shows the last match, so the description and the editor agree on such records.
  // A text that is not in the map leaves the old description standing.
  if (last != lastOfEntry_.end()) {
    const StockRecord& r = records_[static_cast<size_t>(last->second)];
    Label2->setText(QString::fromUtf8("这个商品是： ") + ProductNameByCode(r.productCode) +
                    QString::fromUtf8(" 存放于： ") + QString::fromStdString(r.warehouse) +
                    QString::fromUtf8("  仓库中，库存量为： ") + QString::fromStdString(r.balance) +
                    QString::fromUtf8(" 类别是： ") + QString::fromStdString(r.category) + QString::fromUtf8("，是") +
                    QString::fromStdString(r.department) + QString::fromUtf8("部门经常用商品！"));
  }
  Text2->setText(entry);
}

void StockDataModifier::openEditor() {
  // Returns when the editor has closed. The list is then read again whether or not anything was
  // changed, unless the program is ending.
  forms::Get<StockRecordEditor>().showModal();
  if (TheDesktop().ending()) return;
  loadStockList();
}

void StockDataModifier::actionClick() {
  // The hidden box has to match the entry selected now, so a selection that moved on without a
  // click opens nothing.
  if (Text2->text().isEmpty() || List2->listIndex() < 0 || Text2->text() != List2->itemText(List2->listIndex()))
    return;
  openEditor();
}

void StockDataModifier::list2DblClick() { openEditor(); }

void StockDataModifier::command2Click() { loadStockList(); }

void StockDataModifier::command6Click() { HandOverToSettingsMenu(*this); }

// The dragged text is the row number, not the entry; it is empty when no selected entry is under
// the list index, and list1Drop() ignores an empty text.
QString StockDataModifier::dragText() const {
  const int row = List2->listIndex();
  return row >= 0 && List2->item(row)->isSelected() ? QString::number(row) : QString();
}

void StockDataModifier::list1Drop(const QString& text) {
  if (text.isEmpty()) return;
  // Takes several row numbers parted by bars, such as "4|9"; a part that is no number or no row of
  // the list is skipped. The row is checked anew for each part because openEditor() fills the list
  // again in between.
  for (const QString& part : text.split('|')) {
    bool ok = false;
    const int row = part.toInt(&ok);
    if (!ok || row < 0 || row >= List2->listCount()) continue;
    // Copied before the editor opens, since the reload after it replaces the entries.
    const QString entry = List2->itemText(row);
    if (!ListContainsExact(List1, entry)) openEditor();
    // The window or the whole program may have been closed while the editor was open; List1 is not
    // touched then.
    if (TheDesktop().ending() || isClosed()) return;
    List1->addItem(entry + '\t' + QString::fromUtf8("拖拉"));
  }
}

void StockDataModifier::removeSelectedOperations() {
  // The entries selected now go, and no other entry is chosen in their place.
  const QList<QListWidgetItem*> selected = List1->selectedItems();
  for (QListWidgetItem* item : selected) {
    // Deleting an item also takes it out of its list widget. The loop runs over a copy of the
    // selection, so it is not disturbed by that.
    delete item;
    QCoreApplication::processEvents();
  }
  // The events handled in the loop may have closed the window.
  if (!isClosed()) List1->setListIndex(-1);
}

void StockDataModifier::list1DblClick() { removeSelectedOperations(); }

// Delete removes the selected entries once it is let go of, once for each
// press: the repeats of a held key remove nothing.  Not every repeat is
// marked as one, so the removal waits out a press that follows at once.
bool StockDataModifier::list1Key(QKeyEvent* event) {
  if (event->key() != Qt::Key_Delete) return false;
  DeleteUp->stop();
  return true;
}

bool StockDataModifier::list1KeyUp(QKeyEvent* event) {
  if (event->key() != Qt::Key_Delete) return false;
  // A release marked as a repeat starts nothing. After an unmarked one, a press that comes before
  // the tick stops the timer through list1Key(), so only a release with no press right behind it
  // removes entries.
  if (!event->isAutoRepeat()) DeleteUp->start();
  return true;
}

void StockDataModifier::deleteUpTick() { removeSelectedOperations(); }

}  // namespace wv
