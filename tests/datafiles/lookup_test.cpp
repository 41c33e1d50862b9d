// Searching by text: an entry that is the text first, else one equal to it
// ignoring case, else the first that contains it; hidden lookups copy the
// last row of the key.
#include <algorithm>
#include <stdexcept>

#include "datafiles/datafile.h"
#include "datafiles/lookup.h"
#include "datafiles/productcatalog.h"
#include "reference/rowsearch.h"
#include "support/fixture.h"
#include "support/records.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(FindTextTest, TableOfSearches) {
  const struct {
    Lines entries;
    std::string text;
    int found;
  } cases[] = {
      {{"A12", "12", "120"}, "12", 1},          // exact match beats an earlier containing one
      {{"A12", "b12", "120"}, "B12", 1},        // ignoring case
      {{"A12", "120"}, "12", 0},                // otherwise the first containing it
      {{"110", "10"}, "10", 1},
      {{"110", "210"}, "10", 0},                // the caller's comparison then fails
      {{"", "", "x", "y"}, "", 2},              // empty text: first non-empty entry
      {{"", ""}, "", -1},
      {{}, "a", -1},
      {{"螺丝", "螺丝钉"}, "螺丝钉", 1},
      {{"螺丝钉", "螺丝"}, "丝", 0},
      {{"abc"}, "ABCD", -1},
      {{"Ab", "aB"}, "ab", 0},
      {{"Ab", "aB"}, "aB", 1},                 // the entry of that very text before one in other letter case
      {{"a12", "12", "A12"}, "A12", 2},
      {{"x", "Ab", "aB"}, "AB", 1},            // none in that case: the first ignoring it
  };
  for (const auto& c : cases) EXPECT_EQ(FindText(c.entries, c.text), c.found) << c.text;
}

TEST(FindTextTest, FoldingTouchesOnlyAsciiLetters) {
  EXPECT_EQ(FoldCase("AbC-Ä箱Z"), "abc-Ä箱z");
  EXPECT_TRUE(ContainsFolded("XAB12", "ab1"));
  EXPECT_FALSE(ContainsFolded("XAB12", "ab2"));
  EXPECT_TRUE(EqualsFolded("Box", "bOX"));
  EXPECT_FALSE(EqualsFolded("Box", "Boxes"));
}

TextRecord Row(const std::string& code, const std::string& name) {
  TextRecord r;
  r[1] = code;
  r[2] = name;
  return r;
}

TEST(HiddenLookupTest, SearchFindsFieldsAndAMissKeepsThem) {
  HiddenLookup lookup;
  lookup.Load({Row("A12", "甲"), Row("12", "乙"), Row("110", "丙"), Row("", "空")},
              [](const TextRecord& r) { return r[1]; });
  EXPECT_EQ(lookup.keys(), (Lines{"A12", "12", "110", ""}));

  EXPECT_TRUE(lookup.Search("12"));
  EXPECT_EQ(lookup.selected(), 1);
  EXPECT_EQ(lookup.fields()[2], "乙");

  EXPECT_FALSE(lookup.Search("999"));
  EXPECT_EQ(lookup.selected(), -1);
  EXPECT_EQ(lookup.fields()[2], "乙");  // the caller tests the hit

  EXPECT_TRUE(lookup.Search("10"));
  EXPECT_EQ(lookup.fields()[1], "110");  // "10" contained in "110": not the caller's record

  EXPECT_TRUE(lookup.Search(""));
  EXPECT_EQ(lookup.fields()[1], "A12");

  // The same question twice gets the same answer.
  EXPECT_TRUE(lookup.Search("a1"));
  EXPECT_EQ(lookup.fields()[2], "甲");
  EXPECT_TRUE(lookup.Search("a1"));
  EXPECT_EQ(lookup.fields()[2], "甲");
}

TEST(HiddenLookupTest, SelectingAKeyCopiesTheLastRowWithThatKey) {
  HiddenLookup lookup;
  lookup.Load({Row("01", "first"), Row("02", "other"), Row("01", "second"), Row("01", "last")},
              [](const TextRecord& r) { return r[1]; });
  EXPECT_TRUE(lookup.Search("01"));
  EXPECT_EQ(lookup.selected(), 0);
  EXPECT_EQ(lookup.fields()[2], "last");
  lookup.Clear();
  EXPECT_FALSE(lookup.loaded());
  EXPECT_FALSE(lookup.Search("01"));
}

// One rule for an empty text, whichever search asks: it equals no entry and
// is contained in every entry that is not empty.
TEST(SearchEntriesTest, AnEmptyTextTakesTheFirstEntryThatIsNotEmptyInEverySearch) {
  EXPECT_FALSE(TextEquals("", ""));
  EXPECT_FALSE(TextContains("", ""));
  EXPECT_TRUE(TextContains("x", ""));
  EXPECT_EQ(FindText({"", "B", "c"}, ""), 1);
  // A row of a list whose key is empty is no match for it either.
  EXPECT_EQ(FindRow({"", "A", ""}, {"", "A  甲", "   乙"}, ""), 1);
  FoldedIndex index;
  index.add("", 0);
  index.add("Ab", 1);
  EXPECT_EQ(index.find(""), -1);
  EXPECT_EQ(index.find("aB"), 1);
  // Several texts an entry: the first entry one of whose texts holds it.
  const std::vector<std::vector<std::string>> entries = {{"", ""}, {"", "x"}, {"y", ""}};
  EXPECT_EQ(SearchEntries(entries.size(),
                          [&](size_t i) { return std::max(FitOf(entries[i][0], ""), FitOf(entries[i][1], "")); }),
            1);
}

class ProductCatalogSearchTest : public DataFolderTest {};

TEST_F(ProductCatalogSearchTest, AnEmptyKeyTakesTheFirstProductWithACodeNameOrBarcode) {
  writeLines("Stockpile.lgr", {ProductLine(P("", "")), ProductLine(P("", "", "690")), ProductLine(P("A1", "螺丝"))});
  ProductCatalog catalog;
  catalog.Load();
  EXPECT_EQ(catalog.LookupRow(""), 1);
  EXPECT_EQ(catalog.CodeRow(""), 2) << "the code box's search asks the codes alone";
  EXPECT_EQ(catalog.LookupRow("a1"), 2);
}

// The product of a code as the reports and the stock record windows name it:
// a whole code only, never one that merely contains the text.
TEST_F(ProductCatalogSearchTest, ACodeNamesTheFirstProductWithThatWholeCode) {
  writeLines("Stockpile.lgr", {ProductLine(P("", "无码")), ProductLine(P("A10", "螺丝")), ProductLine(P("a1", "垫片")),
                               ProductLine(P("A1", "扳手"))});
  ProductCatalog catalog;
  catalog.Load();
  const struct {
    const char* code;
    int row;
  } cases[] = {
      {"A1", 3},    // the code itself, before a1 above it
      {"a1", 2},
      {"a10", 1},   // no code in that case: the first equal to it, letters without case
      {"A", -1},    // contained in codes, equal to none
      {"A1 ", -1},
      {"", -1},     // an empty code equals no code, not even an empty one
  };
  for (const auto& c : cases) EXPECT_EQ(catalog.FirstRowWithCode(c.code), c.row) << '"' << c.code << '"';
}

// The rows as the product file holds them, and the last of a code by its
// exact text for the windows that book a product.
TEST_F(ProductCatalogSearchTest, RowsAreTheFileInOrderAndTheLastRowOfACodeCountsCase) {
  writeLines("Stockpile.lgr", {ProductLine(P("A1", "螺丝", "690")), ProductLine(P("a1", "垫片")),
                               ProductLine(P("A1", "扳手", "691"))});
  ProductCatalog catalog;
  EXPECT_EQ(catalog.size(), 0);
  EXPECT_EQ(catalog.LastRowWithCode("A1"), -1) << "nothing before the catalog is loaded";
  catalog.Load();
  ASSERT_EQ(catalog.size(), 3);
  EXPECT_EQ(catalog.row(2)[1], "A1");
  EXPECT_EQ(catalog.row(2)[2], "扳手");
  EXPECT_EQ(catalog.name(1), "垫片");
  EXPECT_EQ(catalog.barcode(0), "690");
  EXPECT_EQ(catalog.LastRowWithCode("A1"), 2);
  EXPECT_EQ(catalog.LastRowWithCode("a1"), 1);
  EXPECT_EQ(catalog.LastRowWithCode("A"), -1);
  EXPECT_EQ(catalog.LookupRow("691"), 2) << "a barcode equal to the key";
  EXPECT_EQ(catalog.LookupRow("垫"), 1) << "a name that holds the key";
  EXPECT_THROW(catalog.row(3), std::out_of_range);

  writeLines("Stockpile.lgr", {ProductLine(P("B2", "胶带"))});
  catalog.Load();
  ASSERT_EQ(catalog.size(), 1);
  EXPECT_EQ(catalog.LastRowWithCode("A1"), -1) << "a new load forgets the old rows";
  EXPECT_EQ(catalog.FirstRowWithCode("b2"), 0);
}

// Every lookup of a code, a name or a barcode finds the product of that
// very text before one whose text differs only in letter case; only when
// no product has the text itself does letter case not count.
TEST_F(ProductCatalogSearchTest, TheTextItselfComesBeforeOneInOtherLetterCase) {
  writeLines("Stockpile.lgr", {ProductLine(P("a01", "小写", "690")), ProductLine(P("A01", "大写", "691")),
                               ProductLine(P("x9", "Bolt", "69ab")), ProductLine(P("y9", "bolt", "69AB")),
                               ProductLine(P("z9", "BOLT"))});
  ProductCatalog catalog;
  catalog.Load();
  const struct {
    const char* text;
    int firstWithCode, lookup, codeBox;
  } cases[] = {
      {"A01", 1, 1, 1},
      {"a01", 0, 0, 0},
      {"X9", 2, 2, 2},      // no code X9: x9, letters without case
      {"bolt", -1, 3, -1},  // a name itself
      {"BOLT", -1, 4, -1},
      {"boLT", -1, 2, -1},  // no such name: the first ignoring case
      {"69AB", -1, 3, -1},  // a barcode itself
      {"69aB", -1, 2, -1},
      {"01", -1, 0, 0},     // contained only
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(catalog.FirstRowWithCode(c.text), c.firstWithCode);
    EXPECT_EQ(catalog.LookupRow(c.text), c.lookup);
    EXPECT_EQ(catalog.CodeRow(c.text), c.codeBox);
  }
}

// A text that is one product's name and another product's barcode finds
// whichever of the two rows comes first in the file: names and barcodes are
// one search, the first entry equal to the text, neither kind before the
// other.  The same among rows equal to it in other letter case, while a row
// that is the text itself still comes before an earlier one in other case.
TEST_F(ProductCatalogSearchTest, ANameAndAnotherProductsBarcodeEqualToTheKeyFindTheEarlierRow) {
  const P before("C3", "垫片", "691");  // holds nothing of the key
  const P named("A1", "Bolt9", "690"), barcoded("B2", "螺丝", "Bolt9");
  const P namedLower("A1", "bolt9", "690"), barcodedLower("B2", "螺丝", "bolt9");
  const struct {
    const char* what;
    std::vector<P> rows;
    const char* key;
    int row;
  } cases[] = {
      {"the name's row first", {before, named, barcoded}, "Bolt9", 1},
      {"the barcode's row first", {before, barcoded, named}, "Bolt9", 1},
      {"in other case, the name's row first", {before, named, barcoded}, "BOLT9", 1},
      {"in other case, the barcode's row first", {before, barcoded, named}, "BOLT9", 1},
      {"the later name is the key itself", {before, barcodedLower, named}, "Bolt9", 2},
      {"the later barcode is the key itself", {before, namedLower, barcoded}, "Bolt9", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Lines lines;
    for (const P& p : c.rows) lines.push_back(ProductLine(p));
    writeLines("Stockpile.lgr", lines);
    ProductCatalog catalog;
    catalog.Load();
    ASSERT_EQ(catalog.size(), 3);
    EXPECT_EQ(catalog.LookupRow(c.key), c.row);
  }
}

// The barcode check of the product window: the first row, letters without
// case, whose barcode equals the text and whose product is not the one
// being entered; an empty barcode is never another product's.
TEST_F(ProductCatalogSearchTest, ABarcodeFindsTheFirstOtherProductCarryingIt) {
  writeLines("Stockpile.lgr", {ProductLine(P("A1", "螺丝", "69X")), ProductLine(P("B2", "垫片")),
                               ProductLine(P("C3", "扳手", "69x")), ProductLine(P("D4", "胶带", "69x"))});
  ProductCatalog catalog;
  catalog.Load();
  struct Case {
    const char* barcode;
    const char* except;
    int row;
  };
  for (const Case& c : {Case{"69x", "", 0}, Case{"69x", "A1", 2}, Case{"69X", "C3", 0}, Case{"69x", "Z9", 0},
                        Case{"69", "", -1}, Case{"", "", -1}, Case{"", "A1", -1}}) {
    SCOPED_TRACE(std::string(c.barcode) + " except " + c.except);
    EXPECT_EQ(catalog.BarcodeRow(c.barcode, c.except), c.row);
  }
  writeLines("Stockpile.lgr", {ProductLine(P("A1", "螺丝", "69x")), ProductLine(P("A1", "螺丝", "69x"))});
  catalog.Load();
  EXPECT_EQ(catalog.BarcodeRow("69x", "A1"), -1) << "every row of the product left out";
}

// A catalog large enough that its indexes are built side by side finds
// what a small one finds: the first row of a code, name or barcode, letters
// without case, and the last row of an exact code.
TEST_F(ProductCatalogSearchTest, ALargeCatalogFindsTheSameRows) {
  Lines lines;
  for (int i = 0; i < 6000; ++i)  // rows 7, 1007, ... 5007 share a barcode
    lines.push_back(ProductLine(
        P("K" + std::to_string(i), "品" + std::to_string(i), i % 1000 == 7 ? "69dup" : "69" + std::to_string(i))));
  lines.push_back(ProductLine(P("k17", "品017", "69017")));
  lines.push_back(ProductLine(P("K17", "品18", "6918")));
  writeLines("Stockpile.lgr", lines);
  ProductCatalog catalog;
  catalog.Load();
  ASSERT_EQ(catalog.size(), 6002);
  EXPECT_EQ(catalog.FirstRowWithCode("k5999"), 5999);
  EXPECT_EQ(catalog.FirstRowWithCode("k17"), 6000) << "the code itself, before K17 above it";
  EXPECT_EQ(catalog.FirstRowWithCode("k18"), 18) << "no k18: K18, letters without case";
  EXPECT_EQ(catalog.LastRowWithCode("K17"), 6001);
  EXPECT_EQ(catalog.LastRowWithCode("k17"), 6000);
  EXPECT_EQ(catalog.LookupRow("品4321"), 4321) << "a name equal to the key";
  EXPECT_EQ(catalog.LookupRow("695000"), 5000) << "a barcode equal to the key";
  EXPECT_EQ(catalog.LookupRow("69017"), 6000) << "only the last product has that barcode";
  EXPECT_EQ(catalog.FirstRowWithCode("K6000"), -1);
  EXPECT_EQ(catalog.BarcodeRow("69DUP", ""), 7);
  EXPECT_EQ(catalog.BarcodeRow("69dup", "K7"), 1007) << "the next product carrying it";
  EXPECT_EQ(catalog.BarcodeRow("695000", "K5000"), -1) << "no other product carries it";
}

class LookupAfterSaveTest : public DataFolderTest {};

TEST_F(LookupAfterSaveTest, ChangedRecordIsFoundAfterTheUnchangedOnes) {
  writeLines("Units.lgr", {R"("01","螺丝")", R"("02","螺丝钉")", R"("03","螺母")"});
  ASSERT_EQ(ReplaceKeyedRecord("Units.lgr", 2, {{1, "01"}}, {"01", "螺丝"}), RewriteStatus::Ok);
  HiddenLookup lookup;
  lookup.Load(LoadRecords("Units.lgr", 2), [](const TextRecord& r) { return r[2]; });
  EXPECT_EQ(lookup.keys(), (Lines{"螺丝钉", "螺母", "螺丝"}));
  EXPECT_TRUE(lookup.Search("螺"));
  EXPECT_EQ(lookup.fields()[1], "02");
  EXPECT_TRUE(lookup.Search("螺丝"));  // its own name in full still finds it
  EXPECT_EQ(lookup.fields()[1], "01");
}

}  // namespace
}  // namespace wv::testing

namespace wv::testing {
namespace {

// The index answers exact hits; every answer is the one the scan in key
// order gives: the first key that is the text, else the first equal to it
// ignoring case, else the first containing it, and the fields of the last
// row with that key.
TEST(HiddenLookupTest, TheIndexAnswersAsTheScanDoes) {
  const std::vector<std::string> keys = {"110", "10", "Ab", "aB", "", "ab", "10", "x10y", "AB", "101", "螺丝", "螺"};
  std::vector<TextRecord> rows;
  for (size_t i = 0; i < keys.size(); ++i) {
    TextRecord r;
    r[1] = keys[i];
    r[2] = std::to_string(i);
    rows.push_back(r);
  }
  HiddenLookup lookup;
  lookup.Load(rows, [](const TextRecord& r) { return r[1]; });
  for (const std::string text : {"10", "1", "ab", "AB", "aB", "", "0y", "x10Y", "101", "螺", "丝", "none", "b"}) {
    const int want = FindText(keys, text);
    EXPECT_EQ(lookup.Search(text), want >= 0) << text;
    EXPECT_EQ(lookup.selected(), want) << text;
    if (want < 0) continue;
    int last = -1;
    for (size_t i = 0; i < keys.size(); ++i)
      if (keys[i] == keys[static_cast<size_t>(want)]) last = static_cast<int>(i);
    EXPECT_EQ(lookup.fields()[2], std::to_string(last)) << text;
  }
}

}  // namespace
}  // namespace wv::testing
