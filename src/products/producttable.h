#pragma once
// The product window "商品设置".  While it is loaded it holds the product
// file in memory: the windows of purchasing, stock-out, the stock editor and
// the reports touch it, set its search box (a lookup by code, name or
// barcode) or the selection of its code list (a pick by row), and read the
// chosen product from Text1 to Text21.  Shown, it is the editor of products.
#include <QAction>
#include <array>
#include <string>

#include "datafiles/productcatalog.h"
#include "desktop/controls.h"
#include "desktop/window.h"

class QMenuBar;

namespace wv {

inline constexpr const char* kNewRecordMode = "增加新记录...";

class ProductTable : public Window {
  Q_OBJECT
 public:
  ProductTable();  // "Form1"
  void load() override;

  ListBox* listNames;  // the codes of all products, in file order
  TextBox* txtSearch;  // each change looks a product up
  TextBox *Text1, *Text2, *Text3, *Text4, *Text5, *Text6, *Text7, *Text8, *Text9, *Text10, *Text11, *Text12,
      *Text13, *Text14, *Text15, *Text16, *Text17, *Text18, *Text19, *Text20, *Text21;
  Label* Label2;                  // the mode: empty, or "增加新记录..."
  std::array<Label*, 6> Label6;   // hidden: places 1-4, department and category as stored
  ListBox* List3;                 // hidden: the stored non-empty places in place order
  CommandButton *cmdSave, *CmdDelete, *clear, *Command1;
  QAction *BO, *gz;  // menu entries "退出(&C)" and "帮助(&H)"

  // Box of field 1..21.
  TextBox* field(int position) const { return boxes_.at(static_cast<size_t>(position)); }
  // Place k (1..4): its box now and its value as stored.
  TextBox* placeBox(int place) const;
  Label* storedPlace(int place) const { return Label6.at(static_cast<size_t>(place - 1)); }
  // The selected entry of the code list; empty when no row is selected.
  QString selectedCode() const;
  const ProductCatalog& catalog() const { return catalog_; }

  // The product table's operations.
  void productReload();
  void productSelect(int row);
  void productLookup(const QString& key);
  void clearForm(bool keepCode = false);
  void resetWindow();

  // Handlers.
  void listNamesClick();
  bool listNamesKey(QKeyEvent* event);
  void txtSearchChange();
  bool textKey(int position, QKeyEvent* event);
  void textDblClick(int position);
  void cmdSaveClick();
  void cmdDeleteClick();
  void clearClick();
  void command1Click();
  void boClick();
  void gzClick();

 private:
  void enterIn(int position);
  void text1Enter();
  void startNewProduct();
  void barcodeCheck();
  void rawUnitPrice();
  void openCodePicker(int position);
  void openSupplierPicker();
  void moveFocusAfter(int position);

  // Saving and deleting (productsave.cpp).
  bool mayChange(bool forDelete);
  bool newProductRefused();
  bool dispatchPlaces();
  bool writeProductLine();
  void logChange(const char* action);

  ProductCatalog catalog_;
  std::array<TextBox*, 22> boxes_{};  // boxes_[k] is Text<k>
  QMenuBar* menu_ = nullptr;
  std::string shownCode_;  // the code of the stored product the boxes were filled from
  bool busy_ = false;      // a save or delete is running
};

}  // namespace wv
