// The main window: its menus and their rights, the practice switch, the
// status strip, the screen sizes, the keys and the clicks on its labels.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/settings.h"
#include "purchasing/linesearch.h"
#include "session/sharedstate.h"
#include "session/systemsettings.h"
#include "signin/mainwindow.h"
#include "support/fixture.h"
#include "support/records.h"
#include "support/waysout.h"

namespace wv::testing {
namespace {

class MainWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // Base data is set up, so no first-run notice comes between.
    writeLines("Unitage.lgr", {"\"01\",\"个\""});
  }
  // Loads the window on the first call and hands back the loaded one afterwards. Whatever the load
  // reads, such as the screen size or the company name, must be set before that; a test that needs
  // a second load calls forms::UnloadAll first.
  MainWindow& open() { return forms::Get<MainWindow>(); }
  // The execute permission makes the script count as a program when the window looks for it in the
  // test's folder.
  void makeProgram(const std::string& name) {
    writeBytes(name, "#!/bin/sh\n");
    QFile::setPermissions(QString::fromStdString(path(name)), QFile::ReadOwner | QFile::ExeOwner);
  }
  // Qt delivers window shortcuts only to the active window, so keyboard tests wait here until
  // activation has happened. A failed ASSERT leaves only this helper; the calling test goes on.
  void showActive(MainWindow& w) {
    w.showModeless();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
};

// The blanks around the text belong to it: the messages are compared character for character.
const char* const kRefusal = "       对不起！您没有权利查询此功能！！             ";
const char* const kNoNotes = "       对不起！这还没有正确的数据，增加后再查询！           ";

// Exactly "Y" selects the practice windows. Lower case, an empty flag and "Y" with a trailing
// blank all give the ordinary ones.
TEST_F(MainWindowTest, PracticeSwitchFollowsTheTraineeFlagExactly) {
  struct Case {
    const char* flag;
    const char *purchase, *stockOut, *acceptance;
  };
  const Case cases[] = {{"Y", "Form51", "Form84", "Form82"}, {"N", "Form10", "Form25", "Form17"},
                        {"y", "Form10", "Form25", "Form17"}, {"", "Form10", "Form25", "Form17"},
                        {"Y ", "Form10", "Form25", "Form17"}};
  MainWindow& w = open();
  // The window stays loaded through all the cases, which proves that the flag is read at each
  // trigger and not once at the load.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("trainee flag '") + c.flag + "'");
    Shared().Label12->setText(c.flag);
    LeaveThrough(desk_, {c.purchase, c.stockOut});
    w.Q2->trigger();
    EXPECT_EQ(desk_.modalShown().back(), c.purchase);
    w.Q3->trigger();
    EXPECT_EQ(desk_.modalShown().back(), c.stockOut);
    // The acceptance window is left by Esc in its Text1, so it gets a handler of its own instead
    // of a place in the LeaveThrough list.
    desk_.onModal(c.acceptance, [](Window& acceptance) { Press(Ctl<QWidget>(acceptance, "Text1"), Qt::Key_Escape); });
    w.q4->trigger();
    EXPECT_EQ(desk_.modalShown().back(), c.acceptance);
  }
  EXPECT_TRUE(desk_.messages().empty());
  // Five flags with three windows each make 15; a larger count would mean that leaving one of them
  // had opened something more.
  EXPECT_EQ(desk_.modalShown().size(), 15u);
}

TEST_F(MainWindowTest, MenuBarCarriesTheCaptionsAndAccessKeysInOrder) {
  MainWindow& w = open();
  QStringList captions;
  for (QAction* a : w.menuBar->actions()) captions << a->text();
  EXPECT_EQ(captions, (QStringList{Q("基本设置(&Z)"), Q("采购管理(&Q)"), Q("出库管理(&O)"), Q("入库验收(&Y)"),
                                   Q("商品编辑(&E)"), Q("报表管理(&B)"), Q("帮助工具(&H)"), Q("退出系统(&C)")}));
  QStringList tools;
  // Each entry becomes "caption|shortcut" and each separator "-", so one comparison covers order,
  // captions and keys. An entry without a shortcut ends in a bare "|".
  for (QAction* a : w.helpgz->actions())
    tools << (a->isSeparator() ? QString("-") : a->text() + "|" + a->shortcut().toString());
  EXPECT_EQ(tools, (QStringList{Q("条码生成器           |Ctrl+A"), "-", Q("时间设置|Ctrl+B"), Q("打印设置|Ctrl+C"), "-",
                                Q("计算器|Ctrl+J"), Q("记事本|Ctrl+H"), "-", Q("备份数据库|Ctrl+T"), "-",
                                Q("最新更新记录|Ctrl+K"), Q("采购建议书|Ctrl+L"), "-", Q("帮助说明|"), Q("关于？|")}));
}

TEST_F(MainWindowTest, AccessKeysAndShortcutsWorkFromTheKeyboard) {
  MainWindow& w = open();
  showActive(w);
  Shared().Label12->setText("Y");
  LeaveThrough(desk_, {"Form51"});
  Press(&w, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(desk_.modalShown().back(), "Form51");
  // The list follows the order of showing: leaving Form31 brings up Form2, which needs a way out
  // as well.
  LeaveThrough(desk_, {"Form31", "Form2"});
  Press(&w, Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(desk_.modalShown().back(), "Form2");
  // This also replaces the trainee flag "Y" set above, with which Ctrl+L would get the refusal
  // instead of the reader's own notice.
  SetRights("A", "Y", "N");
  Press(&w, Qt::Key_L, Qt::ControlModifier);
  ASSERT_FALSE(desk_.messages().empty());
  EXPECT_EQ(desk_.messages().back().text, Q(kNoNotes)) << "the proposal reader, with no notes yet";
  LeaveThrough(desk_, {"Form88", "Form47", "Form2"});
  Press(&w, Qt::Key_T, Qt::ControlModifier);
  // The records were not cleared in between, so this is the whole path of the test. Ctrl+L adds
  // nothing to it because it gave only a message.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form51", "Form31", "Form2", "Form88", "Form47", "Form2"}));
}

TEST_F(MainWindowTest, ToolEntriesAreGuardedByTheRights) {
  struct Case {
    const char *level, *modify, *trainee;
    bool backup, logViewer, proposals;
  };
  // The log viewer and the proposals need level "A" and trainee flag "N"; the backup needs modify
  // right "Y" on top. The comparisons are exact: an empty trainee flag is refused here, although
  // the practice switch treats it like "N".
  const Case cases[] = {
      {"A", "Y", "N", true, true, true},     {"A", "Y", "Y", false, false, false},
      {"A", "Y", "", false, false, false},   {"A", "N", "N", false, true, true},
      {"A", "y", "N", false, true, true},    {"A", "Y", "n", false, false, false},
      {"S", "Y", "N", false, false, false},  {"a", "Y", "N", false, false, false},
  };
  MainWindow& w = open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("level '") + c.level + "' modify '" + c.modify + "' trainee '" + c.trainee + "'");
    SetRights(c.level, c.modify, c.trainee);
    const struct {
      QAction* entry;
      bool allowed;
      const char* shown;    // the modal window it opens
      const char* notice;   // or the warning it gives instead
      QStringList wayOut;   // and the windows it leads on to
    } entries[] = {{w.tm13, c.backup, "Form88", "", {"Form88", "Form47", "Form2"}},
                   {w.tm8, c.logViewer, "Form50", "", {"Form50"}},
                   {w.tm10, c.proposals, "", kNoNotes, {}}};
    for (const auto& e : entries) {
      // Without this the checks on element 0 and on the message count would see what the previous
      // entry left behind.
      desk_.clearRecords();
      // Ways out are queued only where windows are expected; a refused entry would leave them
      // unused for a later step to run into.
      if (e.allowed) LeaveThrough(desk_, e.wayOut);
      e.entry->trigger();
      if (e.allowed) {
        if (*e.shown) {
          ASSERT_FALSE(desk_.modalShown().empty());
          EXPECT_EQ(desk_.modalShown()[0], e.shown);
          EXPECT_TRUE(desk_.messages().empty()) << e.shown;
        } else {
          EXPECT_TRUE(desk_.modalShown().empty()) << e.notice;
          ASSERT_EQ(desk_.messages().size(), 1u) << e.notice;
          EXPECT_EQ(desk_.messages()[0].text, Q(e.notice));
        }
      } else {
        EXPECT_TRUE(desk_.modalShown().empty()) << e.shown << e.notice;
        ASSERT_EQ(desk_.messages().size(), 1u) << e.shown << e.notice;
        EXPECT_EQ(desk_.messages()[0].text, Q(kRefusal));
        EXPECT_EQ(desk_.messages()[0].title, Q("警告："));
        EXPECT_EQ(desk_.messages()[0].icon, Icon::Exclamation);
      }
    }
  }
}

TEST_F(MainWindowTest, OtherMenusOpenTheirWindowsForEveryone) {
  MainWindow& w = open();
  // Level "V" with both flags "N" is refused by the guarded tool entries, so windows opening here
  // shows that these menus do not ask for rights.
  SetRights("V", "N", "N");
  LeaveThrough(desk_, {"Form1"});
  w.q1->trigger();
  // The line search, left by Esc in its first box.
  desk_.onModal("Form13",
                  [](Window& search) { Press(static_cast<PurchaseLineSearch&>(search).Text1, Qt::Key_Escape); });
  w.q5->trigger();
  // One queue serves three triggers: q6 uses Form31 and Form2, tm12 uses Form24, and h1 uses
  // Form33 and the Form2 that follows when the exit is cancelled.
  LeaveThrough(desk_, {"Form31", "Form2", "Form24", "Form33", "Form2"});
  w.q6->trigger();
  w.tm12->trigger();
  w.h1->trigger();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form1", "Form13", "Form31", "Form2", "Form24", "Form33", "Form2"}));
}

// The visibility of the logo goes along with the turn: a click that hides it opens the menu, and
// the next one brings it back and opens nothing. Three clicks therefore show Form2 twice.
TEST_F(MainWindowTest, ClicksOnTheBackgroundOpenTheModuleMenuEveryOtherTime) {
  MainWindow& w = open();
  EXPECT_FALSE(w.Image1->isHidden());
  LeaveThrough(desk_, {"Form2"});
  Click(w.Label1);
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form2"});
  EXPECT_TRUE(w.Image1->isHidden());
  // No way out is queued for this click, since it must not open a window.
  Click(w.Label1);
  EXPECT_EQ(desk_.modalShown().size(), 1u) << "the second click only shows the logo again";
  EXPECT_FALSE(w.Image1->isHidden());
  LeaveThrough(desk_, {"Form2"});
  Click(w.Label1);
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form2", "Form2"}));
  Click(w.Image1);
  EXPECT_EQ(desk_.modalShown().size(), 2u) << "the logo has no click of its own";
}

TEST_F(MainWindowTest, StripLabelsOpenTheClockAndAbout) {
  MainWindow& w = open();
  // Both ways out are queued together and used in the order of the clicks, first the date label
  // and then the status label.
  LeaveThrough(desk_, {"Form55", "Form24"});
  Click(w.Label4);
  Click(w.Label5);
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form55", "Form24"}));
}

TEST_F(MainWindowTest, EscOpensTheExitWindowAndItsCancelTheModuleMenu) {
  MainWindow& w = open();
  // Command2 is the cancel button. It leads on to the module menu, which is why a way out for
  // Form2 is queued too.
  desk_.onModal("Form33", [](Window& exit) { Click(Ctl<CommandButton>(exit, "Command2")); });
  LeaveThrough(desk_, {"Form2"});
  Press(&w, Qt::Key_Escape);
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form33", "Form2"}));
  EXPECT_FALSE(desk_.ended());
  // The sign-out line belongs to a confirmed exit; a cancelled one must leave no log file.
  EXPECT_FALSE(exists("Passexit.lgr"));
}

TEST_F(MainWindowTest, TheCloseBoxIsRefused) {
  MainWindow& w = open();
  w.showModeless();
  // close() returns false when the window ignores the close event. The two checks after it make
  // sure that the window was neither unloaded nor marked as closed on the way.
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(forms::Loaded<MainWindow>());
  EXPECT_FALSE(w.isClosed());
}

TEST_F(MainWindowTest, StripShowsDateTimeStatusAndOperator) {
  WriteSetting(kStatusTextKey, Q("今日盘点"));
  // Set before the load, so the strip has to show the right operator at once, without waiting for
  // a tick.
  Shared().Label4->setText(Q("李四"));
  MainWindow& w = open();
  // Month and day are written without a leading zero, hour and minute with one: 3月1日 but 09:05.
  EXPECT_EQ(w.Label4->text(), Q("日期:2004年3月1日  09:05"));
  EXPECT_EQ(w.Label5->text(), Q("今日盘点"));
  EXPECT_EQ(w.Label6->text(), Q("操作员：李四"));
  EXPECT_TRUE(w.Timer1->isActive());
  EXPECT_EQ(w.Timer1->interval(), 50);
  desk_.setNow(QDateTime(QDate(2004, 12, 9), QTime(17, 2, 40)));
  Shared().Label4->setText(Q("王五"));
  // Calling the tick directly spares the test from waiting on the timer. The seconds are dropped,
  // not rounded: 17:02:40 shows as 17:02.
  w.timer1Tick();
  EXPECT_EQ(w.Label4->text(), Q("日期:2004年12月9日  17:02"));
  EXPECT_EQ(w.Label6->text(), Q("操作员：王五"));
}

TEST_F(MainWindowTest, CaptionIsTheCompanyNameReadAtLoad) {
  EXPECT_EQ(open().windowTitle(), Q("澄岚库存管理系统"));
  // The caption is fixed at the load, so the window has to go before a new company name can show.
  forms::UnloadAll();
  WriteSetting(SystemSettingKey(0), Q("东方五金公司"));
  MainWindow& w = open();
  EXPECT_EQ(w.windowTitle(), Q("东方五金公司"));
  WriteSetting(SystemSettingKey(0), Q("别的公司"));
  w.timer1Tick();
  EXPECT_EQ(w.windowTitle(), Q("东方五金公司")) << "read once, at the load";
}

TEST_F(MainWindowTest, ScreenSizesDecideTheLayout) {
  struct Case {
    QSize screen;
    QPoint logo;      // Image1, pixels in the client area
    int stripTop;     // Label3
    int background;   // Label1 width
  };
  // Only 1024x768 has positions of its own. The larger screens share the logo and strip positions
  // of 800x600 and differ from it only in the background width, 785 against 793.
  const Case cases[] = {{{800, 600}, {142, 214}, 534, 793},
                        {{1024, 768}, {262, 261}, 700, 1017},
                        {{1280, 1024}, {142, 214}, 534, 785},
                        {{1600, 1200}, {142, 214}, 534, 785}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()));
    // The layout is chosen while the window loads, so the size has to be set before open().
    desk_.setScreenSize(c.screen);
    MainWindow& w = open();
    EXPECT_FALSE(desk_.ended());
    EXPECT_EQ(w.Image1->pos(), c.logo);
    EXPECT_EQ(w.Label3->y(), c.stripTop);
    EXPECT_EQ(w.Label1->width(), c.background);
    EXPECT_EQ(w.windowTitle(), Q("澄岚库存管理系统"));
    EXPECT_TRUE(desk_.messages().empty());
    // Makes the next case load a fresh window; otherwise it would be measured with the layout of
    // this one.
    forms::UnloadAll();
  }
}

TEST_F(MainWindowTest, TheMenuBarShowsEveryEntryInFullOnEachScreen) {
  for (QSize screen : {QSize(800, 600), QSize(1024, 768), QSize(1280, 1024)}) {
    SCOPED_TRACE(std::to_string(screen.width()));
    desk_.setScreenSize(screen);
    MainWindow& w = open();
    w.showModeless();
    ExpectWholeMenuBar(w);
    forms::UnloadAll();
  }
}

TEST_F(MainWindowTest, SmallScreenAsksForAnotherResolutionAndEnds) {
  // The comma separates alternatives. The first names a program that does not exist, so the second
  // must be taken, split into the program "sh" and the arguments "-c" and "display".
  WriteSetting("tools/DisplaySettings", "no-such-display-tool, sh -c display");
  desk_.setScreenSize({640, 480});
  MainWindow& w = open();
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("对不起！您使用的电脑显示器象数不适合本系统，请您修改成800＊600或更高设置！"));
  EXPECT_EQ(desk_.messages()[0].title, Q("信息提示"));
  EXPECT_EQ(desk_.messages()[0].icon, Icon::Exclamation);
  ASSERT_EQ(desk_.started().size(), 1u);
  EXPECT_TRUE(desk_.started()[0].program.endsWith("/sh"));
  EXPECT_EQ(desk_.started()[0].arguments, (QStringList{"-c", "display"}));
  // The end of the program is only recorded here, so open() still returns and the half-loaded
  // window can be looked at.
  EXPECT_TRUE(desk_.ended());
  // The caption is still empty because the load stops before setting it.
  EXPECT_TRUE(w.windowTitle().isEmpty());
  EXPECT_FALSE(w.Timer3->isActive()) << "nothing further of the load runs";
  EXPECT_FALSE(exists("Passexit.lgr"));
}

TEST_F(MainWindowTest, F1StartsHelpOncePerPressWhereverTheFocusIs) {
  MainWindow& w = open();
  Press(&w, Qt::Key_F1);
  ASSERT_EQ(desk_.messages().size(), 1u) << "no help program yet";
  EXPECT_TRUE(desk_.messages()[0].text.contains(Q("找不到帮助程序"))) << desk_.messages()[0].text.toStdString();
  EXPECT_TRUE(desk_.started().empty());

  // Created while the window is already open, so the program has to be looked up at the press and
  // not at the load.
  makeProgram("help");
  Press(&w, Qt::Key_F1);
  ASSERT_EQ(desk_.started().size(), 1u);
  EXPECT_EQ(desk_.started()[0].program.toStdString(), path("help"));
  // A held key repeats; it is still one press.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier, QString(), true);
  // The last constructor argument marks the event as an auto-repeat. It is sent directly because
  // Press makes an ordinary key press.
  QApplication::sendEvent(&w, &repeat);
  EXPECT_EQ(desk_.started().size(), 1u);
  // In a modal window over the main window.
  desk_.onModal("Form24", [](Window& about) {
    // The key goes to a button of the modal window, so F1 must be caught for the whole application
    // and not just by the main window.
    Press(Ctl<CommandButton>(about, "Command1"), Qt::Key_F1);
    LeaveWindow(about);
  });
  w.tm12->trigger();
  EXPECT_EQ(desk_.started().size(), 2u);
  w.tm11->trigger();
  // Starts so far: one from the main window, one from the modal window and one from the menu
  // entry. The single message is still that of the first press, before the program existed.
  EXPECT_EQ(desk_.started().size(), 3u);
  EXPECT_EQ(desk_.messages().size(), 1u);
}

TEST_F(MainWindowTest, F4RestoresTheWindow) {
  MainWindow& w = open();
  w.showModeless();
  for (Qt::WindowState state : {Qt::WindowMinimized, Qt::WindowMaximized}) {
    w.setWindowState(state);
    // Makes sure that the state was really taken; otherwise F4 could pass without having restored
    // anything.
    ASSERT_TRUE(w.windowState() & state);
    Press(&w, Qt::Key_F4);
    EXPECT_EQ(w.windowState(), Qt::WindowNoState);
  }
}

TEST_F(MainWindowTest, BarcodeProgramIsStartedOnlyWhenPresent) {
  MainWindow& w = open();
  w.tmsy->trigger();
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("    对不起！这文件已受到严重的破坏，不能继续！    "));
  EXPECT_EQ(desk_.messages()[0].title, Q("警告："));
  EXPECT_EQ(desk_.messages()[0].icon, Icon::Exclamation);
  EXPECT_TRUE(desk_.started().empty());
  // The same window finds the program on the next trigger, so its absence is not remembered.
  makeProgram("Barcode");
  w.tmsy->trigger();
  ASSERT_EQ(desk_.started().size(), 1u);
  EXPECT_EQ(desk_.started()[0].program.toStdString(), path("Barcode"));
  EXPECT_TRUE(desk_.started()[0].arguments.isEmpty());
}

TEST_F(MainWindowTest, DesktopToolsStartTheirConfiguredCommands) {
  WriteSetting("tools/DateSettings", "sh -c date");
  WriteSetting("tools/PrinterSettings", "sh -c printers");
  WriteSetting("tools/Calculator", "sh -c calculator");
  WriteSetting("tools/TextEditor", "sh -c editor");
  MainWindow& w = open();
  for (QAction* a : {w.tm2, w.tm3, w.tm5, w.tm6}) a->trigger();
  QStringList commands;
  // "sh -c date" gives the arguments "-c" and "date", so element 1 is the word that tells the four
  // tools apart.
  for (const auto& s : desk_.started()) commands << s.arguments.value(1);
  EXPECT_EQ(commands, (QStringList{"date", "printers", "calculator", "editor"}));
  EXPECT_TRUE(desk_.messages().empty());
}

// The settings file as shipped, with stand-ins for the tools it lists first
// placed first on PATH.
class ShippedToolsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    const QString ini = QString::fromStdString(path("Warevane.ini"));
    // QFile::copy does not overwrite, so the settings file made by the base fixture has to go
    // first.
    QFile::remove(ini);
    ASSERT_TRUE(QFile::copy(WAREVANE_SOURCE_DIR "/config/Warevane.ini", ini));
    // A copy takes over the permissions of its source; this keeps the settings writable even when
    // the source tree is read-only.
    ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(bin_.isValid());
    for (const char* name : {"gnome-calculator", "gedit", "gnome-control-center", "system-config-printer"}) {
      QFile f(bin_.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("#!/bin/sh\n");
      f.close();
      f.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    path_ = qgetenv("PATH");
    qputenv("PATH", bin_.path().toLocal8Bit() + ":" + path_);
  }
  void TearDown() override {
    // The environment belongs to the whole process, so later tests would otherwise search a folder
    // that is gone.
    qputenv("PATH", path_);
    MainWindowTest::TearDown();
  }
  QString standIn(const char* name) const { return bin_.filePath(name); }

  QTemporaryDir bin_;
  QByteArray path_;
};

TEST_F(ShippedToolsTest, EachToolEntryStartsTheFirstCommandOfTheShippedList) {
  MainWindow& w = open();
  struct Case {
    QAction* entry;
    const char* program;
    QStringList arguments;
  } cases[] = {
      {w.tm5, "gnome-calculator", {}},
      {w.tm6, "gedit", {}},
      {w.tm2, "gnome-control-center", {"datetime"}},
      {w.tm3, "system-config-printer", {}},
  };
  for (const Case& c : cases) {
    desk_.clearRecords();
    c.entry->trigger();
    ASSERT_EQ(desk_.started().size(), 1u) << c.program;
    EXPECT_EQ(desk_.started()[0].program, standIn(c.program));
    EXPECT_EQ(desk_.started()[0].arguments, c.arguments) << c.program;
    EXPECT_TRUE(desk_.messages().empty()) << c.program;
  }
}

TEST_F(ShippedToolsTest, TheSmallScreenOpensTheShippedDisplaySettings) {
  desk_.setScreenSize({640, 480});
  open();
  ASSERT_EQ(desk_.messages().size(), 1u);
  ASSERT_EQ(desk_.started().size(), 1u);
  EXPECT_EQ(desk_.started()[0].program, standIn("gnome-control-center"));
  // The tool is the one used for the time settings too; only the argument chooses the page,
  // "display" here and "datetime" there.
  EXPECT_EQ(desk_.started()[0].arguments, QStringList{"display"});
  EXPECT_TRUE(desk_.ended());
}

}  // namespace
}  // namespace wv::testing
