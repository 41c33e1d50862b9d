// A posting run cut short at any instant, then run again, leaves exactly the
// files of a run that was never cut short: no stock change made twice, no
// history line written twice, no line lost.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "datafiles/datafile.h"
#include "datafiles/purchasefiles.h"
#include "datafiles/stockrecord.h"
#include "posting_testing.h"
#include "support/allocationlimit.h"
#include "support/children.h"

namespace wv::testing {
namespace {

using Folder = std::map<std::string, std::string>;

struct Killed {};

class CrashSafetyTest : public PostingTest {
 protected:
  void SetUp() override {
    PostingTest::SetUp();
    writeLines("Stockpile.lgr", {ProductLine(P("1001", "螺丝", "", {}, "D7", "C9")),
                                 ProductLine(P("1002", "螺母", "", {}, "D2", "C2"))});
    writeLines("StackdataY.lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000"),
                                  StockLine("1002", "01", "7", "04-01-05", "0", "7", "1003")});
    writeLines("StofullY.lgr", {QuotedLine({"2000", "101", "04-01-02", "1002", "螺母", "01", "7", "01", "1.00",
                                            "张三", "1003", "08:00", "04-01-05", "10:00", "SUP", "C2"})});
    // Two lines of one record and a line that creates a record, in two orders.
    writeLines("StodataY.lgr", {PendingLine("1001", "01", "5", "1010", "2001"), PendingLine("1002", "02", "2.5", "1011", "2002"),
                                PendingLine("1001", "01", "1.5", "1012", "2002")});
    writeLines("TempCodeY.lgr", {HeaderLine("2001"), HeaderLine("2002")});
    start_ = folder();
  }

  void restore() {
    for (const auto& [name, bytes] : folder())
      if (!start_.count(name)) std::remove(path(name).c_str());
    for (const auto& [name, bytes] : start_) writeBytes(name, bytes);
  }

  // A run whose hook sees every file written; stopAt > 0 stops it, as a
  // kill would, right after that write.  tear cuts the last bytes off the
  // history file before stopping there, as a write cut short leaves it.
  size_t runStoppedAfter(size_t perStep, size_t stopAt, bool tear = false) {
    PostingRun run(PracticeFiles(), PostingTime, perStep);
    size_t writes = 0;
    run.setAfterWrite([&](const std::string& file) {
      if (++writes != stopAt) return;
      if (tear) {
        if (file != "StofullY.lgr") return;
        const std::string history = readBytes(file);
        writeBytes(file, history.substr(0, history.size() - 9));
      }
      throw Killed{};
    });
    try {
      while (run.step().status == PostingStep::Posted) {
      }
    } catch (const Killed&) {
    }
    return writes;
  }

  Folder start_;
};

TEST_F(CrashSafetyTest, ARunStoppedAfterAnyWriteThenRunAgainEndsAsAnUnbrokenRun) {
  for (size_t perStep : {size_t{1}, size_t{2}, kLinesPerStep}) {
    SCOPED_TRACE("lines per step " + std::to_string(perStep));
    restore();
    const size_t writes = runStoppedAfter(perStep, 0);
    const Folder expected = folder();
    ASSERT_GE(writes, 6u);
    ASSERT_EQ(expected.count("StodataY.lgr"), 0u);
    ASSERT_EQ(expected.count("PostlogY.lgr"), 0u);
    for (size_t stop = 1; stop <= writes; ++stop) {
      for (bool tear : {false, true}) {
        SCOPED_TRACE("stopped after write " + std::to_string(stop) + (tear ? ", history torn" : ""));
        restore();
        runStoppedAfter(perStep, stop, tear);
        runAll(true, perStep);
        EXPECT_EQ(folder(), expected);
      }
    }
  }
  EXPECT_TRUE(problems_.empty()) << problems_[0];
}

// A kill in the middle of a rewrite leaves its temporary file beside the
// data file (the journal's is the one seen most).  Whichever step the run
// was cut at, the next run takes them all away by its end.
TEST_F(CrashSafetyTest, TemporaryFilesOfRewritesCutShortAreGoneWhenTheNextRunEnds) {
  const size_t writes = runStoppedAfter(1, 0);
  const Folder expected = folder();
  for (size_t stop = 0; stop <= writes; ++stop) {
    SCOPED_TRACE("stopped after write " + std::to_string(stop));
    restore();
    runStoppedAfter(1, stop);
    for (const char* file : {"PostlogY.lgr", "StodataY.lgr", "TempCodeY.lgr", "StackdataY.lgr", "StofullY.lgr"})
      writeBytes(std::string(file) + ".tmpK1lled", "\"post\",\"stock\",\"6");
    runAll(true, 1);
    EXPECT_EQ(folder(), expected);
  }
}

TEST_F(CrashSafetyTest, ARunStoppedTwiceOverStillEndsAsAnUnbrokenRun) {
  const size_t writes = runStoppedAfter(1, 0);
  const Folder expected = folder();
  for (size_t first = 1; first <= writes; ++first)
    for (size_t second = 1; second <= 6; ++second) {
      SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(second));
      restore();
      runStoppedAfter(1, first);
      runStoppedAfter(1, second);
      runAll(true, 1);
      EXPECT_EQ(folder(), expected);
    }
}

TEST_F(CrashSafetyTest, APurchaseLineCommittedBeforeACutRunIsFinishedIsCountedOnce) {
  // 10 in stock, 5 and 1.5 pending, 4 more typed in while a cut step waits.
  const size_t writes = runStoppedAfter(1, 0);
  for (size_t stop = 1; stop <= writes; ++stop) {
    SCOPED_TRACE("stopped after write " + std::to_string(stop));
    restore();
    runStoppedAfter(1, stop);
    PurchaseLineRecord typed;
    typed.productCode = "1001";
    typed.warehouse = "01";
    typed.quantity = "4";
    ASSERT_EQ(CommitPurchaseLine(PracticeFiles(), typed).status, LineCommit::Written);
    runAll(true, 1);
    const auto record = FindStockRecord("StackdataY.lgr", "1001", "01");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->balance, "20.5");
    EXPECT_EQ(folder().count("StodataY.lgr"), 0u) << "every line posted";
  }
}

// Two pending lines of one serial posted in one step, the step cut short
// once the first of their two history lines is on disk and the second is
// not, or only in part: the next run writes the second and not the first
// again, so each stands in the history once, as after an unbroken run.
TEST_F(CrashSafetyTest, TwoLinesOfOneSerialCutBetweenTheirHistoryLinesEachStandOnce) {
  writeLines("StodataY.lgr", {PendingLine("1001", "01", "5", "1010", "2001"), PendingLine("1002", "02", "2.5", "1010", "2002"),
                              PendingLine("1001", "01", "1.5", "1012", "2002")});
  start_ = folder();
  for (size_t perStep : {size_t{2}, kLinesPerStep}) {
    SCOPED_TRACE("lines per step " + std::to_string(perStep));
    restore();
    runAll(true, perStep);
    const Folder expected = folder();
    // The history: the line there before, then the three posted, in order.
    const std::string history = expected.at("StofullY.lgr");
    const size_t firstPosted = history.find('\n') + 1;
    const size_t secondPosted = history.find('\n', firstPosted) + 1;
    for (size_t torn : {size_t{0}, size_t{9}, size_t{60}}) {
      SCOPED_TRACE(std::to_string(torn) + " bytes of the second line on disk");
      restore();
      PostingRun run(PracticeFiles(), PostingTime, perStep);
      run.setAfterWrite([&](const std::string& file) {
        if (file != "StofullY.lgr") return;
        writeBytes(file, history.substr(0, secondPosted + torn));
        throw Killed{};
      });
      EXPECT_THROW(run.step(), Killed);
      ASSERT_TRUE(exists("PostlogY.lgr")) << "the step waits in its journal";
      runAll(true, perStep);
      EXPECT_EQ(folder(), expected);
      std::vector<std::string> quantities;
      for (const std::string& line : readLines("StofullY.lgr")) {
        std::vector<std::string> fields;
        ASSERT_TRUE(SplitLine(line, fields));
        if (fields[10] == "1010") quantities.push_back(fields[6]);
      }
      EXPECT_EQ(quantities, (std::vector<std::string>{"5", "2.5"}));
    }
  }
  EXPECT_TRUE(problems_.empty()) << problems_[0];
}

// Memory that runs out at any allocation of a run's steps stops the run as
// a file it cannot read does: the step fails, the run is over, the user is
// told once, and nothing has changed unless the step had begun to write
// (its journal then waits).  The next run ends as an unbroken run.
TEST_F(CrashSafetyTest, MemoryRunningOutAnywhereInARunStopsItOnceAndTheNextRunFinishesIt) {
  for (size_t perStep : {size_t{1}, kLinesPerStep}) {
    SCOPED_TRACE("lines per step " + std::to_string(perStep));
    restore();
    runAll(true, perStep);
    const Folder expected = folder();
    for (long allowed = 0;; ++allowed) {
      SCOPED_TRACE("allocations allowed " + std::to_string(allowed));
      restore();
      problems_.clear();
      size_t writes = 0;
      PostingStep::Status last = PostingStep::Posted;
      bool refused = false;
      {
        PostingRun run(PracticeFiles(), PostingTime, perStep);
        run.setAfterWrite([&](const std::string&) { ++writes; });
        const AllocationFailsAfter noRoom(allowed);
        try {
          while ((last = run.step().status) == PostingStep::Posted) {
          }
        } catch (const std::bad_alloc&) {
          ADD_FAILURE() << "the failed allocation left the run";
          break;
        }
        refused = noRoom.refused();
        EXPECT_EQ(run.step().status, PostingStep::Finished) << "the run is over";
      }
      if (!refused) {
        EXPECT_EQ(last, PostingStep::Finished);
        EXPECT_TRUE(problems_.empty());
        EXPECT_EQ(folder(), expected);
        break;
      }
      EXPECT_EQ(last, PostingStep::Failed);
      ASSERT_EQ(problems_.size(), 1u);
      EXPECT_TRUE(problems_[0] == "内存不足，无法完成。" || problems_[0].ends_with("：文件太大，内存不足。"))
          << problems_[0];
      if (writes == 0) {
        EXPECT_EQ(folder(), start_) << "nothing written, and no temporary file left";
      }
      problems_.clear();
      runAll(true, perStep);
      EXPECT_EQ(folder(), expected);
      EXPECT_TRUE(problems_.empty());
    }
  }
}

TEST_F(CrashSafetyTest, AJournalThatCannotBeReadStopsTheRunAndChangesNothing) {
  writeLines("PostlogY.lgr", {R"("post","half)"});
  const Folder before = folder();
  PostingRun run(PracticeFiles(), PostingTime);
  EXPECT_EQ(run.step().status, PostingStep::Failed);
  EXPECT_EQ(run.step().status, PostingStep::Finished);
  EXPECT_EQ(folder(), before);
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("PostlogY.lgr"), std::string::npos) << problems_[0];
}

// The posting as a process of its own, killed at instants spread over its
// run, then run again.
class KilledProcessTest : public PostingTest {
 protected:
  void SetUp() override {
    PostingTest::SetUp();
    std::vector<std::string> products, stock, pending, orders;
    for (int i = 0; i < 400; ++i) {
      const std::string code = std::to_string(5000 + i);
      products.push_back(ProductLine(P(code, "件", "", {}, "D" + std::to_string(i % 7), "C" + std::to_string(i % 5))));
      stock.push_back(StockLine(code, "0" + std::to_string(i % 3), std::to_string(i), "04-01-05", "1", "9",
                                std::to_string(1000 + i)));
    }
    for (int i = 0; i < 600; ++i) {
      const std::string order = std::to_string(2001 + i / 20);
      pending.push_back(PendingLine(std::to_string(5000 + (i * 7) % 450), "0" + std::to_string(i % 4),
                                    std::to_string(1 + i % 9) + ".5", std::to_string(3000 + i), order));
      if (i % 20 == 0) orders.push_back(HeaderLine(order));
    }
    writeLines("Stockpile.lgr", products);
    writeLines("StackdataY.lgr", stock);
    writeLines("StodataY.lgr", pending);
    writeLines("TempCodeY.lgr", orders);
    start_ = folder();
  }
  Folder start_;
};

TEST_F(KilledProcessTest, AKilledRunRunAgainPostsEveryLineExactlyOnce) {
  using Clock = std::chrono::steady_clock;
  constexpr size_t kPerStep = 7;
  auto began = Clock::now();
  runAll(true, kPerStep);
  const auto whole = Clock::now() - began;
  const Folder expected = folder();
  ASSERT_EQ(expected.count("StodataY.lgr"), 0u);
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE("killed at " + std::to_string(i) + "/9 of a run");
    for (const auto& [name, bytes] : folder())
      if (!start_.count(name)) std::remove(path(name).c_str());
    for (const auto& [name, bytes] : start_) writeBytes(name, bytes);
    pid_t child = RunChild([&] {
      PostingRun run(PracticeFiles(), PostingTime, kPerStep);
      while (run.step().status == PostingStep::Posted) {
      }
      return 0;
    });
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(whole * i / 9);
    ::kill(child, SIGKILL);
    WaitChild(child);
    runAll(true, kPerStep);
    EXPECT_EQ(folder(), expected);
  }
}

}  // namespace
}  // namespace wv::testing
