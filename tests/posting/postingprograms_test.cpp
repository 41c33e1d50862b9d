// The built posting programs as real processes on an X server, each in a
// folder of its own as its program folder: Enter confirms and the program
// posts its own set and ends; Esc ends it with nothing changed.
#include <signal.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "datafiles/encoding.h"
#include "posting_testing.h"
#include "support/lockholder.h"
#include "support/programs.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;
constexpr uint32_t kEsc = 0xff1b;

// Limits a running program's address space to what it uses now and `room`
// bytes more, as `prlimit --as` does; false when that could not be done.
bool LimitAddressSpace(const QProcess& p, rlim_t room) {
  QFile status(QString("/proc/%1/status").arg(p.processId()));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmSize:")) {
      bool ok = false;
      const rlim_t kb = line.mid(7).trimmed().split(' ').value(0).toULongLong(&ok);
      const struct rlimit limit{kb * 1024 + room, kb * 1024 + room};
      return ok && ::prlimit(static_cast<pid_t>(p.processId()), RLIMIT_AS, &limit, nullptr) == 0;
    }
  return false;
}

class PostingProgramsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString display = server_.start(&whyNot_);
    if (display.isEmpty()) GTEST_SKIP() << whyNot_.toStdString() << ", so the programs have no display to run on";
    x_ = std::make_unique<XDisplay>(display);
    ASSERT_TRUE(x_->connected());
    ASSERT_TRUE(folder_.isValid() && runtime_.isValid());
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert("DISPLAY", display);
    env_.insert("QT_QPA_PLATFORM", "xcb");
    env_.insert("XDG_RUNTIME_DIR", runtime_.path());
  }

  // The built program, copied into the folder, started there; its window
  // shown and given the keyboard focus.
  QProcess& startWithFocus(StartedPrograms& programs, const QString& program) {
    const QString copy = folder_.path() + "/" + program;
    if (!QFile::exists(copy)) {
      EXPECT_TRUE(QFile::copy(QString(WAREVANE_BIN_DIR) + "/" + program, copy));
    }
    QProcess& p = programs.start(program);
    EXPECT_TRUE(p.waitForStarted(5000));
    uint32_t window = 0;
    EXPECT_TRUE(WaitFor([&] { return (window = WindowOf(*x_, p, Q("验收完成"))) != 0; }))
        << program.toStdString() << " shows its window: " << p.readAll().toStdString();
    x_->focus(window);
    EXPECT_TRUE(WaitFor([&] { return x_->focusedTopWindow() == window; }));
    return p;
  }

  void write(const std::string& name, const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += *ToCp936(line) + "\r\n";
    QFile file(folder_.path() + "/" + QString::fromStdString(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  Lines read(const std::string& name) const {
    QFile file(folder_.path() + "/" + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    Lines lines;
    for (const QByteArray& raw : file.readAll().split('\n'))
      if (!raw.isEmpty()) lines.push_back(FromCp936(raw.chopped(raw.endsWith('\r') ? 1 : 0).toStdString()).value());
    return lines;
  }
  bool exists(const std::string& name) const {
    return QFile::exists(folder_.path() + "/" + QString::fromStdString(name));
  }
  static void expectEnded(QProcess& p, int exitCode = 0) {
    // It may have ended already, seen while the test waited for its windows.
    if (p.state() != QProcess::NotRunning) {
      ASSERT_TRUE(p.waitForFinished(15000)) << "the program ends";
    }
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), exitCode) << p.readAll().toStdString();
  }
  // The message box with this title that the program shows next, answered
  // with the key (Enter unless given) once it has the focus; returns once
  // it has gone.
  void answerMessage(QProcess& p, const QString& title, uint32_t key = XDisplay::kEnter) {
    uint32_t box = 0;
    EXPECT_TRUE(WaitFor([&] { return (box = WindowOf(*x_, p, title)) != 0; }))
        << "a message box shows: " << p.readAll().toStdString();
    if (!box) return;
    x_->focus(box);
    EXPECT_TRUE(WaitFor([&] { return x_->focusedTopWindow() == box; }));
    EXPECT_TRUE(x_->pressKeys({key}));
    EXPECT_TRUE(WaitFor([&] {
      for (const XDisplay::TopWindow& w : x_->topWindows())
        if (w.id == box && w.viewable) return false;
      return true;
    })) << "the box goes";
  }
  std::map<std::string, std::string> files() const { return FolderFiles(folder_.path()); }

  XServer server_;
  QString whyNot_;
  std::unique_ptr<XDisplay> x_;
  QTemporaryDir folder_, runtime_;
  QProcessEnvironment env_;
};

TEST_F(PostingProgramsTest, EachProgramPostsItsOwnSetOnEnterAndEnds) {
  write("Stockpile.lgr", {ProductLine(P("1001", "螺丝", "", {}, "D7", "C9"))});
  for (const char* set : {"", "Y"}) {
    const std::string y = set;
    write("Stackdata" + y + ".lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000")});
    write("Stodata" + y + ".lgr", {PendingLine("1001", "01", "5", "1010"), PendingLine("1002", "02", "2", "1011")});
    write("TempCode" + y + ".lgr", {HeaderLine("2001")});
  }
  const std::string today = ShortDate(ToStamp(QDateTime::currentDateTime()));
  StartedPrograms programs(folder_.path(), env_);
  for (const char* program : {"Quillpost", "Ledgerpost"}) {
    SCOPED_TRACE(program);
    const std::string y = std::string(program) == "Quillpost" ? "Y" : "";
    QProcess& p = startWithFocus(programs, program);
    ASSERT_TRUE(x_->typeKeys("\r"));
    expectEnded(p);
    EXPECT_EQ(read("Stackdata" + y + ".lgr"),
              (Lines{StockLine("1001", "01", "15", today, "3", "30", "1010", "D7", "C9"),
                     StockLine("1002", "02", "2", today, "0", "2", "1011", "", "")}));
    const Lines history = read("Stofull" + y + ".lgr");
    ASSERT_EQ(history.size(), 2u);
    std::vector<std::string> fields;
    ASSERT_TRUE(SplitLine(history[1], fields));
    EXPECT_EQ(fields[10], "1011");
    EXPECT_EQ(fields[12], today);
    EXPECT_FALSE(exists("Stodata" + y + ".lgr"));
    EXPECT_FALSE(exists("TempCode" + y + ".lgr"));
    EXPECT_FALSE(exists("Postlog" + y + ".lgr"));
  }
}

// A product file that cannot be read: the run says so, posts nothing,
// warns at its end and ends with a status that is not 0.
TEST_F(PostingProgramsTest, AFileThatCannotBeReadStopsTheRunWithNothingChanged) {
  write("Stackdata.lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000", "D7", "C9")});
  write("Stodata.lgr", {PendingLine("1001", "01", "5", "1010"), PendingLine("1002", "02", "2", "1011")});
  write("TempCode.lgr", {HeaderLine("2001")});
  ASSERT_TRUE(QDir(folder_.path()).mkdir("Stockpile.lgr"));
  StartedPrograms programs(folder_.path(), env_);
  QProcess& p = startWithFocus(programs, "Ledgerpost");
  const auto before = files();
  ASSERT_TRUE(x_->typeKeys("\r"));
  answerMessage(p, Q(kProgramTitle));  // the file and the cause
  answerMessage(p, Q("警告："));        // the run did not end
  expectEnded(p, 1);
  auto after = files();
  after.erase("Ledgerpost");
  auto expected = before;
  expected.erase("Ledgerpost");
  EXPECT_EQ(after, expected);
}

// A product file too large for the memory the program has left (its
// address space limited, once its window shows, to 16 MB more than it
// uses): the run says so once, warns at its end, changes nothing and ends
// with status 1.
TEST_F(PostingProgramsTest, AStepThatRunsOutOfMemoryEndsTheProgramWithNothingChanged) {
  constexpr rlim_t kRoom = 16 << 20;
  std::vector<std::string> products;
  for (int i = 0; i < 250000; ++i) products.push_back(ProductLine(P(std::to_string(100000 + i), "螺丝", "", {}, "D7", "C9")));
  write("Stockpile.lgr", products);
  ASSERT_GT(QFile(folder_.path() + "/Stockpile.lgr").size(), static_cast<qint64>(kRoom)) << "more than the room left";
  for (const char* set : {"", "Y"}) {
    const std::string y = set;
    write("Stackdata" + y + ".lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000", "D7", "C9")});
    write("Stodata" + y + ".lgr", {PendingLine("100001", "01", "5", "1010")});
    write("TempCode" + y + ".lgr", {HeaderLine("2001")});
  }
  // One malloc arena for every thread: a thread's own arena keeps its
  // address space after the thread has ended, so the threads that read the
  // file would leave less room than the limit gives for the messages after.
  env_.insert("MALLOC_ARENA_MAX", "1");
  StartedPrograms programs(folder_.path(), env_);
  for (const char* program : {"Ledgerpost", "Quillpost"}) {
    SCOPED_TRACE(program);
    QProcess& p = startWithFocus(programs, program);
    const auto before = files();
    ASSERT_TRUE(LimitAddressSpace(p, kRoom));
    ASSERT_TRUE(x_->typeKeys("\r"));
    answerMessage(p, Q(kProgramTitle));  // the file too large
    answerMessage(p, Q("警告："));        // the run did not end
    expectEnded(p, 1);
    EXPECT_EQ(files(), before);
  }
}

// Another program stopped while it holds the data lock: after a short wait
// Ledgerpost asks whether to wait on.  Esc (取消) at its start reads the
// lines all the same; at the step it posts nothing, says so and ends with a
// status that is not 0.  Enter (等待) posts once the other goes on.
TEST_F(PostingProgramsTest, AStoppedHolderOfTheLockIsWaitedForOnlyAsTheUserSays) {
  write("Stackdata.lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000", "D7", "C9")});
  write("Stodata.lgr", {PendingLine("1001", "01", "5", "1010")});
  SetDataFolder(folder_.path().toStdString());
  ASSERT_TRUE(QFile::copy(QString(WAREVANE_BIN_DIR) + "/Ledgerpost", folder_.path() + "/Ledgerpost"));
  StartedPrograms programs(folder_.path(), env_);
  const auto before = files();
  {
    LockHolder other(LockMode::Exclusive);
    ASSERT_TRUE(other.holds());
    ASSERT_EQ(::kill(other.pid(), SIGSTOP), 0);
    QProcess& p = programs.start("Ledgerpost");
    answerMessage(p, Q(kProgramTitle), kEsc);  // at the start: the lines are read all the same
    ASSERT_TRUE(WaitFor([&] { return WindowOf(*x_, p, Q("验收完成")) != 0; }));
    x_->focus(WindowOf(*x_, p, Q("验收完成")));
    ASSERT_TRUE(x_->typeKeys("\r"));
    answerMessage(p, Q(kProgramTitle), kEsc);  // at the step
    answerMessage(p, Q(kProgramTitle));        // nothing written
    answerMessage(p, Q("警告："));              // the run did not end
    expectEnded(p, 1);
    EXPECT_EQ(files(), before);
  }
  {
    LockHolder other(LockMode::Exclusive);
    ASSERT_TRUE(other.holds());
    ASSERT_EQ(::kill(other.pid(), SIGSTOP), 0);
    QProcess& p = programs.start("Ledgerpost");
    answerMessage(p, Q(kProgramTitle), XDisplay::kEnter);  // 等待
    other.release();                                         // goes on, and lets go
    QProcess* started = &p;
    ASSERT_TRUE(WaitFor([&] { return WindowOf(*x_, *started, Q("验收完成")) != 0; }));
    x_->focus(WindowOf(*x_, p, Q("验收完成")));
    ASSERT_TRUE(x_->typeKeys("\r"));
    expectEnded(p);
    EXPECT_FALSE(exists("Stodata.lgr"));
    EXPECT_EQ(read("Stackdata.lgr").size(), 1u);
  }
}

TEST_F(PostingProgramsTest, EscEndsTheProgramWithNothingChanged) {
  const Lines pending{PendingLine("1001", "01", "5", "1010")};
  write("StodataY.lgr", pending);
  StartedPrograms programs(folder_.path(), env_);
  QProcess& p = startWithFocus(programs, "Quillpost");
  ASSERT_TRUE(x_->pressKeys({kEsc}));
  expectEnded(p);
  EXPECT_EQ(read("StodataY.lgr"), pending);
  EXPECT_FALSE(exists("StackdataY.lgr"));
  EXPECT_FALSE(exists("StofullY.lgr"));
}

}  // namespace
}  // namespace wv::testing
