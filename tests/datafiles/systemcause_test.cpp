// The causes of failed reads and writes as the messages tell them: the
// common ones in Chinese, the rare rest in the system's own words.
#include <cerrno>
#include <cstring>

#include <gtest/gtest.h>

#include "datafiles/systemcause.h"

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

}  // namespace
}  // namespace wv::testing
