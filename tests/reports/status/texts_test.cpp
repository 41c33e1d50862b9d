// The captions, labels and buttons of the purchase status report windows,
// each to the character, as the user sees them when a window opens.
#include "reports/framework/datedquery_testing.h"
#include "reports/status/editreport.h"
#include "reports/status/pendingpurchasereport.h"
#include "reports/status/stockinreport.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

using StatusTextsTest = ReportTest;

// A table holds the function that opens the window, its title, and its controls' names with their
// texts. The conditions shared by dated query windows come from DatedConditionTexts, which is
// given the two captions that differ and the extra controls.
const WindowTextTable kPendingPurchase = {Open<PendingPurchaseReport>,
                                          "分类查询",
                                          DatedConditionTexts("采购员：", "采购单：",
                                                              {{"Command4", ".."},
                                                               {"Option1", "全部查询"},
                                                               {"Option2", "明细查询"},
                                                               {"Option3", "分类查询"}})};

// This window's controls are all written out, with both date boxes expected empty, unlike the
// stock-in window, which opens with a date in each.
const WindowTextTable kEditReport = {Open<EditReport>,
                                     "编辑报表",
                                     {{"Label1", "时间段："},
                                      {"Text1", ""},
                                      {"Label2", "至"},
                                      {"Text2", ""},
                                      {"Command1", ".."},
                                      {"Label3", "编辑员："},
                                      {"Text3", ""},
                                      {"Command2", "确定(&E)"},
                                      {"Command3", "取消(&C)"}}};

// The blanks inside the captions are the room in which the boxes stand, so their number matters:
// StockInTest measures the box positions against these same captions. A change of blanks has to be
// made here and checked there. The dates are 04-03-01 because this fixture is ReportTest, not the
// one StockInTest builds on.
const WindowTextTable kStockIn = {Open<StockInReport>,
                                  "入库报表",
                                  {{"Label1", "时   间：                             至"},
                                   {"Text1", "04-03-01"},
                                   {"Text2", "04-03-01"},
                                   {"Command1", ".."},
                                   {"Label2", "验收员：                   至"},
                                   {"Text3", ""},
                                   {"Label3", "仓   库：            至"},
                                   {"Text4", ""},
                                   {"Command2", "确定(&E)"},
                                   {"Command3", "取消(&C)"}}};

// A table is checked only if it is named in this list, so a new window needs both.
TEST_F(StatusTextsTest, EveryWindowShowsItsTexts) {
  for (const WindowTextTable& w : {kPendingPurchase, kEditReport, kStockIn}) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
