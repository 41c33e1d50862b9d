// The posting programs' own lookups: found exactly by their keys for
// posting, and searched by text as the main program's lookups are.
#include "posting/postinglookups.h"
#include "posting_testing.h"

namespace wv::testing {
namespace {

using Answer = std::array<std::string, kStockFields>;

class PostingLookupsTest : public PostingTest {};

TEST_F(PostingLookupsTest, TheStockLookupAnswersWithTheWholeRecordOrNothing) {
  writeLines("StackdataY.lgr", {StockLine("A012", "01", "1", "04-01-01", "0", "1", "1000"),
                                StockLine("A01", "02", "2", "04-01-02", "0", "2", "1001"),
                                StockLine("A0", "102", "3", "04-01-03", "0", "3", "1002"),
                                StockLine("A01", "02", "4", "04-01-04", "1", "5", "1003", "D9", "C9")});
  StockLookup stock("StackdataY.lgr");
  ASSERT_TRUE(stock.load());
  // Case does not matter; of two records of one key the later answers.
  stock.search("a0102");
  EXPECT_EQ(stock.answer(), (Answer{"A01", "02", "4", "04-01-04", "1", "5", "1003", "D9", "C9"}));
  // A text that merely occurs in an earlier entry gives way to an equal one.
  stock.search("A0102");
  EXPECT_EQ(stock.answer()[6], "1003");
  stock.search("12");
  EXPECT_EQ(stock.answer()[6], "1000") << "the first entry containing the text";
  stock.search("zz");
  EXPECT_EQ(stock.answer(), Answer{}) << "nothing found empties what an earlier search filled in";
  // Posting asks by the two fields: "A0" in "102" is not "A01" in "02".
  ASSERT_TRUE(stock.find("A0", "102"));
  EXPECT_EQ(stock.find("A0", "102")->serial, "1002");
  EXPECT_EQ(stock.find("A01", "02")->serial, "1003");
  EXPECT_FALSE(stock.find("A010", "2"));
  EXPECT_FALSE(stock.find("a01", "02")) << "posting compares exactly";
}

TEST_F(PostingLookupsTest, TheProductLookupAnswersWithDepartmentAndCategory) {
  writeLines("Stockpile.lgr", {ProductLine(P("X1001", "外壳", "", {}, "DX", "CX")),
                               ProductLine(P("1001", "螺丝", "", {}, "D1", "C2"))});
  ProductLookup products;
  ASSERT_TRUE(products.load());
  products.search("1001");
  EXPECT_EQ(products.department(), "D1");
  EXPECT_EQ(products.category(), "C2");
  products.search("x10");
  EXPECT_EQ(products.department(), "DX");
  products.search("9");
  EXPECT_EQ(products.department(), "");
  EXPECT_EQ(products.category(), "");
  EXPECT_EQ(products.find("1001").category, "C2");
  EXPECT_EQ(products.find("100").department, "");
}

TEST_F(PostingLookupsTest, AnEmptySearchTakesTheFirstRecordWithAKey) {
  writeLines("StackdataY.lgr", {StockLine("", "", "1", "04-01-01", "0", "1", "1000"),
                                StockLine("B7", "01", "2", "04-01-02", "0", "2", "1001")});
  StockLookup stock("StackdataY.lgr");
  ASSERT_TRUE(stock.load());
  stock.search("");
  EXPECT_EQ(stock.answer()[6], "1001");
}

TEST_F(PostingLookupsTest, AMissingFileIsALookupWithNothingInIt) {
  StockLookup stock("StackdataY.lgr");
  EXPECT_TRUE(stock.load());
  stock.search("");
  EXPECT_EQ(stock.answer(), Answer{});
  EXPECT_FALSE(stock.find("", ""));
}

}  // namespace
}  // namespace wv::testing
