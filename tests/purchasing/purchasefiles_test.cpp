// The purchase files: header saves, line commits with their merge and
// serials, and the practice set apart from the real one.
#include "datafiles/counters.h"
#include "datafiles/datafolder.h"
#include "datafiles/purchasefiles.h"
#include "products/stockrecord.h"
#include "purchase_testing.h"

namespace wv::testing {
namespace {

// Built on WindowTest and not on PurchaseTest, so the staff, products and warehouses of that
// fixture are not on file. The tests call the file functions directly and write the files they
// need.
class PurchaseFilesTest : public WindowTest {  // stock records take today from the desktop clock
 protected:
  // A line of order 2006 as the window would hand it over. The serial is left unset because the
  // commit gives it. Product and warehouse are open to choose since together they decide what
  // merges.
  PurchaseLineRecord typed(const std::string& code, const std::string& warehouse, const std::string& quantity) {
    PurchaseLineRecord l;
    l.productCode = code;
    l.warehouse = warehouse;
    l.orderDate = "04-03-01";
    l.orderNumber = "2006";
    l.productName = "螺丝";
    l.purchaser = "101";
    l.quantity = quantity;
    l.unit = "01";
    l.unitPrice = "12.00";
    l.operatorName = "操作员";
    l.entryTime = "09:05";
    l.supplierCode = "S9";
    l.category = "C7";
    return l;
  }
};

TEST_F(PurchaseFilesTest, HeaderGoesToBothFilesAndTheCounterTogether) {
  // The counter file may hold several lines. From 2000 and 2005 the next number is 2006.
  writeLines("Stochecks.lgr", {"2000", "2005"});
  EXPECT_EQ(DrawDocumentNumber(PurchaseDocumentFiles(RealFiles())), "2006");
  EXPECT_EQ(readLines("Stochecks.lgr"), (std::vector<std::string>{"2000", "2005"})) << "drawing writes nothing";
  // A second draw gives the same number, since only saving a header moves the counter. An order
  // given up before its header is saved leaves no gap.
  EXPECT_EQ(DrawDocumentNumber(PurchaseDocumentFiles(RealFiles())), "2006");
  ASSERT_EQ(SaveDocumentHeader(PurchaseDocumentFiles(RealFiles()), {"2006", "101", "04-03-01", "09:05", "操作员"}), HeaderSave::Saved);
  const std::string header = "\"2006\",\"101\",\"04-03-01\",\"09:05\",\"操作员\"";
  EXPECT_EQ(readLines("StockCode.lgr"), std::vector<std::string>{header});
  EXPECT_EQ(readLines("TempCode.lgr"), std::vector<std::string>{header});
  // The save replaces both old counter lines with the one new number.
  EXPECT_EQ(readLines("Stochecks.lgr"), std::vector<std::string>{"2006"});
  EXPECT_FALSE(exists("StockCodeY.lgr"));
}

TEST_F(PurchaseFilesTest, HeaderWithATextThatCannotBeStoredWritesNothing) {
  // Fields are parted by commas, so the purchaser "1,01" cannot be stored. The refusal comes
  // before the first write: neither header file is made, and the counter does not move for an
  // order that has no header.
  EXPECT_EQ(SaveDocumentHeader(PurchaseDocumentFiles(RealFiles()), {"2001", "1,01", "04-03-01", "09:05", "x"}), HeaderSave::NotSaved);
  EXPECT_FALSE(exists("StockCode.lgr"));
  EXPECT_FALSE(exists("TempCode.lgr"));
  EXPECT_FALSE(exists("Stochecks.lgr"));
  EXPECT_EQ(desk_.messages().size(), 1u) << "the user is told";
}

TEST_F(PurchaseFilesTest, ACommitWithoutPartnerAppendsWithTheNextSerial) {
  // The same product but in warehouse 02. A line for 01 finds no partner there and is added at the
  // end.
  writeLines("Stodata.lgr", {PendingLine("A100", "02", "2001", "5")});
  writeLines("StoLined.lgr", {"1004"});
  LineCommit done = CommitPurchaseLine(RealFiles(), typed("A100", "01", "3"));
  ASSERT_EQ(done.status, LineCommit::Written);
  EXPECT_FALSE(done.merged);
  // The serial is one more than the 1004 on file, and the counter file is brought up to it.
  EXPECT_EQ(done.serial, "1005");
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1005"});
  const auto lines = readLines("Stodata.lgr");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "\"A100\",\"01\",\"04-03-01\",\"2006\",\"螺丝\",\"101\",\"3\",\"01\",\"12.00\",\"操作员\",\"1005\","
                      "\"09:05\",\"S9\",\"C7\"");
}

TEST_F(PurchaseFilesTest, AMergeTakesEveryPendingLineOfThePairInOneRewrite) {
  // Three of these lines are A100 in warehouse 01, with the quantities 5, 2.5 and 1. They belong
  // to different orders, which does not keep them from merging.
  writeLines("Stodata.lgr", {PendingLine("A100", "01", "2001", "5", "1001"), PendingLine("B1", "01", "2001", "7", "1002"),
                             "broken line", PendingLine("A100", "01", "2003", "2.5", "1003"),
                             PendingLine("A10", "001", "2003", "9", "1004"),
                             // Spaces around its fields (written by hand): still a line of the pair,
                             // which the rewrite takes away, so its quantity counts.
                             "  " + PendingLine("A100", "01", "2004", "1", "1000") + " "});
  writeLines("StoLined.lgr", {"1004"});
  LineCommit done = CommitPurchaseLine(RealFiles(), typed("A100", "01", "3"));
  ASSERT_EQ(done.status, LineCommit::Written);
  EXPECT_TRUE(done.merged);
  // The typed 3 and the pending 5, 2.5 and 1 make 11.5.
  EXPECT_EQ(done.quantity, "11.5");
  const auto lines = readLines("Stodata.lgr");
  // Of six lines the three of the pair go and one merged line comes at the end. The others keep
  // their order and their text.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], PendingLine("B1", "01", "2001", "7", "1002"));
  EXPECT_EQ(lines[1], "broken line") << "a line that is no record stays as it is";
  // Run together, A10 with 001 and A100 with 01 both read A10001, so product and warehouse have to
  // be compared one by one.
  EXPECT_EQ(lines[2], PendingLine("A10", "001", "2003", "9", "1004")) << "A10+001 is not A100+01";
  // The merged line takes order, name and purchaser from the typed line and gets a new serial, not
  // that of a line it replaces.
  EXPECT_NE(lines[3].find("\"2006\",\"螺丝\",\"101\",\"11.5\""), std::string::npos) << lines[3];
  EXPECT_NE(lines[3].find("\"1005\""), std::string::npos);
}

TEST_F(PurchaseFilesTest, AMergeKeepsTheProductsPendingLineOfAnotherWarehouse) {
  // The partner stands between two lines of the same product in other warehouses, so a match by
  // product alone would take those away too.
  writeLines("Stodata.lgr", {PendingLine("A100", "02", "2001", "4", "1001"), PendingLine("A100", "01", "2002", "5", "1002"),
                             PendingLine("A100", "03", "2003", "6", "1003")});
  writeLines("StoLined.lgr", {"1003"});
  LineCommit done = CommitPurchaseLine(RealFiles(), typed("A100", "01", "3"));
  ASSERT_EQ(done.status, LineCommit::Written);
  EXPECT_TRUE(done.merged);
  // Only the 5 of warehouse 01 is added to the typed 3. The 4 and the 6 stay in lines of their
  // own.
  EXPECT_EQ(done.quantity, "8");
  EXPECT_EQ(readLines("Stodata.lgr"),
            (std::vector<std::string>{PendingLine("A100", "02", "2001", "4", "1001"),
                                      PendingLine("A100", "03", "2003", "6", "1003"),
                                      "\"A100\",\"01\",\"04-03-01\",\"2006\",\"螺丝\",\"101\",\"8\",\"01\",\"12.00\","
                                      "\"操作员\",\"1004\",\"09:05\",\"S9\",\"C7\""}));
}

TEST_F(PurchaseFilesTest, APendingQuantityThatIsNoNumberStopsTheMergeBeforeAnyWrite) {
  // The first partner could be added and the second cannot. The merge must not stop halfway, with
  // the 5 already taken in.
  writeLines("Stodata.lgr", {PendingLine("A100", "01", "2001", "5"), PendingLine("A100", "01", "2002", "five")});
  writeLines("StoLined.lgr", {"1004"});
  const std::string before = readBytes("Stodata.lgr");
  LineCommit done = CommitPurchaseLine(RealFiles(), typed("A100", "01", "3"));
  EXPECT_EQ(done.status, LineCommit::PendingNotNumber);
  // The result carries the pending text that is no number, so the caller can name it. The serial
  // counter stays at 1004, as no line was written.
  EXPECT_EQ(done.quantity, "five");
  EXPECT_EQ(readBytes("Stodata.lgr"), before);
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1004"});
  // A typed quantity that is no number has a status of its own, apart from the one for a bad
  // pending line.
  EXPECT_EQ(CommitPurchaseLine(RealFiles(), typed("A100", "01", "3x")).status, LineCommit::NotWritten);
  EXPECT_EQ(readBytes("Stodata.lgr"), before);
}

TEST_F(PurchaseFilesTest, PurchaseLinesAndNewStockRecordsNeverShareASerial) {
  writeLines("StoLined.lgr", {"1000"});
  std::vector<std::string> serials;
  for (int i = 0; i < 3; ++i) {
    // Each round uses a new product code, so no line merges with an earlier one and each commit
    // draws one serial.
    serials.push_back(CommitPurchaseLine(RealFiles(), typed("A" + std::to_string(i), "01", "1")).serial);
    ASSERT_EQ(CreateStockRecord("A" + std::to_string(i), "09", "0", "D1", "C1"), StockWrite::Written);
    serials.push_back(LoadStockRecords().back().serial);
  }
  EXPECT_EQ(serials, (std::vector<std::string>{"1001", "1002", "1003", "1004", "1005", "1006"}));
}

TEST_F(PurchaseFilesTest, ThePracticeSetKeepsItsOwnFilesAndCounters) {
  writeLines("StoLined.lgr", {"1500"});
  writeLines("Stochecks.lgr", {"2500"});
  // Without practice counters the numbers begin at 2001 and the serials at 1001. The real counters
  // would have given 2501 and 1501.
  EXPECT_EQ(DrawDocumentNumber(PurchaseDocumentFiles(PracticeFiles())), "2001");
  ASSERT_EQ(SaveDocumentHeader(PurchaseDocumentFiles(PracticeFiles()), {"2001", "326", "04-03-01", "09:05", "x"}), HeaderSave::Saved);
  EXPECT_EQ(CommitPurchaseLine(PracticeFiles(), typed("A100", "01", "1")).serial, "1001");
  for (const char* f : {"StockCodeY.lgr", "TempCodeY.lgr", "StodataY.lgr"}) EXPECT_EQ(readLines(f).size(), 1u) << f;
  EXPECT_EQ(readLines("StochecksY.lgr"), std::vector<std::string>{"2001"});
  EXPECT_EQ(readLines("StoLinedY.lgr"), std::vector<std::string>{"1001"});
  // No real file comes into being, and both real counters keep their values.
  for (const char* f : {"StockCode.lgr", "TempCode.lgr", "Stodata.lgr"}) EXPECT_FALSE(exists(f)) << f;
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1500"});
  EXPECT_EQ(readLines("Stochecks.lgr"), std::vector<std::string>{"2500"});
}

}  // namespace
}  // namespace wv::testing
