// One running copy per program folder: the lock, the request to come
// forward, and a second process that finds the lock held.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include "desktop/singleinstance.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

// Id128 writes the identifier as 32 hex digits without braces or dashes, and the first 12 are
// kept. A new key for each test keeps its lock apart from those of other tests and of test runs
// going on at the same time.
QString FreshKey() { return "test-" + QUuid::createUuid().toString(QUuid::Id128).left(12); }

// Two objects with one key stand in for two running copies. The last two claims show the roles
// exchanged: once the second holds the lock, the former holder is refused like anyone else.
TEST(SingleInstanceTest, OnlyOneHolderUntilItLetsGo) {
  const QString key = FreshKey();
  SingleInstance first(key), second(key);
  EXPECT_TRUE(first.claim());
  EXPECT_TRUE(first.claim()) << "claiming again keeps what it holds";
  EXPECT_FALSE(second.claim());
  first.release();
  EXPECT_FALSE(QFile::exists(first.lockPath()));
  EXPECT_TRUE(second.claim());
  EXPECT_FALSE(first.claim());
}

// The file's existence and the number in it must not be taken for a claim. Here it is written and
// closed with nobody holding it, so claim() has to succeed over it.
TEST(SingleInstanceTest, ALeftoverLockFileWithoutAHolderDoesNotCount) {
  const QString key = FreshKey();
  SingleInstance copy(key);
  QFile leftover(copy.lockPath());
  ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
  leftover.write("12345\n");
  leftover.close();
  EXPECT_TRUE(copy.claim());
}

TEST(SingleInstanceTest, ALaterCopyBringsTheFirstForward) {
  const QString key = FreshKey();
  SingleInstance first(key), later(key);
  int forward = 0;
  first.onComeForward = [&] { ++forward; };
  ASSERT_TRUE(first.claim());
  ASSERT_FALSE(later.claim());
  EXPECT_TRUE(later.askRunningCopyForward());
  // The macro keeps events running while it waits, so a request that arrives as an event can still
  // reach the handler. A plain comparison here could come too early.
  QTRY_COMPARE(forward, 1);
  first.release();
  EXPECT_FALSE(later.askRunningCopyForward()) << "nobody listens any more";
}

// Spellings of one folder must give one key: for a folder /tmp/x, also /tmp/x/ and /tmp/x/../x.
// Otherwise the same program started by another spelling would run twice.
TEST(SingleInstanceTest, KeyIsOnePerProgramAndProgramFolder) {
  QTemporaryDir a, b;
  EXPECT_EQ(InstanceKey("Warevane", a.path()), InstanceKey("Warevane", a.path() + "/"));
  EXPECT_EQ(InstanceKey("Warevane", a.path()),
            InstanceKey("Warevane", a.path() + "/../" + QFileInfo(a.path()).fileName()));
  EXPECT_NE(InstanceKey("Warevane", a.path()), InstanceKey("Warevane", b.path()));
  EXPECT_NE(InstanceKey("Warevane", a.path()), InstanceKey("help", a.path()));
}

TEST(SingleInstanceTest, TwoProgramsOfOneFolderRunSideBySide) {
  QTemporaryDir folder;
  SingleInstance main(InstanceKey("Warevane", folder.path())), help(InstanceKey("help", folder.path()));
  EXPECT_TRUE(main.claim());
  EXPECT_TRUE(help.claim());
  SingleInstance secondHelp(InstanceKey("help", folder.path()));
  EXPECT_FALSE(secondHelp.claim());
}

// Runs this test program again as the second copy (see the disabled test).
QString RunSecondCopy(const QString& key) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // The key goes to the child in its environment, where the disabled test reads it; the rest of
  // the environment is passed on unchanged.
  env.insert("WV_INSTANCE_KEY", key);
  child.setProcessEnvironment(env);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_SecondCopy.TriesToClaim"});
  if (!child.waitForFinished(30000)) return "timeout";
  const QString out = QString::fromUtf8(child.readAllStandardOutput());
  // The marker is 7 characters long, so the answer is what follows it up to the line's end.
  // Without a marker the whole output is returned, and the caller's failed comparison then shows
  // what the child printed.
  int at = out.indexOf("RESULT:");
  return at < 0 ? out : out.mid(at + 7).section('\n', 0, 0).trimmed();
}

TEST(SingleInstanceTest, ASecondProcessIsRefusedWhileTheFirstRuns) {
  const QString key = FreshKey();
  SingleInstance first(key);
  int forward = 0;
  first.onComeForward = [&] { ++forward; };
  ASSERT_TRUE(first.claim());
  EXPECT_EQ(RunSecondCopy(key), "refused, asked forward");
  // The parent was blocked waiting for the child to finish, so a request delivered as an event is
  // handled only now.
  QTRY_COMPARE(forward, 1);
  first.release();
  EXPECT_EQ(RunSecondCopy(key), "claimed");
}

// The DISABLED_ prefix keeps this out of ordinary runs. It tells its result through standard
// output, since the parent reads that and not the exit code.
TEST(DISABLED_SecondCopy, TriesToClaim) {
  const QString key = qEnvironmentVariable("WV_INSTANCE_KEY");
  ASSERT_FALSE(key.isEmpty());
  SingleInstance copy(key);
  if (copy.claim())
    printf("RESULT:claimed\n");
  else
    printf("RESULT:refused, %s\n", copy.askRunningCopyForward() ? "asked forward" : "could not ask");
  fflush(stdout);
}

}  // namespace
}  // namespace wv::testing
