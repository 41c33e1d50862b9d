// The pickers of the purchase and stock-out windows as they are drawn: each
// column of a row starts under its word of the header, and no row runs past
// the list's right edge; the order and voucher pickers open in the middle of
// the screen.
#include "datafiles/productrecord.h"
#include "purchasing/purchasepickers.h"
#include "stockout/stockoutpickers.h"
#include "support/drawn.h"
#include "support/fixture.h"
#include "support/records.h"

namespace wv::testing {
namespace {

class PickerColumnsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    writeLines("Numbers.lgr", {StaffLine("101", "王采购", "S", "x", "YNYY", "13911112222"),
                               StaffLine("102", "李采购员", "S", "x", "YNYY", "021-66668888"),
                               StaffLine("201", "赵保管", "V", "x", "YNYY", "13722223333"),
                               StaffLine("7", "钱出库", "A", "x", "YNYY", "8866")});
    for (const char* set : {"", "Y"}) {
      writeLines(std::string("TempCode") + set + ".lgr",
                 {QuotedLine({"2001", "101", "04-03-01", "09:30", "管理员"}),
                  QuotedLine({"2002", "102", "04-03-02", "10:15", "张三"})});
      writeLines(std::string("ShickTemp") + set + ".lgr",
                 {QuotedLine({"5001", "201", "04-03-01", "09:30", "管理员"}),
                  QuotedLine({"5002", "7", "04-03-02", "16:05", "张三"})});
    }
    writeLines("Stockpile.lgr", {ProductLine(P("A100", "螺丝", "6901234500000", {"01"})),
                                 ProductLine(P("B7", "不锈钢垫片", "6901234500001", {"01"}))});
  }

  // Rows 0 and 1 of the picker's list, column by column under its header.
  template <class Picker>
  void expectColumns(int columns) {
    runThenLeave<Picker>([&](Picker& p) {
      ASSERT_EQ(p.listNames->listCount(), 2);
      for (int row : {0, 1}) ExpectColumnsUnderHeading(p, p.Label1, p.listNames, row, columns);
    });
  }
};

TEST_F(PickerColumnsTest, OrderAndVoucherPickers) {
  expectColumns<OrderPicker>(5);
  expectColumns<PracticeOrderPicker>(5);
  expectColumns<VoucherPicker>(5);
  expectColumns<PracticeVoucherPicker>(5);
}

TEST_F(PickerColumnsTest, OrderAndVoucherPickersOpenCentred) {
  runThenLeave<OrderPicker>([](OrderPicker& p) { ExpectCentred(p); });
  runThenLeave<PracticeOrderPicker>([](PracticeOrderPicker& p) { ExpectCentred(p); });
  runThenLeave<VoucherPicker>([](VoucherPicker& p) { ExpectCentred(p); });
  runThenLeave<PracticeVoucherPicker>([](PracticeVoucherPicker& p) { ExpectCentred(p); });
}

TEST_F(PickerColumnsTest, PurchaserAndClerkPickers) {
  expectColumns<PurchaserPicker>(3);
  expectColumns<ClerkPicker>(3);
  expectColumns<PracticeClerkPicker>(3);
}

TEST_F(PickerColumnsTest, ProductPickers) {
  expectColumns<PurchaseProductPicker>(3);
  expectColumns<PracticePurchaseProductPicker>(3);
  expectColumns<StockOutProductPicker>(3);
  expectColumns<PracticeStockOutProductPicker>(3);
}

}  // namespace
}  // namespace wv::testing
