// The stock-out report menu: its buttons and numbers, where each leads (the
// detail with its mode set), the voucher listing in both copies, and the
// report menu and the bill query menu leading to it and back.
#include "reports/framework/reportmenu_testing.h"
#include "reports/stockout/classifiedstockout.h"
#include "reports/stockout/stockoutmenu.h"
#include "reports/stockout/stockoutreport.h"
#include "stockout_testing.h"

namespace wv::testing {
namespace {

class StockOutMenuTest : public StockOutReportTest {
 protected:
  // Shows the menu and clicks button `number`.
  void clickInMenu(int number) { ClickInMenu(desk_, "Form37", number); }
  static QStringList VoucherHead(const char* heading) { return Head(34, "出库单编号报表", 106, heading); }
  // One heading in both copies: each word at the tab stop of its column.
  static constexpr const char* kHeading = "出库单号\t采购人员\t建立日期\t\t建立时间\t建立人员";
};

TEST_F(StockOutMenuTest, TheMenuShowsItsFiveNumberedButtons) {
  desk_.onModal("Form31", [](Window& w) { w.close(); });  // where 退出 leads
  runThenLeave<StockOutReportMenu>([](StockOutReportMenu& m) {
    EXPECT_EQ(m.windowTitle(), Q("出库单据管理"));
    const char* captions[] = {"出库报表", "明细报表", "出库单", "分类报表", "退出"};
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(Ctl<CommandButton>(m, QString("Command%1").arg(i))->text(), Q(captions[i - 1])) << i;
      if (i > 1) {
        EXPECT_GT(m.button(i)->y(), m.button(i - 1)->y());
      }
    }
    EXPECT_EQ(Ctl<Label>(m, "Label1")->text(), "1     2     3    4    5");
    EXPECT_LT(m.Label1->geometry().right(), m.button(1)->x());
  });
}

TEST_F(StockOutMenuTest, EachButtonClosesTheMenuAndOpensItsWindow) {
  ExpectEachButtonOpens<StockOutReportMenu>(desk_, "Form37",
                                            {{1, "Form34", ""}, {2, "Form34", "1"}, {4, "Form53", ""}, {5, "Form31", nullptr}});
}

TEST_F(StockOutMenuTest, TheVoucherListingListsEveryHeaderInBothCopies) {
  for (bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty file" : "three headers");
    QStringList rows;
    if (!empty) {
      writeLines("ShickCode.lgr", {QuotedLine({"5001", "12", "04-03-01", "09:30", "张三"}),
                                   QuotedLine({"5002", "", "04-03-01", "10:05", "李四"}),
                                   QuotedLine({"5001", "12", "04-03-01", "09:30", "张三"})});
      rows = QStringList{Q("5001\t\t12\t\t04-03-01\t\t09:30\t\t张三"), Q("5002\t\t\t\t04-03-01\t\t10:05\t\t李四"),
                         Q("5001\t\t12\t\t04-03-01\t\t09:30\t\t张三")};
    }
    const MenuListing o = ListFromMenu<StockOutReportMenu>(desk_, "Form37", 3);
    EXPECT_EQ(o.portrait, VoucherHead(kHeading) << rows << QString(106, '-'));
    EXPECT_EQ(o.landscape, VoucherHead(kHeading) << rows << QString(106, '-'));
    EXPECT_EQ(o.portrait.size(), empty ? 8 : 11);
    EXPECT_TRUE(exists("ShickCode.lgr"));
    forms::UnloadAll();
  }
}

TEST_F(StockOutMenuTest, TheReportAndBillQueryMenusLeadHereAndTheReportLeadsBackToTheReportMenu) {
  ExpectReachedFromTheReportMenus(desk_, 1, "出库报表", "Form37", "Form34");
}

}  // namespace
}  // namespace wv::testing
