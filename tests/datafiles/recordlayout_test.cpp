// The layout of each record kept by the data-file layer, pinned by a line
// written out by hand in the order of the file's field table.  Every field
// has a value of its own, so two fields that change places show.
#include "datafiles/coderecord.h"
#include "datafiles/employee.h"
#include "datafiles/issuerecords.h"
#include "datafiles/purchasefiles.h"
#include "datafiles/stockrecord.h"
#include "datafiles/supplierrecord.h"
#include "support/recordlayout.h"

namespace wv::testing {
namespace {

// Fills one record of each kind by member name and gives it to ExpectLayout with the literal line
// it must match. Members are set by name while the line lists values by position, so the pair ties
// each name to its place in the file. The tests share no state and can run in any order. A change
// of field order must be made in the literal too, and it changes how lines already on disk are
// read.
TEST(RecordLayoutTest, CodeTableLine) {
  CodeRecord r;
  r.code = "01";
  r.displayName = "箱";
  ExpectLayout(r, R"("01","箱")");
}

TEST(RecordLayoutTest, StaffLine) {
  EmployeeRecord r;
  r.employeeNumber = "326";
  r.employeeName = "张三";
  r.address = "北京路1号";
  r.phone = "5551234";
  r.level = "A";
  r.password = "$y$j9T$salt$hash";
  r.editRight = "E";
  r.traineeFlag = "T";
  r.inspectRight = "I";
  r.modifySystemRight = "M";
  ExpectLayout(r, R"("326","张三","北京路1号","5551234","A","$y$j9T$salt$hash","E","T","I","M")");
}

// Only the stored password is passed in, and it lands in the sixth field; the other nine values
// are fixed.
TEST(RecordLayoutTest, DefaultAdministrator) {
  ExpectLayout(DefaultEmployee("$y$stored"), R"("1","管理员","xxxxxxx","000000","A","$y$stored","Y","N","Y","Y")");
}

// The contact's name comes second and the company's name fourth, with the address between them.
TEST(RecordLayoutTest, SupplierLine) {
  SupplierRecord r;
  r.supplierCode = "S7";
  r.contactName = "李四";
  r.address = "上海路2号";
  r.companyName = "东方五金";
  r.suppliedGoods = "螺丝";
  r.phone = "5559876";
  r.supplierType = "B";
  ExpectLayout(r, R"("S7","李四","上海路2号","东方五金","螺丝","5559876","B")");
}

// The total out stands before the total in. The sample adds up: 15.5 in less 3 out leaves the
// balance of 12.5.
TEST(RecordLayoutTest, StockLine) {
  StockRecord r;
  r.productCode = "1001";
  r.warehouse = "201";
  r.balance = "12.5";
  r.lastInDate = "04-03-01";
  r.totalOut = "3";
  r.totalIn = "15.5";
  r.serial = "1042";
  r.department = "D1";
  r.category = "C2";
  ExpectLayout(r, R"("1001","201","12.5","04-03-01","3","15.5","1042","D1","C2")");
}

TEST(RecordLayoutTest, StockOutVoucherHeader) {
  IssueVoucherRecord r;
  r.voucherNumber = "5001";
  r.issueClerk = "17";
  r.issueDate = "04-03-01";
  r.entryTime = "09:05";
  r.operatorName = "王五";
  ExpectLayout(r, R"("5001","17","04-03-01","09:05","王五")");
}

// Quantity and price are text: "05" and "12.00" must come out with their zeros, which a trip
// through a number would drop.
TEST(RecordLayoutTest, IssuedLine) {
  IssueLineRecord r;
  r.productCode = "1001";
  r.warehouse = "201";
  r.issueDate = "04-03-01";
  r.voucherNumber = "5001";
  r.productName = "螺丝";
  r.issueClerk = "17";
  r.quantity = "05";
  r.unit = "U1";
  r.unitPrice = "12.00";
  r.operatorName = "王五";
  r.serial = "3001";
  r.entryTime = "09:05";
  r.grade = "G1";
  r.department = "D1";
  r.category = "C2";
  ExpectLayout(r, R"("1001","201","04-03-01","5001","螺丝","17","05","U1","12.00","王五","3001","09:05","G1","D1","C2")");
}

TEST(RecordLayoutTest, PurchaseOrderHeader) {
  PurchaseOrderRecord r;
  r.orderNumber = "2001";
  r.purchaser = "17";
  r.orderDate = "04-03-01";
  r.entryTime = "09:05";
  r.operatorName = "王五";
  ExpectLayout(r, R"("2001","17","04-03-01","09:05","王五")");
}

// The first twelve positions match those of the issued line. After them this record has supplier
// and category, 14 fields in all, where the issued line has grade, department and category, 15 in
// all.
TEST(RecordLayoutTest, PendingPurchaseLine) {
  PurchaseLineRecord r;
  r.productCode = "1001";
  r.warehouse = "201";
  r.orderDate = "04-03-01";
  r.orderNumber = "2001";
  r.productName = "螺丝";
  r.purchaser = "17";
  r.quantity = "05";
  r.unit = "U1";
  r.unitPrice = "12.00";
  r.operatorName = "王五";
  r.serial = "1042";
  r.entryTime = "09:05";
  r.supplierCode = "S7";
  r.category = "C2";
  ExpectLayout(r, R"("1001","201","04-03-01","2001","螺丝","17","05","U1","12.00","王五","1042","09:05","S7","C2")");
}

// The first three fields repeat those of the order header; the fourth is the freight cost, where
// the header has the entry time.
TEST(RecordLayoutTest, OrderNotesLine) {
  PurchaseNoteRecord r;
  r.orderNumber = "2001";
  r.purchaser = "17";
  r.orderDate = "04-03-01";
  r.freightCost = "30.00";
  r.vehicleNumber = "京A123";
  r.deliveryMethod = "快递";
  r.remark = "下周再订";
  ExpectLayout(r, R"("2001","17","04-03-01","30.00","京A123","快递","下周再订")");
}

}  // namespace
}  // namespace wv::testing
