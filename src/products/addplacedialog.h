#pragma once
// "增加仓库": a product's new warehouse place gets its stock record, with
// stock moved in from up to three warehouses where the product has some;
// "数量" asks the quantity of each move.
#include <optional>
#include <string>
#include <vector>

#include "desktop/controls.h"
#include "products/placedialog.h"
#include "products/stockrecord.h"

namespace wv {

inline constexpr int kMaxTransfers = 3;

class AddPlaceDialog : public PlaceDialog {
  Q_OBJECT
 public:
  AddPlaceDialog();  // "Form48"
  void load() override;

  Label* Label1;     // the note
  Label* Label6;     // the new place
  ListBox* List2;    // the warehouses that may give stock
  ComboBox* Combo1;  // the warehouses that gave stock, in order
  Label* Label9;     // the moved total
  Label* Label13;    // the number of moves, "0" to "3"
  Label* Label14;    // the last quantity

  void list2Click();
  void command1Click() override;

  // Empties the list, or removes its selected entry.
  void RemoveSel(ListBox* list, bool clearAll);
  // The product's record in the warehouse just picked.
  const std::optional<StockRecord>& currentSource() const { return source_; }
  // What that warehouse may still give: its balance less the quantities
  // already moved out of it in this dialog; nullopt when it is no number.
  std::optional<double> available() const;

 private:
  bool allWarehouses_ = false;
  std::vector<WarehouseChoice> choices_;  // what each entry of List2 stands for
  std::vector<StockRecord> stock_;        // Stackdata.lgr as read at the opening
  std::optional<StockRecord> source_;
  std::vector<StockTransfer> transfers_;  // the confirmed moves, in order
};

class QuantityPrompt : public Window {
  Q_OBJECT
 public:
  QuantityPrompt();  // "Form49"
  void load() override;

  TextBox* Text1;           // the quantity
  CommandButton* Command1;  // "确定(&E)"
  CommandButton* Command2;  // "取消(&C)"

  void command1Click();
  void command2Click() { closeWindow(); }
  bool text1Key(QKeyEvent* event);
};

}  // namespace wv
