#pragma once
// The pickers of the purchase windows, each one design of src/documententry/ with
// its own texts, files and deliveries.
//
// Order pickers list order headers.  OrderPicker (Form12) reads
// StockCode.lgr when OrderPickerScope (SharedState Label16) is exactly "3",
// else TempCode.lgr, and delivers by its target switch Label2:
//   ""  Form10 purchase window          Text1 number, Text2 purchaser, Text3 date
//   "1" Form13 purchase line search     Text1 number, Text2 purchaser, Text3 date
//   "2" Form16 purchase line editor     Text1 number
//   "3" Form42 purchase report filter   Text4 number, Text2 purchaser
//   "4" Form22 pending-purchase filter  Text4 number, Text2 purchaser
// PracticeOrderPicker (Form80) reads StockCodeY.lgr or TempCodeY.lgr the same
// way and always delivers into the practice purchase window Form51; it opens
// with the focus in its list that is not shown.
//
// Product pickers (Form11, and Form81 for the practice window) fill the
// entry row of the window that opens them (PurchaseRowDeliveries).
//
// PurchaserPicker (Form14) lists the employees of level "S" and writes the
// chosen number by its target: "" Form10, "1" Form13, "2" Form16, each into
// Text2.
#include "documententry/employeepicker.h"
#include "documententry/headerpicker.h"
#include "documententry/productpicker.h"

namespace wv {

class OrderPicker : public HeaderPicker {
  Q_OBJECT
 public:
  OrderPicker();  // "Form12", "采购单编号"
 protected:
  std::string sourceFile() const override;
};

class PracticeOrderPicker : public HeaderPicker {
  Q_OBJECT
 public:
  PracticeOrderPicker();  // "Form80", "采购单"
 protected:
  std::string sourceFile() const override;
};

class PurchaseProductPicker : public ProductPicker {
  Q_OBJECT
 public:
  PurchaseProductPicker();  // "Form11", "商品查询"
};

class PracticePurchaseProductPicker : public ProductPicker {
  Q_OBJECT
 public:
  PracticePurchaseProductPicker();  // "Form81", "商品查询"
};

class PurchaserPicker : public EmployeePicker {
  Q_OBJECT
 public:
  PurchaserPicker();  // "Form14", "采购员"
};

// The boxes of a purchase window's entry row that a product picker fills:
// Text4 and Text14 the code, Text5 the name, Text6 the first warehouse
// place, Text8 the purchase price, Text9 the unit, Label13 the maximum stock.
const std::vector<BoxDelivery>& PurchaseRowDeliveries();

// The column header of the order pickers.
QString OrderPickerHeader();

// Loads the order picker or the purchaser picker, sets its target switch
// and shows it modally; returns once it has closed.
void ShowOrderPicker(const QString& target);
void ShowPurchaserPicker(const QString& target);

}  // namespace wv
