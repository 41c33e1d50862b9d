// Stock-out without windows: voucher numbers and headers, and the commit of
// one issued line against its stock record, on the real and practice files.
#include <sys/stat.h>

#include <filesystem>

#include "datafiles/datafolder.h"
#include "datafiles/issuecommit.h"
#include "datafiles/record.h"
#include "support/fixture.h"
#include "support/records.h"

namespace wv::testing {
namespace {

// Each test lays down small data files, calls the commit or voucher functions with one file set,
// and reads the files back, so the returned values and the stored lines are both checked. A commit
// touches three files that have to agree: the stock record is rewritten, the issued line is
// appended and the line serial counter moves on. When a commit is turned down or fails, the tests
// expect the stock contents, the issued lines and the counter to be as before. Messages meant for
// the user collect in problems_.
class IssueCommitTest : public DataFolderTest {
 protected:
  // The two sets differ only in file names: the practice names carry a Y before the extension, as
  // in StackdataY.lgr.
  const FileSet real_ = RealFiles();
  const FileSet practice_ = PracticeFiles();
};

TEST_F(IssueCommitTest, TheRecordIsLoweredRaisedAndMovedToTheEnd) {
  // Stock takes the code, the warehouse, the balance and the total out first. Issuing 3 gives a
  // balance of 10 - 3 = 7 and a total out of 4 + 3 = 7.
  writeLines("Stackdata.lgr", {Stock("A", "01", "10", "4", "20"), Stock("B", "01", "3", "0", "20")});
  writeLines("ShiLined.lgr", {"3000"});
  IssueCommit c = CommitIssueLine(real_, IssueLine("A", "01", "3"), "");
  EXPECT_EQ(c.outcome, IssueCommit::Outcome::Committed);
  EXPECT_EQ(c.balance, "7");
  EXPECT_EQ(c.totalOut, "7");
  EXPECT_EQ(c.serial, "3001");
  // The vectors are compared in order, so this also checks that A, first in the file before, now
  // stands behind the untouched B.
  EXPECT_EQ(readLines("Stackdata.lgr"),
            (std::vector<std::string>{Stock("B", "01", "3", "0", "20"), Stock("A", "01", "7", "7", "20")}));
  // The serial in the issued line is the one returned and the one left in the counter file, 3001.
  EXPECT_EQ(readLines("Stackfull.lgr"),
            std::vector<std::string>{QuotedLine({"A", "01", "04-03-01", "5001", "螺丝", "7", "3", "01", "2.50", "张三",
                                                 "3001", "09:05", "G", "D9", "C9"})});
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3001"});
  EXPECT_TRUE(problems_.empty());
}

TEST_F(IssueCommitTest, NumbersAreComputedAndTheQuantityStoredAsTyped) {
  struct Case {
    const char *balance, *out, *quantity, *newBalance, *newOut;
  } cases[] = {
      {"10", "4", "12", "-2", "16"},   // more than the balance: committed, negative
      {"10", "0", "2.5", "7.5", "2.5"},
      {"12", "3", "12", "0", "15"},
      {"10", "4", "05", "5", "9"},     // "05" stays "05" in the issued line
      {"10", "4", "0", "10", "4"},     // a quantity of 0 is a line too
  };
  // No counter file is written here, so the first commit draws 3001. Later turns continue from the
  // counter the commits themselves leave behind.
  int serial = 3000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    // Only the stock file is reset for each case. The issued lines pile up, which is why the check
    // below looks at the last one.
    writeLines("Stackdata.lgr", {Stock("A", "01", c.balance, c.out, "20")});
    IssueCommit r = CommitIssueLine(real_, IssueLine("A", "01", c.quantity), "");
    ASSERT_EQ(r.outcome, IssueCommit::Outcome::Committed);
    EXPECT_EQ(r.serial, std::to_string(++serial));
    EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A", "01", c.newBalance, c.newOut, "20")});
    std::vector<std::string> fields;
    ASSERT_TRUE(SplitLine(readLines("Stackfull.lgr").back(), fields));
    // This vector counts from 0, so index 6 is the seventh field, the quantity. For "05" the
    // arithmetic uses 5 while the text keeps its zero.
    EXPECT_EQ(fields[6], c.quantity);
  }
}

// Compared as text, "9" would sort after "10" and miss a warning, and "100" would sort before "20"
// and give a false one. Equality warns; a minimum that is empty or no number does not.
TEST_F(IssueCommitTest, TheMinimumIsComparedAsNumbers) {
  struct Case {
    const char *balance, *minimum;
    bool warns;
  } cases[] = {{"9", "10", true},   {"10", "10", true}, {"11", "10", false}, {"100", "20", false},
               {"100", "9", false}, {"5", "", false},   {"-2", "0", true},   {"5", "x", false},
               {"9.5", "10", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(AtOrBelowMinimum(c.balance, c.minimum), c.warns) << c.balance << " against " << c.minimum;
  }
  writeLines("Stackdata.lgr", {Stock("A", "01", "12", "0", "20")});
  // The balance after the issue is what counts: 12 alone is above 10, but 12 - 3 = 9 is not.
  EXPECT_TRUE(CommitIssueLine(real_, IssueLine("A", "01", "3"), "10").atMinimum);
  EXPECT_FALSE(CommitIssueLine(real_, IssueLine("A", "01", "1"), "").atMinimum) << "an empty minimum never warns";
}

TEST_F(IssueCommitTest, NoRecordOfTheProductInTheWarehouseChangesNoFile) {
  // Near misses for the keys below: A12/01 joins to the same text as A1/201, while A/01 meets its
  // code only in another warehouse or in the other letter case.
  const std::vector<std::string> stock{Stock("A12", "01", "10", "0", "20"), Stock("A", "02", "10", "0", "20"),
                                       Stock("a", "01", "10", "0", "20")};
  writeLines("Stackdata.lgr", stock);
  writeLines("ShiLined.lgr", {"3000"});
  // Raw bytes are compared, so a rewrite that changed only line ends or order would show too.
  const std::string before = readBytes("Stackdata.lgr");
  struct Case {
    const char *code, *warehouse;
  } cases[] = {{"A1", "201"}, {"A", "01"}, {"A1", "2"}, {"", ""}, {"B", "01"}};
  for (const Case& c : cases) {
    EXPECT_EQ(CommitIssueLine(real_, IssueLine(c.code, c.warehouse, "1"), "").outcome, IssueCommit::Outcome::NotInStock)
        << c.code << "/" << c.warehouse;
  }
  EXPECT_EQ(readBytes("Stackdata.lgr"), before);
  EXPECT_FALSE(exists("Stackfull.lgr"));
  // A line that is turned down uses up no serial.
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3000"});
}

TEST_F(IssueCommitTest, ProductAndWarehouseAreTwoFieldsNeverOneText) {
  // "A1"+"201" and "A12"+"01" join to the same text.
  writeLines("Stackdata.lgr", {Stock("A1", "201", "10", "0", "20"), Stock("A12", "01", "50", "0", "20")});
  EXPECT_EQ(CommitIssueLine(real_, IssueLine("A12", "01", "5"), "").balance, "45");
  EXPECT_EQ(CommitIssueLine(real_, IssueLine("A1", "201", "1"), "").balance, "9");
  // Each commit moves its record to the end, so after A12 and then A1 the order of the two lines
  // is reversed.
  EXPECT_EQ(readLines("Stackdata.lgr"),
            (std::vector<std::string>{Stock("A12", "01", "45", "5", "20"), Stock("A1", "201", "9", "1", "20")}));
}

TEST_F(IssueCommitTest, OfTwoLinesOfOnePairTheLastCountsAndBothGo) {
  writeLines("Stackdata.lgr", {Stock("A", "01", "5", "0", "20", "1"), Stock("Z", "01", "1", "0", "20"),
                               Stock("A", "01", "8", "2", "20", "2")});
  // The last line counts: 8 - 1 = 7 and 2 + 1 = 3. Starting from the first would give 4. The sixth
  // value, "2", shows whose remaining fields were carried over.
  EXPECT_EQ(CommitIssueLine(real_, IssueLine("A", "01", "1"), "").balance, "7");
  EXPECT_EQ(readLines("Stackdata.lgr"),
            (std::vector<std::string>{Stock("Z", "01", "1", "0", "20"), Stock("A", "01", "7", "3", "20", "2")}));
}

TEST_F(IssueCommitTest, TwoLinesInARowStartFromWhatTheFirstWrote) {
  writeLines("Stackdata.lgr", {Stock("A", "01", "10", "0", "20")});
  EXPECT_EQ(CommitIssueLine(real_, IssueLine("A", "01", "3"), "").balance, "7");
  // The second commit must read the file again: 7 - 4 = 3, with 3 + 4 = 7 out. Working from the
  // original balance would give 6.
  IssueCommit second = CommitIssueLine(real_, IssueLine("A", "01", "4"), "");
  EXPECT_EQ(second.balance, "3");
  EXPECT_EQ(second.totalOut, "7");
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A", "01", "3", "7", "20")});
  EXPECT_EQ(readLines("Stackfull.lgr").size(), 2u);
}

// A bad quantity against a good record, and a good quantity against a record with a bad balance
// (B) or an empty total out (C), all end the same way. A comma is no decimal point.
TEST_F(IssueCommitTest, NumbersThatAreNotNumbersChangeNoFile) {
  writeLines("Stackdata.lgr",
             {Stock("A", "01", "10", "0", "20"), Stock("B", "01", "x", "0", "20"), Stock("C", "01", "1", "", "20")});
  const std::string before = readBytes("Stackdata.lgr");
  // Only the first element needs to name std::pair; it fixes the list's element type and the
  // others convert to it.
  for (auto [code, quantity] : {std::pair{"A", "3x"}, {"A", ""}, {"A", "1,5"}, {"B", "1"}, {"C", "1"}}) {
    EXPECT_EQ(CommitIssueLine(real_, IssueLine(code, "01", quantity), "").outcome, IssueCommit::Outcome::NotANumber)
        << code << " " << quantity;
  }
  EXPECT_EQ(readBytes("Stackdata.lgr"), before);
  EXPECT_FALSE(exists("Stackfull.lgr"));
}

TEST_F(IssueCommitTest, SerialsComeFromTheSharedCounterAtTheCommit) {
  writeLines("Stackdata.lgr", {Stock("A", "01", "10", "0", "20")});
  // Peeking takes nothing: the commit below still receives the 3001 shown here.
  EXPECT_EQ(PeekLineSerial(real_), "3001") << "a missing counter starts after 3000";
  EXPECT_FALSE(exists("Stackfull.lgr"));
  EXPECT_EQ(CommitIssueLine(real_, IssueLine("A", "01", "1"), "").serial, "3001");
  writeLines("ShiLined.lgr", {"3002"});  // a loss booked in between
  // The counter is read at the commit itself, so the serial follows the 3002 now in the file and
  // not the 3001 this test drew last.
  EXPECT_EQ(CommitIssueLine(real_, IssueLine("A", "01", "1"), "").serial, "3003");
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3003"});
  EXPECT_EQ(PeekLineSerial(real_), "3004");
}

TEST_F(IssueCommitTest, AnIssuedLineThatCannotBeWrittenPutsTheRecordBack) {
  writeLines("Stackdata.lgr", {Stock("A", "01", "10", "4", "20"), Stock("B", "01", "3", "0", "20")});
  writeLines("ShiLined.lgr", {"3000"});
  // A directory under the file's name makes the append fail whatever rights the test runs with.
  std::filesystem::create_directory(path("Stackfull.lgr"));  // cannot be appended to
  IssueCommit c = CommitIssueLine(real_, IssueLine("A", "01", "3"), "");
  EXPECT_EQ(c.outcome, IssueCommit::Outcome::Failed);
  // The record may come back at another place in the file, so the lines are sorted and only the
  // contents are compared.
  std::vector<std::string> lines = readLines("Stackdata.lgr");
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<std::string>{Stock("A", "01", "10", "4", "20"), Stock("B", "01", "3", "0", "20")}));
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3000"});
  EXPECT_FALSE(problems_.empty()) << "the user is told";
}

TEST_F(IssueCommitTest, WithoutTheDataLockNothingIsWrittenAndTheUserIsTold) {
  writeLines("Stackdata.lgr", {Stock("A", "01", "10", "4", "20")});
  writeLines("ShiLined.lgr", {"3000"});
  const std::string before = readBytes("Stackdata.lgr");
  ASSERT_EQ(::mkdir(path(kLockFileName).c_str(), 0755), 0);  // the lock file cannot be opened
  EXPECT_EQ(CommitIssueLine(real_, IssueLine("A", "01", "3"), "").outcome, IssueCommit::Outcome::Failed);
  EXPECT_EQ(readBytes("Stackdata.lgr"), before);
  EXPECT_FALSE(exists("Stackfull.lgr"));
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3000"});
  // A single message names both the lock file and the data file that was to be changed.
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find(kLockFileName), std::string::npos) << problems_[0];
  EXPECT_NE(problems_[0].find("Stackdata.lgr"), std::string::npos) << problems_[0];
}

TEST_F(IssueCommitTest, TextThatCannotBeStoredIsRefusedBeforeAnyWrite) {
  writeLines("Stackdata.lgr", {Stock("A", "01", "10", "4", "20")});
  const std::string before = readBytes("Stackdata.lgr");
  IssueLineRecord l = IssueLine("A", "01", "1");
  // Fields are enclosed in double quotes, so a quote inside a name cannot be stored. The stock
  // file must not be lowered before this is noticed.
  l.productName = "螺\"丝";
  EXPECT_EQ(CommitIssueLine(real_, l, "").outcome, IssueCommit::Outcome::Failed);
  EXPECT_EQ(readBytes("Stackdata.lgr"), before);
  EXPECT_FALSE(exists("Stackfull.lgr"));
  EXPECT_EQ(problems_.size(), 1u);
}

TEST_F(IssueCommitTest, VoucherNumbersAndHeaders) {
  writeLines("Shichecks.lgr", {"5000"});
  // The number is the last counter value plus one. Only saving the header moves the counter, so a
  // voucher given up before that leaves no gap.
  EXPECT_EQ(DrawVoucherNumber(real_), "5001");
  EXPECT_EQ(DrawVoucherNumber(real_), "5001") << "drawing writes nothing";
  IssueVoucherRecord h{"5001", "7", "04-03-01", "14:15", "张三"};
  ASSERT_TRUE(SaveVoucherHeader(real_, h));
  // The same line goes to both header files, and the counter takes on the saved number.
  const std::vector<std::string> line{QuotedLine({"5001", "7", "04-03-01", "14:15", "张三"})};
  EXPECT_EQ(readLines("ShickCode.lgr"), line);
  EXPECT_EQ(readLines("ShickTemp.lgr"), line);
  EXPECT_EQ(readLines("Shichecks.lgr"), std::vector<std::string>{"5001"});
  EXPECT_EQ(DrawVoucherNumber(real_), "5002");

  writeLines("Shichecks.lgr", {"5007", "5003"});  // the last value counts
  EXPECT_EQ(DrawVoucherNumber(real_), "5004");
}

TEST_F(IssueCommitTest, AHeaderTheHeaderFileRefusesAdvancesNothing) {
  writeLines("Shichecks.lgr", {"5000"});
  // With ShickCode.lgr blocked, neither the second header file nor the counter may change, so 5001
  // can be drawn again.
  std::filesystem::create_directory(path("ShickCode.lgr"));
  EXPECT_FALSE(SaveVoucherHeader(real_, {"5001", "7", "04-03-01", "14:15", "张三"}));
  EXPECT_EQ(readLines("Shichecks.lgr"), std::vector<std::string>{"5000"});
  EXPECT_FALSE(exists("ShickTemp.lgr"));
}

TEST_F(IssueCommitTest, ThePracticeSetWritesOnlyItsOwnFiles) {
  writeLines("StackdataY.lgr", {Stock("A", "01", "10", "4", "20")});
  // The real files hold values that would betray a mix-up: the balance would come out as 96, the
  // serial as 3501 and the voucher number as 5501. The practice counters are missing and start at
  // 3001 and 5001.
  writeLines("Stackdata.lgr", {Stock("A", "01", "99", "0", "20")});
  writeLines("ShiLined.lgr", {"3500"});
  writeLines("Shichecks.lgr", {"5500"});
  EXPECT_EQ(DrawVoucherNumber(practice_), "5001");
  ASSERT_TRUE(SaveVoucherHeader(practice_, {"5001", "7", "04-03-01", "09:05", "张三"}));
  IssueCommit c = CommitIssueLine(practice_, IssueLine("A", "01", "3"), "");
  EXPECT_EQ(c.balance, "7");
  EXPECT_EQ(c.serial, "3001");
  for (const char* f : {"ShickCodeY.lgr", "ShickTempY.lgr", "StackfullY.lgr"}) EXPECT_EQ(readLines(f).size(), 1u) << f;
  EXPECT_EQ(readLines("ShichecksY.lgr"), std::vector<std::string>{"5001"});
  EXPECT_EQ(readLines("ShiLinedY.lgr"), std::vector<std::string>{"3001"});
  EXPECT_EQ(readLines("StackdataY.lgr"), std::vector<std::string>{Stock("A", "01", "7", "7", "20")});
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A", "01", "99", "0", "20")});
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3500"});
  EXPECT_EQ(readLines("Shichecks.lgr"), std::vector<std::string>{"5500"});
  for (const char* f : {"ShickCode.lgr", "ShickTemp.lgr", "Stackfull.lgr"}) EXPECT_FALSE(exists(f)) << f;
}

}  // namespace
}  // namespace wv::testing
