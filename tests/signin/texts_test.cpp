// The captions, labels, menus and buttons of the sign-in, main window,
// settings and maintenance windows, each to the character, as the user sees
// them when a window opens.
#include "signin/aboutwindow.h"
#include "signin/backupwindow.h"
#include "signin/clearalldata.h"
#include "signin/clockwindow.h"
#include "signin/emptysystem.h"
#include "signin/exitwindow.h"
#include "signin/logviewer.h"
#include "signin/maintenancemenu.h"
#include "signin/mainwindow.h"
#include "signin/modulemenu.h"
#include "signin/systemsettingswindow.h"
#include "support/fixture.h"
#include "support/messagetexts.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

// Each row pairs a message text with its title, icon and buttons. The runs of spaces at either
// end, the doubled marks and the full-width characters belong to the texts, so a row must not be
// trimmed or tidied. An empty title is given as "" and not left out. In the restore question, "%1"
// holds the place of a value that is known only when the message is shown. The table is built at
// namespace scope, outside every fixture, so a row can use nothing that SetUp prepares.
const MessageTexts kMessages({
    {"       对不起！您没有权利查询此功能！！             ", "警告：", Icon::Exclamation, Buttons::Ok},
    {"对不起！您使用的电脑显示器象数不适合本系统，请您修改成800＊600或更高设置！", "信息提示", Icon::Exclamation,
     Buttons::Ok},
    {"你不能再次运行此程序！！", "", Icon::Critical, Buttons::Ok},
    {"       对不起！这还没有正确的数据，增加后再查询！           ", "警告：", Icon::Exclamation, Buttons::Ok},
    {"    对不起！这文件已受到严重的破坏，不能继续！    ", "警告：", Icon::Exclamation, Buttons::Ok},
    {"   对不起！请您从左边选择需要备份文件到右边方框中!!       ", "", Icon::Exclamation, Buttons::YesNo},
    {"     警告！确定要备份右边文件吗？ 确定将覆盖当天上一次备份的数据，是否继续？？  ", "", Icon::Exclamation,
     Buttons::YesNo},
    {"   对不起！请您从左边选择需要恢复文件到右边方框中!!       ", "", Icon::Exclamation, Buttons::YesNo},
    {"   警告！确定此操作，库存数据库里所有的数据将恢复到“ %1 ”前数据！是否继续？？", "", Icon::Exclamation,
     Buttons::YesNo},
    {"   确定要清除所有记录吗？确定将是一个新的数据库，需要重新建立资料！！     ", "", Icon::Exclamation,
     Buttons::YesNo},
});

class SignInTextsTest : public WindowTest {
 protected:
  // The base set-up has to come first: the file is then added to the state it leaves and is there
  // before the test opens a window. Once the escapes are read, the line written is "01","个", one
  // record of two quoted fields.
  void SetUp() override {
    WindowTest::SetUp();
    writeLines("Unitage.lgr", {"\"01\",\"个\""});  // no first-run notice
  }
};

TEST_F(SignInTextsTest, EveryWindowShowsItsTexts) {
  // The caption is 28 spaces, the heading, 112 spaces and then the sentence. The two literals at
  // the end are joined before any + is applied, so the word split between them, 使用, comes out
  // whole with no gap.
  const std::string notice = std::string(28, ' ') + "通  知" + std::string(112, ' ') +
                             "系统现在是空的系统，在使用之前必须在POS管理中建立各项基本资料方可使用，否则将对以后的使"
                             "用带来不便！请务必尊守。";
  // Five characters and 11 spaces, 16 in all. Like the notice above, it is a named local declared
  // before the table, so the pointer that c_str() gives stays valid for as long as the table is
  // used.
  const std::string barcodeEntry = "条码生成器" + std::string(11, ' ');
  // Each entry holds a way to open the window, its title, and its controls by name with their
  // texts. A number in brackets picks one of a row of like-named controls, ".shortcut" a menu key,
  // and ".items" a whole list, one entry per line. In the system settings, Label1(8) serves the
  // four boxes Text1(8) to Text1(11), so later labels trail their boxes by three: Label1(9)
  // belongs to Text1(12), and Label1(11) to Text1(14). The main window's title and Text1(0) are
  // both the company name, so these rows hold only while no other name has been saved.
  const std::vector<WindowTextTable> windows = {
      {Open<MainWindow>,
       "澄岚库存管理系统",
       {{"q1", "基本设置(&Z)"},
        {"Q2", "采购管理(&Q)"},
        {"Q3", "出库管理(&O)"},
        {"q4", "入库验收(&Y)"},
        {"q5", "商品编辑(&E)"},
        {"q6", "报表管理(&B)"},
        {"helpgz", "帮助工具(&H)"},
        {"h1", "退出系统(&C)"},
        {"tmsy", barcodeEntry.c_str()},
        {"tmsy.shortcut", "Ctrl+A"},
        {"tm2", "时间设置"},
        {"tm2.shortcut", "Ctrl+B"},
        {"tm3", "打印设置"},
        {"tm3.shortcut", "Ctrl+C"},
        {"tm5", "计算器"},
        {"tm5.shortcut", "Ctrl+J"},
        {"tm6", "记事本"},
        {"tm6.shortcut", "Ctrl+H"},
        {"tm13", "备份数据库"},
        {"tm13.shortcut", "Ctrl+T"},
        {"tm8", "最新更新记录"},
        {"tm8.shortcut", "Ctrl+K"},
        {"tm10", "采购建议书"},
        {"tm10.shortcut", "Ctrl+L"},
        {"tm11", "帮助说明"},
        {"tm11.shortcut", ""},
        {"tm12", "关于？"},
        {"tm12.shortcut", ""}}},
      {Open<ModuleMenu>,
       "控制面版",
       {{"Label1", "1     2     3     4     5     6     7     8"},
        {"Command1", "产品设置"},
        {"Command2", "出库管理"},
        {"Command3", "采购管理"},
        {"Command4", "入库验收"},
        {"Command5", "商品编辑"},
        {"Command6", "报表管理"},
        {"Command7", "POS管理"},
        {"Command8", "退出"}}},
      {Open<ExitWindow>,
       "退出库存系统",
       {{"Label1", "是否确定要退出系统？"}, {"Command1", "确定(&E)"}, {"Command2", "取消(&C)"}}},
      {Open<SystemSettings>,
       "系统设置",
       {{"Label1(0)", "公司名称........:"},
        {"Text1(0)", "澄岚库存管理系统"},
        {"Label1(1)", "报表前加语句........:"},
        {"Text1(1)", ""},
        {"Label1(2)", "报表后加语句........:"},
        {"Text1(2)", ""},
        {"Label1(3)", "自动商品编号........:"},
        {"Text1(3)", "Y"},
        {"Label1(4)", "编号从...开始........:"},
        {"Text1(4)", "1000"},
        {"Label1(5)", "清除记录密码........:"},
        {"Text1(5)", ""},
        {"Label1(6)", "密码登陆........:"},
        {"Text1(6)", "Y"},
        {"Label1(7)", "费用加载........:"},
        {"Text1(7)", "Y"},
        {"Label1(8)", "打印的路线........:"},
        {"Text1(8)", "Y"},
        {"Text1(9)", "Y"},
        {"Text1(10)", "Y"},
        {"Text1(11)", "Y"},
        {"Label1(9)", "到限额警告........:"},
        {"Text1(12)", "Y"},
        {"Label1(10)", "出库/入库打印........:"},
        {"Text1(13)", "Y"},
        {"Label1(11)", "出库无限........:"},
        {"Text1(14)", "N"},
        {"Command1", "保存(&S)"},
        {"Command2", "取消(&C)"}}},
      {Open<EmptySystemNotice>, "通知", {{"Label1", notice.c_str()}, {"Command1", "确定(&E)"}}},
      {Open<MaintenanceMenu>,
       "终端处理",
       {{"List1.items", "产品处理\n备份恢复\n清除文件"},
        {"Label2", "功能序号.......:"},
        {"Text1", ""},
        {"Label1", "系统终端中管理着多个功能，用户可以继续扩充功能，请从左边双击选择您所要操作的功能！"}}},
      {Open<BackupWindow>,
       "备份数据",
       {{"Label1", "所有备份数据库"},
        {"List2.items",
         "总库存数据库\n采购验收数据库\n采购明细数据库\n采购单据数据库\n出库明细数据库\n出库单据数据库\n修改单据数据库"},
        {"Label2", "需要备份/恢复数据库"},
        {"List3.items", ""},
        {"Command1", "备份"},
        {"Command2", "恢复"},
        {"Command3", "清除所有"},
        {"Command4", "退出"},
        {"Command5", ">"},
        {"Command7", ">>"},
        {"Command6", "<"},
        {"Command8", "<<"},
        {"Label3", ""},
        {"Label4", ""}}},
      {Open<BackupDateDialog>,
       "时间选择",
       {{"Label1", "恢复数据日期："},
        {"Text1", "040301"},
        {"Label2", "提示：2003年8月15日＝030815"},
        {"Command3", "确定"},
        {"Command1", "今天"},
        {"Command2", "取消"}}},
      {Open<ClearAllData>,
       "清除文件",
       {{"Label1", "警告！这操作将清空所有记录，在操作此功能之前建议您预先备份好数据，否则后果自负！！"},
        {"Command1", "清除(&D)"},
        {"Command2", "取消(&C)"}}},
      {Open<LogViewer>,
       "【04-03-01】更新记录",
       {{"Label1", "总共记录："},
        {"Command1", "刷新(&R)"},
        {"Command2", "日常(&P)"},
        {"Command3", "查询(&Q)"},
        {"Command4", "退出(&C)"}}},
      {Open<ClockWindow>,
       "时钟",
       {{"cbomonth.items",
         "一月份\n二月份\n三月份\n四月份\n五月份\n六月份\n七月份\n八月份\n九月份\n十月份\n十一月份\n十二月份"},
        {"cmdok", "确定"},
        {"cmdcancel", "取消"}}},
      {Open<AboutWindow>,
       "关于?",
       {{"Label1", "系统全名称:澄岚库存管理系统1.0V"}, {"Label2", "编写版本是: Ver1.0"}, {"Command1", "确定(&E)"}}},
  };
  // The table holds the Open functions uncalled, so building it opens nothing; the windows are
  // checked here one after another, in table order.
  for (const WindowTextTable& w : windows) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
