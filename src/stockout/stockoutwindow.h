#pragma once
// The stock-out voucher window: a voucher header (number, clerk, date) and
// its lines, each taking a quantity of one product out of one warehouse.
// One implementation on the entry-window base serves the real window
// "出库管理" (Form25) and the practice window "***出库管理***" (Form84);
// each works on its own file set with its own three pickers, and the few
// ways the two differ are data of their design.
//
// Header: Enter in the empty number box draws the next voucher number
// (nothing written) with the operator as clerk and today's date; Enter in
// the date box saves the header of the drawn number once.  Lines: the
// product is found by code, barcode or name, or chosen in the product
// picker; Enter in the quantity box commits the line, and a product that
// brings a default issue quantity is committed as soon as it is entered (a
// default that is empty, blank or zero is none: the quantity box waits).
#include <functional>
#include <optional>

#include "datafiles/filenames.h"
#include "datafiles/record.h"
#include "documententry/entrywindow.h"

namespace wv {

class EmployeePicker;
class HeaderPicker;
class ProductPicker;

struct StockOutDesign {
  const EntryTexts* texts;
  const FileSet* set;  // the files of the window: headers, numbers, stock, issued lines and serials
  // The number box shows "直接按<Enter>键" at opening (else only as its tip).
  bool numberDesignText;
  // The header boxes take typed text (else only the pickers and keys fill them).
  bool typableHeader;
  // The three pickers, each shown modally over the window.
  std::function<HeaderPicker&()> voucherPicker;
  std::function<EmployeePicker&()> clerkPicker;
  std::function<ProductPicker&()> productPicker;
};

class StockOutEntry : public EntryWindow {
  Q_OBJECT
 public:
  TextBox* Text20;           // the product box of the entry row
  Label *Label10, *Label13;  // the new total issued and the new balance of the last line (not shown)

  void command1Click() override;
  void command2Click() override;

  // Commits the entry row without a key: used when a product arrives with
  // its default issue quantity.
  void commitIssueLine();

 protected:
  explicit StockOutEntry(StockOutDesign design);

  void numberEnter() override;
  void personEnter() override;
  void dateEnter() override;
  void productEnter() override;
  void quantityEnter() override;
  // A drawn number waiting for its header is saved by Enter in the date box.
  TextBox* headerBoxToComplete() override;

 private:
  void openProductPicker();
  void lookUpProduct(const QString& key);
  // After a product entry has put the product's default issue quantity in
  // the quantity box: a default commits the line at once; none (empty,
  // blank or zero) empties the box, which waits for the clerk's quantity.
  void commitDefaultQuantity();
  // The product of the entry row, by its code, as the product table holds it.
  std::optional<TextRecord> lineProduct() const;
  void notInStock();

  StockOutDesign design_;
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
