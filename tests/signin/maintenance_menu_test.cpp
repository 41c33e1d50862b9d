// The maintenance menu: function numbers, double-clicks, and the ways out.
#include "signin/maintenancemenu.h"
#include "support/actions.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

class MaintenanceMenuTest : public WindowTest {
 protected:
  // Shows the menu and runs the step inside it.
  void withMenu(std::function<void(MaintenanceMenu&)> step, bool thenModifier = false) {
    MaintenanceMenu& menu = forms::Get<MaintenanceMenu>();
    desk_.onModal("Form89", [step](Window& w) { step(static_cast<MaintenanceMenu&>(w)); });
    if (thenModifier) leaveModifierByItsCloseBox();
    menu.showModal();
  }
  // The stock data modifier, once shown, is closed by its title-bar box.
  void leaveModifierByItsCloseBox() {
    desk_.onModal("Form63", [](Window& w) {
      EXPECT_EQ(w.windowTitle(), Q("修改库存资料器"));
      w.close();
    });
  }
  void enterNumber(MaintenanceMenu& m, const QString& text) {
    Type(m.Text1, text);
    Press(m.Text1, Qt::Key_Return);
  }
};

TEST_F(MaintenanceMenuTest, OpensEmptyWithTheThreeFunctions) {
  withMenu([](MaintenanceMenu& m) {
    EXPECT_EQ(m.windowTitle(), Q("终端处理"));
    EXPECT_EQ(Rows(m.List1), (QStringList{Q("产品处理"), Q("备份恢复"), Q("清除文件")}));
    EXPECT_EQ(m.List1->listIndex(), -1);
    EXPECT_EQ(m.Text1->text(), "");
    EXPECT_EQ(m.Label2->text(), Q("功能序号.......:"));
  });
}

TEST_F(MaintenanceMenuTest, FunctionNumbersRoundHalfToEven) {
  struct Case {
    const char* typed;
    const char* opens;  // the window shown after the menu, or nullptr
  };
  for (Case c : {Case{"1", "Form88"}, Case{"2", "Form91"}, Case{"1.5", "Form91"}, Case{"2.5", "Form91"},
                 Case{"1.4", "Form88"}, Case{"0.6", "Form88"}}) {
    SCOPED_TRACE(c.typed);
    desk_.clearRecords();
    withMenu([&](MaintenanceMenu& m) { enterNumber(m, c.typed); });
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form89", c.opens}));
    EXPECT_TRUE(desk_.messages().empty());
    EXPECT_EQ(desk_.maxModalDepth(), 1) << "the menu closes before the next window shows";
  }
}

TEST_F(MaintenanceMenuTest, NumbersRoundingToZeroOpenTheStockDataModifier) {
  for (const char* typed : {"0", "0.5", "-0.4"}) {
    SCOPED_TRACE(typed);
    desk_.clearRecords();
    withMenu(
        [&](MaintenanceMenu& m) {
          enterNumber(m, typed);
          EXPECT_EQ(m.List1->listIndex(), 0);
          EXPECT_TRUE(m.isClosed());
        },
        true);
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form89", "Form63"}));
    EXPECT_EQ(desk_.maxModalDepth(), 1) << "the menu closes before the modifier shows";
    EXPECT_TRUE(desk_.messages().empty());
  }
}

TEST_F(MaintenanceMenuTest, OtherTextsDoNothing) {
  for (const char* typed : {"3", "2.6", "-1", "-0.6", "", "abc", "1a", " 1"}) {
    SCOPED_TRACE(typed);
    desk_.clearRecords();
    withMenu([&](MaintenanceMenu& m) {
      enterNumber(m, typed);
      EXPECT_FALSE(m.isClosed());
      EXPECT_EQ(m.Text1->text(), QString::fromUtf8(typed));
      EXPECT_EQ(m.List1->listIndex(), -1);
    });
    EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form89"});
    EXPECT_TRUE(desk_.messages().empty());
  }
}

TEST_F(MaintenanceMenuTest, DoubleClickOpensTheEntry) {
  for (auto [row, opens] : {std::pair{0, "Form63"}, std::pair{1, "Form88"}, std::pair{2, "Form91"}}) {
    SCOPED_TRACE(row);
    desk_.clearRecords();
    withMenu([row](MaintenanceMenu& m) { DblClickRow(m.List1, row); }, row == 0);
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form89", opens}));
    EXPECT_EQ(desk_.maxModalDepth(), 1);
  }
}

TEST_F(MaintenanceMenuTest, ClickSelectsAndFocusesTheNumberBoxOnly) {
  withMenu([](MaintenanceMenu& m) {
    ClickRow(m.List1, 1);
    EXPECT_EQ(m.List1->listIndex(), 1);
    EXPECT_EQ(m.focusWidget(), m.Text1);
    EXPECT_FALSE(m.isClosed());
    m.list1DblClick();  // with the entry selected
    EXPECT_TRUE(m.isClosed());
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form89", "Form88"}));
}

TEST_F(MaintenanceMenuTest, DoubleClickWithNothingSelectedDoesNothing) {
  withMenu([](MaintenanceMenu& m) {
    m.list1DblClick();
    EXPECT_FALSE(m.isClosed());
  });
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form89"});
}

TEST_F(MaintenanceMenuTest, EscLeavesForTheSettingsMenu) {
  withMenu([](MaintenanceMenu& m) {
    Press(m.Text1, Qt::Key_Escape);
    EXPECT_TRUE(m.isClosed());
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form89", "Form3"}));
  EXPECT_EQ(desk_.maxModalDepth(), 1);
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(MaintenanceMenuTest, CloseBoxIsRefused) {
  withMenu([](MaintenanceMenu& m) {
    m.close();
    EXPECT_FALSE(m.isClosed());
    EXPECT_TRUE(m.isVisible());
  });
}

}  // namespace
}  // namespace wv::testing
