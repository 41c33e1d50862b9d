#pragma once
// The three pickers of the stock-out windows, each in a real and a practice
// form, on the shared picker designs of src/documententry/: the voucher picker lists
// the saved voucher headers, the clerk picker the employees who are not
// purchasers, the product picker every product.  Each writes its choice
// into fixed boxes of the window it serves (Form25 or Form84) and closes;
// cancelling writes nothing.
#include <string>
#include <vector>

#include "documententry/employeepicker.h"
#include "documententry/headerpicker.h"
#include "documententry/productpicker.h"

namespace wv {

// "出库单编号": number, clerk and date of an earlier voucher.
class VoucherPicker : public HeaderPicker {
  Q_OBJECT
 public:
  VoucherPicker();  // "Form26", opens with the focus on no visible control
 protected:
  std::string sourceFile() const override;
};

class PracticeVoucherPicker : public HeaderPicker {
  Q_OBJECT
 public:
  PracticeVoucherPicker();  // "Form86", opens with the focus in its list
 protected:
  std::string sourceFile() const override;
};

// "人员选择": every employee whose level is not "S"; with exactly one it
// confirms that one by itself.
class ClerkPicker : public EmployeePicker {
  Q_OBJECT
 public:
  ClerkPicker();  // "Form27", focus in the list
};

class PracticeClerkPicker : public EmployeePicker {
  Q_OBJECT
 public:
  PracticeClerkPicker();  // "Form87", focus on no visible control
};

// "商品名称": every product; choosing a row selects it in the product table.
class StockOutProductPicker : public ProductPicker {
  Q_OBJECT
 public:
  StockOutProductPicker();  // "Form28"
};

class PracticeStockOutProductPicker : public ProductPicker {
  Q_OBJECT
 public:
  PracticeStockOutProductPicker();  // "Form85"
};

// The boxes of a stock-out window's entry row that a product picker fills:
// Text4 and Text20 the code, Text5 the name, Text6 the first warehouse
// place, Text8 the purchase price, Text9 the unit, Text7 the issue quantity.
const std::vector<BoxDelivery>& IssueRowDeliveries();

}  // namespace wv
