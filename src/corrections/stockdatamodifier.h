#pragma once
// "修改库存资料器", the stock data modifier: lists every stock record of
// Stackdata.lgr, describes the one clicked, and opens the stock record
// editor on it (its four action buttons after a click, a double-click, or a
// drag of the entry onto the operation list).  The operation list keeps what
// was done during the visit.
#include <unordered_map>
#include <vector>

#include "datafiles/stockrecord.h"
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class StockDataModifier : public Window {
  Q_OBJECT
 public:
  StockDataModifier();  // "Form63"
  void load() override;

  ListBox* List2;  // the stock records, in file order
  TextBox* Text2;  // hidden: the entry last clicked
  Label* Label2;   // the description of the clicked record
  ListBox* List1;  // the operation list
  CommandButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6;
  // Runs out a moment after Delete is let go of in the operation list: a
  // key held down repeats, letting go of the key and pressing it again at
  // once, and the press stops it.
  Timer* DeleteUp;

  // Reads the stock file into the list again; the loss and return lookups
  // read their files again too.  Nothing is selected afterwards.
  void loadStockList();
  // The record of the selected entry, nullptr when none is selected.
  const StockRecord* selectedRecord() const;
  // Adds "entry text, a tab, the action word" to the operation list for the
  // selected entry.
  void logAction(const QString& word);

  void list2Click();
  void list2DblClick();
  void actionClick();  // "修改", "删除", "损耗" and "退货" alike
  void command2Click();
  void command6Click();
  void list1Drop(const QString& text);
  void list1DblClick();
  bool list1Key(QKeyEvent* event);
  bool list1KeyUp(QKeyEvent* event);
  void deleteUpTick();

 private:
  void openEditor();
  QString dragText() const;
  void removeSelectedOperations();

  std::vector<StockRecord> records_;
  std::unordered_map<QString, int> lastOfEntry_;  // entry text -> last row with it
};

// Whether the list holds an entry equal to the text (letters without case).
bool ListContainsExact(const QListWidget* list, const QString& text);

}  // namespace wv
