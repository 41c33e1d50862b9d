// Stock records on any stock file: the practice file StackdataY.lgr takes
// the same changes as the real one, and the real one is left alone.
#include "datafiles/stockrecord.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;

// Compares whole rows in the form the stock file stores them, so a change to any field shows. A
// braced list passed here fills a StockRecord in field order.
std::string Line(const StockRecord& r) { return QuotedLine(ToFields(r)); }

class StockBookTest : public DataFolderTest {
 protected:
  // The stock file, the file holding the last serial given out, and the date stamped on the
  // records this book changes.
  const StockBook practice_{"StackdataY.lgr", "StoLinedY.lgr", "05-06-07"};
  // The third field is the balance, then come the date, total out, total in and serial. The
  // balance equals total in less total out: 12 - 2 = 10.
  const StockRecord a_{"1001", "A", "10", "04-01-01", "2", "12", "900", "D", "C"};
};

TEST_F(StockBookTest, RaisingAndLoweringMoveBalanceAndTotals) {
  auto in = RaisedStock(a_, "2.5", "05-06-07");
  ASSERT_TRUE(in);
  // A receipt of 2.5 raises the balance from 10 to 12.5 and total in from 12 to 14.5.
  EXPECT_EQ(Line(*in), Line({"1001", "A", "12.5", "05-06-07", "2", "14.5", "900", "D", "C"}));
  auto out = LoweredStock(a_, "3", "05-06-08");
  ASSERT_TRUE(out);
  EXPECT_EQ(Line(*out), Line({"1001", "A", "7", "05-06-08", "5", "12", "900", "D", "C"}));
  // An empty quantity gives no record; it is not taken as zero.
  EXPECT_FALSE(RaisedStock(a_, "", "05-06-07"));
  StockRecord broken = a_;
  broken.totalOut = "x";
  EXPECT_FALSE(LoweredStock(broken, "1", "05-06-07"));
  EXPECT_TRUE(RaisedStock(broken, "1", "05-06-07")) << "a receipt does not touch the total out";
}

TEST_F(StockBookTest, ThePracticeFileIsChangedThroughTheSameFunctions) {
  writeLines("Stackdata.lgr", {Line(a_)});
  writeLines("StackdataY.lgr", {Line(a_), Line({"1002", "A", "1", "04-01-01", "0", "1", "901", "D", "C"})});
  writeLines("StoLinedY.lgr", {"1500"});
  EXPECT_EQ(CreateStockRecord(practice_, "1001", "B", "4", "D2", "C2"), StockWrite::Written);
  // Store A already has a record, so the quantity is added to it: balance 10 + 1, total in 12 + 1.
  // It keeps serial 900, takes the new last two fields and moves to the end.
  EXPECT_EQ(CreateStockRecord(practice_, "1001", "A", "1", "D2", "C2"), StockWrite::Written);
  EXPECT_EQ(readLines("StackdataY.lgr"),
            (Lines{Line({"1002", "A", "1", "04-01-01", "0", "1", "901", "D", "C"}),
                   Line({"1001", "B", "4", "05-06-07", "0", "4", "1501", "D2", "C2"}),
                   Line({"1001", "A", "11", "05-06-07", "2", "13", "900", "D2", "C2"})}));
  // Only the new record for store B took a serial, 1500 + 1.
  EXPECT_EQ(readLines("StoLinedY.lgr"), Lines{"1501"});
  EXPECT_EQ(FindStockRecord("StackdataY.lgr", "1001", "B")->serial, "1501");
  // Run together, these two keys also spell 1001B, so each must be matched on its own.
  EXPECT_FALSE(FindStockRecord("StackdataY.lgr", "100", "1B"));
  EXPECT_EQ(readLines("Stackdata.lgr"), Lines{Line(a_)});
  EXPECT_FALSE(exists("StoLined.lgr"));
}

TEST_F(StockBookTest, ModifyingAStockRecordSeesTheStoredRecordAndWritesItLast) {
  writeLines("StackdataY.lgr", {Line(a_), Line({"1002", "A", "1", "04-01-01", "0", "1", "901", "D", "C"})});
  EXPECT_EQ(ModifyStockRecord("StackdataY.lgr", "1001", "A",
                              [](const std::optional<StockRecord>& cur) { return LoweredStock(*cur, "4", "05-06-07"); }),
            RewriteStatus::Ok);
  EXPECT_EQ(readLines("StackdataY.lgr").back(), Line({"1001", "A", "6", "05-06-07", "6", "12", "900", "D", "C"}));
  bool sawNone = false;
  // A change that returns nothing leaves the file as it was, and the status is still Ok.
  EXPECT_EQ(ModifyStockRecord("StackdataY.lgr", "1003", "A",
                              [&](const std::optional<StockRecord>& cur) -> std::optional<StockRecord> {
                                sawNone = !cur;
                                return std::nullopt;
                              }),
            RewriteStatus::Ok);
  EXPECT_TRUE(sawNone);
  EXPECT_EQ(readLines("StackdataY.lgr").size(), 2u);
}

TEST_F(StockBookTest, MovesAndTransfersWorkOnTheBooksFile) {
  writeLines("StackdataY.lgr", {Line(a_)});
  EXPECT_EQ(MoveStockRecord(practice_, "1001", "A", "B", "D", "C", true), StockMove::Moved);
  // A move keeps the balance, totals and serial; only the store and date differ.
  EXPECT_EQ(readLines("StackdataY.lgr"), Lines{Line({"1001", "B", "10", "05-06-07", "2", "12", "900", "D", "C"})});
  EXPECT_TRUE(TransferStock(practice_, "1001", "N", {{"B", "4"}}, "D", "C"));
  // The 4 moved adds to B's total out, 2 + 4 = 6, and opens N with total in 4.
  EXPECT_EQ(readLines("StackdataY.lgr"), (Lines{Line({"1001", "B", "6", "05-06-07", "6", "12", "900", "D", "C"}),
                                                Line({"1001", "N", "4", "05-06-07", "0", "4", "1001", "D", "C"})}));
  // With no serial file written beforehand, the first serial is 1001; its match with the item code
  // is chance.
  EXPECT_EQ(readLines("StoLinedY.lgr"), Lines{"1001"});
  EXPECT_FALSE(exists("Stackdata.lgr"));
}

}  // namespace
}  // namespace wv::testing
