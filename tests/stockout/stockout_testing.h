#pragma once
// Shared helpers of the stock-out tests: product, stock and staff lines as
// the files hold them, and a signed-in operator.
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "datafiles/productrecord.h"
#include "datafiles/record.h"
#include "session/sharedstate.h"
#include "stockout/stockoutwindow.h"
#include "support/fixture.h"
#include "support/records.h"

namespace wv::testing {

struct Product {
  std::string code, name, barcode;
  std::string issueQuantity = "";
  std::string minStock = "";
  std::array<std::string, 4> places = {"01", "", "", ""};  // location1 .. location4
};

inline std::string ProductLine(const Product& p) {
  ProductRecord r;
  r.productCode = p.code;
  r.productName = p.name;
  r.barcodeNumber = p.barcode;
  r.unit = "个";
  r.purchasePrice = "2.50";
  r.issueQuantity = p.issueQuantity;
  r.grade = "G";
  r.department = "D3";
  r.minStock = p.minStock;
  r.maxStock = "90";
  r.category = "C4";
  r.location1 = p.places[0];
  r.location2 = p.places[1];
  r.location3 = p.places[2];
  r.location4 = p.places[3];
  return QuotedLine(ToFields(r));
}

// A stock line received on 04-01-05, 20 in all, serial 1001.
inline std::string StockLine(const std::string& code, const std::string& warehouse, const std::string& balance,
                             const std::string& out) {
  return Stock(code, warehouse, balance, out, "20");
}

// A staff line of a clerk who may not modify the system.
inline std::string ClerkLine(const std::string& number, const std::string& name, const std::string& level,
                             const std::string& phone = "") {
  return StaffLine(number, name, level, "$y$x", "YNYN", phone);
}

class StockOutTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Shared().Label9->setText("7");
    Shared().Label4->setText(Q("张三"));
    writeLines("Shichecks.lgr", {"5000"});
    writeLines("ShiLined.lgr", {"3000"});
    writeLines("Shichecks" "Y.lgr", {"5000"});
    writeLines("ShiLinedY.lgr", {"3000"});
  }
  // Draws a new voucher and saves its header.
  template <class W>
  void newVoucher(W& w) {
    w.Text1->setText({});
    Press(w.Text1, Qt::Key_Return);
    Press(w.Text3, Qt::Key_Return);
  }
  // Types a product key and Enter in the product box.
  template <class W>
  void enterProduct(W& w, const QString& key) {
    w.Text20->setText({});
    Type(w.Text20, key);
    Press(w.Text20, Qt::Key_Return);
  }
};

}  // namespace wv::testing
