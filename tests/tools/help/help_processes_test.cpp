// The built programs as real processes on an X server, in a folder of their
// own: with Warevane signed in and holding its running-copy lock, help starts
// beside it, and a second start of help leaves one viewer window, the first
// copy's, with the keyboard focus.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "support/fixture.h"
#include "support/programs.h"
#include "support/xserver.h"

namespace wv::testing {
namespace {

bool Viewable(XDisplay& x, uint32_t window) {
  for (const XDisplay::TopWindow& w : x.topWindows())
    if (w.id == window) return w.viewable;
  return false;
}

int LockFiles(const QString& folder) { return static_cast<int>(QDir(folder).entryList({"*.lock"}).size()); }

TEST(HelpProcessesTest, ASecondStartLeavesTheFirstCopysWindowActiveBesideWarevane) {
  XServer server;
  QString whyNot;
  const QString display = server.start(&whyNot);
  if (display.isEmpty()) GTEST_SKIP() << whyNot.toStdString() << ", so the programs have no display to run on";
  XDisplay x(display);
  ASSERT_TRUE(x.connected());

  // The built programs, copied into a folder of their own.
  QTemporaryDir folder, runtime;
  for (const char* name : {"Warevane", "help", "Warevane.ini"})
    ASSERT_TRUE(QFile::copy(QString(WAREVANE_BIN_DIR) + "/" + name, folder.path() + "/" + name)) << name;
  QFile units(folder.path() + "/Unitage.lgr");  // set up, so no first-run notice comes between
  ASSERT_TRUE(units.open(QIODevice::WriteOnly));
  units.write("\"01\",\"PCS\"\r\n");
  units.close();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("XDG_RUNTIME_DIR", runtime.path());
  StartedPrograms programs(folder.path(), env);

  QProcess& warevane = programs.start("Warevane");
  ASSERT_TRUE(warevane.waitForStarted(5000));
  uint32_t signIn = 0;
  ASSERT_TRUE(WaitFor([&] { return (signIn = WindowOf(x, warevane)) != 0; })) << "Warevane shows its sign-in window";
  // Signed in with the initial password of an empty staff file.
  x.focus(signIn);
  ASSERT_TRUE(x.typeKeys("8\r"));
  uint32_t mainWindow = 0;
  ASSERT_TRUE(WaitFor([&] { return !Viewable(x, signIn) && (mainWindow = WindowOf(x, warevane, {}, signIn)) != 0; }))
      << "Warevane shows its main window: " << warevane.readAll().toStdString();
  ASSERT_EQ(LockFiles(runtime.path()), 1) << "the main window holds Warevane's lock";

  const QString caption = Q("帮助?");
  QProcess& first = programs.start("help");
  ASSERT_TRUE(first.waitForStarted(5000));
  uint32_t viewer = 0;
  ASSERT_TRUE(WaitFor([&] { return (viewer = WindowOf(x, first, caption)) != 0; }))
      << "the first copy shows its window beside Warevane: " << first.readAll().toStdString();
  ASSERT_TRUE(WaitFor([&] { return x.focusedTopWindow() == viewer; })) << "a new viewer takes the focus";
  EXPECT_EQ(LockFiles(runtime.path()), 2) << "help holds a lock of its own";

  // The user goes back to Warevane, then starts help again.
  x.focus(mainWindow);
  ASSERT_EQ(x.focusedTopWindow(), mainWindow);
  QProcess& second = programs.start("help");
  ASSERT_TRUE(second.waitForFinished(15000)) << "the second copy ends";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0) << second.readAll().toStdString();

  EXPECT_TRUE(WaitFor([&] { return x.focusedTopWindow() == viewer; })) << "the first copy's window is active again";
  int viewers = 0;
  for (const XDisplay::TopWindow& w : x.topWindows())
    if (w.viewable && w.title == caption) {
      ++viewers;
      EXPECT_EQ(w.pid, first.processId());
    }
  EXPECT_EQ(viewers, 1);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(warevane.state(), QProcess::Running);

  // F1 in Warevane starts help once more, which brings the viewer forward.
  x.focus(mainWindow);
  ASSERT_EQ(x.focusedTopWindow(), mainWindow);
  ASSERT_TRUE(x.pressKeys({XDisplay::kF1}));
  EXPECT_TRUE(WaitFor([&] { return x.focusedTopWindow() == viewer; })) << "F1 brings the viewer forward";
  EXPECT_TRUE(WaitFor([&] {
    int shown = 0;
    for (const XDisplay::TopWindow& w : x.topWindows()) shown += w.viewable && w.title == caption;
    return shown == 1;
  })) << "and leaves one viewer";
  EXPECT_EQ(first.state(), QProcess::Running);
}

}  // namespace
}  // namespace wv::testing
