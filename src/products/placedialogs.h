#pragma once
// The dialogs that move a product's stock when one of its warehouse places
// changes: "更改仓库" (the place names another warehouse) and "删除仓库"
// (the place was emptied).  The add dialog is in addplacedialog.h.
#include <optional>
#include <string>
#include <vector>

#include "desktop/controls.h"
#include "products/addplacedialog.h"
#include "products/placedialog.h"
#include "products/stockrecord.h"

namespace wv {

// The layout both share: the warning, the line "从仓库 <from> 转到 <to> 仓库"
// and the buttons "修改(&S)" and "取消(&E)".
class MoveDialog : public PlaceDialog {
  Q_OBJECT
 public:
  Label* Label1;  // the warning
  Label* Label2;  // "从仓库"
  Label* Label3;  // the warehouse the stock leaves (red)
  Label* Label4;  // "转到"
  Label* Label6;  // the warehouse it goes to (blue)
  Label* Label5;  // "仓库"

 protected:
  MoveDialog(const QString& name, const QString& title, Label* SharedState::*request);
  // "警告!如您选择“修改”确定,系统将现有在<from>仓库中的所有 “<product>” 库存余数
  // 转入新修改的<to>仓库中。<of>库存余数为：<balance>"
  QString warning(const std::string& from, const std::string& to, const std::string& of,
                  const std::string& balance) const;

  std::vector<StockRecord> stock_;    // Stackdata.lgr as read at the opening
  std::optional<StockRecord> source_;  // the product's record in the warehouse it leaves
};

class RenamePlaceDialog : public MoveDialog {
  Q_OBJECT
 public:
  RenamePlaceDialog();  // "Form21"
  void load() override;
  void command1Click() override;
};

class RemovePlaceDialog : public MoveDialog {
  Q_OBJECT
 public:
  RemovePlaceDialog();  // "Form46"
  void load() override;
  void command1Click() override;
  void list2Click();

  Label* Label8;   // "可选仓库："
  ListBox* List2;  // the warehouses the stock may go to
  Label* Label14;  // the note on a target without a record

  bool allWarehouses() const { return allWarehouses_; }
  const std::string& target() const { return target_; }

 private:
  bool allWarehouses_ = false;
  std::vector<WarehouseChoice> choices_;  // what each entry of List2 stands for
  std::string target_;                  // the chosen warehouse; empty while none
  std::optional<StockRecord> current_;  // the record of the last warehouse looked up
};

}  // namespace wv
