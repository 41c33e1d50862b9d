// Commits that write several files one after the other: a stock-out line
// with its stock record and serial (real and practice set), a loss or a
// return with its totals, history, serial and stock record.  Killed after
// any call that changes a file, the files agree again as soon as the next
// program takes the data lock (Warevane reading again, another line, a
// posting run before Warevane is back): they are those of the whole commit
// or of none of it, never a stock record lowered without its line.  A
// write that fails puts every file back byte for byte, and what the commit
// says reaches the user only once the lock is let go.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/fileio.h"
#include "datafiles/issuecommit.h"
#include "datafiles/lossreturnbooking.h"
#include "posting/posting_testing.h"
#include "support/allocationlimit.h"
#include "support/children.h"
#include "support/lockholder.h"
#include "support/permissions.h"

namespace wv::testing {
namespace {

using Folder = std::map<std::string, std::string>;

// A commit, the file it appends to, and what it writes in all.
struct Commit {
  std::string name;
  std::string appended;
  std::vector<std::string> files;
  std::function<bool()> run;
};

Commit IssueCommitOf(bool practice) {
  const FileSet& set = Files(practice);
  return {practice ? "practice stock-out line" : "stock-out line", set.issueLines,
          {set.stock, set.issueLines, set.issueSerials},
          [&set] {
            return CommitIssueLine(set, IssueLine("1001", "01", "3"), "").outcome == IssueCommit::Outcome::Committed;
          }};
}

Commit BookingOf(LossOrReturn kind) {
  return {kind == LossOrReturn::Loss ? "loss" : "return", HistoryFile(kind),
          {TotalsFile(kind), HistoryFile(kind), "ShiLined.lgr", "Stackdata.lgr"}, [kind] {
            return BookLossReturn({kind, "1001", "01", "2", "7", "04-03-01"}).outcome == BookingResult::Outcome::Booked;
          }};
}

std::vector<Commit> Commits() {
  return {IssueCommitOf(false), IssueCommitOf(true), BookingOf(LossOrReturn::Loss), BookingOf(LossOrReturn::Return)};
}

// How a folder differs from the two it should be one of: the files it
// holds otherwise, with their bytes.
std::string Unlike(const Folder& now, const Folder& none, const Folder& whole) {
  std::string out;
  for (const auto* other : {&none, &whole}) {
    out += other == &none ? "unlike no commit in:" : "; unlike the whole commit in:";
    std::set<std::string> names;
    for (const auto& [name, bytes] : now) names.insert(name);
    for (const auto& [name, bytes] : *other) names.insert(name);
    for (const std::string& name : names) {
      auto a = now.find(name), b = other->find(name);
      if (a == now.end() || b == other->end() || a->second != b->second)
        out += " " + name + "=" + (a == now.end() ? std::string("(none)") : ::testing::PrintToString(a->second));
    }
  }
  return out;
}

class CommitJournalTest : public PostingTest {
 protected:
  void SetUp() override {
    PostingTest::SetUp();
    writeLines("Stockpile.lgr", {ProductLine(P("1001", "螺丝", "", {}, "D7", "C9")),
                                 ProductLine(P("1002", "螺母", "", {}, "D2", "C2"))});
    for (const std::string y : {"", "Y"}) {
      writeLines("Stackdata" + y + ".lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000"),
                                            StockLine("1002", "01", "7", "04-01-05", "0", "7", "1003")});
      writeLines("Stodata" + y + ".lgr", {PendingLine("1001", "01", "5", "1010")});
      writeLines("TempCode" + y + ".lgr", {HeaderLine("2001")});
    }
    // A line whose end is a bare LF, which a rewrite would give CR LF.
    writeBytes("Stackdata.lgr",
               readBytes("Stackdata.lgr") + "\"1003\",\"01\",\"4\",\"\",\"0\",\"4\",\"9\",\"\",\"\"\n");
    writeLines("Waste.lgr",
               {LossReturnLine("1001", "01", "5", "25", "3001"), LossReturnLine("1002", "01", "1", "7", "3002")});
    writeLines("Comebac.lgr", {LossReturnLine("1001", "01", "1", "25", "3003")});
    firstLine_ = folder();
    for (const std::string y : {"", "Y"}) {
      writeLines("Stackfull" + y + ".lgr", {QuotedLine(ToFields(IssueLine("1002", "01", "1")))});
      writeLines("ShiLined" + y + ".lgr", {"3005"});
    }
    writeLines("Wastelist.lgr", {LossReturnLine("1001", "01", "5", "25", "3001")});
    writeLines("Comelist.lgr", {LossReturnLine("1001", "01", "1", "25", "3003")});
    filesThere_ = folder();
  }
  void TearDown() override {
    SetChangeObserver({});
    PostingTest::TearDown();
  }

  void restore(const Folder& state) {
    for (const auto& [name, bytes] : folder())
      if (!state.count(name)) std::remove(path(name).c_str());
    for (const auto& [name, bytes] : state) writeBytes(name, bytes);
  }
  // The folder once `next` has run on the given state.
  Folder after(const Folder& state, const std::function<void()>& next) {
    restore(state);
    next();
    return folder();
  }
  // How many calls that change a file the commit makes, unbroken.
  size_t changesOf(const Commit& commit) {
    size_t changes = 0;
    SetChangeObserver([&](const std::string&) { ++changes; });
    EXPECT_TRUE(commit.run());
    SetChangeObserver({});
    return changes;
  }
  // Runs `body` in a child that is killed right after its call number
  // `stopAt` that changes a file.  torn: when that call wrote to the
  // appended file, its last bytes are cut off first, as a write cut short
  // leaves them.
  void killedAfter(size_t stopAt, const std::function<void()>& body, const std::string& appended = "",
                   bool torn = false) {
    const pid_t child = RunChild([&] {
      size_t changes = 0;
      SetChangeObserver([&](const std::string& changed) {
        if (++changes != stopAt) return;
        if (torn && NameOf(changed) == appended) {
          const std::string bytes = readBytes(appended);
          if (bytes.size() > 4) ::truncate(changed.c_str(), static_cast<off_t>(bytes.size() - 4));
        }
        ::kill(::getpid(), SIGKILL);
      });
      body();
      return 0;
    });
    EXPECT_EQ(WaitChild(child), -1) << "the child ran to its end";
  }

  // Makes the commit's appended file as long as a file may be (see
  // LimitFileSizes), so that its append fails after the first file of the
  // commit was rewritten; that length.
  off_t atItsLimit(const Commit& commit) {
    writeBytes(commit.appended, readBytes(commit.appended) + std::string(4000, ' ') + "\r\n");
    return static_cast<off_t>(readBytes(commit.appended).size());
  }
  // In a child: a write that would make a file longer than limit fails
  // with EFBIG, as on a full disk, where nothing could tell beforehand.
  static bool LimitFileSizes(off_t limit) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit rl{static_cast<rlim_t>(limit), RLIM_INFINITY};
    return ::setrlimit(RLIMIT_FSIZE, &rl) == 0;
  }

  Folder firstLine_;   // no stock-out line, loss history, return history or serial yet
  Folder filesThere_;  // every file there
};

// The next program may be Warevane reading the stock again, Warevane
// committing another line, or the posting of the set the commit wrote.
TEST_F(CommitJournalTest, ACommitKilledAfterAnyChangeIsWholeOrUndoneWhenTheNextProgramTakesTheLock) {
  for (const Commit& commit : Commits()) {
    const bool practice = commit.name == "practice stock-out line";
    const std::map<std::string, std::function<void()>> nextPrograms = {
        {"a read", [&] { LoadRecords(Files(practice).stock, 9); }},
        {"another line", [&] { CommitIssueLine(Files(practice), IssueLine("1002", "01", "1"), ""); }},
        {"a posting run", [&] { runAll(practice); }},
    };
    for (const Folder* start : {&filesThere_, &firstLine_}) {
      SCOPED_TRACE(commit.name + (start == &firstLine_ ? ", the first of its files" : ""));
      restore(*start);
      const size_t changes = changesOf(commit);
      const Folder whole = folder();
      ASSERT_NE(whole, *start);
      ASSERT_GE(changes, 6u);
      for (const auto& [nextName, next] : nextPrograms) {
        SCOPED_TRACE("then " + nextName);
        const Folder none = after(*start, next), wholeThenNext = after(whole, next);
        for (size_t stop = 1; stop <= changes; ++stop) {
          for (bool torn : {false, true}) {
            SCOPED_TRACE("killed after change " + std::to_string(stop) + (torn ? ", its write torn" : ""));
            restore(*start);
            killedAfter(stop, commit.run, commit.appended, torn);
            next();
            const Folder now = folder();
            EXPECT_TRUE(now == none || now == wholeThenNext) << Unlike(now, none, wholeThenNext);
          }
        }
      }
    }
  }
  EXPECT_TRUE(problems_.empty()) << problems_.front();
}

// The next program may itself be killed while it puts a cut commit right:
// the one after it finishes that.
TEST_F(CommitJournalTest, APutRightKilledAfterAnyChangeIsFinishedByTheProgramAfterIt) {
  const Commit commit = IssueCommitOf(false);
  const size_t changes = changesOf(commit);
  const Folder whole = folder();
  auto read = [] { LoadRecords("Stackdata.lgr", 9); };
  for (size_t stop = 1; stop <= changes; ++stop) {
    restore(filesThere_);
    killedAfter(stop, commit.run);
    const Folder cut = folder();
    size_t putRight = 0;
    SetChangeObserver([&](const std::string&) { ++putRight; });
    read();
    SetChangeObserver({});
    if (cut != filesThere_ && cut != whole) {
      EXPECT_GT(putRight, 0u) << "cut after change " << stop;
    }
    for (size_t second = 1; second <= putRight; ++second) {
      SCOPED_TRACE("killed after change " + std::to_string(stop) + ", then after " + std::to_string(second));
      restore(cut);
      killedAfter(second, read);
      read();
      const Folder now = folder();
      EXPECT_TRUE(now == filesThere_ || now == whole) << Unlike(now, filesThere_, whole);
    }
  }
  EXPECT_TRUE(problems_.empty()) << problems_.front();
}

// A journal that makes no sense (it names a file outside the data folder)
// cannot tell what to put back: no data file is written until it is put
// right, which the user is told once; reading goes on.
TEST_F(CommitJournalTest, AJournalThatMakesNoSenseStopsEveryChangeAndChangesNothing) {
  writeLines("Commitlog.lgr", {R"("rewrite","../Stackdata.lgr","kept")", R"("end")"});
  const Folder before = folder();
  EXPECT_EQ(CommitIssueLine(RealFiles(), IssueLine("1001", "01", "3"), "").outcome, IssueCommit::Outcome::Failed);
  EXPECT_EQ(BookLossReturn({LossOrReturn::Loss, "1001", "01", "2", "7", "04-03-01"}).outcome,
            BookingResult::Outcome::Failed);
  EXPECT_EQ(LoadRecords("Stackdata.lgr", 9).size(), 3u);
  EXPECT_EQ(folder(), before);
  const std::string why = "Commitlog.lgr 内容不对，无法确定上次中断的改动";
  EXPECT_EQ(problems_, (std::vector<std::string>{
                           why + "；问题排除以前，不能写入任何数据文件，请与系统管理员联系。",
                           "无法锁定数据文件夹 " + DataFolder() + "（" + why + "），数据文件 Stackdata.lgr 未写入，保持原样。",
                           "无法锁定数据文件夹 " + DataFolder() + "（" + why + "），数据文件 Waste.lgr 未写入，保持原样。"}));
}

// A journal names data files of the data folder only, never itself:
// one that names anything else (the settings, the lock file, the journal,
// a file elsewhere) makes no sense either, and nothing it names is touched.
TEST_F(CommitJournalTest, AJournalNamingAnythingButADataFileOfTheFolderChangesNothing) {
  writeBytes("Warevane.ini", "[printing]\r\nPdfFolder=/tmp\r\n");
  for (const std::string& named : std::vector<std::string>{R"("append","Warevane.ini","0")", R"("rewrite","Warevane.ini","missing")",
                                  R"("append","Commitlog.lgr","0")", R"("rewrite","Warevane.lock","missing")",
                                  R"("append",")" + path("Stackfull.lgr") + R"(","0")"}) {
    SCOPED_TRACE(named);
    writeLines("Commitlog.lgr", {named, R"("end")"});
    const Folder before = folder();
    EXPECT_EQ(LoadRecords("Stackdata.lgr", 9).size(), 3u);
    EXPECT_EQ(CommitIssueLine(RealFiles(), IssueLine("1001", "01", "3"), "").outcome, IssueCommit::Outcome::Failed);
    EXPECT_EQ(folder(), before);
    EXPECT_TRUE(exists("Warevane.lock"));
    ASSERT_FALSE(problems_.empty());
    EXPECT_NE(problems_.back().find("Commitlog.lgr 内容不对"), std::string::npos) << problems_.back();
  }
}

// Each file a commit writes, read-only: the commit says that it cannot be
// written, after the lock is let go, and every file stays byte for byte.
TEST_F(CommitJournalTest, AFileTheCommitCannotWriteLeavesEveryFileAsItWasAndIsToldAfterTheLock) {
  std::vector<bool> lockFreeWhenTold;
  DataNotices notices;
  notices.problem = [&](const std::string& text) {
    problems_.push_back(text);
    lockFreeWhenTold.push_back(LockFreeFor(LockMode::Exclusive));
  };
  SetDataNotices(notices);
  for (const Commit& commit : Commits()) {
    for (const std::string& file : commit.files) {
      SCOPED_TRACE(commit.name + ", " + file + " read-only");
      restore(filesThere_);
      ASSERT_EQ(::chmod(path(file).c_str(), 0444), 0);
      problems_.clear();
      lockFreeWhenTold.clear();
      {
        OrdinaryPermissions ordinary;
        ASSERT_TRUE(ordinary.applied());
        EXPECT_FALSE(commit.run());
      }
      EXPECT_EQ(folder(), filesThere_);
      EXPECT_EQ(problems_, std::vector<std::string>{"无法写入数据文件 " + file + "：没有访问权限"});
      EXPECT_EQ(lockFreeWhenTold, std::vector<bool>{true});
      ASSERT_EQ(::chmod(path(file).c_str(), 0644), 0);
    }
  }
}

// A write that fails where nothing could tell beforehand (the disk full:
// here a limit on the size of files, which the appended file is already
// at) comes after the first file was rewritten; every file goes back, byte
// for byte, the rewritten one in its own place.
TEST_F(CommitJournalTest, AWriteThatFailsAfterTheFirstPutsEveryFileBackByteForByte) {
  for (const Commit& commit : Commits()) {
    SCOPED_TRACE(commit.name);
    restore(filesThere_);
    const off_t limit = atItsLimit(commit);
    const Folder before = folder();
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = RunChild([&] {
      ::close(pipeFds[0]);
      if (!LimitFileSizes(limit)) return 2;
      std::string told;
      DataNotices notices;
      notices.problem = [&](const std::string& text) {
        told += text + (LockFreeFor(LockMode::Exclusive) ? "\n" : " (lock held)\n");
      };
      SetDataNotices(notices);
      const bool done = commit.run();
      return WriteAllFd(pipeFds[1], told.data(), told.size()) && !done ? 0 : 1;
    });
    ::close(pipeFds[1]);
    std::string told;
    char buf[512];
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) told.append(buf, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    EXPECT_EQ(WaitChild(child), 0) << "the commit must fail";
    EXPECT_EQ(folder(), before);
    EXPECT_EQ(told, "无法写入数据文件 " + commit.appended + "，文件保持原样：File too large\n");
  }
}

// The descriptors this process has open.
size_t OpenDescriptors() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++n;
  return n;
}

// What a test throws from the change observer to stop a program there, as
// the posting tests stop a run.
struct ThrownStop {};

// A commit stopped part way, in this process, by memory that runs out at
// any of its allocations or by a test's thrown stop after any of its
// changes, leaves the process as it was: the data lock free, no descriptor
// open, the busy pointer off.  Once the next program has taken the lock
// the files are those of the whole commit or of none; a commit that
// memory stopped holds them to what it said (done or not).
TEST_F(CommitJournalTest, ACommitStoppedAnywhereLeavesTheLockFreeNoDescriptorOpenAndTheFilesAsItSaid) {
  int busy = 0;
  DataNotices notices;
  notices.problem = [&](const std::string& text) { problems_.push_back(text); };
  notices.busy = [&](bool on) { busy += on ? 1 : -1; };
  SetDataNotices(notices);
  // Runs the commit, stopped by `stop` (true when it did stop it), and
  // checks what it left; false once nothing stopped it.
  auto stoppedRun = [&](const Folder& whole, const std::function<bool(bool& done)>& stop, bool saidHolds) {
    restore(filesThere_);
    const size_t descriptors = OpenDescriptors();
    bool done = false;
    const bool stopped = stop(done);
    EXPECT_TRUE(LockFreeFor(LockMode::Exclusive));
    EXPECT_EQ(OpenDescriptors(), descriptors);
    EXPECT_EQ(busy, 0) << "the busy pointer left on";
    busy = 0;
    LoadRecords("Stackdata.lgr", 9);  // the next program takes the lock
    const Folder now = folder();
    const bool asSaid = done ? now == whole : now == filesThere_;
    EXPECT_TRUE(saidHolds ? asSaid : now == filesThere_ || now == whole)
        << (done ? "done, " : "not done, ") << Unlike(now, filesThere_, whole);
    return stopped;
  };
  for (const Commit& commit : Commits()) {
    SCOPED_TRACE(commit.name);
    restore(filesThere_);
    const size_t changes = changesOf(commit);
    const Folder whole = folder();
    for (long allowed = 0;; ++allowed) {
      SCOPED_TRACE("memory running out after " + std::to_string(allowed) + " allocations");
      const bool stopped = stoppedRun(whole, [&](bool& done) {
        const AllocationFailsAfter noRoom(allowed);
        try {
          done = commit.run();
        } catch (const std::bad_alloc&) {
        }
        return noRoom.refused();
      }, true);
      if (!stopped) break;
    }
    for (size_t stop = 1; stop <= changes; ++stop) {
      SCOPED_TRACE("a stop thrown after change " + std::to_string(stop));
      stoppedRun(whole, [&](bool& done) {
        size_t seen = 0;
        SetChangeObserver([&](const std::string&) {
          if (++seen == stop) throw ThrownStop{};
        });
        bool stopped = false;
        try {
          done = commit.run();
        } catch (const ThrownStop&) {
          stopped = true;
        }
        SetChangeObserver({});
        return stopped;
      }, false);
    }
  }
}

// Memory that runs out while a failed commit puts its files back (the disk
// full, the memory short) ends nothing but the put-back: the program goes
// on, and the next program that takes the lock finishes putting back.
TEST_F(CommitJournalTest, MemoryRunningOutWhileAFailedCommitIsPutBackLeavesItToTheNextProgram) {
  for (const Commit& commit : Commits()) {
    SCOPED_TRACE(commit.name);
    restore(filesThere_);
    const off_t limit = atItsLimit(commit);
    const Folder before = folder();
    for (long allowed = 0;; ++allowed) {
      SCOPED_TRACE("allocations allowed " + std::to_string(allowed));
      restore(before);
      const pid_t child = RunChild([&] {
        if (!LimitFileSizes(limit)) return 3;
        const AllocationFailsAfter noRoom(allowed);
        try {
          if (commit.run()) return 1;
        } catch (const std::bad_alloc&) {
        }
        return noRoom.refused() ? 0 : 2;
      });
      const int status = WaitChild(child);
      ASSERT_TRUE(status == 0 || status == 2) << "the child ended with " << status << " (-1: it was ended)";
      LoadRecords("Stackdata.lgr", 9);
      EXPECT_EQ(folder(), before);
      if (status == 2) break;
    }
  }
}

}  // namespace
}  // namespace wv::testing
