// The captions, labels, headings and buttons of the stock-out windows and
// their pickers, each to the character, as the user sees them when a window
// opens.
#include "stockout/stockoutpickers.h"
#include "stockout_testing.h"
#include "support/messagetexts.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

// The leading and trailing spaces are part of the expected texts, so an editor that trims or evens
// them out changes what is tested.
const MessageTexts kMessages({
    {"           请填写出库单后再出库产品!!             ", "", Icon::Exclamation, Buttons::YesNo},
    {"      这商品在库存不存在余额，请增加后继续        ", "", Icon::Question, Buttons::YesNo},
});

using StockOutTextsTest = StockOutTest;

// The rows that hold for both entry windows. Text1 differs between the two, so it is left out here
// and added through With().
const std::vector<ControlText> kEntry = {
    {"Label1(0)", "出库单编号........："},
    {"Label1(1)", "出库员........："},
    {"Label1(2)", "出库日期........："},
    {"Command2", ".."},
    {"Command1", ".."},
    {"Label4", ""},
    {"Label2",
     "条码／编号              商品名称                                  仓库                        数量         单位  "
     "        单价"},
    {"Text8", ".00"},
    {"Label11", "库存余数...:"},
    {"Label12", "0"},
    {"Label6", "总共录入记录:"},
    {"Label7", "0"},
};

// Takes both lists by value, so the shared tables stay as they are. Rows are appended, not merged:
// the 12 rows of kEntry and 2 more give 14, and a control named in both lists would be there
// twice.
std::vector<ControlText> With(std::vector<ControlText> texts, std::vector<ControlText> more) {
  texts.insert(texts.end(), more.begin(), more.end());
  return texts;
}

// Each picker table serves the normal window and its practice twin, so a text that changes in just
// one of them needs a table of its own.
const std::vector<ControlText> kVoucherPicker = {
    {"Label1", "出库单编号                  出库员         出库日期    时间          操作员"},
    {"Command4", "确定(&E)"},
    {"Command5", "取消(&C)"},
};

const std::vector<ControlText> kClerkPicker = {
    {"Label1", "编号                         姓名                         电话"},
    {"Command1", "确定(&E)"},
    {"Command2", "取消(&C)"},
};

// Control names count per window: Command1 and Command2 turn pages here, but confirm and cancel in
// kClerkPicker.
const std::vector<ControlText> kProductPicker = {
    {"Label1", "商品名称                                   商品编号        商品条码"},
    {"Command1", "上一页"},
    {"Command2", "下一页"},
    {"Command3", "取消(&C)"},
};

TEST_F(StockOutTextsTest, EveryWindowShowsItsTexts) {
  const std::vector<WindowTextTable> windows = {
      {Open<StockOutWindow>, "出库管理", With(kEntry, {{"Text1", ""}, {"Text1.toolTip", "直接按<Enter>键"}})},
      // The practice window shows its hint in the number box itself.
      {Open<PracticeStockOutWindow>, "***出库管理***",
       With(kEntry, {{"Text1", "直接按<Enter>键"}, {"Label10", ""}, {"Label13", "0"}})},
      {Open<VoucherPicker>, "出库单编号", kVoucherPicker},
      {Open<PracticeVoucherPicker>, "出库单编号", kVoucherPicker},
      {Open<ClerkPicker>, "人员选择", kClerkPicker},
      {Open<PracticeClerkPicker>, "人员选择", kClerkPicker},
      {Open<StockOutProductPicker>, "商品名称", kProductPicker},
      {Open<PracticeStockOutProductPicker>, "商品名称", kProductPicker},
  };
  for (const WindowTextTable& w : windows) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
