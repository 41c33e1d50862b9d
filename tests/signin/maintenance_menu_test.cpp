// The maintenance menu: function numbers, double-clicks, and the ways out.
#include "signin/maintenancemenu.h"
#include "support/actions.h"
#include "support/fixture.h"
#include "support/waysout.h"

namespace wv::testing {
namespace {

// Opens the maintenance menu modally and acts inside it, by a number typed in Text1 or by the
// mouse on List1, then reads from desk_ which window followed. Most tests go through withMenu, so
// the record starts with Form89, the menu itself, and what the step opened comes second. A step
// that closes the menu queues the ways out of the windows after it; withMenu does so only for a
// menu still open. A depth of 1 in the record shows that windows replace one another and do not
// pile up.
class MaintenanceMenuTest : public WindowTest {
 protected:
  // Shows the menu and runs the step inside it; a menu the step leaves open
  // is left by Esc, through the settings menu and the module menu.
  void withMenu(std::function<void(MaintenanceMenu&)> step) {
    runInside<MaintenanceMenu>([&](MaintenanceMenu& m) {
      step(m);
      // A step that chose a function has already closed the menu, and Esc would have nothing left
      // to act on.
      if (m.isClosed()) return;
      LeaveThrough(desk_, {"Form3", "Form2"});
      Press(m.Text1, Qt::Key_Escape);
    });
  }
  // The record of a menu that did nothing: the menu, the settings menu that Esc leads to, and the
  // module menu behind that.
  static inline const std::vector<QString> kLeft = {"Form89", "Form3", "Form2"};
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

// 1.5 and 2.5 both give 2, since halves go to the even neighbour. Rounding halves upward would
// turn 2.5 into 3, which is no function.
TEST_F(MaintenanceMenuTest, FunctionNumbersRoundHalfToEven) {
  struct Case {
    const char* typed;
    const char* opens;  // the window shown after the menu, or nullptr
  };
  for (Case c : {Case{"1", "Form88"}, Case{"2", "Form91"}, Case{"1.5", "Form91"}, Case{"2.5", "Form91"},
                 Case{"1.4", "Form88"}, Case{"0.6", "Form88"}}) {
    SCOPED_TRACE(c.typed);
    desk_.clearRecords();
    LeaveThrough(desk_, {c.opens});
    // Form88 leads back to the settings menu and from there to the module menu; Form91 opens
    // nothing further.
    if (QString(c.opens) == "Form88") LeaveThrough(desk_, {"Form3", "Form2"});
    withMenu([&](MaintenanceMenu& m) { enterNumber(m, c.typed); });
    ASSERT_GE(desk_.modalShown().size(), 2u);
    // Element 0 is the maintenance menu, so element 1 is the window chosen by the number.
    EXPECT_EQ(desk_.modalShown()[1], c.opens);
    EXPECT_TRUE(desk_.messages().empty());
    EXPECT_EQ(desk_.maxModalDepth(), 1) << "the menu closes before the next window shows";
  }
}

// Function 0 is the first row of the list. 0.5 reaches it by the half-to-even rule and -0.4 by
// plain rounding.
TEST_F(MaintenanceMenuTest, NumbersRoundingToZeroOpenTheStockDataModifier) {
  for (const char* typed : {"0", "0.5", "-0.4"}) {
    SCOPED_TRACE(typed);
    desk_.clearRecords();
    // The stock data modifier, once shown, is closed by its title-bar box.
    desk_.onModal("Form63", [](Window& w) {
      EXPECT_EQ(w.windowTitle(), Q("修改库存资料器"));
      w.close();
    });
    withMenu([&](MaintenanceMenu& m) {
      enterNumber(m, typed);
      EXPECT_EQ(m.List1->listIndex(), 0);
      EXPECT_TRUE(m.isClosed());
    });
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form89", "Form63"}));
    EXPECT_EQ(desk_.maxModalDepth(), 1) << "the menu closes before the modifier shows";
    EXPECT_TRUE(desk_.messages().empty());
  }
}

// 2.6 rounds to 3 and -0.6 to -1, both outside 0 to 2. "1a" and " 1" fail as a whole, so neither a
// leading digit nor a leading blank is tolerated.
TEST_F(MaintenanceMenuTest, OtherTextsDoNothing) {
  for (const char* typed : {"3", "2.6", "-1", "-0.6", "", "abc", "1a", " 1"}) {
    SCOPED_TRACE(typed);
    desk_.clearRecords();
    withMenu([&](MaintenanceMenu& m) {
      enterNumber(m, typed);
      EXPECT_FALSE(m.isClosed());
      // The rejected text stays in the box, neither cleared nor corrected.
      EXPECT_EQ(m.Text1->text(), QString::fromUtf8(typed));
      EXPECT_EQ(m.List1->listIndex(), -1);
    });
    EXPECT_EQ(desk_.modalShown(), kLeft) << "nothing opened but the way out";
    EXPECT_TRUE(desk_.messages().empty());
  }
}

TEST_F(MaintenanceMenuTest, DoubleClickOpensTheEntry) {
  // The row index is the function number, so these are the windows that typing 0, 1 and 2 opens.
  for (auto [row, opens] : {std::pair{0, "Form63"}, std::pair{1, "Form88"}, std::pair{2, "Form91"}}) {
    SCOPED_TRACE(row);
    desk_.clearRecords();
    LeaveThrough(desk_, {opens});
    if (QString(opens) == "Form88") LeaveThrough(desk_, {"Form3", "Form2"});
    withMenu([row](MaintenanceMenu& m) { DblClickRow(m.List1, row); });
    ASSERT_GE(desk_.modalShown().size(), 2u);
    EXPECT_EQ(desk_.modalShown()[1], opens);
    EXPECT_EQ(desk_.maxModalDepth(), 1);
  }
}

TEST_F(MaintenanceMenuTest, ClickSelectsAndFocusesTheNumberBoxOnly) {
  withMenu([this](MaintenanceMenu& m) {
    ClickRow(m.List1, 1);
    EXPECT_EQ(m.List1->listIndex(), 1);
    EXPECT_EQ(m.focusWidget(), m.Text1);
    EXPECT_FALSE(m.isClosed());
    // Queued only after the single click has been checked, since that click must open nothing.
    LeaveThrough(desk_, {"Form88", "Form3", "Form2"});
    DblClickRow(m.List1, 1);
    EXPECT_TRUE(m.isClosed());
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form89", "Form88", "Form3", "Form2"}));
}

TEST_F(MaintenanceMenuTest, DoubleClickWithNothingSelectedDoesNothing) {
  withMenu([](MaintenanceMenu& m) {
    // A double-click below the last row selects nothing.
    QTest::mouseDClick(m.List1->viewport(), Qt::LeftButton, Qt::NoModifier,
                       QPoint(5, m.List1->viewport()->height() - 2));
    EXPECT_EQ(m.List1->listIndex(), -1);
    EXPECT_FALSE(m.isClosed());
  });
  // The way out is the ordinary one by Esc, which shows that the double-click opened no window.
  EXPECT_EQ(desk_.modalShown(), kLeft);
}

TEST_F(MaintenanceMenuTest, EscLeavesForTheSettingsMenu) {
  LeaveThrough(desk_, {"Form3", "Form2"});
  withMenu([](MaintenanceMenu& m) {
    Press(m.Text1, Qt::Key_Escape);
    EXPECT_TRUE(m.isClosed());
  });
  EXPECT_EQ(desk_.modalShown(), kLeft);
  // The menu must be closed before the settings menu shows; otherwise the two would be nested.
  EXPECT_EQ(desk_.maxModalDepth(), 1);
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(MaintenanceMenuTest, CloseBoxIsRefused) {
  withMenu([](MaintenanceMenu& m) {
    // The refusal leaves the menu open, so withMenu still has to leave it by Esc.
    m.close();
    EXPECT_FALSE(m.isClosed());
    EXPECT_TRUE(m.isVisible());
  });
}

}  // namespace
}  // namespace wv::testing
