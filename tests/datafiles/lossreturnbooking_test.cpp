// Booking losses and returns without windows: the totals and history lines,
// the stock record, the shared serials, and what is refused.
#include <filesystem>

#include "datafiles/issuecommit.h"
#include "datafiles/lossreturnbooking.h"
#include "support/fixture.h"
#include "support/records.h"

namespace wv::testing {
namespace {

class BookingTest : public DataFolderTest {
 protected:
  void SetUp() override {
    // This override replaces the base SetUp, which runs only because it is called here, before the
    // first file is written.
    DataFolderTest::SetUp();
    // The file holds the last serial given out, so the first booking of a test gets 3006.
    writeLines("ShiLined.lgr", {"3005"});
  }
  BookingResult book(LossOrReturn kind, const std::string& code, const std::string& warehouse,
                     const std::string& quantity) {
    // The last two values come out the other way round in the written line: the date 04-03-01
    // first, then 7.
    return BookLossReturn({kind, code, warehouse, quantity, "7", "04-03-01"});
  }
};

TEST_F(BookingTest, AFirstLossKeepsTheQuantityAsTypedAndLowersTheBalance) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("B2", "01", "8")});
  BookingResult r = book(LossOrReturn::Loss, "A1", "01", "5.50");
  EXPECT_EQ(r.outcome, BookingResult::Outcome::Booked);
  // With no earlier total there is nothing to add to, so 5.50 keeps its trailing zero.
  EXPECT_EQ(readLines("Waste.lgr"), std::vector<std::string>{LossReturnLine("A1", "01", "5.50", "100", "3006")});
  EXPECT_EQ(readLines("Wastelist.lgr"), readLines("Waste.lgr"));
  // The balance is worked out, 100 - 5.50, and so written as 94.5. The changed record moves behind
  // B2, which is why a second record is in the file.
  EXPECT_EQ(readLines("Stackdata.lgr"),
            (std::vector<std::string>{Stock("B2", "01", "8"), Stock("A1", "01", "94.5")}));
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3006"});
  EXPECT_FALSE(exists("Comebac.lgr")) << "a loss writes no return file";
}

TEST_F(BookingTest, ASecondLossAddsToTheTotalWhichMovesToTheEnd) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("A1", "02", "50")});
  writeLines("Waste.lgr",
             {LossReturnLine("A1", "01", "5", "100", "3001"), LossReturnLine("A1", "02", "1", "100", "3002")});
  EXPECT_EQ(book(LossOrReturn::Loss, "A1", "01", "2.25").outcome, BookingResult::Outcome::Booked);
  // The total becomes 5 + 2.25 = 7.25 and takes the serial of the new booking in place of 3001.
  // The line for warehouse 02 is untouched.
  EXPECT_EQ(readLines("Waste.lgr"), (std::vector<std::string>{LossReturnLine("A1", "02", "1", "100", "3002"),
                                                              LossReturnLine("A1", "01", "7.25", "100", "3006")}));
  EXPECT_EQ(book(LossOrReturn::Loss, "A1", "01", "1").outcome, BookingResult::Outcome::Booked);
  // The history is appended to and holds the running total after each booking, not the quantity
  // booked: 7.25, then 7.25 + 1 = 8.25. The totals written by hand above are not in it.
  EXPECT_EQ(readLines("Wastelist.lgr"), (std::vector<std::string>{LossReturnLine("A1", "01", "7.25", "100", "3006"),
                                                                  LossReturnLine("A1", "01", "8.25", "100", "3007")}));
  // Both losses come off the balance: 100 - 2.25 - 1 = 96.75.
  EXPECT_EQ(readLines("Stackdata.lgr").back(), Stock("A1", "01", "96.75"));
}

TEST_F(BookingTest, TheTotalIsFoundByCodeAndWarehouseAsTwoFields) {
  // "12"+"3A" and "123"+"A" run together to the same text; each keeps its own total.
  writeLines("Stackdata.lgr", {Stock("12", "3A", "10"), Stock("123", "A", "10")});
  writeLines("Waste.lgr", {LossReturnLine("123", "A", "4", "100", "3001")});
  EXPECT_EQ(book(LossOrReturn::Loss, "12", "3A", "1").outcome, BookingResult::Outcome::Booked);
  // A match on the joined text 123A would have added the 1 to the 4 and left a single line with 5.
  EXPECT_EQ(readLines("Waste.lgr"), (std::vector<std::string>{LossReturnLine("123", "A", "4", "100", "3001"),
                                                              LossReturnLine("12", "3A", "1", "100", "3006")}));
  // Letter case counts: "a1" is another product than "A1".
  writeLines("Stackdata.lgr", {Stock("a1", "01", "10")});
  writeLines("Waste.lgr", {LossReturnLine("A1", "01", "4", "100", "3001")});
  EXPECT_EQ(book(LossOrReturn::Loss, "a1", "01", "2").outcome, BookingResult::Outcome::Booked);
  // A match that ignored case would give 4 + 2 = 6. The serial is 3007 because rewriting the stock
  // and totals files does not reset the counter.
  EXPECT_EQ(readLines("Waste.lgr").back(), LossReturnLine("a1", "01", "2", "100", "3007"));
}

TEST_F(BookingTest, AReturnLowersBalanceAndTotalReceivedAndCarriesTheLoweredTotal) {
  // Balance 100 and total received 130 differ, so the test can tell which of them ends up in the
  // return line.
  writeLines("Stackdata.lgr", {StockLine("A1", "01", "100", "04-01-05", "30", "130", "1001")});
  EXPECT_EQ(book(LossOrReturn::Return, "A1", "01", "4").outcome, BookingResult::Outcome::Booked);
  EXPECT_EQ(readLines("Stackdata.lgr"),
            std::vector<std::string>{StockLine("A1", "01", "96", "04-01-05", "30", "126", "1001")});
  // The sixth field is the total received after the return, 130 - 4 = 126. The date 04-01-05 and
  // the 30 are carried over from the stock record unchanged.
  const auto line = QuotedLine({"A1", "01", "4", "04-01-05", "30", "126", "3006", "D1", "C1", "04-03-01", "7"});
  EXPECT_EQ(readLines("Comebac.lgr"), std::vector<std::string>{line});
  EXPECT_EQ(readLines("Comelist.lgr"), std::vector<std::string>{line});
  EXPECT_FALSE(exists("Waste.lgr"));
}

TEST_F(BookingTest, AReturnTotalThatRoundsToZeroIsNotBooked) {
  struct Case {
    const char *stored, *quantity;
    bool booked;
  };
  // The rule looks at the new total, not at the quantity typed, and a half counts as zero. 1 - 0.5
  // = 0.5 is refused, while 1 + 0.5 = 1.5 and 0.6 are booked; -1 is booked too, as it does not
  // round to zero.
  for (Case c : {Case{"", "0", false}, Case{"", "0.4", false}, Case{"", "0.5", false}, Case{"", "0.6", true},
                 Case{"", "-1", true}, Case{"1", "-0.5", false}, Case{"1", "0.5", true}, Case{"", "-0.5", false}}) {
    SCOPED_TRACE(std::string(c.stored) + " + " + c.quantity);
    writeLines("Stackdata.lgr", {Stock("A1", "01", "100")});
    // Stock, counter and totals are put back for each case, since a booked case before it has
    // changed them.
    writeLines("ShiLined.lgr", {"3005"});
    writeLines("Comebac.lgr", {});
    // A booked case leaves a history file, which would make the check for its absence fail in a
    // later refused case.
    std::filesystem::remove(path("Comelist.lgr"));
    // An empty stored text stands for a product without an earlier total, so the file stays
    // without lines.
    if (*c.stored) writeLines("Comebac.lgr", {LossReturnLine("A1", "01", c.stored, "100", "3001")});
    const std::string before = readBytes("Comebac.lgr");
    BookingResult r = book(LossOrReturn::Return, "A1", "01", c.quantity);
    if (c.booked) {
      EXPECT_EQ(r.outcome, BookingResult::Outcome::Booked);
      EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3006"});
    } else {
      EXPECT_EQ(r.outcome, BookingResult::Outcome::ZeroReturn);
      EXPECT_EQ(readBytes("Comebac.lgr"), before);
      EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A1", "01", "100")});
      // A refused return uses up no serial, so the sequence has no gap.
      EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3005"});
      EXPECT_FALSE(exists("Comelist.lgr"));
    }
  }
  // A loss of 0 is booked and draws a serial.
  EXPECT_EQ(book(LossOrReturn::Loss, "A1", "01", "0").outcome, BookingResult::Outcome::Booked);
  // The last case of the loop was refused, so the counter still stands at 3005 here and the loss
  // draws 3006.
  EXPECT_EQ(readLines("Waste.lgr").back(), LossReturnLine("A1", "01", "0", "100", "3006"));
}

TEST_F(BookingTest, LossesAndStockOutLinesShareOneSequenceOfSerials) {
  writeLines("ShiLined.lgr", {"3000"});
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100")});
  IssueLineRecord line;
  line.productCode = "A1";
  line.warehouse = "01";
  line.quantity = "1";
  ASSERT_EQ(CommitIssueLine(RealFiles(), line, "").serial, "3001");
  // The loss is booked between two issue lines, so a counter of its own would show up as a wrong
  // serial here or in the next call.
  EXPECT_EQ(book(LossOrReturn::Loss, "A1", "01", "1").line.serial, "3002");
  EXPECT_EQ(CommitIssueLine(RealFiles(), line, "").serial, "3003");
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3003"});
  // The fifth field is 1 because the loss copies the stock record as the first issue left it. The
  // sixth stays 100 although the balance was already lower: a loss does not lower the total
  // received.
  EXPECT_EQ(readLines("Waste.lgr"), std::vector<std::string>{QuotedLine(
                                        {"A1", "01", "1", "04-01-05", "1", "100", "3002", "D1", "C1", "04-03-01", "7"})});
  // Three bookings of 1 bring the balance to 97, but the last figure is 2, since only the two
  // issues count towards it and the loss does not.
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A1", "01", "97", "2")});
}

TEST_F(BookingTest, WhatCannotBeBookedWritesNothingAndSaysWhy) {
  struct Case {
    std::string stock, code, quantity;
    BookingResult::Outcome outcome;
  };
  const Case cases[] = {
      {Stock("A1", "01", "100"), "B2", "1", BookingResult::Outcome::NoRecord},
      {Stock("A1", "01", "100"), "A1", "abc", BookingResult::Outcome::NotANumber},
      {Stock("A1", "01", "100"), "A1", "", BookingResult::Outcome::NotANumber},
      {Stock("A1", "01", "lots"), "A1", "1", BookingResult::Outcome::NotANumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stock + " " + c.code + " " + c.quantity);
    // Problems pile up over the loop; clearing them lets the count of one below hold for each case
    // by itself.
    problems_.clear();
    writeLines("Stackdata.lgr", {c.stock});
    EXPECT_EQ(book(LossOrReturn::Loss, c.code, "01", c.quantity).outcome, c.outcome);
    EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{c.stock});
    EXPECT_FALSE(exists("Waste.lgr"));
    EXPECT_FALSE(exists("Wastelist.lgr"));
    // The counter is not reset between the cases, so a serial drawn by an earlier refusal would
    // show here as well.
    EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3005"});
    EXPECT_EQ(problems_.size(), 1u);
  }
  // A stored loss or return total that is no number is kept: the booking is
  // refused as for a stock balance that is no number.
  for (LossOrReturn kind : {LossOrReturn::Loss, LossOrReturn::Return}) {
    SCOPED_TRACE(TotalsFile(kind));
    problems_.clear();
    writeLines("Stackdata.lgr", {Stock("A002", "W1", "100")});
    // The second line belongs to another warehouse and is a good number; it must survive the
    // refusal along with the unreadable one.
    writeLines(TotalsFile(kind),
               {LossReturnLine("A002", "W1", "abc", "100", "204"), LossReturnLine("A002", "W2", "3", "100", "205")});
    const std::string totals = readBytes(TotalsFile(kind));
    EXPECT_EQ(book(kind, "A002", "W1", "1").outcome, BookingResult::Outcome::NotANumber);
    // Adding to abc as if it were zero would overwrite what the file holds, so the comparison is
    // byte for byte.
    EXPECT_EQ(readBytes(TotalsFile(kind)), totals);
    EXPECT_FALSE(exists(HistoryFile(kind)));
    EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A002", "W1", "100")});
    EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3005"});
    EXPECT_EQ(problems_, std::vector<std::string>{std::string("商品 A002 在仓库 W1 的") +
                                                   (kind == LossOrReturn::Loss ? "损耗" : "退货") +
                                                   "记录中数量不是数字，没有登记。"});
  }
  // A return's total received that is no number refuses the return, not a loss.
  writeLines("Stackdata.lgr", {StockLine("A1", "01", "100", "04-01-05", "0", "?", "1001")});
  EXPECT_EQ(book(LossOrReturn::Return, "A1", "01", "1").outcome, BookingResult::Outcome::NotANumber);
  // The loss goes through because it does not calculate with the total received. The abc total of
  // A002 from the loop is still on file and does not stop a loss of A1.
  EXPECT_EQ(book(LossOrReturn::Loss, "A1", "01", "1").outcome, BookingResult::Outcome::Booked);
}

}  // namespace
}  // namespace wv::testing
