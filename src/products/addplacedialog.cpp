/*
 * Collects moves of a product's stock into a new warehouse place and hands them over together when
 * the user commits. A click in List2 finds the product's record in that warehouse and opens the
 * quantity prompt, which checks the typed figure against available() and writes the accepted move
 * into the dialog's labels. Back in list2Click(), a changed Label13 tells that the move was
 * confirmed, and it joins transfers_. Until command1Click() passes transfers_ to TransferStock,
 * the moves exist only in this dialog.
 */
#include "products/addplacedialog.h"

#include <QFont>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "datafiles/numbers.h"
#include "datafiles/productrecord.h"
#include "desktop/desktop.h"
#include "desktop/texts.h"
#include "products/producttable.h"
#include "session/sharedstate.h"

namespace wv {

AddPlaceDialog::AddPlaceDialog() : PlaceDialog("Form48", U("增加仓库"), &SharedState::Label20) {
  setClientTwips(7800, 3600);
  Label1 = add<Label>("Label1", 240, 240, 4800, 1200);
  Label1->setWordWrap(true);
  auto* heading = add<Label>("Label3", 5300, 240, 2300, 300);
  heading->setText(U("注:请按顺序可选仓库："));
  List2 = add<ListBox>("List2", 5300, 560, 2300, 2000);
  auto* from = add<Label>("Label2", 240, 1620, 700, 300);
  from->setText(U("从仓库"));
  Combo1 = add<ComboBox>("Combo1", 960, 1580, 1300, 300);
  auto* to = add<Label>("Label4", 2300, 1620, 900, 300);
  to->setText(U("转到新的"));
  Label6 = add<Label>("Label6", 3250, 1620, 1000, 300);
  Label6->setForeColor(Qt::blue);
  QFont bold = Label6->font();
  bold.setBold(true);
  Label6->setFont(bold);
  auto* tail = add<Label>("Label5", 4300, 1620, 500, 300);
  tail->setText(U("仓库"));
  auto* sum = add<Label>("Label8", 240, 2100, 1100, 300);
  sum->setText(U("转入合计："));
  Label9 = add<Label>("Label9", 1350, 2100, 1200, 300);
  // Label13 and Label14 are never shown: through them the prompt hands back the number of moves
  // and the last quantity.
  Label13 = add<Label>("Label13", 0, 0, 500, 255);
  Label13->hide();
  Label14 = add<Label>("Label14", 0, 0, 500, 255);
  Label14->hide();
  addButtons(2900);

  List2->onClick = [this] { list2Click(); };
}

void AddPlaceDialog::load() {
  const int k = place();
  const std::string target = newPlace();
  Label6->setText(U(target));
  Label1->setText(U("提示！如您建立新的仓库" + target +
                    "，需从其它仓库中库存余额，调部分商品到新仓库中，请从右边选择仓库,否则按修改确定" +
                    (k == 2 ? "" : "！")));
  // The stored places decide, not the boxes, since the box of the new place is already filled in.
  // One stored place is enough to limit the choice to the product's own places.
  allWarehouses_ = true;
  for (int place = 1; place <= kPlaceCount; ++place)
    if (!product().storedPlace(place)->text().isEmpty()) allWarehouses_ = false;
  std::vector<WarehouseChoice> all = choices(allWarehouses_);
  // Stock does not move from the new place into itself.
  choices_.clear();
  // choices_ and List2 are filled in the same order, so row i of the list stands for choices_[i];
  // list2Click() relies on that.
  for (WarehouseChoice& c : all)
    if (c.code != target) choices_.push_back(std::move(c));
  for (const WarehouseChoice& c : choices_) List2->addItem(c.text);
  // The lookups and limits in this dialog use this copy, so a change to the file while it is open
  // does not show here.
  stock_ = LoadStockRecords();
  Label9->setText("0");
  Label13->setText("0");
  Label14->setText("0");
  Command2->setFocus();
}

void AddPlaceDialog::list2Click() {
  if (committing_ || Label13->text().toInt() >= kMaxTransfers) return;
  const int row = List2->listIndex();
  if (row < 0 || row >= static_cast<int>(choices_.size())) return;
  const std::string warehouse = choices_[static_cast<size_t>(row)].code;
  source_ = FindStockRecord(stock_, productCode(), warehouse);
  if (source_) {
    // The prompt reports success only by raising Label13: "1" before and "2" after means a
    // confirmed move, an equal text means it was cancelled.
    const QString before = Label13->text();
    forms::Get<QuantityPrompt>().showModal();
    if (Label13->text() != before) transfers_.push_back({warehouse, Label14->text().toStdString()});
  }
  // The entry goes even when there was no record or the prompt was cancelled, so it can be picked
  // only once. This must follow the prompt, whose title is read from the selected entry.
  RemoveSel(List2, false);
}

void AddPlaceDialog::RemoveSel(ListBox* list, bool clearAll) {
  // Removing rows changes the selection; without the block the list's signals could set off
  // another pick.
  const QSignalBlocker quiet(list);
  if (clearAll) {
    list->clearList();
    if (list == List2) choices_.clear();
    return;
  }
  const int row = list->listIndex();
  if (row < 0) return;
  // takeItem() gives up ownership of the item, so it has to be deleted here.
  delete list->takeItem(row);
  // Drops the matching choice too; otherwise the rows below would stand for the wrong warehouses.
  if (list == List2 && row < static_cast<int>(choices_.size())) choices_.erase(choices_.begin() + row);
  list->setCurrentRow(-1);
}

// Each source gives its quantity (balance down, total out up, today's date);
// the new place's record starts with what was moved in.  The figures are
// those of the stock file at this moment, and every record is written in one
// step: a failure leaves the stock file as it was and the dialog open.
void AddPlaceDialog::command1Click() {
  if (committing_ || !place()) return;
  committing_ = true;
  const bool done = TransferStock(productCode(), newPlace(), transfers_, department(), category());
  committing_ = false;
  if (done) closeWindow();
}

std::optional<double> AddPlaceDialog::available() const {
  if (!source_) return std::nullopt;
  auto balance = ParseNumber(source_->balance);
  if (!balance) return std::nullopt;
  // Counts when the same warehouse is picked through two entries: a balance of 10 with 4 already
  // moved leaves 6.
  for (const StockTransfer& t : transfers_)
    if (t.warehouse == source_->warehouse) *balance -= ParseNumber(t.quantity).value_or(0);
  // In binary 0.3 less 0.1 is 0.19999999999999998, and a typed 0.2 would be refused as too much
  // without this rounding.
  return ParseNumber(NumberText(*balance));  // as the stock file will hold it, without the binary residue
}

// ---- The quantity prompt ----

QuantityPrompt::QuantityPrompt() : Window("Form49") {
  setWindowTitle(U("数量"));
  setRefuseCloseBox(true);
  setClientTwips(3600, 1800);
  auto* caption = add<Label>("Label1", 240, 240, 3100, 300);
  caption->setText(U("输入数量："));
  Text1 = add<TextBox>("Text1", 240, 560, 3100, 300);
  Command1 = add<CommandButton>("Command1", 240, 1100, 1400, 450);
  Command1->setText(U("确定(&E)"));
  Command2 = add<CommandButton>("Command2", 1940, 1100, 1400, 450);
  Command2->setText(U("取消(&C)"));
  Text1->onKey = [this](QKeyEvent* e) { return text1Key(e); };
  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
}

void QuantityPrompt::load() {
  if (forms::Loaded<AddPlaceDialog>()) {
    AddPlaceDialog& d = forms::Get<AddPlaceDialog>();
    QListWidgetItem* picked = d.List2->currentItem();
    setWindowTitle(U("从“") + (picked ? picked->text() : QString()) + U("”库中调出多少数量，存入") + d.Label6->text() +
                   U("库中！"));
  }
  Text1->setFocus();
}

bool QuantityPrompt::text1Key(QKeyEvent* event) {
  if (!IsEnter(event)) return false;
  command1Click();
  return true;
}

// A quantity moves only when it is a number above 0 and within the balance
// of the warehouse it comes from.
void QuantityPrompt::command1Click() {
  const std::string typed = Text1->text().toStdString();
  // An empty box closes the prompt as cancelling does: Label13 stays as it was, so no move is
  // recorded.
  if (typed.empty() || !forms::Loaded<AddPlaceDialog>()) {
    closeWindow();
    return;
  }
  AddPlaceDialog& d = forms::Get<AddPlaceDialog>();
  const std::optional<StockRecord>& source = d.currentSource();
  auto quantity = ParseNumber(typed), available = d.available();
  auto total = AddAmounts(d.Label9->text().toStdString(), typed);
  // A balance that is no number refuses whatever is typed, as does a total that cannot be formed.
  // With 6 available, 6 passes and 7 is refused.
  if (!source || !quantity || *quantity <= 0 || !available || *quantity > *available || !total) {
    // Shows what may still be moved, or the balance text as stored when it is no number.
    const std::string left = available ? NumberText(*available) : source ? source->balance : "";
    Message(U("调出数量必须是大于0、且不超过该仓库库存余额（" + left + "）的数字，请重新输入！"), U("警告："),
            Icon::Exclamation);
    Text1->setFocus();
    Text1->selectAllText();
    return;
  }
  // The labels change only after all checks have passed, so a refused entry leaves the dialog's
  // total and count untouched.
  d.Label9->setText(U(*total));
  d.Combo1->addItem(U(source->warehouse));
  d.Label13->setText(QString::number(d.Label13->text().toInt() + 1));
  d.Label14->setText(U(typed));
  closeWindow();
}

}  // namespace wv
