#pragma once
// Shared helpers of the product tests: product and stock lines as the files
// hold them, the signed-in employee's rights, and typing into the product
// window.
#include <QListWidget>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "datafiles/record.h"
#include "products/productrecord.h"
#include "products/producttable.h"
#include "products/stockrecord.h"
#include "signin/sharedstate.h"
#include "support/fixture.h"

namespace wv::testing {

// A product line.  places are given in place order (1..4), as the grid of
// place boxes reads row by row.
struct P {
  P(std::string c, std::string n, std::string b = "", std::array<std::string, 4> p = {}, std::string d = "D1",
    std::string cat = "C1", std::string s = "")
      : code(std::move(c)), name(std::move(n)), barcode(std::move(b)), places(std::move(p)), department(std::move(d)),
        category(std::move(cat)), supplier(std::move(s)) {}
  std::string code, name, barcode;
  std::array<std::string, 4> places;
  std::string department, category, supplier;
};

inline ProductRecord Record(const P& p) {
  ProductRecord r;
  r.productCode = p.code;
  r.productName = p.name;
  r.barcodeNumber = p.barcode;
  r.unit = "01";
  r.purchasePrice = "12.00";
  r.rawUnit = "02";
  r.rawQuantity = "3";
  r.issueUnit = "01";
  r.issueQuantity = "1";
  r.grade = "G";
  r.specification = "S";
  r.department = p.department;
  r.minStock = "5";
  r.maxStock = "50";
  r.category = p.category;
  r.supplierCode = p.supplier;
  r.location1 = p.places[0];
  r.location3 = p.places[1];
  r.location2 = p.places[2];
  r.location4 = p.places[3];
  r.rawUnitPrice = "4.00";
  return r;
}

inline std::string ProductLine(const P& p) { return QuotedLine(ToFields(Record(p))); }

inline std::string StockLine(const std::string& code, const std::string& warehouse, const std::string& balance,
                             const std::string& date, const std::string& out, const std::string& in,
                             const std::string& serial, const std::string& dept = "D1",
                             const std::string& cat = "C1") {
  return QuotedLine({code, warehouse, balance, date, out, in, serial, dept, cat});
}

class ProductTest : public WindowTest {
 protected:
  // The signed-in employee's level, may-modify-system right and trainee flag.
  void rights(const char* level, const char* modify, const char* trainee) {
    Shared().Label10->setText(level);
    Shared().Label15->setText(modify);
    Shared().Label12->setText(trainee);
  }
  // An administrator who may save and delete.
  void admin() { rights("A", "Y", "N"); }

  ProductTable& window() {
    ProductTable& w = forms::Get<ProductTable>();
    w.show();
    return w;
  }
  // Clears the box, types the text and presses Enter.
  static void Enter(TextBox* box, const QString& text) {
    box->clear();
    TypeKeys(box, text);
    QTest::keyClick(box, Qt::Key_Return);
  }
  // The 21 boxes of the product window, field 1 first.
  static std::vector<std::string> Boxes(const ProductTable& w) {
    std::vector<std::string> out;
    for (int k = 1; k <= kProductFields; ++k) out.push_back(w.field(k)->text().toStdString());
    return out;
  }
  QWidget* focus(ProductTable& w) { return w.focusWidget(); }
};

}  // namespace wv::testing
