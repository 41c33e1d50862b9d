// The captions, labels, headings and buttons of the purchasing windows and
// their pickers, each to the character, as the user sees them when a window
// opens.
#include "purchase_testing.h"
#include "purchasing/acceptanceloader.h"
#include "purchasing/acceptancewindow.h"
#include "purchasing/lineeditor.h"
#include "purchasing/linesearch.h"
#include "support/messagetexts.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

// Holds the expected wording of the purchasing windows as data and checks it in one test. The
// tables pair a control's name with the text it must show, and the windows table in the test joins
// a way of opening a window, its title and such a table. ExpectTexts then takes these rows one at
// a time. Ordinary and practice windows share a table where their wording agrees, so editing a
// shared table changes what is expected of both.
const MessageTexts kMessages({
    {"           请填写采购单后再输入商品资料!!             ", "", Icon::Exclamation, Buttons::YesNo},
    {"对不起！实习练习没有权利修改商品资料！请与管理员联系！！", "警告：", Icon::Exclamation, Buttons::Ok},
    {"      你真的确定要采购日期吗？       ", "", Icon::Question, Buttons::YesNo},
    {"    你真的确定要删除这张吗？如删除将不能恢复！    ", "", Icon::Question, Buttons::YesNo},
    {"      你真的确定要保存“%1”资料吗？            ", "", Icon::Question, Buttons::YesNo},
    {"    对不起！这文件已受到严重的破坏，不能继续！    ", "", Icon::Exclamation, Buttons::CancelTryContinue},
});

using PurchaseTextsTest = PurchaseTest;

const std::vector<ControlText> kEntry = {
    {"Label1(0)", "采购单编号........："},
    {"Label1(1)", "采购员........："},
    {"Label1(2)", "购货日期........："},
    {"Text1", ""},
    {"Text1.toolTip", "直接按<Enter>键"},
    {"Command2", ".."},
    {"Text2", ""},
    {"Command1", ".."},
    {"Text3", ""},
    {"Label4", ""},
    {"Label2", "商品编号                  商品名称                                  仓库                        数量         单位          单价"},
    {"Text8", ".00"},
    {"Label13", "0"},
    {"Label11", "采购总数...:"},
    {"Label12", "0"},
    {"Label6", "总共录入记录:"},
    {"Label7", "0"},
};

// Serves both order pickers. Their titles differ, 采购单编号 and 采购单, and therefore stand in the
// windows table and not here.
const std::vector<ControlText> kOrderPicker = {
    {"Label1", "采购单编号                  采购员         采购日期    时间          操作员"},
    {"Label2", ""},
    {"Command4", "确定(&E)"},
    {"Command5", "取消(&C)"},
};

// Both product pickers must match this table, and they have the same title as well.
const std::vector<ControlText> kProductPicker = {
    {"Label1", "商品名称                                   商品编号        商品条码"},
    {"Command1", "上一页"},
    {"Command2", "下一页"},
    {"Command3", "取消(&C)"},
};

// Label2 is left out on purpose: its heading begins with 购号 in AcceptanceWindow but with 序号 in
// PracticeAcceptanceWindow, so each row adds its own through With. Label33 separates its columns
// by tabs, three of them after 日期, where the other headings use spaces.
const std::vector<ControlText> kAcceptance = {
    {"Labeluu", "澄岚库存管理系统"},
    {"Label1", "确定...............................:"},
    {"Text1", ""},
    {"Text1.toolTip", "<L>,空白,<?>=查询,<P>=打印"},
    {"Label6", "总共符合记录:"},
    {"Label7", "0"},
    {"Label33", "序号\t商号\t商品名称\t仓库\t日期\t\t\t数量\t单位\t单价\t金额\t货商"},
};

// Expected of both acceptance loaders, under the same title.
const std::vector<ControlText> kLoader = {
    {"Label1", "确定调出未入库产品吗?"},
    {"Command1", "确定(&E)"},
    {"Command2", "取消(&C)"},
};

// Takes the first table by value, so appending leaves the shared constant as it was for the next
// row. Nothing is replaced: a name found in both tables would stand in the result twice, with both
// texts expected.
std::vector<ControlText> With(std::vector<ControlText> texts, std::vector<ControlText> more) {
  texts.insert(texts.end(), more.begin(), more.end());
  return texts;
}

// A new window needs a row here to be covered, and a practice variant needs one of its own even
// where its texts are the same.
TEST_F(PurchaseTextsTest, EveryWindowShowsItsTexts) {
  // Each row names its Open function without calling it, so building the table opens no window.
  // Texts used by a single window are written in its row, the shared ones come from the constants
  // above.
  const std::vector<WindowTextTable> windows = {
      {Open<PurchaseWindow>, "采购管理", kEntry},
      {Open<PracticePurchaseWindow>, "***采购管理***", kEntry},
      {Open<OrderPicker>, "采购单编号", kOrderPicker},
      {Open<PracticeOrderPicker>, "采购单", kOrderPicker},
      {Open<PurchaseProductPicker>, "商品查询", kProductPicker},
      {Open<PracticePurchaseProductPicker>, "商品查询", kProductPicker},
      {Open<PurchaserPicker>,
       "采购员",
       {{"Label1", "编号                         姓名                         电话"}, {"Label2", ""}, {"Command1", "确定(&E)"}, {"Command2", "取消(&C)"}}},
      {Open<PurchaseLineSearch>,
       "编辑记录",
       {{"Label1(0)", "采购单编号........："},
        {"Label1(1)", "采购员........："},
        {"Label1(2)", "购货日期........："},
        {"Label1(3)", "确定........："},
        {"Command2", ".."},
        {"Command1", ".."},
        {"Label33", ""},
        {"Label2", "商品编号                  商品名称                                 仓库          数量                         单位         单价"},
        {"Label6", "总共符合记录:"},
        {"Label7", "0"},
        {"Label4", ""}}},
      {Open<PurchaseSearchWorker>,
       "查询条件",
       {{"Label1", "采购单编号........："},
        {"Label2", "采购员........："},
        {"Label3", "购货日期........："},
        {"Command1", "确定(&E)"},
        {"Command2", "取消(&C)"}}},
      {Open<PurchaseLineEditor>,
       "编辑记录",
       {{"Label1(0)", "采购单编号........："},
        {"Label1(1)", "采购员........："},
        {"Label1(2)", "采购日期........："},
        {"Label1(3)", "商品编号........："},
        {"Label1(4)", "商品名称........："},
        {"Label1(5)", "仓库........："},
        {"Label1(6)", "数量........："},
        {"Label1(7)", "单位........："},
        {"Label1(8)", "单价........："},
        {"Label1(9)", "录入员........："},
        {"Label1(10)", "随机编号........："},
        {"Label1(11)", "时间........："},
        {"Label1(12)", "供货商........："},
        {"Label1(13)", "类别........："},
        {"Command1", "保存"},
        {"Command2", "删除"},
        {"Command3", "下翻页"},
        {"Command4", "退出"},
        {"Command5", ".."},
        {"Command6", ".."},
        {"Command7", ".."},
        {"Label9", ""}}},
      {Open<OrderNotes>,
       "附加说明",
       {{"Label1", "运输费用："},
        {"Label2", "送货车号："},
        {"Label3", "送货方式："},
        {"Label4", "备注说明："},
        {"Text1", ""},
        {"Text2", ""},
        {"Text3", ""},
        {"Text4", ""},
        {"Command1", ".."},
        {"Command2", "Command2"}}},
      {Open<AcceptanceWindow>, "入库验收", With(kAcceptance, {{"Label2", "购号         编号        商品名称                  仓库         采购日期                  数量         单位         单价          总计"}})},
      {Open<PracticeAcceptanceWindow>, "***入库验收***",
       With(kAcceptance, {{"Label2", "序号         编号        商品名称                  仓库         采购日期                  数量         单位         单价          总计"}})},
      {Open<AcceptanceLoader>, "入库验收", kLoader},
      {Open<PracticeAcceptanceLoader>, "入库验收", kLoader},
  };
  // The row carries everything the check needs, so the order of the windows carries no meaning.
  for (const WindowTextTable& w : windows) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
