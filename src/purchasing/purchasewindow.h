#pragma once
// The purchase window "采购管理" (Form10) and its practice twin
// "***采购管理***" (Form51): one implementation on the entry-window base,
// told apart by their design (file set, texts, pickers); on the practice
// set the operator is the purchaser and there are no order notes.
//
// Header: Enter in the empty number box draws the next order number without
// writing it; the purchaser comes from the purchaser picker (practice: the
// operator's own number); Enter in the date box saves the header of the
// drawn number once, to both header files with the counter, and then (real
// set, ExpenseNotesFlag exactly "Y") shows the order notes.
//
// Lines: the product is found by code, barcode or name in the product
// catalog, or chosen in the product picker; Enter in the quantity box
// commits the line, merged with every pending line of the same product and
// warehouse whatever its order.  Lines are refused while the drawn number's
// header is not saved.
#include <functional>

#include "documententry/entrywindow.h"

namespace wv {

class HeaderPicker;
class ProductPicker;

struct PurchaseDesign {
  const EntryTexts* texts;
  const FileSet* set;  // practice: the operator is the purchaser; no purchaser picker, no notes
  std::function<HeaderPicker&()> orderPicker;
  std::function<ProductPicker&()> productPicker;
};

class PurchaseEntry : public EntryWindow {
  Q_OBJECT
 public:
  Label* Label10;  // the merged quantity of the last merge (not shown)
  Label* Label13;  // the maximum stock of the product in the row (not shown)

  void command1Click() override;
  void command2Click() override;

 protected:
  explicit PurchaseEntry(PurchaseDesign design);

  void numberEnter() override;
  void personEnter() override;
  void dateEnter() override;
  void productEnter() override;
  void quantityEnter() override;

 private:
  void openProductPicker();
  void lookUpProduct(const QString& key);
  bool quantityRefused();
  void chooseWarehouse(int productRow);
  void showTotal(const QString& merged);

  PurchaseDesign design_;
};

class PurchaseWindow : public PurchaseEntry {
  Q_OBJECT
 public:
  PurchaseWindow();  // "Form10"
};

class PracticePurchaseWindow : public PurchaseEntry {
  Q_OBJECT
 public:
  PracticePurchaseWindow();  // "Form51"
};

inline constexpr const char* kMaxStockCaption = "最高存量已到...:";
inline constexpr const char* kPurchaseTotalCaption = "采购总数...:";
inline constexpr const char* kQuantityNotNumber = "数量必须是数字,请重新输入。";
inline constexpr const char* kMergedQuantityTooLong =
    "此商品在此仓库待验收的采购数量加上本行数量超出15位有效数字,无法合并,本行未保存。";

}  // namespace wv
