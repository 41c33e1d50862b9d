// The product table: loading Stockpile.lgr, lookups by code, name or
// barcode, picks by row, the places list and the stored place values.
#include "products_testing.h"

namespace wv::testing {
namespace {

// Uses the product window as other windows do, as a lookup service that need not be shown: set the
// search box, then read the boxes. A hit selects a row and fills the boxes from its record. The
// code box alone does not prove a hit, because a miss leaves the previous product there;
// selectedCode() is what tells them apart.
class ProductTableTest : public ProductTest {
 protected:
  // What a caller sees after setting the search box.
  std::string lookup(const QString& key) {
    // Asks for the form on each call, so that after closeWindow() the lookup works on a newly
    // loaded table.
    ProductTable& t = forms::Get<ProductTable>();
    t.txtSearch->setText(key);
    return t.Text1->text().toStdString();
  }
};

// Loading creates the missing file. An empty key, which otherwise finds the first row, has no row
// to find here and misses like the others.
TEST_F(ProductTableTest, AMissingFileGivesAnEmptyTableAndEveryLookupMisses) {
  ProductTable& t = forms::Get<ProductTable>();
  EXPECT_TRUE(exists("Stockpile.lgr"));
  EXPECT_EQ(t.listNames->count(), 0);
  for (const char* key : {"", "1", "x"}) {
    t.txtSearch->setText(key);
    EXPECT_EQ(t.selectedCode(), "");
    EXPECT_EQ(Boxes(t), std::vector<std::string>(21, ""));
  }
}

// Two passes over code, name and barcode: first for an equal entry in any row, then for the first
// row that contains the key. For 12, the name A12 in the first row contains it, but the second
// row's code equals it and wins. 2345 equals nothing and is found inside barcode 12345.
TEST_F(ProductTableTest, LookupTakesAnEqualEntryFirstThenTheFirstThatContainsTheKey) {
  writeLines("Stockpile.lgr", {ProductLine({"1000", "A12", "6901"}), ProductLine({"12", "螺丝", "6902"}),
                               ProductLine({"AB7", "垫片", "777"}), ProductLine({"1003", "螺丝刀", "12345"}),
                               ProductLine({"1004", "扳手", "6901"})});
  struct Case {
    const char* key;
    const char* code;
  };
  for (Case c : {Case{"12", "12"},       // a code typed in full finds its own product
                 Case{"1", "1000"},      // else the first row holding the key
                 Case{"", "1000"},       // an empty key: the first row
                 Case{"ab", "AB7"},      // letters without their case
                 Case{"aB7", "AB7"},     //
                 Case{"螺丝刀", "1003"},  // an equal name beats an earlier name holding it
                 Case{"螺", "12"},       //
                 Case{"777", "AB7"},     // a barcode typed in full
                 Case{"6901", "1000"},   // the first of two equal barcodes
                 Case{"2345", "1003"}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(lookup(Q(c.key)), c.code);
    // Confirms a real hit, as the code box could still hold the result of the previous case.
    EXPECT_EQ(forms::Get<ProductTable>().selectedCode(), c.code);
  }
}

// Callers that read the boxes after a miss get the last product found, here 1001, so they must
// look at selectedCode(), which is empty.
TEST_F(ProductTableTest, AMissKeepsTheBoxesOfTheLastHitAndSelectsNothing) {
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝"}), ProductLine({"1001", "垫片"})});
  ProductTable& t = forms::Get<ProductTable>();
  EXPECT_EQ(lookup("1001"), "1001");
  EXPECT_EQ(lookup("zz"), "1001");
  EXPECT_EQ(t.Text2->text(), Q("垫片"));
  EXPECT_EQ(t.selectedCode(), "");
  EXPECT_EQ(t.listNames->selectedItems().size(), 0);
}

TEST_F(ProductTableTest, TheSameKeyTwiceSearchesTwice) {
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝"})});
  ProductTable& t = forms::Get<ProductTable>();
  lookup("1000");
  // Spoils a box between two equal keys. A search run only when the text differs would leave this
  // value standing.
  t.Text2->setText("changed");
  lookup("1000");
  EXPECT_EQ(t.Text2->text(), Q("螺丝"));
}

// Code 7 stands in rows 2 and 5. Either row shows the last record, because the selected row leads
// to a code and the code to its last record.
TEST_F(ProductTableTest, SelectingARowShowsTheLastRecordWithItsCode) {
  writeLines("Stockpile.lgr",
             {ProductLine({"1", "a"}), ProductLine({"2", "b"}), ProductLine({"7", "first seven"}),
              ProductLine({"3", "c"}), ProductLine({"4", "d"}), ProductLine({"7", "second seven"})});
  ProductTable& t = forms::Get<ProductTable>();
  for (int row : {2, 5}) {
    t.listNames->setListIndex(row);
    EXPECT_EQ(t.Text2->text(), "second seven");
  }
  t.listNames->setListIndex(1);  // a pick by row, as the product pickers make it
  EXPECT_EQ(t.Text1->text(), "2");
  EXPECT_EQ(t.Text2->text(), "b");
}

// Box k shows field k. The places list leaves out empty places, while Label6 keeps all four in
// place order, followed by department and category, as the stored values.
TEST_F(ProductTableTest, TheSelectionFillsEveryBoxThePlacesListAndTheStoredValues) {
  P p{"1000", "螺丝", "6901", {"A", "", "", "D"}, "D9", "C7", "S1"};
  writeLines("Stockpile.lgr", {ProductLine(p)});
  ProductTable& t = forms::Get<ProductTable>();
  t.listNames->setListIndex(0);
  EXPECT_EQ(Boxes(t), ToFields(Record(p)));
  EXPECT_EQ(t.Text17->text(), "A");
  EXPECT_EQ(t.Text20->text(), "D");
  EXPECT_EQ(Rows(t.List3), (QStringList{"A", "D"}));
  std::vector<QString> stored;
  for (Label* l : t.Label6) stored.push_back(l->text());
  EXPECT_EQ(stored, (std::vector<QString>{"A", "", "", "D", "D9", "C7"}));
  EXPECT_EQ(t.Label2->text(), "");

  // Places 2 and 3 are fields 19 and 18.
  P q{"1001", "垫片", "", {"A", "B", "C", ""}};
  writeLines("Stockpile.lgr", {ProductLine(q)});
  // Reads the rewritten file; without it the loaded table would still hold product 1000. Three
  // different places in the new line make a mix-up of places 2 and 3 visible.
  t.resetWindow();
  t.listNames->setListIndex(0);
  EXPECT_EQ(t.Text19->text(), "B");
  EXPECT_EQ(t.Text18->text(), "C");
  EXPECT_EQ(Rows(t.List3), (QStringList{"A", "B", "C"}));
  EXPECT_EQ(t.storedPlace(2)->text(), "B");
  EXPECT_EQ(t.storedPlace(3)->text(), "C");
}

// The first lookup of 1001 misses, since the table was loaded before that line was added, and the
// 1000 it returns is left over from the hit before. Closing the window drops the table, and the
// next lookup loads both lines.
TEST_F(ProductTableTest, TheTableIsReadWhenLoadedAndAfreshOnlyAfterItWasClosed) {
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝"})});
  EXPECT_EQ(lookup("1000"), "1000");
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝"}), ProductLine({"1001", "垫片"})});
  EXPECT_EQ(lookup("1001"), "1000") << "a loaded table is not reread on its own";
  EXPECT_EQ(forms::Get<ProductTable>().selectedCode(), "");
  forms::Get<ProductTable>().closeWindow();
  EXPECT_EQ(lookup("1001"), "1001");
  EXPECT_EQ(Rows(forms::Get<ProductTable>().listNames), (QStringList{"1000", "1001"}));
}

// A line with three fields instead of 21 is left out and the lines after it are still read. One
// message names the file.
TEST_F(ProductTableTest, MalformedLinesAreReportedAndSkipped) {
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝"}), "\"only\",\"three\",\"fields\"",
                               ProductLine({"1001", "垫片"})});
  ProductTable& t = forms::Get<ProductTable>();
  EXPECT_EQ(Rows(t.listNames), (QStringList{"1000", "1001"}));
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_NE(desk_.messages()[0].text.indexOf("Stockpile.lgr"), -1);
}

}  // namespace
}  // namespace wv::testing
