// The total stock-in report from 总入库: received and returned quantities
// with their total lines, the report by category with the stock-in
// category driver's sections, and which quantity its range bounds.
#include "reports/stock/stock_testing.h"
#include "reports/stock/totalstockinreport.h"

namespace wv::testing {
namespace {

// Rules as wide as the two copies, 78 characters for portrait and 96 for landscape. The short
// rules below fill the same widths, as in 27 spaces + 51 dashes = 78.
const QString kRule78(78, '-'), kRule96(96, '-');

// K1 and K2 are the plain cases and K3 is the odd one: it has no product line, a category outside
// the table, and a return booked in another warehouse.
class TotalStockInTest : public StockReportTest {
 protected:
  void SetUp() override {
    StockReportTest::SetUp();
    // Category 03 has no stock line, so no section for it may appear; K3's 09 is absent here and
    // must fall under 未分类.
    writeLines("Classes.lgr", {"\"01\",\"食品\"", "\"02\",\"饮料\"", "\"03\",\"其他\""});
    writeLines("Stockpile.lgr", {ProductLine(P("K1", "钉子")), ProductLine(P("K2", "胶水"))});
    writeLines("Stackdata.lgr", {StockOf("K1", "01", "25", "15", "40", "01"), StockOf("K2", "02", "3", "0", "3", "02"),
                                 StockOf("K3", "01", "1", "0", "1", "09")});
    // Returns count only where both code and warehouse match. K3's stock is in warehouse 01, so
    // its return of 9 in 02 shows as 0 and the total stays 3 + 2.5 = 5.5.
    writeLines("Comebac.lgr", {Loss("K1", "01", "3"), Loss("K2", "02", "2.5"), Loss("K3", "02", "9")});
    writeLines("Waste.lgr", {Loss("K1", "01", "100")});  // losses play no part
  }
};

TEST_F(TotalStockInTest, ThePlainReportListsReceivedAndReturnedQuantitiesAndTheirTotals) {
  Outcome o = run(kTotalIn, kNoBoxes, false, true);
  ASSERT_TRUE(o.shown);
  const QStringList portrait = Head(23, "总入库报表", 78, "编号\t\t名称\t\t仓库\t\t入库\t\t退货\t类别") <<
                              QStringList{Q("K1\t\t钉子\t\t01\t\t40\t\t3\t01"), Q("K2\t\t胶水\t\t02\t\t3\t\t2.5\t02"),
                             "K3\t\t\t\t01\t\t1\t\t0\t09", QString(27, ' ') + QString(51, '-'),
                             Q("合计：  \t\t\t\t\t44\t\t5.5\t*"), kRule78};
  EXPECT_EQ(o.portrait, portrait);
  EXPECT_EQ(o.landscape,
            (Head(32, "总入库报表", 96, "编号\t名称\t\t仓库\t\t部门\t\t入库\t\t退货\t\t类别") <<
                QStringList{Q("K1\t钉子\t\t01\t\tD1\t\t40\t\t3\t\t01"), Q("K2\t胶水\t\t02\t\tD1\t\t3\t\t2.5\t\t02"),
                         "K3\t\t\t01\t\tD1\t\t1\t\t0\t\t09", QString(51, ' ') + QString(45, '-'),
                         Q("合计：  \t\t\t\t\t\t44\t\t5.5\t\t*"), kRule96}));
  EXPECT_EQ(QString::fromStdString(o.exported), portrait.join("\r\n") + "\r\n");
}

TEST_F(TotalStockInTest, ByCategoryTheDriverWritesEachSectionWithItsReceivedAndReturnedSubtotals) {
  Outcome o = run(kTotalIn, kNoBoxes, true);
  ASSERT_TRUE(o.shown);
  const QString shortP = QString(28, ' ') + QString(50, '-'), shortL = QString(43, ' ') + QString(53, '-');
  // mid(7) skips the seven head lines. Each section then takes four lines when it holds one
  // product: the line, a short rule, the subtotal and the full rule.
  EXPECT_EQ(o.portrait.mid(7),
            (QStringList{Q("K1\t\t钉子\t\t01\t\t40\t\t3\t01"), shortP, Q("01    食品:\t\t\t\t\t40\t\t3\t*"), kRule78,
                         Q("K2\t\t胶水\t\t02\t\t3\t\t2.5\t02"), shortP, Q("02    饮料:\t\t\t\t\t3\t\t2.5\t*"), kRule78,
                         "K3\t\t\t\t01\t\t1\t\t0\t09", shortP, Q("    未分类:\t\t\t\t\t1\t\t0\t*"), kRule78}));
  EXPECT_EQ(o.landscape.mid(7, 4), (QStringList{Q("K1\t钉子\t\t01\t\tD1\t\t40\t\t3\t\t01"), shortL,
                                                Q("01    食品:\t\t\t\t\t\t40\t\t3\t\t*"), kRule96}));
  // Only the first landscape section is compared in full, so equal line counts stand in for the
  // other two.
  EXPECT_EQ(o.landscape.size(), o.portrait.size());
}

TEST_F(TotalStockInTest, TheQuantityRangeBoundsTheReceivedQuantityPlainAndTheBalanceByCategory) {
  const Boxes range{"", "", "", "20", "30", ""};
  EXPECT_EQ(Listed(run(kTotalIn, range)), QStringList{}) << "received 40, 3 and 1";
  Outcome byCategory = run(kTotalIn, range, true);
  // Must be an ASSERT: first() on an empty list is invalid, and eight lines guarantee one after
  // the head.
  ASSERT_GE(byCategory.portrait.size(), 8);
  EXPECT_EQ(byCategory.portrait.mid(7).first(), Q("K1\t\t钉子\t\t01\t\t40\t\t3\t01")) << "balance 25";
  // 7 head lines + 4 for K1's section; the balances 3 and 1 of K2 and K3 lie outside 20 to 30.
  EXPECT_EQ(byCategory.portrait.size(), 11);
}

}  // namespace
}  // namespace wv::testing
