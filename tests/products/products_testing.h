#pragma once
// The fixture of the product tests: the product window shown, an
// administrator's rights, and the window's boxes.
#include <QListWidget>
#include <QTest>
#include <array>
#include <string>
#include <vector>

#include "datafiles/productrecord.h"
#include "datafiles/record.h"
#include "products/producttable.h"
#include "products/stockrecord.h"
#include "session/sharedstate.h"
#include "support/actions.h"
#include "support/fixture.h"
#include "support/records.h"
#include "support/waysout.h"

namespace wv::testing {

class ProductTest : public WindowTest {
 protected:
  // An administrator who may save and delete.
  void admin() { SetRights("A", "Y", "N"); }

  ProductTable& window() {
    ProductTable& w = forms::Get<ProductTable>();
    w.show();
    return w;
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
