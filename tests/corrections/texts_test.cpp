// The captions, labels and buttons of the stock correction windows, each to
// the character, as the user sees them when a window opens.
#include "corrections_testing.h"
#include "support/messagetexts.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

// The four blanks at either end are part of the caption, and %1 stands where the name of the
// record goes, so the entry must keep both exactly as they are.
const MessageTexts kMessages({
    {"    你真的确定要删除“%1”吗？如删除与这商品有关的信息将不能使用！    ", "", Icon::Question, Buttons::YesNo},
});

using CorrectionTextsTest = CorrectionsTest;

TEST_F(CorrectionTextsTest, EveryWindowShowsItsTexts) {
  // Each row holds the function that opens a window, its title, and pairs of a control's name and
  // its expected text. A plain name means the caption or content, "List2.toolTip" the tooltip, and
  // "Label1(3)" the element with index 3 of a control array. An empty string is an expectation
  // too: Label4 must show nothing on opening, while Label8 must show "0".
  const std::vector<WindowTextTable> windows = {
      {Open<StockDataModifier>,
       "修改库存资料器",
       {{"List2.toolTip", "双击选择或拖拉到下框选择！"},
        {"List1.toolTip", "双击删除记录或按删除键DEL删除记录！"},
        {"Command1", "修改(&S)"},
        {"Command2", "刷新(&R)"},
        {"Command3", "删除(&D)"},
        {"Command4", "损耗(&Q)"},
        {"Command5", "退货(&E)"},
        {"Command6", "退出(&C)"}}},
      {Open<StockRecordEditor>,
       "资料修改",
       {{"Label1(0)", "编号.....:"},
        {"Label1(1)", "名称.....:"},
        {"Label1(2)", "仓库.....:"},
        {"Label1(3)", "库存量.....:"},
        {"Label1(4)", "最后日期.....:"},
        {"Label1(5)", "出库量.....:"},
        {"Label1(6)", "入库量.....:"},
        {"Label1(7)", "随机号.....:"},
        {"Label1(8)", "部门.....:"},
        {"Label1(9)", "类别.....:"},
        {"Option1", "修改"},
        {"Option2", "删除"},
        {"Option3", "损耗"},
        {"Option4", "退货"},
        {"Command1", "保存(&S)"},
        {"Command2", "删除(&D)"},
        {"Command4", "损耗(&Q)"},
        {"Command6", "退货(&E)"},
        {"Command3", "退出(&C)"},
        {"Label4", ""},
        {"Label7", ""},
        {"Label8", "0"}}},
      {Open<LossReturnQuantityPrompt>,
       "数量",
       {{"Label1", "数量："}, {"Text1", ""}, {"Command1", "确定(&E)"}, {"Command2", "取消(&C)"}}},
  };
  // A window added to the table above is checked here with no further code.
  for (const WindowTextTable& w : windows) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
