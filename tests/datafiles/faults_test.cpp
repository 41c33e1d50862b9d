// Faults of files shared by several programs: a lock that cannot be taken,
// a counter that cannot be read, a disk that fills during an append, a read
// during another program's append, killed rewrites, flushes, and data files
// with their own mode, owner or link.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <csignal>
#include <random>
#include <thread>

#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/fileio.h"
#include "datafiles/recordtable.h"
#include "datafiles/textexport.h"
#include "support/children.h"
#include "support/fixture.h"
#include "support/flushwatch.h"
#include "support/permissions.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;

class FaultTest : public DataFolderTest {
 protected:
  void TearDown() override {
    SetSyncObserver({});
    DataFolderTest::TearDown();
  }
  // Names in a folder that look like a rewrite's temporary file.
  std::vector<std::string> temporaries(const std::string& sub = "") const {
    std::vector<std::string> out;
    for (const QString& name : QDir(QString::fromStdString(path(sub))).entryList(QDir::Files | QDir::Hidden))
      if (name.contains(".tmp")) out.push_back(name.toStdString());
    return out;
  }
  bool mentionsAll(const std::string& text, const Lines& parts) const {
    for (const std::string& p : parts)
      if (text.find(p) == std::string::npos) return false;
    return true;
  }
};

TEST_F(FaultTest, WithoutTheLockNothingIsWrittenAndTheUserIsToldWhy) {
  writeLines("S.lgr", {R"("1","A")"});
  writeLines("Checks.lgr", {"1005"});
  const std::string stock = readBytes("S.lgr"), counter = readBytes("Checks.lgr");
  ASSERT_EQ(::mkdir(path(kLockFileName).c_str(), 0755), 0);  // the lock file is a folder

  EXPECT_FALSE(AppendRecord("S.lgr", {"2", "B"}));
  EXPECT_FALSE(AppendLogLine("S.lgr", "x"));
  EXPECT_EQ(ReplaceKeyedRecord("S.lgr", 2, {{1, "1"}}, {"1", "C"}), RewriteStatus::Failed);
  EXPECT_EQ(ModifyRecord("S.lgr", 2, {{1, "1"}}, [](const auto&) { return RecordChange::Remove(); }),
            RewriteStatus::Failed);
  EXPECT_EQ(RewriteFile("S.lgr", {"x"}), RewriteStatus::Failed);
  EXPECT_EQ(TakeNextNumber("Checks.lgr"), "");
  EXPECT_FALSE(DeleteDataFile("S.lgr"));
  EXPECT_EQ(readBytes("S.lgr"), stock);
  EXPECT_EQ(readBytes("Checks.lgr"), counter);
  ASSERT_EQ(problems_.size(), 7u);
  for (const std::string& p : problems_) EXPECT_TRUE(mentionsAll(p, {kLockFileName, ".lgr", "未写入"})) << p;
  problems_.clear();
  EXPECT_EQ(LoadRecords("S.lgr", 2).size(), 1u) << "reading goes on without the lock";
  EXPECT_TRUE(problems_.empty());
}

TEST_F(FaultTest, ACounterThatExistsButCannotBeReadHandsOutNoNumber) {
  // A link to itself cannot be opened; it stands for any counter that exists
  // and cannot be read.
  ASSERT_EQ(::symlink("Checks.lgr", path("Checks.lgr").c_str()), 0);
  EXPECT_FALSE(ReadCounter("Checks.lgr"));
  EXPECT_FALSE(NextNumber("Checks.lgr"));
  EXPECT_EQ(TakeNextNumber("Checks.lgr"), "");
  ASSERT_GE(problems_.size(), 3u);
  EXPECT_TRUE(mentionsAll(problems_[0], {"Checks.lgr", "Too many levels of symbolic links"})) << problems_[0];
  struct stat st {};
  ASSERT_EQ(::lstat(path("Checks.lgr").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the stored counter was not written over";

  problems_.clear();
  ASSERT_EQ(::mkdir(path("Stochecks.lgr").c_str(), 0755), 0);
  EXPECT_EQ(TakeNextNumber("Stochecks.lgr"), "");
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_EQ(problems_[0], "无法读取计数文件 Stochecks.lgr：这是一个文件夹，不是文件。没有发出新的编号。");
}

TEST_F(FaultTest, AnAppendThatRunsOutOfRoomLeavesNoPartOfItsLine) {
  writeLines("S.lgr", {R"("1","A")"});
  const std::string before = readBytes("S.lgr");
  const pid_t child = RunChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG, as on a full disk
    rlimit limit{static_cast<rlim_t>(before.size() + 10), RLIM_INFINITY};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    const bool wrote = AppendRecord("S.lgr", {"2", std::string(100, 'x')});
    return wrote ? 1 : 0;
  });
  EXPECT_EQ(WaitChild(child), 0) << "the append must report its failure";
  EXPECT_EQ(readBytes("S.lgr"), before);
}

// A program in the middle of an append holds the lock with half a line
// written; a reader must wait for the whole line.
TEST_F(FaultTest, AReaderWaitsForAnAppendInProgress) {
  for (int reader = 0; reader < 2; ++reader) {
    writeLines("S.lgr", {R"("1","A","5")"});
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t writer = RunChild([&] {
      int lock = ::open(path(kLockFileName).c_str(), O_RDWR | O_CREAT, 0644);
      if (lock < 0 || ::flock(lock, LOCK_EX) != 0) return 1;
      int fd = ::open(path("S.lgr").c_str(), O_WRONLY | O_APPEND);
      if (::write(fd, "\"2\",\"B", 6) != 6) return 1;
      if (::write(pipeFds[1], "r", 1) != 1) return 1;
      ::usleep(300 * 1000);
      if (::write(fd, "\",\"7\"\r\n", 7) != 7) return 1;
      ::close(fd);
      ::flock(lock, LOCK_UN);
      return 0;
    });
    char ready = 0;
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    size_t rows = 0;
    if (reader == 0) {
      rows = LoadRecords("S.lgr", 3).size();
    } else {
      RecordTable table;
      ASSERT_TRUE(table.load("S.lgr", 3));
      rows = table.size();
    }
    EXPECT_EQ(rows, 2u) << "reader " << reader;
    EXPECT_TRUE(problems_.empty()) << problems_.front();
    EXPECT_EQ(WaitChild(writer), 0);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
  }
}

TEST_F(FaultTest, TemporaryFilesOfKilledRewritesAreClearedByTheNextRewrite) {
  writeBytes("S.lgr.tmpAb12Cd", "left by a killed rewrite");
  writeBytes("S.lgr.tmp", "not a temporary name of ours");
  writeBytes("Other.lgr.tmpAb12Cd", "another file's");
  writeLines("S.lgr", {R"("1","A")", R"("2","B")"});
  ASSERT_EQ(RemoveKeyedLines("S.lgr", 2, {{1, "1"}}), RewriteStatus::Ok);
  EXPECT_EQ(temporaries(), (Lines{"Other.lgr.tmpAb12Cd", "S.lgr.tmp"}));

  // Rewrites killed at random moments leave nothing behind once the file
  // is next rewritten.
  Lines lines;
  for (int i = 0; i < 20000; ++i) lines.push_back(QuotedLine({std::to_string(i), "A"}));
  writeLines("S.lgr", lines);
  std::mt19937 random(7);
  for (int round = 0; round < 12; ++round) {
    const pid_t child = RunChild([&] {
      for (int i = 0;; ++i) ReplaceKeyedRecord("S.lgr", 2, {{1, std::to_string(i)}}, {std::to_string(i), "B"});
      return 0;
    });
    ::usleep(std::uniform_int_distribution<useconds_t>(1000, 40000)(random));
    ::kill(child, SIGKILL);
    EXPECT_EQ(WaitChild(child), -1);
  }
  ASSERT_EQ(RemoveKeyedLines("S.lgr", 2, {{1, "x"}, {2, "y"}}), RewriteStatus::Ok);
  ASSERT_EQ(ReplaceKeyedRecord("S.lgr", 2, {{1, "0"}}, {"0", "C"}), RewriteStatus::Ok);
  EXPECT_EQ(temporaries(), (Lines{"Other.lgr.tmpAb12Cd", "S.lgr.tmp"}));
  EXPECT_EQ(LoadRecords("S.lgr", 2).size(), 20000u);
}

TEST_F(FaultTest, WhatTheCallerIsToldIsWrittenHasBeenFlushed) {
  std::vector<std::string> flushed;
  SetSyncObserver([&](const std::string& p) { flushed.push_back(p); });
  ASSERT_TRUE(AppendRecord("S.lgr", {"1", "A"}));
  EXPECT_EQ(flushed, (Lines{path("S.lgr"), DataFolder()})) << "a new file's folder entry too";
  flushed.clear();
  ASSERT_TRUE(AppendRecord("S.lgr", {"2", "B"}));
  EXPECT_EQ(flushed, Lines{path("S.lgr")});

  flushed.clear();
  ASSERT_EQ(ReplaceKeyedRecord("S.lgr", 2, {{1, "1"}}, {"1", "C"}), RewriteStatus::Ok);
  ASSERT_EQ(flushed.size(), 2u);
  EXPECT_EQ(flushed[0].rfind(path("S.lgr.tmp"), 0), 0u) << flushed[0];
  EXPECT_EQ(flushed[1], DataFolder()) << "the rename is flushed with the folder";

  flushed.clear();
  ASSERT_EQ(TakeNextNumber("Checks.lgr"), "1001");
  ASSERT_EQ(flushed.size(), 2u);
  EXPECT_EQ(flushed[1], DataFolder());
}

// An export and a print to a PDF file are files the user keeps outside the
// data folder: each is flushed under a name of its own before it takes its
// name, and its folder after the rename, whether it is new or replaces an
// earlier file.
TEST_F(FaultTest, AnExportOrAPdfIsFlushedBeforeItTakesItsNameAndItsFolderAfter) {
  const std::string folder = path("out");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  const Lines lines{"商品\t数量", "", "螺丝\t12.00"};
  const std::string text = "\xC9\xCC\xC6\xB7\t\xCA\xFD\xC1\xBF\r\n\r\n\xC2\xDD\xCB\xBF\t12.00\r\n";
  const std::string pdf = std::string("%PDF-1.4\n\0\xFF binary\n%%EOF\n", 25);  // with a NUL byte
  const struct {
    const char* what;
    std::function<std::string(const std::string& target)> write;
    std::string content;
  } cases[] = {
      {"an export's lines", [&](const std::string& t) { return WriteTextFile(t, lines); }, text},
      {"an export's lines handed over one at a time",
       [&](const std::string& t) {
         return WriteTextFile(t, lines.size(), [&](size_t i) { return std::string_view(lines[i]); });
       },
       text},
      {"a PDF's bytes", [&](const std::string& t) { return WriteBytesFile(t, pdf); }, pdf},
  };
  for (const auto& c : cases) {
    for (const std::optional<std::string>& earlier : {std::optional<std::string>(), std::optional<std::string>("earlier")}) {
      SCOPED_TRACE(std::string(c.what) + (earlier ? ", over an earlier file" : ", a new file"));
      const std::string name = earlier ? "kept.txt" : "new.txt";
      if (earlier) writeBytes("out/" + name, *earlier);
      else ::unlink(path("out/" + name).c_str());
      {
        const FlushWatch watch(folder);
        EXPECT_EQ(c.write(folder + "/" + name), "");
        ExpectFlushedBeforeItsName(watch, name, c.content, earlier);
      }
      EXPECT_EQ(readBytes("out/" + name), c.content);
    }
  }
  EXPECT_TRUE(temporaries("out").empty());
}

TEST_F(FaultTest, ARewriteKeepsTheFilesModeAndOwner) {
  writeLines("S.lgr", {R"("1","A")", R"("2","B")"});
  ASSERT_EQ(::chmod(path("S.lgr").c_str(), 0660), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(path("S.lgr").c_str(), 4321, 4321), 0);
  }
  ASSERT_EQ(RemoveKeyedLines("S.lgr", 2, {{1, "1"}}), RewriteStatus::Ok);
  struct stat st {};
  ASSERT_EQ(::stat(path("S.lgr").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  if (root) {
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4321u);
  }
  EXPECT_EQ(readLines("S.lgr"), Lines{R"("2","B")"});
}

// A data file the user made read-only is written by no rewrite, as by no
// append: each says that it cannot be written and why, and leaves the file
// byte for byte with no temporary file beside it.  Root may write such a
// file: the refusals are seen with root's power over permissions given up,
// and root rewrites it as it appends to it.
TEST_F(FaultTest, AReadOnlyDataFileIsRefusedByEveryRewriteAsByAnAppend) {
  writeLines("S.lgr", {R"("1","A")", R"("2","B")"});
  writeLines("Checks.lgr", {"1005"});
  for (const char* name : {"S.lgr", "Checks.lgr"}) ASSERT_EQ(::chmod(path(name).c_str(), 0444), 0);
  const auto before = FolderFiles(dir_.path());
  const std::pair<const char*, std::function<bool()>> writes[] = {
      {"S.lgr", [] { return AppendRecord("S.lgr", {"3", "C"}); }},
      {"S.lgr", [] { return RemoveKeyedLines("S.lgr", 2, {{1, "1"}}) == RewriteStatus::Ok; }},
      {"S.lgr", [] { return ReplaceKeyedRecord("S.lgr", 2, {{1, "1"}}, {"1", "C"}) == RewriteStatus::Ok; }},
      {"S.lgr",
       [] {
         return ModifyRecord("S.lgr", 2, {{1, "2"}}, [](const auto&) { return RecordChange::Remove(); }) ==
                RewriteStatus::Ok;
       }},
      {"S.lgr", [] { return RemoveRecordLines("S.lgr", 2, {{"2", "B"}}) == RewriteStatus::Ok; }},
      {"S.lgr", [] { return RewriteFile("S.lgr", {"x"}) == RewriteStatus::Ok; }},
      {"Checks.lgr", [] { return !TakeNextNumber("Checks.lgr").empty(); }},
  };
  {
    OrdinaryPermissions ordinary;
    ASSERT_TRUE(ordinary.applied());
    for (const auto& [file, write] : writes) {
      problems_.clear();
      EXPECT_FALSE(write());
      EXPECT_EQ(problems_, Lines{"无法写入数据文件 " + std::string(file) + "：没有访问权限"});
    }
  }
  EXPECT_EQ(FolderFiles(dir_.path()), before);
  EXPECT_TRUE(temporaries().empty());
  struct stat st {};
  ASSERT_EQ(::stat(path("S.lgr").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0444u);
  if (::geteuid() == 0) {
    problems_.clear();
    EXPECT_TRUE(AppendRecord("S.lgr", {"3", "C"}));
    EXPECT_EQ(ReplaceKeyedRecord("S.lgr", 2, {{1, "1"}}, {"1", "D"}), RewriteStatus::Ok);
    EXPECT_EQ(readLines("S.lgr"), (Lines{R"("2","B")", R"("3","C")", R"("1","D")"}));
    EXPECT_TRUE(problems_.empty());
  }
}

TEST_F(FaultTest, ADataFileThatIsALinkIsWrittenThroughToItsTarget) {
  ASSERT_EQ(::mkdir(path("shared").c_str(), 0755), 0);
  writeLines("shared/S.lgr", {R"("1","A")", R"("2","B")"});
  writeLines("shared/C.lgr", {"7"});
  ASSERT_EQ(::symlink("shared/S.lgr", path("S.lgr").c_str()), 0);
  ASSERT_EQ(::symlink("shared/C.lgr", path("C.lgr").c_str()), 0);
  ASSERT_EQ(ReplaceKeyedRecord("S.lgr", 2, {{1, "1"}}, {"1", "C"}), RewriteStatus::Ok);
  ASSERT_EQ(TakeNextNumber("C.lgr"), "8");
  for (const char* link : {"S.lgr", "C.lgr"}) {
    struct stat st {};
    ASSERT_EQ(::lstat(path(link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << link << " is still the link";
  }
  EXPECT_EQ(readLines("shared/S.lgr"), (Lines{R"("2","B")", R"("1","C")"}));
  EXPECT_EQ(readLines("shared/C.lgr"), Lines{"8"});
  EXPECT_TRUE(temporaries().empty());
  EXPECT_TRUE(temporaries("shared").empty());
}

}  // namespace
}  // namespace wv::testing
