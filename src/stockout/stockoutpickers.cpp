/*
 * Configures the shared picker designs for the stock-out windows. Each constructor passes its base
 * the form name, the title and, for vouchers and clerks, the target window with the boxes to fill.
 * The real and practice forms differ in target window, source file, opening focus or tab order.
 * The product pickers name no target here: the stock-out window supplies itself and
 * IssueRowDeliveries() before showing one.
 */
#include "stockout/stockoutpickers.h"

#include "datafiles/filenames.h"

namespace wv {
namespace {

// Takes a fractional size because 10.5 points is used below, which the integer setPointSize could
// not hold.
QFont Arial(double points) {
  QFont f("Arial");
  f.setPointSizeF(points);
  return f;
}

const char* const kVoucherHeader = "出库单编号                  出库员         出库日期    时间          操作员";
// Pairs a box of the target window with the number of the header field it receives; both voucher
// pickers share the list.
const std::vector<BoxDelivery> kVoucherToHeader{{"Text1", 1}, {"Text2", 2}, {"Text3", 3}};

void VoucherFonts(HeaderPicker& p) {
  p.listNames->setFont(Arial(12));
  // The casts give the list a single element type, which a braced list in a range loop needs.
  for (QWidget* w : {static_cast<QWidget*>(p.Label1), static_cast<QWidget*>(p.Command4),
                     static_cast<QWidget*>(p.Command5)})
    w->setFont(Arial(10.5));
}

// The buttons after the list, the cancel button first or last.
void ProductTabOrder(ProductPicker& p, bool cancelFirst) {
  p.setFont(Arial(10.5));
  if (cancelFirst) {
    QWidget::setTabOrder(p.listNames, p.Command3);
    QWidget::setTabOrder(p.Command3, p.Command2);
    QWidget::setTabOrder(p.Command2, p.Command1);
  } else {
    QWidget::setTabOrder(p.listNames, p.Command1);
    QWidget::setTabOrder(p.Command1, p.Command2);
    QWidget::setTabOrder(p.Command2, p.Command3);
  }
}

}  // namespace

VoucherPicker::VoucherPicker()
    : HeaderPicker({"Form26", "出库单编号", kVoucherHeader, OpeningFocus::Nothing, {{"", "Form25", kVoucherToHeader}}}) {
  VoucherFonts(*this);
}

std::string VoucherPicker::sourceFile() const { return RealFiles().openVouchers; }

PracticeVoucherPicker::PracticeVoucherPicker()
    : HeaderPicker({"Form86", "出库单编号", kVoucherHeader, OpeningFocus::List, {{"", "Form84", kVoucherToHeader}}}) {
  VoucherFonts(*this);
}

std::string PracticeVoucherPicker::sourceFile() const { return PracticeFiles().openVouchers; }

// Form25 is the real stock-out window; the practice picker below must name Form84, or its choice
// would go to the wrong window.
ClerkPicker::ClerkPicker() : EmployeePicker({"Form27", "人员选择", IsClerkLevel, true, {{"", "Form25", {{"Text2", 1}}}}}) {
  setFont(Arial(10.5));
}

PracticeClerkPicker::PracticeClerkPicker()
    : EmployeePicker({"Form87", "人员选择", IsClerkLevel, false, {{"", "Form84", {{"Text2", 1}}}}}) {
  setFont(Arial(10.5));
}

StockOutProductPicker::StockOutProductPicker() : ProductPicker("Form28", "商品名称") { ProductTabOrder(*this, true); }

PracticeStockOutProductPicker::PracticeStockOutProductPicker() : ProductPicker("Form85", "商品名称") {
  ProductTabOrder(*this, false);
}

// The code, field 1, goes to two boxes, Text4 and Text20. The list is built on the first call and
// lives until the program ends, so the returned reference stays valid. The stock-out window goes
// on to the quantity only if Text4, Text5, Text6, Text8 and Text9 are all filled, so dropping one
// of these entries would stop it there.
const std::vector<BoxDelivery>& IssueRowDeliveries() {
  static const std::vector<BoxDelivery> boxes{{"Text4", 1}, {"Text20", 1}, {"Text5", 2}, {"Text6", 17},
                                              {"Text8", 5}, {"Text9", 4},  {"Text7", 9}};
  return boxes;
}

}  // namespace wv
