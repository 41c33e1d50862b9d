// Saving and deleting a product: the rights, the numbering of a new product,
// the stock records of its places, the place dialogs of a stored product,
// the product line and the operation log.
#include <vector>

#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/logs.h"
#include "datafiles/numbers.h"
#include "datafiles/productrecord.h"
#include "desktop/desktop.h"
#include "desktop/entryrefusal.h"
#include "desktop/questions.h"
#include "desktop/texts.h"
#include "products/placedialogs.h"
#include "products/producttable.h"
#include "products/stockrecord.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

// Clears a flag when the action ends, however it ends.
struct BusyGuard {
  bool& flag;
  explicit BusyGuard(bool& f) : flag(f) { flag = true; }
  ~BusyGuard() { flag = false; }
};

}  // namespace

bool ProductTable::mayChange(bool forDelete) {
  SharedState& s = Shared();
  bool ok = s.level() == "A" && s.modifySystemRight() == "Y" &&
            (forDelete ? s.traineeFlag() == "N" : s.traineeFlag() != "Y");
  if (ok) return true;
  Answer a = Message(QString::fromUtf8("    对不起！您不能修改系统资料，请您与系统管理员联系！    "), {},
                     Icon::Question, Buttons::YesNo);
  if (a == Answer::Yes) Text1->setFocus();
  return false;
}

// A new product never takes the code of a stored one; a stored product is
// never written over another stored product of the code typed in.
bool ProductTable::newProductRefused() {
  const std::string code = S(Text1->text());
  bool isNew = !Label2->text().isEmpty();
  if (!catalog_.HasCode(code) || (!isNew && code == shownCode_)) return false;
  Message(QString::fromUtf8("商品编号“%1”已被其他商品使用，请在商品编号栏按回车取得新的编号后再保存！")
              .arg(Text1->text()),
          QString::fromUtf8("警告："), Icon::Exclamation);
  Text1->setFocus();
  Text1->selectAllText();
  return true;
}

void ProductTable::cmdSaveClick() {
  if (busy_) return;
  BusyGuard guard(busy_);
  if (!mayChange(false)) return;
  if (Text1->text().isEmpty() || Text2->text().isEmpty()) {
    Text1->setFocus();
    return;
  }
  std::vector<TextBox*> all(boxes_.begin() + 1, boxes_.end());
  if (RefuseAnyEntry(all) || newProductRefused()) return;
  if (!AskYes(SaveQuestion(Text2->text()))) return;

  const bool isNew = !Label2->text().isEmpty();
  if (isNew) {
    DataLock lock;
    // The counter moves forward only: a code below it, or one that is not
    // a number, leaves it as it is.
    const std::string code = S(Text1->text());
    auto typed = ParseNumber(code);
    auto stored = ReadCounter(kProductCounter);
    if (!stored) return;  // the user has been told; nothing is saved
    auto last = ParseNumber(*stored);
    if (typed && (!last || *typed > *last) && !WriteCounter(kProductCounter, code)) return;
    for (int position : {17, 18, 19, 20}) {
      QString place = field(position)->text();
      if (place.isEmpty()) continue;
      if (CreateStockRecord(code, S(place), "0", S(Text12->text()), S(Text15->text())) == StockWrite::Failed)
        return;
    }
  } else if (!dispatchPlaces()) {
    return;
  }
  if (!writeProductLine()) return;
  logChange(isNew ? "新增基本设置商品:" : "修改基本设置商品:");
  resetWindow();
}

void ProductTable::cmdDeleteClick() {
  if (busy_) return;
  BusyGuard guard(busy_);
  if (!mayChange(true)) return;
  // Only the stored product the boxes show is deleted: not a code typed
  // over it, nor a new product that was never saved.
  if (Text1->text().isEmpty() || S(Text1->text()) != shownCode_ || !Label2->text().isEmpty()) {
    Text1->setFocus();
    return;
  }
  for (int place = 1; place <= kPlaceCount; ++place) placeBox(place)->setText({});
  if (!AskYes(ProductDeleteQuestion(Text2->text())) || !dispatchPlaces()) return;
  if (RemoveKeyedLines(kProductFile, kProductFields, {{ProductRecord::ProductCode, S(Text1->text())}}) != RewriteStatus::Ok) return;
  logChange("删除基本设置商品:");
  resetWindow();
}

// Each changed place goes to its dialog, one place at a time in place
// order; a place is read when its turn comes, after the dialog before it.
// False when the program is ending, so the action writes nothing more.
bool ProductTable::dispatchPlaces() {
  for (int place = 1; place <= kPlaceCount; ++place) {
    const QString now = placeBox(place)->text(), stored = storedPlace(place)->text();
    if (now == stored) continue;
    const QString number = QString::number(place);
    if (!now.isEmpty() && !stored.isEmpty()) {
      Shared().Label18->setText(number);
      forms::Get<RenamePlaceDialog>().showModal();
    } else if (now.isEmpty()) {
      Shared().Label19->setText(number);
      forms::Get<RemovePlaceDialog>().showModal();
    } else {
      Shared().Label20->setText(number);
      forms::Get<AddPlaceDialog>().showModal();
    }
    if (TheDesktop().ending()) return false;
  }
  return true;
}

// The product's line is replaced in one rewrite and becomes the last line.
bool ProductTable::writeProductLine() {
  std::vector<std::string> fields;
  for (int k = 1; k <= kProductFields; ++k) fields.push_back(S(field(k)->text()));
  return ReplaceKeyedRecord(kProductFile, kProductFields, {{ProductRecord::ProductCode, fields[0]}}, fields) == RewriteStatus::Ok;
}

void ProductTable::logChange(const char* action) {
  LogOperation(action, S(Text2->text()), S(Shared().employeeNumber()), Now());
}

}  // namespace wv
