// The captions, labels, menus and buttons of the product window and its
// warehouse-place dialogs, each to the character, as the user sees them
// when a window opens.
#include "products/addplacedialog.h"
#include "products/placedialogs.h"
#include "products_testing.h"
#include "support/messagetexts.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

// Each row holds a text, its title, the icon and the buttons. The runs of spaces at both ends
// belong to the text, so an editor that trims or evens them out changes what the table says.
const MessageTexts kMessages({
    {"这已与数据库中某一记录条码号相同,请确认后再录入,以免影响正常使用!!", "警告：", Icon::Exclamation, Buttons::Ok},
    {"    对不起！您不能修改系统资料，请您与系统管理员联系！    ", "", Icon::Question, Buttons::YesNo},
    {"      你真的确定要保存“%1”资料吗？            ", "", Icon::Question, Buttons::YesNo},
    {"    你真的确定要删除“%1”吗？如删除与这商品有关的信息将不能使用！    ", "", Icon::Question, Buttons::YesNo},
    {"    对不起！请您从右边选择转到仓库，然后按修改转入！    ", "", Icon::Question, Buttons::YesNo},
});

using ProductTextsTest = ProductTest;

// The rename and the remove dialog both start from this list, so a change to one caption here
// changes what is expected of both.
const std::vector<ControlText> kMoveDialog = {
    {"Label2", "从仓库"}, {"Label4", "转到"}, {"Label5", "仓库"}, {"Command1", "修改(&S)"}, {"Command2", "取消(&E)"}};

// Both lists come in by value: the additions go to the function's own copy, and the constant
// passed as the first argument stays as it was for the other rows that use it.
std::vector<ControlText> With(std::vector<ControlText> texts, std::vector<ControlText> more) {
  texts.insert(texts.end(), more.begin(), more.end());
  return texts;
}

TEST_F(ProductTextsTest, EveryWindowShowsItsTexts) {
  // A product with a place, as the dialogs of a place find it.
  writeLines("Warehouse.lgr", {QuotedLine({"A", "一号库"}), QuotedLine({"B", "二号库"})});
  writeLines("Stockpile.lgr", {ProductLine(P("A100", "螺丝", "", {"A"}))});
  // The index counts from 0, so this selects the one product just written.
  window().listNames->setListIndex(0);
  window().Text17->setText("B");
  // These labels belong to the shared state, not to the window, and are set before the table below
  // is used to open the dialogs.
  for (Label* request : {Shared().Label18, Shared().Label19, Shared().Label20}) request->setText("1");

  ExpectTexts(window(), "商品设置",
              {{"BO", "退出(&C)"},
               {"gz", "帮助(&H)"},
               {"Caption1", "商品编号........："},
               {"Caption2", "商品名称........："},
               {"Caption3", "条码号码........："},
               {"Caption4", "单位........："},
               {"Caption5", "进货单位价格........："},
               {"Caption6", "原料单位........："},
               {"Caption7", "单位原料数量/单价........："},
               {"Caption8", "出库单位........："},
               {"Caption9", "出库单位数量........："},
               {"Caption10", "等级........："},
               {"Caption11", "规格........："},
               {"Caption12", "所属部门........："},
               {"Caption13", "最低库存量........："},
               {"Caption14", "最高库存量........："},
               {"Caption15", "所属类别........："},
               {"Caption16", "供货商编号........："},
               {"PlaceCaption1", "安放位置1........："},
               {"PlaceCaption2", "安放位置1........："},
               {"cmdSave", "保存(&F)"},
               {"CmdDelete", "删除(&D)"},
               {"clear", "重填(&Q)"},
               {"Command1", "退出(&C)"}});
  // Open<...> is only named here, not called, so building the table opens no dialog. The add
  // dialog writes out its whole list because its Label4 differs from the one in kMoveDialog, and
  // With can append entries but not replace one.
  const std::vector<WindowTextTable> dialogs = {
      {Open<RenamePlaceDialog>, "更改仓库", kMoveDialog},
      {Open<RemovePlaceDialog>, "删除仓库", With(kMoveDialog, {{"Label8", "可选仓库："}})},
      {Open<AddPlaceDialog>,
       "增加仓库",
       {{"Label3", "注:请按顺序可选仓库："},
        {"Label2", "从仓库"},
        {"Label4", "转到新的"},
        {"Label5", "仓库"},
        {"Label8", "转入合计："},
        {"Label9", "0"},
        {"Command1", "修改(&S)"},
        {"Command2", "取消(&E)"}}},
      {Open<QuantityPrompt>, "数量", {{"Label1", "输入数量："}, {"Text1", ""}, {"Command1", "确定(&E)"}, {"Command2", "取消(&C)"}}},
  };
  for (const WindowTextTable& w : dialogs) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
