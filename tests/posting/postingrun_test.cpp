// Posting pending purchase lines into stock, the history and the pending
// files, as the files on disk show it.
#include <QFile>

#include "datafiles/acceptedlines.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/purchaseedits.h"
#include "datafiles/purchasefiles.h"
#include "posting_testing.h"

namespace wv::testing {

namespace {

using Lines = std::vector<std::string>;

// The product file is the same for the tests below: "X1001" stands before "1001" and contains it,
// so a lookup by contained text would hand out DX and CX where D7 and C9 are expected. Product
// "1003" and code "A1" are left out of it, and stock records created for them get an empty
// department and category.
class PostingRunTest : public PostingTest {
 protected:
  void SetUp() override {
    PostingTest::SetUp();
    writeLines("Stockpile.lgr", {ProductLine(P("X1001", "外壳", "", {}, "DX", "CX")),
                                 ProductLine(P("1001", "螺丝", "", {}, "D7", "C9")),
                                 ProductLine(P("1002", "螺母", "", {}, "D2", "C2"))});
  }
};

// The quantity 5 goes onto both the balance (10 to 15) and the total received (25 to 30), while
// the total issued stays 3. The record also takes the posting date, the line's serial and the
// product's department and category in place of "old".
TEST_F(PostingRunTest, ALineRaisesItsRecordWhichMovesToTheEndWithTheLinesSerialAndTheProductsClasses) {
  // The record to be raised is written first of the two, so that its move to the end shows in the
  // expected order.
  writeLines("StackdataY.lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000", "old", "old"),
                                StockLine("1002", "01", "7", "04-01-05", "0", "7", "1003")});
  writeLines("StodataY.lgr", {PendingLine("1001", "01", "5", "1010")});
  writeLines("TempCodeY.lgr", {HeaderLine("2001")});

  PostingRun run = runAll();

  EXPECT_EQ(run.postedCount(), 1u);
  EXPECT_EQ(readLines("StackdataY.lgr"),
            (Lines{StockLine("1002", "01", "7", "04-01-05", "0", "7", "1003"),
                   StockLine("1001", "01", "15", "04-03-01", "3", "30", "1010", "D7", "C9")}));
  // The history line: pending fields 4, 6, 3, 1, 5, 2, 7 to 12, the time of
  // posting, then 13 and 14.
  EXPECT_EQ(readLines("StofullY.lgr"),
            (Lines{QuotedLine({"2001", "101", "04-02-20", "1001", "螺丝", "01", "5", "01", "2.50", "张三", "1010",
                               "08:30", "04-03-01", "09:05", "SUP", "C1"})}));
  // Posted: no line is pending, the order is no longer open, and the files
  // that hold nothing any more are gone.
  EXPECT_FALSE(exists("StodataY.lgr"));
  // 2001 is closed because its one line was posted; with no other order open, the file itself
  // goes.
  EXPECT_FALSE(exists("TempCodeY.lgr"));
  EXPECT_FALSE(exists("PostlogY.lgr"));
  // The real set is not touched.
  EXPECT_FALSE(exists("Stackdata.lgr"));
  EXPECT_FALSE(exists("Stofull.lgr"));
  EXPECT_TRUE(problems_.empty());
}

// Each case posts one line to product 1002 in warehouse 01. Where a record exists the sums are
// calculated and written anew, so 1.5 + 2.5 gives "4", not "4.0". Where none exists nothing is
// added up, and the text of the quantity is copied into both balance and total received.
TEST_F(PostingRunTest, SumsAreWrittenInShortestFormAndANewRecordKeepsTheQuantityText) {
  struct Case {
    const char* balance;  // nullptr: no record yet
    const char* totalIn;
    const char* quantity;
    const char* newBalance;
    const char* newTotalIn;
    const char* newTotalOut;
  };
  // In the third case a negative balance is accepted: -2 + 0.25 gives -1.75, while the total
  // received goes from 0 to 0.25. The last two cases have no record and start with a total issued
  // of "0" instead of the 3 written for the others.
  const Case cases[] = {
      {"1.5", "1.5", "2.5", "4", "4", "3"},
      {"6", "20", "4", "10", "24", "3"},
      {"-2", "0", "0.25", "-1.75", "0.25", "3"},
      {nullptr, nullptr, "05", "05", "05", "0"},
      {nullptr, nullptr, "2.50", "2.50", "2.50", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.quantity);
    // The stock file of the case before is still there. A case without a record has to remove it,
    // or "2.50" would be added to the record that "05" has just created.
    if (c.balance)
      writeLines("StackdataY.lgr", {StockLine("1002", "01", c.balance, "04-01-05", "3", c.totalIn, "1000")});
    else
      ASSERT_TRUE(!exists("StackdataY.lgr") || std::remove(path("StackdataY.lgr").c_str()) == 0);
    writeLines("StodataY.lgr", {PendingLine("1002", "01", c.quantity, "1011")});
    runAll();
    EXPECT_EQ(readLines("StackdataY.lgr"),
              Lines{StockLine("1002", "01", c.newBalance, "04-03-01", c.newTotalOut, c.newTotalIn, "1011", "D2",
                              "C2")});
  }
  // A later posting to the record created from "05" writes its sums as numbers.
  writeLines("StackdataY.lgr", {StockLine("1002", "01", "05", "04-03-01", "0", "05", "1011", "D2", "C2")});
  // The stored "05" counts as 5 here, so 5 + 3 gives "8" in both fields and the leading zero is
  // gone.
  writeLines("StodataY.lgr", {PendingLine("1002", "01", "3", "1012")});
  runAll();
  EXPECT_EQ(readLines("StackdataY.lgr"), Lines{StockLine("1002", "01", "8", "04-03-01", "0", "8", "1012", "D2", "C2")});
  EXPECT_TRUE(problems_.empty());
}

// Product 1001 gets two lines: 10 + 5 + 2 = 17 in balance and 25 + 5 + 2 = 32 received, with
// serial 1012 from the later one. Its second line comes after the line of 1002, so 1001 ends up
// behind 1002, and the new record of 1003 comes last.
TEST_F(PostingRunTest, LinesOfOneRecordInOneRunAddUpAndEachRecordEndsWhereItsLastLineLeftIt) {
  writeLines("StackdataY.lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000"),
                                StockLine("1002", "02", "1", "04-01-05", "0", "1", "1001")});
  writeLines("StodataY.lgr", {PendingLine("1001", "01", "5", "1010"), PendingLine("1002", "02", "1", "1011"),
                              PendingLine("1001", "01", "2", "1012"), PendingLine("1003", "03", "4", "1013")});
  for (size_t perStep : {size_t{1}, size_t{2}, kLinesPerStep}) {
    SCOPED_TRACE(perStep);
    // A run uses up the pending lines and changes the stock, so both files are kept as bytes and
    // put back for the next step size.
    const std::string stock = readBytes("StackdataY.lgr"), pending = readBytes("StodataY.lgr");
    runAll(true, perStep);
    EXPECT_EQ(readLines("StackdataY.lgr"),
              (Lines{StockLine("1002", "02", "2", "04-03-01", "0", "2", "1011", "D2", "C2"),
                     StockLine("1001", "01", "17", "04-03-01", "3", "32", "1012", "D7", "C9"),
                     StockLine("1003", "03", "4", "04-03-01", "0", "4", "1013", "", "")}));
    std::vector<std::string> serials;
    for (const std::string& line : readLines("StofullY.lgr")) {
      std::vector<std::string> fields;
      ASSERT_TRUE(SplitLine(line, fields));
      // Index 10 is the eleventh history field, the serial of the line.
      serials.push_back(fields[10]);
    }
    EXPECT_EQ(serials, (Lines{"1010", "1011", "1012", "1013"}));
    writeBytes("StackdataY.lgr", stock);
    writeBytes("StodataY.lgr", pending);
    // History lines are added to those already there, so a file left over would put the serials of
    // this round before those of the next.
    std::remove(path("StofullY.lgr").c_str());
  }
}

// Joined together, "A1" with "201" and "A12" with "01" both read "A1201", and "100101" is the
// beginning of "1001011". A search by joined text could therefore raise the wrong record; here
// both old records keep their 9 and two new ones are created.
TEST_F(PostingRunTest, RecordsAndProductsAreFoundByTheirOwnCodeAndWarehouseFieldByField) {
  // "A1" in "201" is not "A12" in "01"; product "X1001" merely contains "1001".
  writeLines("StackdataY.lgr", {StockLine("A12", "01", "9", "04-01-05", "0", "9", "1000"),
                                StockLine("1001", "011", "9", "04-01-05", "0", "9", "1001")});
  writeLines("StodataY.lgr", {PendingLine("A1", "201", "1", "1010"), PendingLine("1001", "01", "2", "1011")});
  runAll();
  EXPECT_EQ(readLines("StackdataY.lgr"), (Lines{StockLine("A12", "01", "9", "04-01-05", "0", "9", "1000"),
                                               StockLine("1001", "011", "9", "04-01-05", "0", "9", "1001"),
                                               StockLine("A1", "201", "1", "04-03-01", "0", "1", "1010", "", ""),
                                               StockLine("1001", "01", "2", "04-03-01", "0", "2", "1011", "D7", "C9")}));
}

TEST_F(PostingRunTest, EachStepPostsTheNextLinesInFileOrderAndLeavesTheOthersPending) {
  writeLines("StodataY.lgr", {PendingLine("1001", "01", "1", "1010", "2001"), PendingLine("1002", "01", "2", "1011", "2002"),
                              PendingLine("1001", "02", "3", "1012", "2002")});
  writeLines("TempCodeY.lgr", {HeaderLine("2001"), HeaderLine("2002"), HeaderLine("2003")});
  // The serials are read when the run is created, before its first step. One line a step lets the
  // files be looked at between postings.
  PostingRun run(PracticeFiles(), PostingTime, 1);
  EXPECT_EQ(run.serials(), (Lines{"1010", "1011", "1012"}));

  EXPECT_EQ(run.step().posted, 1u);
  EXPECT_EQ(readLines("StodataY.lgr"), (Lines{PendingLine("1002", "01", "2", "1011", "2002"),
                                             PendingLine("1001", "02", "3", "1012", "2002")}));
  // Order 2001 is closed in the same step that posts its last line, without waiting for the end of
  // the run.
  EXPECT_EQ(readLines("TempCodeY.lgr"), (Lines{HeaderLine("2002"), HeaderLine("2003")}));
  EXPECT_EQ(readLines("StofullY.lgr").size(), 1u);

  EXPECT_EQ(run.step().posted, 1u);
  EXPECT_EQ(readLines("StodataY.lgr"), Lines{PendingLine("1001", "02", "3", "1012", "2002")});
  EXPECT_EQ(readLines("TempCodeY.lgr"), (Lines{HeaderLine("2002"), HeaderLine("2003")}))
      << "order 2002 still has a line pending";

  EXPECT_EQ(run.step().posted, 1u);
  EXPECT_FALSE(exists("StodataY.lgr"));
  // Order 2003 has no line: it stays open while the run works...
  EXPECT_EQ(readLines("TempCodeY.lgr"), Lines{HeaderLine("2003")});
  EXPECT_EQ(readLines("StofullY.lgr").size(), 3u);

  // ...and goes at its end, which changes nothing more.
  EXPECT_EQ(run.step().status, PostingStep::Finished);
  EXPECT_FALSE(exists("TempCodeY.lgr"));
  // A step after the end must be harmless: it answers Finished again and leaves the folder as it
  // was.
  const std::map<std::string, std::string> before = folder();
  EXPECT_EQ(run.step().status, PostingStep::Finished);
  EXPECT_EQ(folder(), before);
  EXPECT_EQ(run.postedCount(), 3u);
}

// An order that was open when the run began and has no line pending at its
// end leaves the open orders, however its lines went: deleted in the line
// editor, merged into another order's line, or never entered.  An order
// saved while the run works stays, and so does one that gets its first line
// meanwhile.
TEST_F(PostingRunTest, AtItsEndARunClosesEveryOrderOpenAtItsStartThatHasNoLinePending) {
  // Records count their fields from 1 and the vector from 0, hence the shift by one.
  const auto line = [](const std::vector<std::string>& fields) {
    TextRecord rec;
    for (size_t k = 0; k < fields.size(); ++k) rec[static_cast<int>(k) + 1] = fields[k];
    return FromRecord<PurchaseLineRecord>(rec);
  };
  const auto header = [](const std::string& order) {
    return std::vector<std::string>{order, "101", "04-02-20", "08:29", "张三"};
  };
  // Both sets go through the same story in one folder. What the first round left is removed, apart
  // from the products, since old headers and history would otherwise be counted in the second.
  for (bool practice : {true, false}) {
    SCOPED_TRACE(practice ? "practice set" : "real set");
    const FileSet& set = Files(practice);
    const DocumentFiles purchase = PurchaseDocumentFiles(set);
    for (const auto& [name, bytes] : folder())
      if (name != "Stockpile.lgr") {
        ASSERT_TRUE(QFile::remove(QString::fromStdString(path(name))));
      }
    writeLines(set.pendingLines, {PendingLine("1001", "01", "2", "1010", "2001"),
                                  PendingLine("1002", "01", "3", "1011", "2002")});
    // These three orders are written straight into the open orders, not saved as documents, so
    // they do not appear in the file of all headers. That is why the count at the end is three:
    // 2004, 2005 and 2006.
    writeLines(set.openOrders, {HeaderLine("2001"), HeaderLine("2002"), HeaderLine("2003")});
    // 1011 is the last serial given out, so the merged line gets 1012 and the line entered during
    // the run 1013.
    writeLines(set.purchaseSerials, {"1011"});
    // 2001: its only line deleted (in the line editor; the practice set has
    // none, so the line goes by its serial).
    if (practice)
      ASSERT_EQ(RemoveKeyedLines(set.pendingLines, kPurchaseLineFields, {{11, "1010"}}), RewriteStatus::Ok);
    else
      ASSERT_EQ(DeletePurchaseLine("1010", "1001", "7", PostingTime()), LineEditStatus::Done);
    // 2002: its line merged into a line of order 2003, which carries it on.
    const LineCommit merged = CommitPurchaseLine(set, line(Pending("1002", "01", "4", "", "2003")));
    ASSERT_EQ(merged.status, LineCommit::Written);
    ASSERT_TRUE(merged.merged);
    // 2004 saved with no line; 2005 saved with none yet.
    ASSERT_EQ(SaveDocumentHeader(purchase, header("2004")), HeaderSave::Saved);
    ASSERT_EQ(SaveDocumentHeader(purchase, header("2005")), HeaderSave::Saved);
    // The merged line holds 3 + 4 = 7 under its new serial and belongs to order 2003, which leaves
    // 2002 with no line.
    ASSERT_EQ(readLines(set.pendingLines), Lines{PendingLine("1002", "01", "7", "1012", "2003")}) << "the merged line";

    // The run is created after 2004 and 2005 were saved, so both count as open at its start. Its
    // single pending line is posted by the first step, and the closing of orders is left to the
    // second, which gives room for changes in between.
    PostingRun run(set, PostingTime, 1);
    ASSERT_EQ(run.step().posted, 1u);
    EXPECT_EQ(readLines(set.openOrders), (Lines{HeaderLine("2001"), HeaderLine("2002"), HeaderLine("2004"),
                                                HeaderLine("2005")}))
        << "while the run works only the posted order is closed";
    // While the run works: 2006 is saved, and 2005 gets its first line.
    ASSERT_EQ(SaveDocumentHeader(purchase, header("2006")), HeaderSave::Saved);
    ASSERT_EQ(CommitPurchaseLine(set, line(Pending("1001", "01", "1", "", "2005"))).status, LineCommit::Written);
    EXPECT_EQ(run.step().status, PostingStep::Finished);

    // 2001, 2002 and 2004 were open at the start and have no line now, so they go. 2005 is kept by
    // its new line, and 2006 because it was not open when the run began.
    EXPECT_EQ(readLines(set.openOrders), (Lines{HeaderLine("2005"), HeaderLine("2006")}));
    EXPECT_EQ(readLines(set.pendingLines), Lines{PendingLine("1001", "01", "1", "1013", "2005")});
    EXPECT_EQ(run.postedCount(), 1u);
    EXPECT_EQ(readLines(set.orderHeaders).size(), 3u) << "every header saved stays in the file of all headers";
    EXPECT_TRUE(problems_.empty());
  }
}

// A run posts the lines whose serials it read when created. 1011 arrives later, so it is left
// pending, and because it belongs to 2001 that order stays open although its first line was
// posted.
TEST_F(PostingRunTest, LinesThatArriveDuringTheRunWaitForTheNextRun) {
  writeLines("StodataY.lgr", {PendingLine("1001", "01", "1", "1010", "2001")});
  writeLines("TempCodeY.lgr", {HeaderLine("2001")});
  PostingRun run(PracticeFiles(), PostingTime);
  // Warevane adds a line to the same order after the run has read its lines.
  writeLines("StodataY.lgr", {PendingLine("1001", "01", "1", "1010", "2001"), PendingLine("1002", "01", "6", "1011", "2001")});
  while (run.step().status == PostingStep::Posted) {
  }
  EXPECT_EQ(run.postedCount(), 1u);
  EXPECT_EQ(readLines("StodataY.lgr"), Lines{PendingLine("1002", "01", "6", "1011", "2001")});
  EXPECT_EQ(readLines("TempCodeY.lgr"), Lines{HeaderLine("2001")});
}

// An empty quantity and "1e3" are refused for the line itself, and 1011 for the balance "abc" of
// its record. One refusal does not stop the run: 1013 is still posted.
TEST_F(PostingRunTest, ALineWhoseQuantityOrRecordIsNoNumberStaysPendingAndTheOthersArePosted) {
  writeLines("StackdataY.lgr", {StockLine("1002", "01", "abc", "04-01-05", "0", "7", "1000")});
  writeLines("StodataY.lgr", {PendingLine("1001", "01", "", "1010"), PendingLine("1002", "01", "4", "1011"),
                              PendingLine("1001", "02", "1e3", "1012"), PendingLine("1001", "03", "2", "1013")});
  writeLines("TempCodeY.lgr", {HeaderLine("2001")});
  PostingRun run = runAll();
  EXPECT_EQ(run.postedCount(), 1u);
  ASSERT_EQ(run.refused().size(), 3u);
  // This is not file order: the two lines with a bad quantity come before 1011, whose fault lies
  // in the stock record.
  EXPECT_EQ(run.refused()[0].serial, "1010");
  EXPECT_EQ(run.refused()[1].serial, "1012");
  EXPECT_EQ(run.refused()[2].serial, "1011");
  EXPECT_EQ(readLines("StodataY.lgr"), (Lines{PendingLine("1001", "01", "", "1010"), PendingLine("1002", "01", "4", "1011"),
                                             PendingLine("1001", "02", "1e3", "1012")}));
  EXPECT_EQ(readLines("StackdataY.lgr"), (Lines{StockLine("1002", "01", "abc", "04-01-05", "0", "7", "1000"),
                                               StockLine("1001", "03", "2", "04-03-01", "0", "2", "1013", "D7", "C9")}));
  EXPECT_EQ(readLines("StofullY.lgr").size(), 1u);
  EXPECT_EQ(readLines("TempCodeY.lgr"), Lines{HeaderLine("2001")}) << "the order still has lines pending";
}

// A stored number text keeps 15 significant digits: a line whose new
// balance or total received would need more stays pending, as one that is
// no number does, and its record is kept as it was.
TEST_F(PostingRunTest, ALineWhoseSumsTheStoredTextCannotHoldStaysPending) {
  writeLines("StackdataY.lgr", {StockLine("1001", "01", "999999999999999", "04-01-05", "0", "5", "1000"),
                                StockLine("1002", "01", "5", "04-01-05", "0", "99999999999999999999", "1001")});
  writeLines("StodataY.lgr", {PendingLine("1001", "01", "0.5", "1010"), PendingLine("1002", "01", "5", "1011"),
                              PendingLine("1001", "01", "1", "1012")});
  PostingRun run = runAll();
  ASSERT_EQ(run.refused().size(), 2u);
  EXPECT_EQ(run.refused()[0].serial, "1010");
  EXPECT_EQ(run.refused()[1].serial, "1011");
  EXPECT_EQ(readLines("StodataY.lgr"), (Lines{PendingLine("1001", "01", "0.5", "1010"), PendingLine("1002", "01", "5", "1011")}));
  EXPECT_EQ(readLines("StackdataY.lgr"),
            (Lines{StockLine("1002", "01", "5", "04-01-05", "0", "99999999999999999999", "1001"),
                   StockLine("1001", "01", "1000000000000000", "04-03-01", "0", "6", "1012", "D7", "C9")}));
}

// The broken line is second when the run starts and first once 1010 is posted. The report must
// still name 第 2 行, its place in the file as the run found it, and must not be repeated by the
// later steps.
TEST_F(PostingRunTest, ABrokenPendingLineIsKeptAsItIsAndReportedOnce) {
  writeLines("StodataY.lgr", {PendingLine("1001", "01", "1", "1010"), "\"1002\",\"01\",\"broken",
                              PendingLine("1002", "01", "2", "1011")});
  runAll(true, 1);
  EXPECT_EQ(readLines("StodataY.lgr"), Lines{"\"1002\",\"01\",\"broken"});
  EXPECT_EQ(readLines("StofullY.lgr").size(), 2u);
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("StodataY.lgr"), std::string::npos) << problems_[0];
  EXPECT_NE(problems_[0].find("第 2 行"), std::string::npos) << problems_[0];
}

// A missing pending file is not created, and an empty one is not removed. Comparing the whole
// folder also shows that no stock or history file came into being.
TEST_F(PostingRunTest, WithNothingPendingARunEndsAtItsFirstStepAndTouchesNoOtherFile) {
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing);
    if (!missing) writeLines("StodataY.lgr", {});
    const std::string products = readBytes("Stockpile.lgr");
    PostingRun run(PracticeFiles(), PostingTime);
    EXPECT_TRUE(run.serials().empty());
    EXPECT_EQ(run.step().status, PostingStep::Finished);
    std::map<std::string, std::string> left{{"Stockpile.lgr", products}};
    if (!missing) left["StodataY.lgr"] = "";
    EXPECT_EQ(folder(), left);
  }
}

// Both sets have a line pending, so a mix-up of file names would show: the practice line must
// stay, and no practice stock or history may appear.
TEST_F(PostingRunTest, TheRealSetPostsIntoTheRealFilesOnly) {
  writeLines("Stackdata.lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000")});
  writeLines("Stodata.lgr", {PendingLine("1001", "01", "5", "1010")});
  writeLines("TempCode.lgr", {HeaderLine("2001")});
  writeLines("StodataY.lgr", {PendingLine("1002", "01", "5", "1011")});
  runAll(false);
  EXPECT_EQ(readLines("Stackdata.lgr"), Lines{StockLine("1001", "01", "15", "04-03-01", "3", "30", "1010", "D7", "C9")});
  EXPECT_EQ(readLines("Stofull.lgr").size(), 1u);
  EXPECT_FALSE(exists("Stodata.lgr"));
  EXPECT_FALSE(exists("TempCode.lgr"));
  EXPECT_EQ(readLines("StodataY.lgr"), Lines{PendingLine("1002", "01", "5", "1011")});
  EXPECT_FALSE(exists("StackdataY.lgr"));
  EXPECT_FALSE(exists("StofullY.lgr"));
}

}  // namespace
}  // namespace wv::testing
