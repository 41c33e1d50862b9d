// The causes of failed reads and writes as the messages tell them: the
// common ones in Chinese, the rare rest in the system's own words; and a
// data folder where the lock file cannot be made says why.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/fileio.h"
#include "datafiles/systemcause.h"
#include "support/children.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

TEST(SystemCauseTest, TheCommonCausesAreToldInChineseAndTheRestInTheSystemsWords) {
  const struct {
    int err;
    const char* cause;
  } cases[] = {
      {ENOENT, "文件或文件夹不存在"},       {EACCES, "没有访问权限"},
      {EPERM, "没有访问权限"},              {EISDIR, "这是一个文件夹，不是文件"},
      {ENOTDIR, "这是一个文件，不是文件夹"}, {ENOSPC, "磁盘已满"},
      {EDQUOT, "磁盘空间配额已用完"},       {EROFS, "磁盘是只读的"},
      {ENAMETOOLONG, "文件名太长"},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemCause(c.err), c.cause) << std::strerror(c.err);
  EXPECT_EQ(SystemCause(EIO), std::strerror(EIO));
  EXPECT_EQ(SystemCause(ELOOP), std::strerror(ELOOP));
}

using LockFileTest = DataFolderTest;

// With no Warevane.lock yet in a folder where no file may be made, a write
// is refused and the message gives that cause, not the lock file missing
// for the read-only second try.  Root may write anywhere, so the write is
// made by a child that gives root up.
TEST_F(LockFileTest, AFolderWhereTheLockFileCannotBeMadeSaysWhy) {
  ASSERT_EQ(::chmod(dir_.path().toUtf8().constData(), 0755), 0);
  ASSERT_EQ(::mkdir(path("readonly").c_str(), 0555), 0);
  SetDataFolder(path("readonly"));
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = RunChild([&] {
    ::close(pipeFds[0]);
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 2;
    const bool wrote = AppendRecord("Units.lgr", {"01", "箱"});
    std::string told;
    for (const std::string& p : problems_) told += p + "\n";
    return WriteAllFd(pipeFds[1], told.data(), told.size()) && !wrote ? 0 : 1;
  });
  ::close(pipeFds[1]);
  std::string told;
  char buf[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) told.append(buf, static_cast<size_t>(n));
  ::close(pipeFds[0]);
  EXPECT_EQ(WaitChild(child), 0);
  EXPECT_EQ(told, "无法锁定数据文件夹 " + path("readonly") +
                      "（无法建立 Warevane.lock：没有访问权限），数据文件 Units.lgr 未写入，保持原样。\n");
  EXPECT_FALSE(exists("readonly/Units.lgr"));
  EXPECT_FALSE(exists("readonly/Warevane.lock"));
}

}  // namespace
}  // namespace wv::testing
