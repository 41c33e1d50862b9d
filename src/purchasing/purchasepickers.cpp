/*
 * Sets up the purchase pickers by data: each constructor hands its base a form name, a title and
 * the boxes to fill, and the listing and delivering are left to the base classes. The order
 * pickers also choose their source file, from a scope kept in the shared state, so that scope must
 * be set before the file is asked for.
 */
#include "purchasing/purchasepickers.h"

#include "datafiles/purchasefiles.h"
#include "session/sharedstate.h"

namespace wv {
namespace {

const char* const kOrderHeader =
    "采购单编号                  采购员         采购日期    时间          操作员";

// Each pair is a box and the number of the field it receives: 1 is the order number, 2 the
// purchaser, 3 the date.
const std::vector<BoxDelivery> kOrderToHeaderRow{{"Text1", 1}, {"Text2", 2}, {"Text3", 3}};
const std::vector<BoxDelivery> kOrderToFilter{{"Text4", 1}, {"Text2", 2}};

// Both order pickers ask this on every sourceFile call, so a changed scope counts from the next
// call on.
bool AllOrders() { return Shared().Label16->text() == "3"; }

}  // namespace

QString OrderPickerHeader() { return QString::fromUtf8(kOrderHeader); }

OrderPicker::OrderPicker()
    : HeaderPicker({"Form12", "采购单编号", kOrderHeader, OpeningFocus::List,
                    {{"", "Form10", kOrderToHeaderRow},
                     {"1", "Form13", kOrderToHeaderRow},
                     {"2", "Form16", {{"Text1", 1}}},
                     {"3", "Form42", kOrderToFilter},
                     {"4", "Form22", kOrderToFilter}}}) {}

std::string OrderPicker::sourceFile() const {
  return AllOrders() ? RealFiles().orderHeaders : RealFiles().openOrders;
}

PracticeOrderPicker::PracticeOrderPicker()
    : HeaderPicker({"Form80", "采购单", kOrderHeader, OpeningFocus::HiddenList, {{"", "Form51", kOrderToHeaderRow}}}) {}

std::string PracticeOrderPicker::sourceFile() const {
  return AllOrders() ? PracticeFiles().orderHeaders : PracticeFiles().openOrders;
}

PurchaseProductPicker::PurchaseProductPicker() : ProductPicker("Form11", "商品查询") {}

PracticePurchaseProductPicker::PracticePurchaseProductPicker() : ProductPicker("Form81", "商品查询") {}

PurchaserPicker::PurchaserPicker()
    : EmployeePicker({"Form14", "采购员", IsPurchaserLevel, true,
                      {{"", "Form10", {{"Text2", 1}}}, {"1", "Form13", {{"Text2", 1}}}, {"2", "Form16", {{"Text2", 1}}}}}) {}

void ShowOrderPicker(const QString& target) {
  OrderPicker& picker = forms::Get<OrderPicker>();
  // The target goes in before showModal, which returns only after the picker has closed and the
  // choice has been delivered.
  picker.Label2->setText(target);
  picker.showModal();
}

void ShowPurchaserPicker(const QString& target) {
  PurchaserPicker& picker = forms::Get<PurchaserPicker>();
  picker.Label2->setText(target);
  picker.showModal();
}

const std::vector<BoxDelivery>& PurchaseRowDeliveries() {
  // Field 1 goes to two boxes, Text4 and Text14. Label13 takes the maximum stock that
  // PurchaseEntry::showTotal later compares with the merged quantity.
  static const std::vector<BoxDelivery> boxes{{"Text4", 1}, {"Text14", 1}, {"Text5", 2}, {"Text6", 17},
                                              {"Text8", 5}, {"Text9", 4},  {"Label13", 14}};
  return boxes;
}

}  // namespace wv
