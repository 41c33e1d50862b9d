// Counter files hand out numbers; the two logs take one line per event.
#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/logs.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;

class CounterTest : public DataFolderTest {};

// Goes from 2005 to 2006 by separate read, add and write steps, then from 2006 to 2007 by the
// single call, which must return the same number it leaves in the file.
TEST_F(CounterTest, NextNumberIsTheLastPlusOneWrittenAlone) {
  writeBytes("Stochecks.lgr", "2005\r\n");
  EXPECT_EQ(ReadCounter("Stochecks.lgr"), "2005");
  EXPECT_EQ(readBytes("Stochecks.lgr"), "2005\r\n");  // reading changes nothing
  const std::string next = NextCounterValue("Stochecks.lgr", *ReadCounter("Stochecks.lgr"));
  EXPECT_EQ(next, "2006");
  ASSERT_TRUE(WriteCounter("Stochecks.lgr", next));
  EXPECT_EQ(readBytes("Stochecks.lgr"), "2006\r\n");
  EXPECT_EQ(TakeNextNumber("Stochecks.lgr"), "2007");
  EXPECT_EQ(readBytes("Stochecks.lgr"), "2007\r\n");
  EXPECT_TRUE(problems_.empty());
}

// Last means last in the file, not highest: 1003 followed by 1000 gives 1000. Blanks around the
// value, quotes, empty lines after it, a bare LF and a missing final line end make no difference.
TEST_F(CounterTest, TheLastValueOfTheFileCounts) {
  const struct {
    std::string bytes, last;
  } cases[] = {
      {"1000\r\n1003\r\n", "1003"},
      {"1000\n1003", "1003"},
      {"1003\r\n1000\r\n", "1000"},
      {"  1003  \r\n\r\n", "1003"},
      {"\"1003\"\r\n", "1003"},
  };
  for (const auto& c : cases) {
    writeBytes("Checks.lgr", c.bytes);
    EXPECT_EQ(ReadCounter("Checks.lgr"), c.last) << c.bytes;
    // Reading must not tidy the file either: the odd spacing, quotes and line ends stay as they
    // were.
    EXPECT_EQ(readBytes("Checks.lgr"), c.bytes);
  }
}

// The table is compared as an ordered list, so a counter added, removed, moved or given another
// start value in Counters() must be changed here as well.
TEST_F(CounterTest, EveryCounterStartsFromItsTableValue) {
  const std::vector<std::pair<std::string, std::string>> table = {
      {"Checks.lgr", "1000"},    {"StoLined.lgr", "1000"},   {"StoLinedY.lgr", "1000"},
      {"Stochecks.lgr", "2000"}, {"StochecksY.lgr", "2000"}, {"ShiLined.lgr", "3000"},
      {"ShiLinedY.lgr", "3000"}, {"Shichecks.lgr", "5000"},  {"ShichecksY.lgr", "5000"},
      {"Redactcks.lgr", "6000"},
  };
  std::vector<std::pair<std::string, std::string>> listed;
  for (const CounterFile& c : Counters()) listed.emplace_back(c.fileName, c.startValue);
  EXPECT_EQ(listed, table);
  for (const auto& [file, start] : table) {
    EXPECT_EQ(ReadCounter(file), start) << file;  // new file
    EXPECT_EQ(readBytes(file), "");
    // A lone line end counts as no value, just like a missing file. The start value itself is
    // never handed out: with 1000 the first number taken is 1001.
    writeBytes(file, "\r\n");
    EXPECT_EQ(ReadCounter(file), start) << file;  // blank file
    const std::string first = std::to_string(std::stoi(start) + 1);
    EXPECT_EQ(TakeNextNumber(file), first);
    EXPECT_EQ(readBytes(file), first + "\r\n");
  }
  // A missing or blank counter is a normal beginning, so the user is told nothing, unlike for the
  // contents in the next test.
  EXPECT_TRUE(problems_.empty());
}

// A value counts only as a whole: 12a is not taken as 12, nor 1e3 as 1000. Each falls back to 5000
// and hands out 5001, with one message naming the file. A quoted empty value is reported too,
// though a blank line is not.
TEST_F(CounterTest, CounterThatHoldsNoNumberIsReportedAndRestartsFromItsStart) {
  for (const std::string bytes : {"abc\r\n", "12a\r\n", "1e3\r\n", "\"\"\r\n", "-\r\n"}) {
    problems_.clear();
    writeBytes("Shichecks.lgr", bytes);
    EXPECT_EQ(TakeNextNumber("Shichecks.lgr"), "5001") << bytes;
    ASSERT_EQ(problems_.size(), 1u) << bytes;
    EXPECT_NE(problems_[0].find("Shichecks.lgr"), std::string::npos) << problems_[0];
    EXPECT_EQ(readBytes("Shichecks.lgr"), "5001\r\n");
  }
}

// The data folder is set to one that does not exist, so both writes fail. The empty string tells
// the caller that no number was taken, since one that was not stored could be handed out again.
TEST_F(CounterTest, CounterThatCannotBeWrittenSaysSoAndHandsOutNothing) {
  SetDataFolder(path("vanished"));
  EXPECT_FALSE(WriteCounter("Checks.lgr", "1001"));
  EXPECT_EQ(TakeNextNumber("Checks.lgr"), "");
  ASSERT_EQ(problems_.size(), 2u);
  for (const std::string& p : problems_)
    EXPECT_EQ(p, "Error getting temporary file path.\n数据文件 Checks.lgr：文件或文件夹不存在");
  EXPECT_FALSE(exists("vanished"));
}

// Month and day are written without a leading zero, hour and minute with one: 9 and 5 give 09:05.
// The initial sign-in line has the number 1 built in and no blanks before the date.
TEST(LogLineTest, LinesCarryTheLongDateAndTheTime) {
  const Stamp when{2004, 3, 1, 9, 5, 0};
  EXPECT_EQ(SignInLine("12", when), "进入系统:编号为：12   日期:2004年3月1日  09:05");
  EXPECT_EQ(InitialSignInLine(when), "进入系统:编号为：1日期:2004年3月1日  09:05");
  EXPECT_EQ(SignOutLine("12", {2004, 12, 31, 23, 59, 0}), "退出系统:编号为：12   日期:2004年12月31日  23:59");
  EXPECT_EQ(OperateLine("删除人员名称:", "张三", kOperatorSeparator, "1", when),
            "删除人员名称:张三  操作员：1   2004年3月1日  09:05");
}

// The line already there must survive, and midnight is written as 00:00.
TEST_F(CounterTest, OperationsAreLoggedAtTheEndOfOperate) {
  writeLines("Operate.lgr", {"旧的一行"});
  ASSERT_TRUE(LogOperation("新增人员:", "李四", "7", {2004, 3, 1, 0, 0, 0}));
  EXPECT_EQ(readLines("Operate.lgr"), (Lines{"旧的一行", "新增人员:李四  操作员：7   2004年3月1日  00:00"}));
}

}  // namespace
}  // namespace wv::testing
