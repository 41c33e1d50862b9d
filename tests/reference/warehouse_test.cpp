// The warehouse lookup and the two warehouse pickers, with a small window
// standing in for the purchase and stock-out windows that open them.
#include "reference/warehouselookup.h"
#include "reference/warehousepickers.h"
#include "reference_testing.h"

namespace wv::testing {
namespace {

// Its Text6 is passed to prepare() as the box that receives the chosen code.
class OpenerStandIn : public Window {
 public:
  OpenerStandIn() : Window("Form10") {
    Text6 = add<TextBox>("Text6", 0, 0, 1500, 330);
  }
  TextBox* Text6;
};

class WarehouseTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The order matters to the searches: 10 stands before 1 and contains it, and the letter a
    // occurs both in the code A2 and in the later name Aa.
    writeLines("Warehouse.lgr", {Line({"10", "总仓"}), Line({"1", "一仓"}), Line({"A2", "二仓"}), Line({"3", "Aa"})});
  }
  OpenerStandIn& opener() { return forms::Get<OpenerStandIn>(); }
  std::vector<QString> captions(WarehousePicker& p) {
    std::vector<QString> out;
    for (CommandButton* b : p.buttons) out.push_back(b->text());
    return out;
  }
};

TEST_F(WarehouseTest, TheLookupRowsAndItsSearch) {
  WarehouseLookup& l = forms::Get<WarehouseLookup>();
  EXPECT_FALSE(l.isVisible());
  // A row is the code, five spaces and the name. Searches run against this joined text, which is
  // why a name or a whole row can be found too.
  EXPECT_EQ(Rows(l.listNames), (QStringList{Q("10     总仓"), Q("1     一仓"), Q("A2     二仓"), "3     Aa"}));
  struct Case {
    const char* search;
    const char* code;
    const char* name;
  } cases[] = {
      {"1", "1", "一仓"},     // the code in full beats the earlier row that contains it
      {"0", "10", "总仓"},    // else the first row that contains it
      {"a2", "A2", "二仓"},   // ignoring case
      {"a", "A2", "二仓"},
      {"二仓", "A2", "二仓"},
      {"3     aa", "3", "Aa"},  // a whole row
  };
  for (const Case& c : cases) {
    // Setting the text runs the search at once; no key or button is needed.
    l.txtSearch->setText(Q(c.search));
    EXPECT_TRUE(l.found()) << c.search;
    EXPECT_EQ(l.Text1->text(), Q(c.code)) << c.search;
    EXPECT_EQ(l.Text2->text(), Q(c.name)) << c.search;
  }
  // Text1 and Text2 still hold the answer of the last case, so only found() tells a miss from a
  // hit. A caller has to ask it before using the two boxes.
  l.txtSearch->setText("zz");
  EXPECT_FALSE(l.found());
  EXPECT_EQ(l.Text1->text(), "3") << "a miss keeps the previous answer";
  EXPECT_EQ(l.Text2->text(), "Aa");
}

TEST_F(WarehouseTest, TheSameSearchTwiceAnswersTwice) {
  WarehouseLookup& l = forms::Get<WarehouseLookup>();
  l.txtSearch->setText("1");
  // Changes the answer to 10 while the search box still holds "1".
  l.listNames->setListIndex(0);  // selected by position
  EXPECT_EQ(l.Text1->text(), "10");
  // The text is the same as before, so a search started only by a changed text would leave 10
  // standing.
  l.txtSearch->setText("1");
  EXPECT_EQ(l.Text1->text(), "1");
}

TEST_F(WarehouseTest, TheLookupKeepsWhatItReadAtItsFirstTouch) {
  WarehouseLookup& l = forms::Get<WarehouseLookup>();
  // Written after the lookup was loaded, so it must have no effect: the four rows from SetUp()
  // stay and 9 is not found.
  writeLines("Warehouse.lgr", {Line({"9", "新仓"})});
  EXPECT_EQ(l.listNames->count(), 4);
  l.txtSearch->setText("9");
  EXPECT_FALSE(l.found());
}

TEST_F(WarehouseTest, TheLastRecordWithTheSameRowDecides) {
  // Both records give the same row, A, six spaces and B, since the extra space sits once in the
  // name and once in the code. The code is found through the row's text, so selecting row 0
  // answers with the later record's "A ".
  writeLines("Warehouse.lgr", {Line({"A", " B"}), Line({"A ", "B"})});
  WarehouseLookup& l = forms::Get<WarehouseLookup>();
  l.listNames->setListIndex(0);
  EXPECT_EQ(l.Text1->text(), "A ");
}

// Each test below runs once per picker type, with TypeParam as the picker. The fixture is a
// template, so inherited members have to be reached through this->.
template <class Picker>
class WarehousePickerTest : public WarehouseTest {};
using Pickers = ::testing::Types<PurchaseWarehousePicker, StockOutWarehousePicker>;
TYPED_TEST_SUITE(WarehousePickerTest, Pickers);

TYPED_TEST(WarehousePickerTest, ThePlacesComeInPlaceOrder) {
  struct Case {
    // The four places are given in the order Text17, Text18, Text19, Text20. Buttons skip the
    // empty ones and put Text19 ahead of Text18, so {"10", "1", "A2", "3"} shows 10, A2, 1, 3.
    ProductPlaces places;
    std::vector<QString> buttons;
  } cases[] = {
      {{"1", "", "A2", ""}, {"1", "A2"}},                  // Text17 and Text19
      {{"1", "A2", "", ""}, {"1", "A2"}},                  // Text17 and Text18
      {{"", "", "", "3"}, {"3"}},                          // only Text20
      {{"10", "1", "A2", "3"}, {"10", "A2", "1", "3"}},    // 17, 19, 18, 20
  };
  for (const Case& c : cases) {
    TypeParam& p = forms::Get<TypeParam>();
    p.prepare(this->opener().Text6, c.places);
    EXPECT_EQ(this->captions(p), c.buttons);
    // Closing and then flushing gets rid of this picker, so the next case starts with a new one
    // and no leftover buttons.
    p.closeWindow();
    forms::FlushClosed();
  }
}

TYPED_TEST(WarehousePickerTest, AButtonWritesItsCodeIntoTheOpenersBox) {
  // Places in Text17 and Text19: the lower button is Text19's.
  this->desk_.onModal(forms::Get<TypeParam>().objectName(), [](Window& w) {
    auto& p = static_cast<WarehousePicker&>(w);
    EXPECT_EQ(p.windowTitle(), Q("选择仓库"));
    ASSERT_EQ(p.buttons.size(), 2u);
    Click(p.buttons[1]);
  });
  TypeParam& p = forms::Get<TypeParam>();
  p.prepare(this->opener().Text6, {"10", "", "1", ""});
  p.showModal();
  EXPECT_EQ(this->opener().Text6->text(), "1");
  EXPECT_FALSE(forms::Loaded<TypeParam>());
}

TYPED_TEST(WarehousePickerTest, WithoutPlacesEveryWarehouseIsOffered) {
  TypeParam& p = forms::Get<TypeParam>();
  // With all four places empty the buttons come from the warehouse table instead, captioned with
  // whole rows rather than bare codes.
  p.prepare(this->opener().Text6, {});
  EXPECT_EQ(this->captions(p), (std::vector<QString>{Q("10     总仓"), Q("1     一仓"), Q("A2     二仓"), "3     Aa"}));
  Click(p.buttons[1]);
  EXPECT_EQ(this->opener().Text6->text(), "1") << "only the code, and the row's own code";
}

TYPED_TEST(WarehousePickerTest, APlaceMissingFromTheTableIsStillWritten) {
  TypeParam& p = forms::Get<TypeParam>();
  // Z9 is not in Warehouse.lgr: a place is offered and written as given, without being looked up.
  p.prepare(this->opener().Text6, {"", "", "", "Z9"});
  Click(p.buttons[0]);
  EXPECT_EQ(this->opener().Text6->text(), "Z9");
}

TYPED_TEST(WarehousePickerTest, TheCloseBoxWritesNothing) {
  this->opener().Text6->setText("kept");
  TypeParam& p = forms::Get<TypeParam>();
  p.prepare(this->opener().Text6, {"1", "", "", ""});
  p.show();
  p.close();
  EXPECT_FALSE(forms::Loaded<TypeParam>());
  EXPECT_EQ(this->opener().Text6->text(), "kept");
}

TYPED_TEST(WarehousePickerTest, ButtonsStackDownAndTheWindowGrows) {
  TypeParam& p = forms::Get<TypeParam>();
  // Command1_0 is only a pattern: hidden, placed above the window's top edge, and the source of
  // the x position of the real buttons.
  EXPECT_TRUE(p.Command1_0->isHidden());
  EXPECT_EQ(p.Command1_0->text(), "Master");
  EXPECT_LT(p.Command1_0->y(), 0);
  int emptyHeight = p.height();
  p.prepare(this->opener().Text6, {"1", "A2", "3", "10"});
  ASSERT_EQ(p.buttons.size(), 4u);
  for (size_t k = 0; k < 4; ++k) {
    // The names count from 1 because index 0 belongs to the hidden pattern button.
    EXPECT_EQ(p.buttons[k]->objectName(), QString("Command1(%1)").arg(k + 1));
    // Tops lie at 240, 780, 1320 and 1860 before Px() converts them; a height of 500 in a step of
    // 540 leaves a gap of 40.
    EXPECT_EQ(p.buttons[k]->y(), Px(240 + static_cast<int>(k) * 540));
    EXPECT_EQ(p.buttons[k]->height(), Px(500));
    EXPECT_EQ(p.buttons[k]->x(), p.Command1_0->x());
  }
  // The empty window already has room for one button, so four buttons add three steps.
  EXPECT_EQ(p.height() - emptyHeight, Px(3 * 540));
}

TYPED_TEST(WarehousePickerTest, MoreThanTenWarehousesCanAllBeChosen) {
  std::vector<std::string> lines;
  // W1 is contained in W10, W11 and W12, so the last button also shows that the full code is
  // written.
  for (int i = 1; i <= 12; ++i) lines.push_back(Line({"W" + std::to_string(i), "n"}));
  this->writeLines("Warehouse.lgr", lines);
  TypeParam& p = forms::Get<TypeParam>();
  p.prepare(this->opener().Text6, {});
  ASSERT_EQ(p.buttons.size(), 12u);
  Click(p.buttons[11]);
  EXPECT_EQ(this->opener().Text6->text(), "W12");
}

TYPED_TEST(WarehousePickerTest, NoWarehouseAndNoPlaceGivesNoButton) {
  this->writeLines("Warehouse.lgr", {});
  TypeParam& p = forms::Get<TypeParam>();
  p.prepare(this->opener().Text6, {});
  EXPECT_TRUE(p.buttons.empty());
}

}  // namespace
}  // namespace wv::testing
