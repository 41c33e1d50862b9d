// A second running copy of the program: it says so and ends, and the first
// copy's main window comes forward.
#include <QTest>

#include "desktop/programs.h"
#include "desktop/singleinstance.h"
#include "signin/mainwindow.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using MainWindowInstanceTest = WindowTest;

TEST_F(MainWindowInstanceTest, ASecondCopyIsRefusedAndTheFirstComesForward) {
  SingleInstance first(InstanceKey(kMainProgram, ProgramFolder()));
  int forward = 0;
  first.onComeForward = [&] { ++forward; };
  ASSERT_TRUE(first.claim());

  MainWindow& second = forms::Get<MainWindow>();
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("你不能再次运行此程序！！"));
  EXPECT_EQ(desk_.messages()[0].title, Q("澄岚库存管理系统1.0V"));
  EXPECT_EQ(desk_.messages()[0].icon, Icon::Critical);
  EXPECT_TRUE(desk_.ended());
  EXPECT_TRUE(second.windowTitle().isEmpty());
  EXPECT_FALSE(second.Timer3->isActive());
  QTRY_COMPARE(forward, 1);
}

TEST_F(MainWindowInstanceTest, TheRunningMainWindowHoldsTheProgramAndComesForward) {
  writeLines("Unitage.lgr", {"\"01\",\"个\""});  // not an empty system: no first-run notice
  MainWindow& w = forms::Get<MainWindow>();
  w.showModeless();
  w.showMinimized();
  ASSERT_TRUE(w.isMinimized());
  SingleInstance later(InstanceKey(kMainProgram, ProgramFolder()));
  EXPECT_FALSE(later.claim());
  EXPECT_TRUE(later.askRunningCopyForward());
  QTRY_VERIFY(!w.isMinimized());
  EXPECT_TRUE(desk_.messages().empty());
  w.closeWindow();  // not yet destroyed
  EXPECT_TRUE(later.claim()) << "a closed main window lets go of the program";
  later.release();
  EXPECT_FALSE(forms::Get<MainWindow>().isClosed()) << "a fresh main window holds it again";
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_FALSE(later.claim());
}

}  // namespace
}  // namespace wv::testing
