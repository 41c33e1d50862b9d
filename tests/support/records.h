#pragma once
// Record lines as the data files hold them (staff, products, stock), and the
// signed-in employee's rights, for the tests of every window folder.
#include <array>
#include <string>
#include <vector>

#include "datafiles/issuerecords.h"
#include "datafiles/productrecord.h"
#include "datafiles/record.h"
#include "session/sharedstate.h"

namespace wv::testing {

// A staff line: number, name, address, phone, level, password, then the four
// flags (edit, trainee, inspect, modify system).
inline std::string StaffLine(const std::string& number, const std::string& name, const std::string& level,
                             const std::string& password, const std::string& flags = "YNYY",
                             const std::string& phone = "000000") {
  std::vector<std::string> f{number, name, "addr", phone, level, password};
  for (char c : flags) f.emplace_back(1, c);
  return QuotedLine(f);
}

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
  std::string maxStock = "50";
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
  r.maxStock = p.maxStock;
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

// A stock line received on 04-01-05, of department D1 and category C1.
inline std::string Stock(const std::string& code, const std::string& warehouse, const std::string& balance,
                         const std::string& out = "0", const std::string& in = "100",
                         const std::string& serial = "1001") {
  return StockLine(code, warehouse, balance, "04-01-05", out, in, serial);
}

// A loss or return line (totals or history) of department D1 and category
// C1: its stock record received on 04-01-05 with nothing issued, booked on
// 04-03-01 by employee 7.
inline std::string LossReturnLine(const std::string& code, const std::string& warehouse, const std::string& total,
                                  const std::string& in = "100", const std::string& serial = "3001") {
  return QuotedLine({code, warehouse, total, "04-01-05", "0", in, serial, "D1", "C1", "04-03-01", "7"});
}

// A stock-out line as the window hands it to the commit: voucher 5001 of
// 04-03-01, clerk 7, entered by 张三 at 09:05, grade G, department D9 and
// category C9; the commit gives it its serial.
inline IssueLineRecord IssueLine(const std::string& code, const std::string& warehouse, const std::string& quantity) {
  IssueLineRecord l;
  l.productCode = code;
  l.warehouse = warehouse;
  l.issueDate = "04-03-01";
  l.voucherNumber = "5001";
  l.productName = "螺丝";
  l.issueClerk = "7";
  l.quantity = quantity;
  l.unit = "01";
  l.unitPrice = "2.50";
  l.operatorName = "张三";
  l.entryTime = "09:05";
  l.grade = "G";
  l.department = "D9";
  l.category = "C9";
  return l;
}

// The signed-in employee's level, may-modify-system right and trainee flag.
inline void SetRights(const QString& level, const QString& modify, const QString& trainee) {
  Shared().Label10->setText(level);
  Shared().Label15->setText(modify);
  Shared().Label12->setText(trainee);
}

}  // namespace wv::testing
