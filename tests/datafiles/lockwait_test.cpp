// Waiting for the data lock while another program holds it: after a short
// wait the program's handler is asked; giving up leaves the change unmade
// (as a failed write: told, nothing written), waiting on makes it once the
// other program lets go.  Every way of taking the lock waits so.
#include <fcntl.h>
#include <sys/file.h>

#include <optional>

#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/lockwait.h"
#include "support/allocationlimit.h"
#include "support/children.h"
#include "support/fixture.h"
#include "support/lockholder.h"

namespace wv::testing {
namespace {

using namespace std::chrono_literals;

class LockWaitTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    SetLockWaitTimes({20ms, 40ms});
    answer(false);
  }
  void TearDown() override {
    SetLockWaitTimes({});
    DataFolderTest::TearDown();
  }
  // The handler: counts the questions and answers by `waitOn`, which is
  // given the number of the question (1 for the first).  A give-up stands
  // until newAction().
  void answer(std::function<bool(int)> waitOn) {
    DataNotices notices;
    notices.problem = [this](const std::string& text) { problems_.push_back(text); };
    notices.lockWait = [this, waitOn] {
      const bool on = waitOn(++asked_);
      givenUp_ = !on;
      return on;
    };
    notices.lockWaitGivenUp = [this] { return givenUp_; };
    SetDataNotices(notices);
  }
  // The user's next key or click.
  void newAction() { givenUp_ = false; }
  void answer(bool waitOn) {
    answer([waitOn](int) { return waitOn; });
  }
  std::string lockProblem(const std::string& file) const {
    return "无法锁定数据文件夹 " + dir_.path().toStdString() + "（另一个程序正在使用数据，已取消等待），数据文件 " +
           file + " 未写入，保持原样。";
  }

  int asked_ = 0;
  bool givenUp_ = false;
};

TEST_F(LockWaitTest, NothingIsAskedWhileNoOtherProgramKeepsTheLock) {
  EXPECT_TRUE(AppendRecord("A.lgr", {"1"}));
  {
    LockHolder other(LockMode::Shared);
    ASSERT_TRUE(other.holds());
    EXPECT_EQ(LoadRecords("A.lgr", 1).size(), 1u) << "readers share the lock";
  }
  EXPECT_TRUE(AppendRecord("A.lgr", {"2"}));
  EXPECT_EQ(asked_, 0);
  EXPECT_EQ(readLines("A.lgr"), (std::vector<std::string>{"\"1\"", "\"2\""}));
}

TEST_F(LockWaitTest, EveryWriterThatGivesUpTheWaitWritesNothingAndSaysSo) {
  writeLines("A.lgr", {"\"1\",\"x\""});
  writeLines("Stochecks.lgr", {"2004"});
  struct Writer {
    const char* what;
    const char* file;
    std::function<bool()> write;
  };
  const Writer writers[] = {
      {"append", "A.lgr", [] { return AppendRecord("A.lgr", {"2", "y"}); }},
      {"keyed rewrite", "A.lgr",
       [] { return ReplaceKeyedRecord("A.lgr", 2, {{1, "1"}}, {"1", "z"}) == RewriteStatus::Ok; }},
      {"counter", "Stochecks.lgr", [] { return WriteCounter("Stochecks.lgr", "2005"); }},
      {"next number", "Stochecks.lgr", [] { return !TakeNextNumber("Stochecks.lgr").empty(); }},
      {"delete", "A.lgr", [] { return DeleteDataFile("A.lgr"); }},
  };
  LockHolder other(LockMode::Exclusive);
  ASSERT_TRUE(other.holds());
  const std::string a = readBytes("A.lgr"), counter = readBytes("Stochecks.lgr");
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.what);
    asked_ = 0;
    problems_.clear();
    newAction();
    EXPECT_FALSE(w.write());
    EXPECT_EQ(asked_, 1);
    EXPECT_EQ(readBytes("A.lgr"), a);
    EXPECT_EQ(readBytes("Stochecks.lgr"), counter);
    EXPECT_EQ(problems_, std::vector<std::string>{lockProblem(w.file)});
  }
}

TEST_F(LockWaitTest, WaitingOnMakesTheChangeOnceTheOtherProgramLetsGo) {
  LockHolder other(LockMode::Exclusive);
  ASSERT_TRUE(other.holds());
  // Asked, and asked again while the other keeps it; it lets go after the
  // second answer.
  answer([&](int question) {
    if (question == 2) other.letGo();
    return true;
  });
  EXPECT_TRUE(AppendRecord("A.lgr", {"1"}));
  EXPECT_EQ(asked_, 2);
  EXPECT_EQ(readLines("A.lgr"), std::vector<std::string>{"\"1\""});
  EXPECT_TRUE(problems_.empty());
}

// After a wait was given up, the rest of the action goes on without the
// lock unasked: the other files it reads, the other changes it makes.  The
// next action asks again.
TEST_F(LockWaitTest, TheRestOfAnActionWhoseWaitWasGivenUpIsNotAskedAgain) {
  writeLines("A.lgr", {"\"1\""});
  LockHolder other(LockMode::Exclusive);
  ASSERT_TRUE(other.holds());
  EXPECT_EQ(LoadRecords("A.lgr", 1).size(), 1u);
  EXPECT_EQ(LoadRecords("B.lgr", 1).size(), 0u);
  EXPECT_FALSE(AppendRecord("A.lgr", {"2"}));
  EXPECT_EQ(asked_, 1);
  EXPECT_EQ(readLines("A.lgr"), std::vector<std::string>{"\"1\""});
  EXPECT_EQ(problems_, std::vector<std::string>{lockProblem("A.lgr")});
  newAction();
  EXPECT_FALSE(AppendRecord("A.lgr", {"2"}));
  EXPECT_EQ(asked_, 2);
}

// A wait that begins while the question of another is up (an event handled
// meanwhile, such as a timer's) is not asked over it: it gives up at once,
// its change unmade, and the wait under the question goes on as answered.
TEST_F(LockWaitTest, AWaitBegunWhileTheQuestionIsUpGivesUpUnasked) {
  LockHolder other(LockMode::Exclusive);
  ASSERT_TRUE(other.holds());
  bool nestedWrote = true;
  answer([&](int question) {
    if (question == 1) {
      nestedWrote = AppendRecord("B.lgr", {"1"});
      other.letGo();
    }
    return question == 1;  // a question asked over the first is answered no
  });
  EXPECT_TRUE(AppendRecord("A.lgr", {"1"}));
  EXPECT_EQ(asked_, 1) << "the wait begun under the question asked nothing";
  EXPECT_FALSE(nestedWrote);
  EXPECT_FALSE(exists("B.lgr"));
  EXPECT_EQ(readLines("A.lgr"), std::vector<std::string>{"\"1\""});
  EXPECT_EQ(problems_, std::vector<std::string>{lockProblem("B.lgr")});
}

// A reader waits for a writer, and may give up too: it then reads what is
// there without the lock, as when the lock cannot be had at all.
TEST_F(LockWaitTest, AReaderWaitsForAWriterAndMayGiveUp) {
  writeLines("A.lgr", {"\"1\""});
  LockHolder other(LockMode::Exclusive);
  ASSERT_TRUE(other.holds());
  EXPECT_EQ(LoadRecords("A.lgr", 1).size(), 1u);
  EXPECT_EQ(asked_, 1);
  answer([&](int) {
    other.letGo();
    return true;
  });
  asked_ = 0;
  newAction();
  EXPECT_EQ(LoadRecords("A.lgr", 1).size(), 1u);
  EXPECT_EQ(asked_, 1);
}

// A holder of the shared lock that raises it to exclusive lets go of the
// shared lock while it waits; given up, it has the shared lock back.
TEST_F(LockWaitTest, ARaiseGivenUpKeepsTheSharedLock) {
  LockHolder reader(LockMode::Shared);
  ASSERT_TRUE(reader.holds());
  DataLock shared(LockMode::Shared);
  ASSERT_TRUE(shared.held());
  {
    DataLock raised;
    EXPECT_FALSE(raised.held());
    EXPECT_EQ(raised.error(), "另一个程序正在使用数据，已取消等待");
  }
  EXPECT_EQ(asked_, 1);
  reader.release();
  // This process still holds the lock shared: a writer elsewhere cannot.
  const pid_t probe = RunChild([] {
    const int fd = ::open(DataPath(kLockFileName).c_str(), O_RDONLY);
    return fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 ? 0 : 1;
  });
  EXPECT_EQ(WaitChild(probe), 0) << "the shared lock is held again";
  // Waited on, the raise writes.
  newAction();
  LockHolder again(LockMode::Shared);
  answer([&](int) {
    again.letGo();
    return true;
  });
  DataLock raised;
  EXPECT_TRUE(raised.held());
  EXPECT_TRUE(AppendRecord("A.lgr", {"1"}));
}

// Whether another program, opening the lock file afresh, gets the lock of
// mode op (LOCK_SH or LOCK_EX) at once.
bool AnotherProgramGets(int op) {
  const pid_t probe = RunChild([op] {
    const int fd = ::open(DataPath(kLockFileName).c_str(), O_RDONLY);
    return fd >= 0 && ::flock(fd, op | LOCK_NB) == 0 ? 0 : 1;
  });
  return WaitChild(probe) == 0;
}

// A write nested in a read raises the lock to exclusive only while it
// lasts: once it ends the lock is shared again, so other programs' readers
// go on while the read goes on, and their writers wait until it ends too.
// No program waits on the lock for the user's OK: what is reported while
// the lock is held is shown once it is let go, and what an exception
// carried past the release is shown before the next report.
TEST_F(LockWaitTest, WhatIsReportedUnderTheLockIsShownOnceItIsLetGo) {
  using Texts = std::vector<std::string>;
  {
    DataLock read(LockMode::Shared);
    {
      DataLock write;
      ReportProblem("一");
    }
    EXPECT_EQ(problems_, Texts{}) << "shown while the read still holds the lock";
  }
  EXPECT_EQ(problems_, Texts{"一"});

  problems_.clear();
  try {
    DataLock write;
    ReportProblem("二");
    throw std::runtime_error("cut short");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(problems_, Texts{}) << "shown while the exception unwound";
  ReportProblem("三");
  EXPECT_EQ(problems_, (Texts{"二", "三"}));
}

// A release in a message box's event loop (another holder's, a timer's
// write) shows only what was reported after the message up, so none is
// shown twice; a message that cannot be shown at the release (memory ran
// out) ends nothing, and waits, in its place, for the next report.
TEST_F(LockWaitTest, WhatIsReportedUnderTheLockIsShownOnceEvenWhenItsBoxOrMemoryGetsInTheWay) {
  using Texts = std::vector<std::string>;
  DataNotices notices;
  notices.problem = [this](const std::string& text) {
    problems_.push_back(text);
    if (text != "第一条：在消息框里写入") return;
    DataLock inTheBox;
    ReportProblem("第三条：消息框里报告的");
  };
  SetDataNotices(notices);
  {
    DataLock write;
    ReportProblem("第一条：在消息框里写入");
    ReportProblem("第二条：等着显示的");
  }
  EXPECT_EQ(problems_, (Texts{"第一条：在消息框里写入", "第二条：等着显示的", "第三条：消息框里报告的"}));

  problems_ = {};
  std::optional<AllocationFailsAfter> noRoom;
  {
    DataLock write;
    ReportProblem("第四条：内存不足时放开锁");
    ReportProblem("第五条：排在它后面的");
    noRoom.emplace(0);  // the first notice's copy of its text fails
  }
  ASSERT_TRUE(noRoom->refused());
  noRoom.reset();
  EXPECT_EQ(problems_, Texts{});
  ReportProblem("第六条：下一个报告");
  EXPECT_EQ(problems_, (Texts{"第四条：内存不足时放开锁", "第五条：排在它后面的", "第六条：下一个报告"}));
}

TEST_F(LockWaitTest, AWriteNestedInAReadLowersTheLockToSharedWhenItEnds) {
  struct Stage {
    const char* what;
    bool readers, writers;  // whether another program's reader, writer gets the lock
  };
  std::vector<Stage> seen;
  auto look = [&](const char* what) {
    seen.push_back({what, AnotherProgramGets(LOCK_SH), AnotherProgramGets(LOCK_EX)});
  };
  {
    DataLock read(LockMode::Shared);
    ASSERT_TRUE(read.held());
    look("reading");
    {
      DataLock write;
      ASSERT_TRUE(write.held());
      look("writing inside the read");
      EXPECT_TRUE(AppendRecord("A.lgr", {"1"}));
    }
    look("the write ended, the read goes on");
    {
      DataLock again(LockMode::Exclusive);
      DataLock readInside(LockMode::Shared);
      look("a second write, a read inside it");
    }
    look("the second write ended");
  }
  look("the read ended");
  const Stage expected[] = {{"reading", true, false},
                            {"writing inside the read", false, false},
                            {"the write ended, the read goes on", true, false},
                            {"a second write, a read inside it", false, false},
                            {"the second write ended", true, false},
                            {"the read ended", true, true}};
  ASSERT_EQ(seen.size(), std::size(expected));
  for (size_t i = 0; i < seen.size(); ++i) {
    SCOPED_TRACE(expected[i].what);
    EXPECT_EQ(seen[i].readers, expected[i].readers);
    EXPECT_EQ(seen[i].writers, expected[i].writers);
  }
  EXPECT_EQ(asked_, 0) << "nothing waited";
  EXPECT_TRUE(problems_.empty());
}

}  // namespace
}  // namespace wv::testing
