// The titles, field labels, legends and button captions of the reference
// windows, each to the character.
#include "reference/accessprompt.h"
#include "reference/codepicker.h"
#include "reference/codetableeditor.h"
#include "reference/passwordchange.h"
#include "reference/settingsmenu.h"
#include "reference/staffeditor.h"
#include "reference/suppliereditor.h"
#include "reference/supplierpicker.h"
#include "reference/warehousepickers.h"
#include "reference_testing.h"
#include "support/messagetexts.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

// Compares the reference windows with their exact wording and checks how some of their controls
// are drawn. The first test walks a table in which each row opens a window and gives its title and
// the texts of its controls by name. The other two get the windows from forms::Get and read
// control properties directly: the masking of the password boxes and the dotted line of the access
// prompt.
const MessageTexts kMessages({
    {"      你真的确定要保存“%1”资料吗？            ", "", Icon::Question, Buttons::YesNo},
    {"    你真的确定要删除“%1”吗？如删除将不能恢复！    ", "", Icon::Question, Buttons::YesNo},
    {"    ＊＊＊修改密码错误！＊＊＊    ", "", Icon::Question, Buttons::YesNo},
});

// Adds nothing to WindowTest; it gives these tests a suite name of their own.
class CaptionsTest : public WindowTest {};

TEST_F(CaptionsTest, EveryCaptionIsExact) {
  // No two windows share a list here, so each row carries its own. The captions of SettingsMenu
  // are also expected by the access tests, and a new wording has to be entered in both places. In
  // a group the index belongs to the name: Command1(0) is the first button of the warehouse
  // pickers.
  const std::vector<WindowTextTable> windows = {
      {Open<StaffEditor>,
       "员工管理",
       {{"Label1(0)", "编号........："},
        {"Label1(1)", "姓名........："},
        {"Label1(2)", "地址........："},
        {"Label1(3)", "联系电话........："},
        {"Label1(4)", "级别........："},
        {"Label1(5)", "密码........："},
        {"Label1(6)", "编辑单据？....："},
        {"Label1(7)", "实习操作？....："},
        {"Label1(8)", "验货？....："},
        {"Label1(9)", "修改系统........："},
        {"Label2", ""},
        {"Label4", ""},
        {"Command3", ".."},
        {"cmdSave", "保存(&F)"},
        {"CmdDelete", "删除(&D)"},
        {"Command2", "重填(&C)"},
        {"Command1", "退出(&C)"}}},
      {Open<PasswordChange>,
       "更新密码",
       {{"Label1", "旧密码："}, {"Label2", "新密码："}, {"Command1", "确定(&E)"}, {"Command2", "取消(&C)"}}},
      {Open<SupplierEditor>,
       "货商管理",
       {{"Label1(0)", "货商代码........："},
        {"Label1(1)", "姓名........："},
        {"Label1(2)", "联系地址........："},
        {"Label1(3)", "公司名称........："},
        {"Label1(4)", "货商产品........："},
        {"Label1(5)", "电话........："},
        {"Label1(6)", "类型........："},
        {"Label3", "I=暂时,B=长期"},
        {"Label2", ""},
        {"cmdSave", "保存(&F)"},
        {"CmdDelete", "删除(&D)"},
        {"Command1", "退出(&C)"}}},
      {Open<SupplierPicker>, "供货商", {{"Command1", "取消(&C)"}}},
      {Open<CodeTableEditor>,
       "单位设置",
       {{"Label1(0)", "单位代码........："},
        {"Label1(1)", "单位名称........："},
        {"Label2", ""},
        {"cmdSave", "保存(&F)"},
        {"CmdDelete", "删除(&D)"},
        {"Command1", "退出(&C)"}}},
      {Open<CodePicker>,
       "选择",
       {{"Label2", "代码                       描述"}, {"Command1", "选择(&E)"}, {"Command3", "取消(&C)"}}},
      {Open<SettingsMenu>,
       "POS设置",
       {{"Command1", "系统设置"},
        {"Command2", "单位设置"},
        {"Command3", "等级设置"},
        {"Command4", "部门设置"},
        {"Command5", "仓库设置"},
        {"Command6", "规格设置"},
        {"Command7", "类别设置"},
        {"Command8", "送货方式"},
        {"Command9", "员工设置"},
        {"Command10", "货商设置"},
        {"Command11", "商品设置"},
        {"Command12", "终端处理"},
        {"Command13", "退出"}}},
      {Open<PurchaseWarehousePicker>, "选择仓库", {{"Command1(0)", "Master"}}},
      {Open<StockOutWarehousePicker>, "选择仓库", {{"Command1(0)", "Master"}}},
      {Open<AccessPrompt>,
       "密码?",
       {{"Label2", "编号:"}, {"Label3", "密码:"}, {"Label8", ""}}},
  };
  // Spaces, dots and full-width colons count, so a caption that merely looks the same can fail
  // here.
  for (const WindowTextTable& w : windows) ExpectTexts(w);
}

TEST_F(CaptionsTest, ThePasswordBoxesMaskEveryCharacter) {
  StaffEditor& staff = forms::Get<StaffEditor>();
  PasswordChange& dialog = forms::Get<PasswordChange>();
  AccessPrompt& prompt = forms::Get<AccessPrompt>();
  // The mode alone does not settle which character is drawn, as Qt takes that from the style. The
  // second check therefore reads displayText, where abc must become three asterisks, while text()
  // would still return abc.
  for (TextBox* box : {staff.Text6, dialog.Text1, dialog.Text2, prompt.Text2}) {
    EXPECT_EQ(box->echoMode(), QLineEdit::Password) << box->objectName().toStdString();
    box->setText("abc");
    EXPECT_EQ(box->displayText(), "***") << box->objectName().toStdString();
  }
  // The counterpart: ordinary boxes, the employee number of the prompt among them, must stay
  // readable, so masking every box would fail.
  for (TextBox* box : {staff.Text1, staff.Text5, prompt.Text1})
    EXPECT_EQ(box->echoMode(), QLineEdit::Normal) << box->objectName().toStdString();
}

// The line is fetched by its object name and type, so renaming Line1 breaks this test too.
TEST_F(CaptionsTest, TheAccessPromptRuleIsDotted) {
  EXPECT_EQ(Ctl<LineShape>(forms::Get<AccessPrompt>(), "Line1")->penStyle(), Qt::DotLine);
}

}  // namespace
}  // namespace wv::testing
