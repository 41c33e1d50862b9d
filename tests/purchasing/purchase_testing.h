#pragma once
// The fixture of the purchasing tests: staff, products and warehouses on
// file, the operator signed in, and the usual roads through the purchase
// window, taken with keys and clicks.
#include <QTest>

#include "datafiles/purchasefiles.h"
#include "desktop/settings.h"
#include "products/producttable.h"
#include "purchasing/ordernotes.h"
#include "purchasing/purchasepickers.h"
#include "purchasing/purchasewindow.h"
#include "session/sharedstate.h"
#include "support/actions.h"
#include "support/fixture.h"
#include "support/records.h"

namespace wv::testing {

// A pending purchase line: product, warehouse, order, quantity, serial.
inline std::string PendingLine(const std::string& code, const std::string& warehouse, const std::string& order,
                               const std::string& quantity, const std::string& serial = "1001",
                               const std::string& date = "04-02-20") {
  return QuotedLine({code, warehouse, date, order, "旧名", "101", quantity, "01", "12.00", "某人", serial, "08:00",
                     "SUP", "C1"});
}

class PurchaseTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteSetting("system/ExpenseNotes", "N");
    writeLines("Numbers.lgr", {StaffLine("101", "王采购", "S", "x"), StaffLine("326", "操作员", "A", "x")});
    writeLines("Warehouse.lgr", {QuotedLine({"01", "一仓"}), QuotedLine({"02", "二仓"}), QuotedLine({"03", "三仓"})});
    P one("A100", "螺丝", "6901", {"01"}, "D1", "C7", "S9");
    P two("A200", "螺母", "6902", {"01", "02"}, "D2", "C8", "S8");
    P none("A300", "垫片", "6903", {}, "D3", "C9", "S7");
    writeLines("Stockpile.lgr", {ProductLine(one), ProductLine(two), ProductLine(none)});
    Shared().Label9->setText("326");
    Shared().Label4->setText(Q("操作员"));
  }

  // The purchaser picker takes the one purchaser on file by itself.
  void purchaserPickerConfirmsAlone() {
    desk_.onModal("Form14", [](Window& w) { static_cast<PurchaserPicker&>(w).timer1Tick(); });
  }
  // Enter in the empty number box, the purchaser picked, Enter in the date box.
  void newOrder(PurchaseEntry& w) {
    Press(w.Text1, Qt::Key_Return);
    if (w.objectName() == "Form10") purchaserPickerConfirmsAlone();
    Press(w.Text2, Qt::Key_Return);
    Press(w.Text3, Qt::Key_Return);
  }
  // A product key and a quantity, each with Enter.
  void line(PurchaseEntry& w, const QString& key, const QString& quantity) {
    Enter(w.productBox, key);
    Enter(w.Text7, quantity);
  }
  static QWidget* focus(QWidget& w) { return w.focusWidget(); }
  std::vector<PurchaseLineRecord> pending(const char* file = "Stodata.lgr") {
    std::vector<PurchaseLineRecord> out;
    for (const std::string& l : readLines(file)) {
      std::vector<std::string> f;
      EXPECT_TRUE(SplitLine(l, f));
      TextRecord r;
      for (size_t k = 0; k < f.size() && k < 22; ++k) r[static_cast<int>(k) + 1] = f[k];
      out.push_back(FromRecord<PurchaseLineRecord>(r));
    }
    return out;
  }
};

}  // namespace wv::testing
