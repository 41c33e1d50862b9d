// The captions, labels, boxes and buttons of the purchase report windows,
// each to the character, as the user sees them when a window opens.
#include "purchase_testing.h"
#include "reports/purchase/expensereport.h"
#include "reports/purchase/purchasemenu.h"
#include "reports/purchase/purchasereport.h"
#include "support/messagetexts.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

// The blanks at both ends belong to these texts, so keep each run of spaces at its length when
// editing them.
const MessageTexts kMessages({
    {"       对不起！您没有权利查询此功能！！             ", "警告：", Icon::Exclamation, Buttons::Ok},
    {"       对不起！这还没有正确的数据，增加后再查询！           ", "警告：", Icon::Exclamation, Buttons::Ok},
});

using PurchaseTextsTest = PurchaseReportTest;

// Each row gives the function that opens a window, its caption, and its controls by name with the
// text expected. Empty text means the box opens empty, trailing blanks count, as in "采购员：  ", and
// "(&E)" is written with its ampersand, which marks the access key. The purchase report takes its
// rows from a helper and adds Command4.
TEST_F(PurchaseTextsTest, EveryWindowShowsItsTexts) {
  const std::vector<WindowTextTable> windows = {
      {Open<PurchaseReportMenu>,
       "采购管理",
       {{"Command1", "采购报表"},
        {"Command2", "未验货品"},
        {"Command3", "采购明细"},
        {"Command4", "采购单"},
        {"Command5", "分类报表"},
        {"Command6", "建议书"},
        {"Command7", "退出"},
        {"Label1", "1     2     3     4     5     6"}}},
      {Open<PurchaseReport>,
       "采购报表查询条件",
       DatedConditionTexts("采购员：", "采购单：", {{"Command4", ".."}})},
      {Open<ExpenseReport>,
       "采购费用查询",
       {{"Label1", "日期从："},
        {"Text8", ""},
        {"Label2", "至"},
        {"Text9", ""},
        {"Command1", ".."},
        {"Label3", "采购员：  "},
        {"Text10", ""},
        {"Label4", "采购单：  "},
        {"Text11", ""},
        {"Command2", "确定(&E)"},
        {"Command3", "取消(&C)"}}},
      {Open<ProposalReader>, "阅读器", {{"Text1", ""}, {"Command1", "确定(&E)"}, {"Command2", "取消(&C)"}}},
  };
  // The rows are checked one after another, so a new window needs just another row above.
  for (const WindowTextTable& w : windows) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
