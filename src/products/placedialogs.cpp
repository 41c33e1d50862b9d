#include "products/placedialogs.h"

#include "datafiles/logs.h"
#include "datafiles/productrecord.h"
#include "desktop/desktop.h"
#include "desktop/texts.h"
#include "products/producttable.h"
#include "session/sharedstate.h"

namespace wv {
// ---- The shared layout ----

MoveDialog::MoveDialog(const QString& name, const QString& title, Label* SharedState::*request)
    : PlaceDialog(name, title, request) {
  setClientTwips(6600, 3300);
  Label1 = add<Label>("Label1", 240, 240, 6100, 1050);
  Label1->setWordWrap(true);
  Label2 = add<Label>("Label2", 240, 1560, 700, 300);
  Label2->setText(U("从仓库"));
  Label3 = add<Label>("Label3", 960, 1560, 1200, 300);
  Label3->setForeColor(Qt::red);
  Label4 = add<Label>("Label4", 2200, 1560, 500, 300);
  Label4->setText(U("转到"));
  Label6 = add<Label>("Label6", 2720, 1560, 1200, 300);
  Label6->setForeColor(Qt::blue);
  Label5 = add<Label>("Label5", 3960, 1560, 600, 300);
  Label5->setText(U("仓库"));
  addButtons(2500);
}

QString MoveDialog::warning(const std::string& from, const std::string& to, const std::string& of,
                            const std::string& balance) const {
  return U("警告!如您选择“修改”确定,系统将现有在" + from + "仓库中的所有 “" + productName() +
           "” 库存余数转入新修改的" + to + "仓库中。" + of + "库存余数为：" + balance);
}

// ---- Rename a place ----

RenamePlaceDialog::RenamePlaceDialog() : MoveDialog("Form21", U("更改仓库"), &SharedState::Label18) {}

void RenamePlaceDialog::load() {
  stock_ = LoadStockRecords();
  const std::string from = oldPlace(), to = newPlace();
  Label3->setText(U(from));
  Label6->setText(U(to));
  source_ = FindStockRecord(stock_, productCode(), from);
  Label1->setText(warning(from, to, from, source_ ? source_->balance : ""));
}

// The product's record of the old warehouse goes to the new one as it is,
// with the product's department and category.  Should the product already
// have a record there, the two become one, as when a place is removed.  The
// change of place is logged also when the product had no stock to move.
void RenamePlaceDialog::command1Click() {
  if (committing_ || !place()) return;
  committing_ = true;
  const std::string from = oldPlace(), to = newPlace();
  const StockMove result = MoveStockRecord(productCode(), from, to, department(), category(), false);
  committing_ = false;
  if (result == StockMove::Failed) return;
  LogOperation("更改基本设置商品:", productName() + "由仓库" + from + "转到" + to,
               Shared().employeeNumber().toStdString(), Now(), "仓库    操作员：");
  closeWindow();
}

// ---- Remove a place ----

RemovePlaceDialog::RemovePlaceDialog() : MoveDialog("Form46", U("删除仓库"), &SharedState::Label19) {
  setClientTwips(9300, 3700);
  Label8 = add<Label>("Label8", 6700, 240, 2400, 300);
  Label8->setText(U("可选仓库："));
  List2 = add<ListBox>("List2", 6700, 560, 2400, 2400);
  Label14 = add<Label>("Label14", 240, 3150, 8800, 300);
  Label14->setForeColor(Qt::gray);
  List2->onClick = [this] { list2Click(); };
}

void RemovePlaceDialog::load() {
  allWarehouses_ = true;
  for (int k = 1; k <= kPlaceCount; ++k)
    if (!product().placeBox(k)->text().isEmpty()) allWarehouses_ = false;
  choices_ = choices(allWarehouses_);
  for (const WarehouseChoice& c : choices_) List2->addItem(c.text);
  stock_ = LoadStockRecords();
  const std::string from = oldPlace();
  Label3->setText(U(from));
  source_ = FindStockRecord(stock_, productCode(), from);
  current_ = source_;
  Label1->setText(warning(from, "", "", source_ ? source_->balance : ""));
}

void RemovePlaceDialog::list2Click() {
  const int row = List2->listIndex();
  if (row < 0 || row >= static_cast<int>(choices_.size())) return;
  const std::string from = oldPlace(), chosen = choices_[static_cast<size_t>(row)].code;
  if (allWarehouses_ || chosen != from) current_ = FindStockRecord(stock_, productCode(), chosen);
  target_ = chosen == from ? std::string() : chosen;
  Label6->setText(U(target_));
  Label1->setText(warning(from, target_, target_, current_ ? current_->balance : ""));
  Label14->setText(current_ ? QString() : U("提示：此仓库在数据库中不存在余数，增加新仓库按“修改”确定！"));
}

// The emptied place's stock joins the product's record of the chosen
// warehouse, or, when there is none, its record moves there.  A place
// without a record has no stock to move.
void RemovePlaceDialog::command1Click() {
  if (committing_ || !place()) return;
  if (!source_) {
    closeWindow();
    return;
  }
  if (target_.empty()) {
    Message(U("    对不起！请您从右边选择转到仓库，然后按修改转入！    "), {}, Icon::Question, Buttons::YesNo);
    return;
  }
  committing_ = true;
  const StockMove result = MoveStockRecord(productCode(), oldPlace(), target_, department(), category(), true);
  committing_ = false;
  if (result != StockMove::Failed) closeWindow();
}

}  // namespace wv
