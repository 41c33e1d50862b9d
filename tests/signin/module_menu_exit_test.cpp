// The module menu and the exit window.
#include <QDir>
#include <QImage>

#include "datafiles/logs.h"
#include "purchasing/linesearch.h"
#include "session/sharedstate.h"
#include "signin/exitwindow.h"
#include "signin/modulemenu.h"
#include "support/fixture.h"
#include "support/waysout.h"

namespace wv::testing {
namespace {

// Tests the module menu (Form2) and the exit window (Form33), which lead to each other: Command8
// of the menu opens the exit window, and cancelling that shows the menu again. inMenu runs a step
// inside the modal menu, so Form2 stands first in its records and appears again whenever a
// following window returns to it. The work buttons leave the menu open beneath their windows,
// while reports, administration and exit close it first. Confirming the exit adds the sign-out
// line to Passexit.lgr and ends the program.
class ModuleMenuTest : public WindowTest {
 protected:
  // Shows the module menu and runs step inside it; a menu left open is
  // then closed by its close box.
  void inMenu(std::function<void(ModuleMenu&)> step) {
    runInside<ModuleMenu>([&](ModuleMenu& m) {
      step(m);
      // The menu accepts its close box, unlike the exit window, so it can be closed this way
      // without opening anything else.
      if (!m.isClosed()) m.close();
    });
  }
  QString lastMessage() const { return desk_.messages().empty() ? QString() : desk_.messages().back().text; }
};

TEST_F(ModuleMenuTest, ButtonsInOrderWithTheirCaptions) {
  ModuleMenu& m = forms::Get<ModuleMenu>();
  EXPECT_EQ(m.windowTitle(), Q("控制面版"));
  const char* captions[] = {"产品设置", "出库管理", "采购管理", "入库验收", "商品编辑", "报表管理", "POS管理", "退出"};
  // Starts above any possible position, so the first button passes and each later one must lie
  // strictly lower.
  int top = -1;
  for (int i = 0; i < 8; ++i) {
    auto* b = Ctl<CommandButton>(m, QString("Command%1").arg(i + 1));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), Q(captions[i]));
    EXPECT_GT(b->y(), top);
    top = b->y();
    if (i > 0) {
      // Tab order is part of the check: each button must come directly after its predecessor in
      // the focus chain, with no other widget between them.
      EXPECT_EQ(Ctl<CommandButton>(m, QString("Command%1").arg(i))->nextInFocusChain(), b);
    }
  }
}

TEST_F(ModuleMenuTest, NumbersStandBesideTheirButtons) {
  ModuleMenu& m = forms::Get<ModuleMenu>();
  EXPECT_EQ(m.Label1->text(), "1     2     3     4     5     6     7     8");
  // Each number is drawn beside its button, and nothing between the buttons.
  const QImage numbers = m.Label1->grab().toImage();
  // The top left pixel serves as the background colour, and each pixel that differs from it counts
  // as ink.
  const QRgb ground = numbers.pixel(0, 0);
  std::vector<int> inkRows(numbers.height(), 0);
  for (int y = 0; y < numbers.height(); ++y)
    for (int x = 0; x < numbers.width(); ++x) inkRows[y] += numbers.pixel(x, y) != ground;
  std::vector<bool> besideButton(numbers.height(), false);
  for (int i = 1; i <= 8; ++i) {
    auto* b = Ctl<CommandButton>(m, QString("Command%1").arg(i));
    // Turns the button's position into rows of the label's picture. A button at y 100 beside a
    // label at y 90 would cover the rows from 10 on.
    const int from = b->y() - m.Label1->y(), to = from + b->height();
    int ink = 0;
    // Clamped to the picture, because a button may reach beyond the label at the top or bottom.
    for (int y = std::max(from, 0); y < std::min(to, numbers.height()); ++y) {
      ink += inkRows[y];
      besideButton[y] = true;
    }
    EXPECT_GT(ink, 0) << "no number beside button " << i;
  }
  // Ink in a row that no button covers would mean that the line spacing has drifted away from the
  // button spacing.
  for (int y = 0; y < numbers.height(); ++y) {
    if (!besideButton[y]) {
      EXPECT_EQ(inkRows[y], 0) << "ink between the buttons at row " << y;
    }
  }
}

TEST_F(ModuleMenuTest, PracticeSwitchOfTheWorkButtons) {
  struct Case {
    const char* flag;
    const char *stockOut, *purchase, *acceptance;
  };
  // Only the exact "Y" gives the practice windows; the empty flag and lower case fall to the
  // ordinary ones.
  for (const Case& c : {Case{"Y", "Form84", "Form51", "Form82"}, Case{"N", "Form25", "Form10", "Form17"},
                        Case{"", "Form25", "Form10", "Form17"}, Case{"y", "Form25", "Form10", "Form17"}}) {
    SCOPED_TRACE(c.flag);
    Shared().Label12->setText(c.flag);
    inMenu([&](ModuleMenu& m) {
      // Queued in the order of the clicks, stock-out before purchase, because Command2 and
      // Command3 stand in that order.
      LeaveThrough(desk_, {c.stockOut, c.purchase});
      Click(m.Command2);
      EXPECT_EQ(desk_.modalShown().back(), c.stockOut);
      Click(m.Command3);
      EXPECT_EQ(desk_.modalShown().back(), c.purchase);
      desk_.onModal(c.acceptance, [](Window& acceptance) { Press(Ctl<QWidget>(acceptance, "Text1"), Qt::Key_Escape); });
      Click(m.Command4);
      EXPECT_EQ(desk_.modalShown().back(), c.acceptance);
      EXPECT_TRUE(desk_.messages().empty());
      EXPECT_FALSE(m.isClosed()) << "the menu stays open beneath";
    });
  }
}

TEST_F(ModuleMenuTest, ProductAndLineSearchLeaveTheMenuOpenBeneath) {
  LeaveThrough(desk_, {"Form1"});
  inMenu([&](ModuleMenu& m) {
    Press(m.Command1, Qt::Key_Return);
    EXPECT_FALSE(m.isClosed());
    // The line search, for trainees too, left by Esc in its first box.
    Shared().Label12->setText("Y");
    // Form13 has to open under the trainee flag "Y" as well, as it has no practice counterpart.
    desk_.onModal("Form13",
                  [](Window& search) { Press(static_cast<PurchaseLineSearch&>(search).Text1, Qt::Key_Escape); });
    Click(m.Command5);
    EXPECT_FALSE(m.isClosed());
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form2", "Form1", "Form13"}));
}

TEST_F(ModuleMenuTest, ReportsAdministrationAndExitCloseTheMenuFirst) {
  inMenu([&](ModuleMenu& m) {
    // Leaving the reports window shows the module menu anew, hence the second way out.
    LeaveThrough(desk_, {"Form31", "Form2"});
    Click(m.Command6);
    EXPECT_TRUE(m.isClosed());
  });
  inMenu([&](ModuleMenu& m) {
    LeaveThrough(desk_, {"Form47", "Form2"});
    Click(m.Command7);
    EXPECT_TRUE(m.isClosed());
  });
  // Each round gives three entries: the menu being tested, the window it opens, and the menu that
  // comes back when that is left.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form2", "Form31", "Form2", "Form2", "Form47", "Form2"}));
  // Starts the record again, so the exit round can be compared by itself.
  desk_.clearRecords();
  inMenu([&](ModuleMenu& m) {
    LeaveThrough(desk_, {"Form33", "Form2"});
    Click(m.Command8);
  });
  // The exit window is cancelled here, which brings the menu back and leaves the program running.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form2", "Form33", "Form2"}));
  EXPECT_FALSE(desk_.ended());
}

TEST_F(ModuleMenuTest, ExitConfirmedWritesOneSignOutLineAndEnds) {
  Shared().Label9->setText("17");
  // An earlier sign-in line, there to show that the sign-out is appended and the existing log is
  // kept.
  writeLines("Passexit.lgr", {"进入系统:编号为：17   日期:2004年3月1日  08:00"});
  desk_.setNow(QDateTime(QDate(2004, 3, 1), QTime(18, 7)));
  // This click opens the exit window from within the menu, so the handler for Form33 below runs
  // while this one is still at work.
  desk_.onModal("Form2", [](Window& m) { Click(Ctl<CommandButton>(m, "Command8")); });
  desk_.onModal("Form33", [](Window& exit) { Press(Ctl<CommandButton>(exit, "Command1"), Qt::Key_Return); });
  forms::Get<ModuleMenu>().showModal();
  EXPECT_TRUE(desk_.ended());
  EXPECT_EQ(readLines("Passexit.lgr"), (std::vector<std::string>{"进入系统:编号为：17   日期:2004年3月1日  08:00",
                                                                  "退出系统:编号为：17   日期:2004年3月1日  18:07"}));
  // No second Form2: a confirmed exit does not return to the menu.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form2", "Form33"}));
}

TEST_F(ModuleMenuTest, ExitEndsTheProgramEvenWhenTheSignOutCannotBeWritten) {
  // A folder in place of the log file: the line cannot be written.
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path("Passexit.lgr"))));
  desk_.onModal("Form33", [](Window& exit) { Click(Ctl<CommandButton>(exit, "Command1")); });
  forms::Get<ExitWindow>().showModal();
  EXPECT_TRUE(desk_.ended());
  // The failure is reported once, in a message naming the file, and does not hold up the exit.
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_TRUE(desk_.messages()[0].text.contains("Passexit.lgr")) << desk_.messages()[0].text.toStdString();
}

TEST_F(ModuleMenuTest, ExitCancelledShowsTheModuleMenuAndWritesNothing) {
  desk_.onModal("Form33", [](Window& exit) {
    EXPECT_EQ(exit.windowTitle(), Q("退出库存系统"));
    EXPECT_EQ(Ctl<Label>(exit, "Label1")->text(), Q("是否确定要退出系统？"));
    EXPECT_EQ(Ctl<CommandButton>(exit, "Command1")->text(), Q("确定(&E)"));
    EXPECT_EQ(Ctl<CommandButton>(exit, "Command2")->text(), Q("取消(&C)"));
    // Inside the handler the window is still open and modal, so the refusal can be tried before
    // the cancel button closes it.
    EXPECT_FALSE(exit.close()) << "the close box is refused";
    EXPECT_FALSE(exit.isClosed());
    Click(Ctl<CommandButton>(exit, "Command2"));
  });
  // Cancelling leads to the module menu even when the exit window was opened directly and no menu
  // was there before.
  LeaveThrough(desk_, {"Form2"});
  forms::Get<ExitWindow>().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form33", "Form2"}));
  EXPECT_FALSE(desk_.ended());
  EXPECT_FALSE(exists("Passexit.lgr"));
}

}  // namespace
}  // namespace wv::testing
