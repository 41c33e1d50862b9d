// Stock records: creating the record of a warehouse place with a serial
// from StoLined.lgr, finding a record by code and warehouse, and merging.
#include "products_testing.h"

namespace wv::testing {
namespace {

// Calls the stock functions directly, without a product window, and compares whole lines of
// Stackdata.lgr. A line holds code, warehouse, balance, date, total out, total in, serial,
// department and category. In these records the balance equals total in minus total out, as in 12
// = 42 - 30, and the functions have to preserve that.
class StockRecordTest : public WindowTest {};

TEST_F(StockRecordTest, CreatedRecordsTakeConsecutiveSerialsAndGoToTheEnd) {
  writeLines("StoLined.lgr", {"1500"});
  writeLines("Stackdata.lgr", {StockLine("9", "A", "1", "04-01-01", "0", "1", "7")});
  // A date other than the fixture's own shows that the record takes its date from the desktop
  // clock, with a two-digit year.
  desk_.setNow(QDateTime(QDate(2005, 11, 7), QTime(8, 0)));
  EXPECT_EQ(CreateStockRecord("1001", "A", "0", "D1", "C1"), StockWrite::Written);
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1501"}) << "written back before the next record";
  // An opening quantity counts as received: 2.5 goes into both the balance and the total in, and
  // the total out stays 0.
  EXPECT_EQ(CreateStockRecord("1001", "B", "2.5", "D2", "C2"), StockWrite::Written);
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("9", "A", "1", "04-01-01", "0", "1", "7"),
                                                                  StockLine("1001", "A", "0", "05-11-07", "0", "0", "1501"),
                                                                  StockLine("1001", "B", "2.5", "05-11-07", "0", "2.5", "1502", "D2", "C2")}));
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1502"});
  EXPECT_FALSE(exists("StackdataY.lgr"));
}

// No StoLined.lgr is written first. The first serial is then 1001, and the file is created holding
// it.
TEST_F(StockRecordTest, AMissingCounterStartsFromItsStartValue) {
  EXPECT_EQ(CreateStockRecord("1001", "A", "0", "D1", "C1"), StockWrite::Written);
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1001"});
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{StockLine("1001", "A", "0", "04-03-01", "0", "0", "1001")});
}

// A zero quantity leaves the existing line as it is. A quantity of 3 is added to it: balance 4
// becomes 7, total in 5 becomes 8, and total out stays 1. The record keeps serial 900, takes the
// new date, department and category, and moves to the end.
TEST_F(StockRecordTest, AnExistingRecordOfThePairIsKeptOrTakesTheOpeningQuantity) {
  writeLines("StoLined.lgr", {"1500"});
  writeLines("Stackdata.lgr", {StockLine("1001", "A", "4", "04-01-01", "1", "5", "900"),
                               StockLine("1001", "B", "1", "04-01-01", "0", "1", "901")});
  EXPECT_EQ(CreateStockRecord("1001", "A", "0", "D1", "C1"), StockWrite::Kept);
  EXPECT_EQ(CreateStockRecord("1001", "A", "3", "D5", "C5"), StockWrite::Written);
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("1001", "B", "1", "04-01-01", "0", "1", "901"),
                                                                  StockLine("1001", "A", "7", "04-03-01", "1", "8", "900", "D5", "C5")}));
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1500"}) << "no serial drawn";
}

// Joined into one string, 100 with 0A, 1000 with A and 10 with 00A would all read 1000A, so the
// two fields must be compared separately. Case counts as well: the last record, in warehouse a, is
// not taken for A, which gives balance 4.
TEST_F(StockRecordTest, FindingComparesCodeAndWarehouseAsTwoFieldsAndTakesTheLast) {
  auto r = [](const char* code, const char* warehouse, const char* balance) {
    StockRecord s;
    s.productCode = code;
    s.warehouse = warehouse;
    s.balance = balance;
    return s;
  };
  std::vector<StockRecord> records{r("100", "0A", "1"), r("1000", "A", "2"), r("1000", "AB", "3"),
                                   r("1000", "A", "4"), r("1000", "a", "5")};
  EXPECT_EQ(FindStockRecord(records, "1000", "A")->balance, "4");
  EXPECT_EQ(FindStockRecord(records, "100", "0A")->balance, "1");
  EXPECT_FALSE(FindStockRecord(records, "10", "00A"));
  EXPECT_FALSE(FindStockRecord(records, "1000", "B"));
}

// Amounts are added pairwise: 12+5=17, 30+0=30 and 42+5=47. Warehouse and serial 22 come from the
// target, the date is the current day, and department and category are the arguments.
TEST_F(StockRecordTest, AMergeAddsTheAmountsAndKeepsTheTargetSerial) {
  StockRecord from{"1000", "A", "12", "04-01-01", "30", "42", "11", "D0", "C0"};
  StockRecord into{"1000", "C", "5", "04-01-02", "0", "5", "22", "D0", "C0"};
  auto merged = MergedStock(from, into, "D1", "C1");
  ASSERT_TRUE(merged);
  EXPECT_EQ(ToFields(*merged), (std::vector<std::string>{"1000", "C", "17", "04-03-01", "30", "47", "22", "D1", "C1"}));
  // An amount that is empty or not wholly a number gives no result, so that it is not counted as
  // zero and stock lost in the merge.
  into.totalOut = "";
  EXPECT_FALSE(MergedStock(from, into, "D1", "C1"));
  into.totalOut = "1x";
  EXPECT_FALSE(MergedStock(from, into, "D1", "C1"));
}

// The old line of the record's own key, C, goes as well, although just A is listed. The merged
// record is then appended once, behind the untouched B.
TEST_F(StockRecordTest, AReplacedRecordTakesThePlaceOfEveryKeyInOneRewrite) {
  writeLines("Stackdata.lgr", {StockLine("1000", "A", "1", "04-01-01", "0", "1", "1"),
                               StockLine("1000", "B", "2", "04-01-01", "0", "2", "2"),
                               StockLine("1000", "C", "3", "04-01-01", "0", "3", "3")});
  StockRecord merged{"1000", "C", "4", "04-03-01", "0", "4", "3", "D1", "C1"};
  EXPECT_TRUE(ReplaceStockRecord(merged, {StockKey("1000", "A")}));
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("1000", "B", "2", "04-01-01", "0", "2", "2"),
                                                                  StockLine("1000", "C", "4", "04-03-01", "0", "4", "3")}));
  // The comma makes the record unfit to store. This has to be found before any line is removed, or
  // B would be lost.
  merged.department = "D,1";  // cannot be stored: nothing changes
  const std::string before = readBytes("Stackdata.lgr");
  EXPECT_FALSE(ReplaceStockRecord(merged, {StockKey("1000", "B")}));
  EXPECT_EQ(readBytes("Stackdata.lgr"), before);
}

// Warehouse A is named twice and its amounts are summed: 3+2.5=5.5 takes the balance from 10 to
// 4.5 and the total out from 1 to 6.5. N receives 3+1+2.5=6.5 under the next serial, 1501. Lines
// not involved, even the unreadable one, keep their order ahead of the rewritten ones.
TEST_F(StockRecordTest, ATransferWritesTheSourcesAndTheNewRecordInOneRewrite) {
  writeLines("StoLined.lgr", {"1500"});
  writeLines("Stackdata.lgr", {StockLine("1000", "A", "10", "04-01-01", "1", "11", "1"), "\"broken\"",
                               StockLine("1000", "B", "4", "04-01-02", "0", "4", "2"),
                               StockLine("2000", "A", "9", "04-01-03", "0", "9", "3")});
  EXPECT_TRUE(TransferStock("1000", "N", {{"A", "3"}, {"B", "1"}, {"A", "2.5"}}, "D2", "C2"));
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{"\"broken\"", StockLine("2000", "A", "9", "04-01-03", "0", "9", "3"),
                                                                  StockLine("1000", "A", "4.5", "04-03-01", "6.5", "11", "1"),
                                                                  StockLine("1000", "B", "3", "04-03-01", "1", "4", "2"),
                                                                  StockLine("1000", "N", "6.5", "04-03-01", "0", "6.5", "1501", "D2", "C2")}));
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1501"});

  // A source without a record, or the new place as its own source: nothing changes.
  const std::string before = readBytes("Stackdata.lgr");
  // The first source would do, but C has no record, so A must not be reduced either. The counter
  // still at 1501 shows that a failed transfer draws no serial.
  EXPECT_FALSE(TransferStock("1000", "M", {{"A", "1"}, {"C", "1"}}, "D2", "C2"));
  EXPECT_FALSE(TransferStock("1000", "A", {{"A", "1"}}, "D2", "C2"));
  EXPECT_EQ(readBytes("Stackdata.lgr"), before);
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1501"});
}

// The last argument decides whether a plain move stamps the current date or keeps the old one; the
// serial moves along in both cases. Moving onto the existing record B merges instead: 12+5=17,
// total in 42+5=47, B's serial 2, and the current date although the argument is false.
TEST_F(StockRecordTest, AMoveKeepsOrStampsTheDateAndMergesIntoAnExistingRecord) {
  writeLines("Stackdata.lgr", {StockLine("1000", "A", "12", "04-01-01", "30", "42", "1"),
                               StockLine("1000", "B", "5", "04-01-02", "0", "5", "2")});
  EXPECT_EQ(MoveStockRecord("1000", "A", "C", "D2", "C2", false), StockMove::Moved);
  EXPECT_EQ(readLines("Stackdata.lgr").back(), StockLine("1000", "C", "12", "04-01-01", "30", "42", "1", "D2", "C2"));
  EXPECT_EQ(MoveStockRecord("1000", "C", "D", "D2", "C2", true), StockMove::Moved);
  EXPECT_EQ(readLines("Stackdata.lgr").back(), StockLine("1000", "D", "12", "04-03-01", "30", "42", "1", "D2", "C2"));
  EXPECT_EQ(MoveStockRecord("1000", "D", "B", "D3", "C3", false), StockMove::Moved);
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{StockLine("1000", "B", "17", "04-03-01", "30", "47", "2", "D3", "C3")});
  // Warehouse A has had no record since the first move, so there is nothing to move.
  EXPECT_EQ(MoveStockRecord("1000", "A", "B", "D3", "C3", true), StockMove::NoSource);
}

}  // namespace
}  // namespace wv::testing
