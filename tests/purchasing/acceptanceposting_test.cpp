// End to end: the acceptance windows start the built posting programs from
// the program folder, and once confirmed in their own window the programs
// post the pending lines of their set.
#include <signal.h>

#include <QFile>

#include "datafiles/dates.h"
#include "desktop/qtdesktop.h"
#include "support/programs.h"
#include "acceptance_testing.h"

namespace wv::testing {
namespace {

// Starts programs as the program's desktop does, with the environment of
// the test's X server, so that their windows show there.
class XLaunchingDesktop : public ScriptedDesktop {
 public:
  XLaunchingDesktop(QString display, QString runtime) : display_(std::move(display)), runtime_(std::move(runtime)) {}
  // The base call records the start, which postThrough later counts through started(); its result
  // is dropped, and the value returned is that of the real QtDesktop.
  bool startDetached(const QString& program, const QStringList& arguments, const QString& folder) override {
    ScriptedDesktop::startDetached(program, arguments, folder);
    // A child takes a copy of its parent's environment when it starts, so the three variables are
    // set before the real start and put back straight after it. The running program keeps the
    // values it was given.
    const QByteArray display = qgetenv("DISPLAY"), platform = qgetenv("QT_QPA_PLATFORM"),
                     runtime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("DISPLAY", display_.toUtf8());
    // xcb is Qt's platform plugin for X11; with another platform the program's window would not
    // appear on the test's X server.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("XDG_RUNTIME_DIR", runtime_.toUtf8());
    const bool started = QtDesktop().startDetached(program, arguments, folder);
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", platform);
    qputenv("XDG_RUNTIME_DIR", runtime);
    return started;
  }

 private:
  QString display_, runtime_;
};

class AcceptancePostingTest : public AcceptanceTest {
 protected:
  void SetUp() override {
    AcceptanceTest::SetUp();
    display_ = server_.start(&whyNot_);
    if (display_.isEmpty()) GTEST_SKIP() << whyNot_.toStdString() << ", so the programs have no display to run on";
    x_ = std::make_unique<XDisplay>(display_);
    ASSERT_TRUE(x_->connected());
    ASSERT_TRUE(runtime_.isValid());
  }
  void TearDown() override {
    // A program left running by a failed check is ended, by its own id.
    for (qint64 pid : pids_)
      if (::kill(static_cast<pid_t>(pid), 0) == 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
    InstallDesktop(&desk_);
    AcceptanceTest::TearDown();
  }

  // The built program, copied into the program folder.
  void install(const char* program) {
    ASSERT_TRUE(QFile::copy(QString(WAREVANE_BIN_DIR) + "/" + program, dir_.path() + "/" + program)) << program;
  }

  // Signs the password into the window, which starts the posting program
  // on the X server; then confirms in the program's window and waits for it
  // to end.
  template <class W>
  void postThrough() {
    XLaunchingDesktop launching(display_, runtime_.path());
    launching.setPrinters({"HP LaserJet"});
    InstallDesktop(&launching);
    W& w = forms::Get<W>();
    // The handler must be set before showModal, which runs the window until it is left. launching
    // is a local, so the fixture's desktop goes back in before any check that could leave this
    // function.
    launching.onModal(w.objectName(), [&](Window&) {
      typeThen(w, kPassword);
      leave(w);
    });
    w.showModal();
    InstallDesktop(&desk_);
    ASSERT_EQ(launching.started().size(), 1u);
    EXPECT_TRUE(launching.messages().empty());

    XDisplay::TopWindow shown{};
    // The program starts detached, so its window is waited for. A window can exist before it is
    // mapped, hence the test for viewable; shown.id stays 0 until a match is found.
    ASSERT_TRUE(WaitFor([&] {
      for (const XDisplay::TopWindow& t : x_->topWindows())
        if (t.viewable && t.title == Q("验收完成")) shown = t;
      return shown.id != 0;
    })) << "the posting program shows its window";
    // Noted before the remaining checks, so that TearDown can end the program if one of them
    // fails.
    if (shown.pid > 0) pids_.push_back(shown.pid);
    x_->focus(shown.id);
    // Keys go to the focused window, and X changes the focus asynchronously; without the wait the
    // Enter could land elsewhere.
    ASSERT_TRUE(WaitFor([&] { return x_->focusedTopWindow() == shown.id; }));
    ASSERT_TRUE(x_->typeKeys("\r"));
    ASSERT_TRUE(WaitFor([&] {
      for (const XDisplay::TopWindow& t : x_->topWindows())
        if (t.id == shown.id && t.viewable) return false;
      // Signal 0 sends nothing and only tests whether the process exists. A pid of 0 would mean
      // the caller's own process group, so with no pid known the vanished window has to do. The
      // tests read the files next, which is why the end of the process is awaited too.
      return shown.pid <= 0 || ::kill(static_cast<pid_t>(shown.pid), 0) != 0;
    })) << "the posting program ends";
  }

  XServer server_;
  QString display_, whyNot_;
  std::unique_ptr<XDisplay> x_;
  QTemporaryDir runtime_;
  std::vector<qint64> pids_;
};

TEST_F(AcceptancePostingTest, TheAcceptanceWindowStartsLedgerpostWhichPostsTheRealSet) {
  install("Ledgerpost");
  // Both programs are in place in both tests, so a window that started the wrong one would show up
  // in the files below.
  install("Quillpost");
  writeLines("Stockpile.lgr", {ProductLine(P("1001", "螺丝", "", {}, "D7", "C9"))});
  writeLines("Stackdata.lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000")});
  writeLines("Stodata.lgr", {Pending("2001", "1001", "螺丝", "01", "5", "4", "1010")});
  writeLines("TempCode.lgr", {QuotedLine({"2001", "101", "04-02-20", "08:29", "张三"})});
  writeLines("StodataY.lgr", {Pending("2001", "1001", "螺丝", "01", "7", "4", "1510")});
  const std::string practice = readBytes("StodataY.lgr");
  postThrough<AcceptanceWindow>();
  const std::string today = ShortDate(ToStamp(QDateTime::currentDateTime()));
  // The pending 5 raises 10 to 15 and 25 to 30, the 3 stays, and serial 1010 replaces 1000. D7 and
  // C9 come from the product line.
  EXPECT_EQ(readLines("Stackdata.lgr"),
            (std::vector<std::string>{StockLine("1001", "01", "15", today, "3", "30", "1010", "D7", "C9")}));
  const auto history = readLines("Stofull.lgr");
  ASSERT_EQ(history.size(), 1u);
  EXPECT_TRUE(history[0].find("\"1010\"") != std::string::npos) << history[0];
  EXPECT_FALSE(exists("Stodata.lgr"));
  EXPECT_FALSE(exists("TempCode.lgr"));
  EXPECT_EQ(readBytes("StodataY.lgr"), practice) << "the practice set is left alone";
  EXPECT_FALSE(exists("StackdataY.lgr"));
}

TEST_F(AcceptancePostingTest, ThePracticeWindowStartsQuillpostWhichPostsThePracticeSet) {
  install("Ledgerpost");
  install("Quillpost");
  Shared().Label12->setText("Y");
  writeLines("Stockpile.lgr", {ProductLine(P("1001", "螺丝", "", {}, "D7", "C9"))});
  writeLines("StodataY.lgr", {Pending("2001", "1001", "螺丝", "02", "2.5", "4", "1510"),
                              Pending("2001", "1001", "螺丝", "02", "1.5", "4", "1511")});
  writeLines("Stodata.lgr", {Pending("2001", "1001", "螺丝", "01", "5", "4", "1010")});
  const std::string real = readBytes("Stodata.lgr");
  postThrough<PracticeAcceptanceWindow>();
  const std::string today = ShortDate(ToStamp(QDateTime::currentDateTime()));
  // No practice stock file exists beforehand, so the line is new: 2.5 + 1.5 gives 4 in one line,
  // with 1511, the serial of the later pending line. The history still gets two lines.
  EXPECT_EQ(readLines("StackdataY.lgr"),
            (std::vector<std::string>{StockLine("1001", "02", "4", today, "0", "4", "1511", "D7", "C9")}));
  EXPECT_EQ(readLines("StofullY.lgr").size(), 2u);
  EXPECT_FALSE(exists("StodataY.lgr"));
  EXPECT_EQ(readBytes("Stodata.lgr"), real) << "the real set is left alone";
  EXPECT_FALSE(exists("Stackdata.lgr"));
}

}  // namespace
}  // namespace wv::testing
