// A posting run that cannot read a file it needs posts nothing: it says
// which file and why, stops, and leaves every file byte for byte as it was;
// a step cut short that waits for the next run waits on unchanged.
#include <sys/stat.h>

#include <cstdio>

#include "posting_testing.h"
#include "support/permissions.h"

namespace wv::testing {
namespace {

struct Killed {};

class UnreadableFileTest : public PostingTest {
 protected:
  // Products, stock, history, open orders and two pending lines of the set.
  void writeSet(bool practice) {
    const std::string y = practice ? "Y" : "";
    writeLines("Stockpile.lgr", {ProductLine(P("1001", "螺丝", "", {}, "D7", "C9"))});
    writeLines("Stackdata" + y + ".lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000", "D7", "C9")});
    writeLines("Stofull" + y + ".lgr", {QuotedLine({"2000", "101", "04-01-02", "1001", "螺丝", "01", "10", "01", "1.00",
                                                    "张三", "1000", "08:00", "04-01-05", "10:00", "SUP", "C9"})});
    writeLines("Stodata" + y + ".lgr", {PendingLine("1001", "01", "5", "1010"), PendingLine("1002", "02", "2", "1011")});
    writeLines("TempCode" + y + ".lgr", {HeaderLine("2001")});
  }
  // The file put aside and a folder made in its place.
  void folderInPlaceOf(const std::string& name) {
    ASSERT_EQ(std::rename(path(name).c_str(), path(name + ".aside").c_str()), 0);
    ASSERT_EQ(::mkdir(path(name).c_str(), 0755), 0);
  }
  void putBack(const std::string& name) {
    ASSERT_EQ(::rmdir(path(name).c_str()), 0);
    ASSERT_EQ(std::rename(path(name + ".aside").c_str(), path(name).c_str()), 0);
  }
  // A run whose first step is stopped, as a kill would stop it, right after
  // it has rewritten the stock file: its journal still says the step began.
  void cutAfterTheStockWrite(bool practice) {
    PostingRun run(Files(practice), PostingTime, 1);
    run.setAfterWrite([&](const std::string& file) {
      if (file == Files(practice).stock) throw Killed{};
    });
    EXPECT_THROW(run.step(), Killed);
  }
};

TEST_F(UnreadableFileTest, ARunThatCannotReadAFileItNeedsPostsNothingAndSaysWhich) {
  for (bool practice : {true, false}) {
    const std::string y = practice ? "Y" : "";
    for (const std::string& file : {std::string("Stockpile.lgr"), "Stackdata" + y + ".lgr", "Stofull" + y + ".lgr",
                                    "TempCode" + y + ".lgr", "Stodata" + y + ".lgr"}) {
      SCOPED_TRACE(file);
      writeSet(practice);
      folderInPlaceOf(file);
      const auto before = folder();
      problems_.clear();
      PostingRun run(Files(practice), PostingTime);
      EXPECT_EQ(run.step().status, PostingStep::Failed);
      EXPECT_EQ(run.step().status, PostingStep::Finished);
      EXPECT_EQ(run.postedCount(), 0u);
      EXPECT_EQ(folder(), before);
      ASSERT_FALSE(problems_.empty());
      EXPECT_EQ(problems_[0], "无法读取数据文件 " + file + "：这是一个文件夹，不是文件");
      putBack(file);
    }
  }
}

// A file the step writes (the stock and the history, the pending lines and
// the open orders it rewrites) that can be read but not written is told as
// one that cannot be written, before anything is changed; the products,
// which a step only reads, may be read-only.
TEST_F(UnreadableFileTest, ARunThatCannotWriteAFileItWritesPostsNothingAndSaysItCannotBeWritten) {
  for (bool practice : {true, false}) {
    const std::string y = practice ? "Y" : "";
    for (const std::string& file : {"Stackdata" + y + ".lgr", "Stofull" + y + ".lgr", "Stodata" + y + ".lgr",
                                    "TempCode" + y + ".lgr", std::string("Stockpile.lgr")}) {
      SCOPED_TRACE(file);
      writeSet(practice);
      ASSERT_EQ(::chmod(path(file).c_str(), 0444), 0);
      const auto before = folder();
      problems_.clear();
      {
        OrdinaryPermissions ordinary;
        ASSERT_TRUE(ordinary.applied());
        PostingRun run(Files(practice), PostingTime);
        if (file == "Stockpile.lgr") {
          while (run.step().status == PostingStep::Posted) {
          }
          EXPECT_EQ(run.postedCount(), 2u);
          EXPECT_TRUE(problems_.empty()) << problems_[0];
        } else {
          EXPECT_EQ(run.step().status, PostingStep::Failed);
          EXPECT_EQ(run.postedCount(), 0u);
          EXPECT_EQ(folder(), before);
          EXPECT_EQ(problems_, std::vector<std::string>{"无法写入数据文件 " + file + "：没有访问权限"});
        }
      }
      ASSERT_EQ(::chmod(path(file).c_str(), 0644), 0);
      for (const auto& [name, bytes] : folder()) std::remove(path(name).c_str());
    }
  }
}

// Cut short after the stock rewrite, the step waits in its journal.  A run
// that cannot read the stock file then cannot tell whether the step changed
// it: it leaves the step waiting, and once the file is back a run finishes
// the step, each line counted once.
TEST_F(UnreadableFileTest, AWaitingStepIsLeftAsItIsWhileAFileItNeedsCannotBeRead) {
  writeSet(true);
  runAll(true, 1);
  const auto unbroken = folder();
  for (const char* file : {"StackdataY.lgr", "StofullY.lgr", "StodataY.lgr", "TempCodeY.lgr", "Stockpile.lgr"}) {
    SCOPED_TRACE(file);
    for (const auto& [name, bytes] : folder()) std::remove(path(name).c_str());
    writeSet(true);
    cutAfterTheStockWrite(true);
    ASSERT_TRUE(exists("PostlogY.lgr"));
    folderInPlaceOf(file);
    const auto waiting = folder();
    problems_.clear();
    EXPECT_EQ(runAll(true, 1).postedCount(), 0u);
    EXPECT_EQ(folder(), waiting);
    ASSERT_FALSE(problems_.empty());
    EXPECT_NE(problems_[0].find(file), std::string::npos) << problems_[0];
    putBack(file);
    runAll(true, 1);
    EXPECT_EQ(folder(), unbroken);
  }
}

}  // namespace
}  // namespace wv::testing
