// The product listing: the range note, the products its table of cases
// lists for the boxes filled (code ranges as texts, "0000" read case by
// case, a warehouse in any of the four places), the lines to the tab, the
// keys that move through the boxes, and an empty product file.
#include "reports/framework/reportmenu.h"
#include "reports/listings/listings_testing.h"
#include "reports/listings/productlisting.h"

namespace wv::testing {
namespace {

// A product line with the fields the listing shows and tests; the rest as
// the product window writes them.
std::string Product(const std::string& code, const std::string& unit, const std::string& grade,
                    const std::string& category, std::array<std::string, 4> locations = {}) {
  return QuotedLine({code, "品" + code, "69" + code, unit, "12.00", "02", "3", "01", "1", grade, "S", "D1", "5", "50",
                     category, "S01", locations[0], locations[1], locations[2], locations[3], "4.00"});
}

class ProductListingTest : public ListingTest {
 protected:
  void SetUp() override {
    ListingTest::SetUp();
    writeLines("Stockpile.lgr", {Product("2001", "01", "A", "C1", {"W1"}),
                                 Product("1000", "01", "A", "C1", {"W2"}),
                                 Product("999", "02", "B", "C2", {"", "", "", "W1"}),
                                 Product("1500", "01", "B", "C2", {"", "W3"}),     // location2, the window's place 3
                                 Product("10000", "02", "A", "C1", {"", "", "W3"}),  // location3 only
                                 Product("2000", "01", "A", "C2", {"W1", "", "W3"}),
                                 Product("0500", "01 ", "a", "C1"),
                                 Product("-7", "01", "A", "C1")});
  }
  // Opens the listing, types the six boxes (each cleared first) and presses
  // Enter from box to box and on the confirm button.
  Seen confirm(const std::array<const char*, 6>& boxes) {
    Seen seen;
    readPreview(seen);
    runInside<ProductListing>([&](ProductListing& w) {
      TextBox* texts[] = {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6};
      for (size_t i = 0; i < 6; ++i) Enter(texts[i], Q(boxes[i]));
      EXPECT_EQ(w.focusWidget(), w.Command1);
      Press(w.Command1, Qt::Key_Return);
      EXPECT_TRUE(w.isClosed());
    });
    return seen;
  }
};

const QStringList kAll = {"2001", "1000", "999", "1500", "10000", "2000", "0500", "-7"};

TEST_F(ProductListingTest, TheFilledBoxesChooseTheProductsCaseByCase) {
  struct Case {
    std::array<const char*, 6> boxes;
    QStringList listed;
  };
  const Case cases[] = {
      {{"0000", "0000", "", "", "", ""}, kAll},                                 // as it opens: every product
      {{"", "", "", "", "", ""}, kAll},
      {{"0000", "", "", "", "", ""}, {"2001", "1000", "999", "1500", "10000", "2000", "0500"}},  // from "0000"
      {{"1000", "2000", "", "", "", ""}, {"1000", "1500", "10000", "2000"}},    // codes compare as texts
      {{"1000", "0000", "01", "", "", ""}, {"2001", "1000", "1500", "2000"}},   // "0000" is no upper bound here
      {{"1000", "0000", "", "", "", ""}, {}},                                   // ... and here one
      {{"0000", "0000", "", "", "", "W3"}, {"1500", "10000", "2000"}},          // in any of the four places
      {{"", "", "", "", "", "W1"}, {"2001", "999", "2000"}},
      {{"", "5000", "", "A", "", ""}, {"2001", "1000", "10000", "2000", "-7"}},  // a grade up to 5000, each once
      {{"0000", "0000", "01 ", "", "", ""}, {"0500"}},                          // spaces count
      {{"0000", "0000", "01", "A", "", ""}, {"2001", "1000", "2000", "-7"}},
      {{"0000", "0000", "", "", "C2", ""}, {"999", "1500", "2000"}},
      {{"", "", "", "", "C1", "W1"}, {"2001"}},
      {{"1000", "2000", "01", "A", "C1", "W2"}, {"1000"}},
      {{"1000", "", "", "B", "", ""}, {"999", "1500"}},                         // "999" sorts after "1000"
      {{"0000", "0000", "", "a", "", ""}, {"0500"}},                            // case counts
      {{"", "", "01", "", "", ""}, {}},                                         // no case for a unit alone
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QStringList({c.boxes[0], c.boxes[1], c.boxes[2], c.boxes[3], c.boxes[4], c.boxes[5]}).join('|').toStdString());
    const Seen s = confirm(c.boxes);
    ASSERT_TRUE(s.shown);
    EXPECT_EQ(s.codes(), c.listed);
    EXPECT_EQ(s.landscape, s.portrait);
  }
}

TEST_F(ProductListingTest, TheListingsLinesStandTabForTabUnderItsHeading) {
  writeLines("Stockpile.lgr", {Product("A1", "01", "G", "C1", {"W1", "", "W3"}),
                               QuotedLine({"B2", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                           "", ""}),
                               Product("A1", "02", "H", "C2")});  // the same code twice: each line as itself
  const Seen s = confirm({"0000", "0000", "", "", "", ""});
  const QString rule(106, '-');
  const QStringList expected = Head(36, "产品名称报表", 106,
                                     "编号\t名称\t\t条码\t\t单位\t单价\t等级\t类别\t仓库1\t仓库2\t仓库3\t仓库4") <<
                                QStringList{Q("A1\t品A1\t\t69A1\t\t01\t12.00\tG\tC1\tW1\t\tW3\t"),
                                Q("B2\t\t\t\t\t\t\t\t\t\t\t\t"),
                                Q("A1\t品A1\t\t69A1\t\t02\t12.00\tH\tC2\t\t\t\t"),
                                rule};
  EXPECT_EQ(s.portrait, expected);
  EXPECT_EQ(s.landscape, expected);
  EXPECT_EQ(s.portrait[8].count('\t'), 12);
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form39", "Form35", "Form31"}));
}

TEST_F(ProductListingTest, TheRangeNoteNamesTheCodeBoxesAsTheyStand) {
  struct Case {
    const char *from, *to, *note;
  };
  for (const Case& c : {Case{"0000", "0000", "打印从：0000至0000的记录!"}, Case{"", "", "打印从：所有的记录!"},
                        Case{"1005", "", "打印从：1005至的记录!"}, Case{"", "5000", "打印从：至5000的记录!"}}) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(confirm({c.from, c.to, "", "", "", ""}).note, Q(c.note));
  }
}

TEST_F(ProductListingTest, AnEmptyProductFileSetsTheNoteAndShowsNothing) {
  writeLines("Stockpile.lgr", {});
  desk_.onModal("Form31", [](Window& w) { w.close(); });
  runThenLeave<ProductListing>([](ProductListing& w) {
    Click(w.Command1);
    EXPECT_FALSE(w.isClosed());
    EXPECT_EQ(RangeNote(), Q("打印从：0000至0000的记录!"));
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form39", "Form31"}));
}

TEST_F(ProductListingTest, EnterAndEscMoveThroughTheBoxesAndEscInTheFirstLeaves) {
  SetRangeNote("earlier");
  desk_.onModal("Form31", [](Window& w) { w.close(); });
  runInside<ProductListing>([](ProductListing& w) {
    EXPECT_EQ(w.windowTitle(), Q("打印设定"));
    EXPECT_EQ(w.Text1->text(), "0000");
    EXPECT_EQ(w.Text2->text(), "0000");
    EXPECT_EQ(w.focusWidget(), w.Text1);
    TextBox* texts[] = {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6};
    for (int i = 0; i < 5; ++i) {
      Press(texts[i], Qt::Key_Return);
      EXPECT_EQ(w.focusWidget(), texts[i + 1]) << "Enter in Text" << i + 1;
    }
    Press(w.Text6, Qt::Key_Return);
    EXPECT_EQ(w.focusWidget(), w.Command1);
    Press(w.Command1, Qt::Key_Escape);
    EXPECT_EQ(w.focusWidget(), w.Text1);
    for (int i = 5; i >= 1; --i) {
      texts[i]->setFocus();
      Press(texts[i], Qt::Key_Escape);
      EXPECT_EQ(w.focusWidget(), i == 5 ? texts[0] : texts[i - 1]) << "Esc in Text" << i + 1;
    }
    Click(w.Command2);  // 取消 does nothing
    EXPECT_FALSE(w.isClosed());
    Press(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form39", "Form31"}));
  EXPECT_EQ(RangeNote(), "earlier");
}

}  // namespace
}  // namespace wv::testing
