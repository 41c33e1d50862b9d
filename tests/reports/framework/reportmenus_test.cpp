// The report menus: captions in order, each button closing its menu and
// showing its target, and the ways in from the main window and the module
// menu.
#include "reports/framework/reportmenu.h"
#include "signin/modulemenu.h"
#include "framework_testing.h"

namespace wv::testing {
namespace {

using ReportMenuTest = ReportTest;

// buttons and targets run side by side: entry i belongs to button i + 1, and the two must be of
// equal length, as CheckMenu reads targets by the index of buttons.
struct MenuCase {
  const char* form;
  const char* caption;
  std::vector<const char*> buttons;
  std::vector<const char*> targets;  // the window shown
};

// Each button of the menu in turn, from a freshly shown menu.
template <class M>
void CheckMenu(ScriptedDesktop& desk, const MenuCase& c) {
  for (size_t i = 0; i < c.buttons.size(); ++i) {
    desk.clearRecords();
    M& menu = forms::Get<M>();
    EXPECT_EQ(menu.windowTitle(), Q(c.caption));
    EXPECT_EQ(menu.objectName(), c.form);
    // Set up before showModal(), which runs this step while the menu stands; what the step
    // captures by reference is still alive then.
    desk.onModal(c.form, [&, i](Window& w) {
      auto& m = static_cast<M&>(w);
      CommandButton* b = m.button(static_cast<int>(i) + 1);
      EXPECT_EQ(b->objectName(), QString("Command%1").arg(i + 1));
      EXPECT_EQ(b->text(), Q(c.buttons[i]));
      Click(b);
      EXPECT_TRUE(m.isClosed()) << c.buttons[i];
    });
    // The window shown is left by its close box.
    desk.onModal(c.targets[i], [](Window& w) { w.close(); });
    menu.showModal();
    EXPECT_EQ(desk.modalShown(), (std::vector<QString>{c.form, c.targets[i]})) << c.form << " " << c.buttons[i];
    EXPECT_TRUE(desk.messages().empty()) << c.form << " " << c.buttons[i];
    // Unloads the windows, so the next pass gets a new menu from forms::Get instead of the one its
    // button has closed. The reference menu must not be used after this.
    forms::UnloadAll();
  }
}

TEST_F(ReportMenuTest, TheReportMenuLeadsToEveryReportAndBackToTheModuleMenu) {
  CheckMenu<ReportMenu>(
      desk_,
      {"Form31", "打印报表",
       {"出库报表", "采购报表", "入库报表", "库存报表", "处理报表", "库存警报", "编辑报表", "费用报表", "账单报表",
        "名称项目", "进货参考", "退出"},
       {"Form37", "Form41", "Form44", "Form58", "Form71", "Form72", "Form43",
        "Form78", "Form77", "Form38", "Form2", "Form2"}});
  // Fetched anew, as CheckMenu has unloaded the last one. Button 7 stands level with button 1 and
  // to its right, where a second column starts, while the numerals of Label1 stand left of the
  // first.
  ReportMenu& m = forms::Get<ReportMenu>();
  EXPECT_EQ(m.Label1->text(), "1     2     3     4     5     6");
  EXPECT_LT(m.Label1->x(), m.button(1)->x());
  EXPECT_EQ(m.button(7)->y(), m.button(1)->y());
  EXPECT_GT(m.button(7)->x(), m.button(1)->x());
  EXPECT_EQ(m.button(1)->nextInFocusChain(), m.button(2));
}

TEST_F(ReportMenuTest, TheSubMenusLeadToTheirReportsAndBackToTheHub) {
  CheckMenu<BillQueryMenu>(desk_,
                           {"Form77", "账单查询",
                            {"出库报表", "采购报表", "入库报表", "库存报表", "处理报表", "警报报表", "编辑报表",
                             "项目报表", "退出"},
                            {"Form37", "Form41", "Form44", "Form58", "Form71", "Form72",
                             "Form43", "Form38", "Form31"}});
  CheckMenu<StockQueryMenu>(desk_,
                            {"Form58", "库存查询",
                             {"库存报表", "总出库", "总入库", "库存分析", "退出"},
                             {"Form45", "Form45", "Form60", "Form45", "Form31"}});
  CheckMenu<StockAlarmMenu>(desk_,
                            {"Form72", "库存警报", {"最低库存", "最高库存", "退出"},
                             {"Form73", "Form75", "Form31"}});
}

TEST_F(ReportMenuTest, TheModuleMenuHandsOverToTheReportMenu) {
  runInside<ModuleMenu>([&](ModuleMenu& m) {
    LeaveThrough(desk_, {"Form31", "Form2"});
    Click(m.Command6);
    EXPECT_TRUE(m.isClosed());
  });
  // Form2 shows twice: the module menu that was clicked, and the one the report menu leads back to
  // when it is left.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form2", "Form31", "Form2"}));
  EXPECT_EQ(desk_.maxModalDepth(), 1);  // handed over, not nested
}

TEST_F(ReportMenuTest, TheCloseBoxOpensNothing) {
  // Unlike the exit button, which leads on to Form2, the close box leaves no window showing after
  // the menu.
  runInside<ReportMenu>([](ReportMenu& m) { m.close(); });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form31"}));
}

}  // namespace
}  // namespace wv::testing
