#pragma once
// The stock-out voucher window: a voucher header (number, clerk, date) and
// its lines, each taking a quantity of one product out of one warehouse.
// One implementation serves the real window "出库管理" (Form25) and the
// practice window "***出库管理***" (Form84); each works on its own file set
// with its own three pickers, and the few ways the two differ are data of
// the set.
#include <functional>
#include <optional>
#include <string>

#include "datafiles/record.h"
#include "desktop/controls.h"
#include "desktop/window.h"
#include "datafiles/filenames.h"

namespace wv {

class StockOutEntry;

struct StockOutSet {
  const char* formName;
  const char* caption;
  FileSet files;
  // The number box shows "直接按<Enter>键" at opening (else only as its tip).
  bool numberDesignText;
  // The header boxes take typed text (else only the pickers and keys fill them).
  bool typableHeader;
  // The three pickers, each shown modally over the window.
  std::function<void()> showVoucherPicker, showClerkPicker, showProductPicker;
};

class StockOutEntry : public Window {
  Q_OBJECT
 public:
  // Header.
  TextBox *Text1, *Text2, *Text3;  // voucher number, clerk (employee number), date
  CommandButton *Command2, *Command1;  // ".." of the number and of the clerk box
  Label* Label4;  // "增加新出库单..." once a number has been drawn
  // Grid and entry row.
  Label* Label2;  // column header
  ListBox* List1;  // the committed lines of this page
  TextBox *Text20, *Text4, *Text5, *Text6, *Text7, *Text9, *Text8;
  Label *Label11, *Label12;  // balance caption (or the minimum-stock warning) and the balance left
  Label *Label6, *Label7;    // "总共录入记录:" and the count of committed lines
  // Working labels, never shown.
  Label* Label5;   // the last voucher number read
  Label *Label8, *Label9;  // the last line serial read, and the next one
  Label *Label10, *Label13;  // the new total issued and the new balance of the last line

  const StockOutSet& set() const { return set_; }

  // Handlers.
  bool text1Key(QKeyEvent* event);
  bool text2Key(QKeyEvent* event);
  bool text3Key(QKeyEvent* event);
  bool text20Key(QKeyEvent* event);
  bool text5Key(QKeyEvent* event);
  bool text6Key(QKeyEvent* event);
  bool text7Key(QKeyEvent* event);
  bool text9Key(QKeyEvent* event);
  void command1Click();
  void command2Click();

  // Commits the entry row without a key: used when a product arrives with
  // its default issue quantity.
  void commitIssueLine();

 protected:
  explicit StockOutEntry(StockOutSet set);

 private:
  void drawNewVoucher();
  void afterClerkPicker(bool emptyGoesToClerkBox);
  void dateEnter();
  void productEnter();
  void afterProductPicker();
  void lookUpProduct(const QString& key);
  void advanceEntryRow();
  void clearVoucherBoxes();
  void placeEntryRow(int line);
  bool headerAwaitsSave() const;
  // The product of the entry row, by its code, as the product table holds it.
  std::optional<TextRecord> lineProduct() const;
  void notInStock();

  StockOutSet set_;
  QString drawn_;        // the number drawn last
  bool drawnSaved_ = false;
  bool committing_ = false;
};

class StockOutWindow : public StockOutEntry {
  Q_OBJECT
 public:
  StockOutWindow();  // "Form25"
};

class PracticeStockOutWindow : public StockOutEntry {
  Q_OBJECT
 public:
  PracticeStockOutWindow();  // "Form84"
};

// The texts the window shows.
inline constexpr const char* kIncompleteVoucher = "           请填写出库单后再出库产品!!             ";
inline constexpr const char* kNotInStock = "      这商品在库存不存在余额，请增加后继续        ";
inline constexpr const char* kNewVoucherNote = "增加新出库单...";
inline constexpr const char* kBalanceCaption = "库存余数...:";
inline constexpr const char* kMinimumReached = "最低余数已到...:";
inline constexpr const char* kQuantityNotANumber = "出库数量必须是数字，请重新输入。";

}  // namespace wv
