// The order, purchaser and product pickers of the purchase windows, each
// delivering into the windows it serves (the report filters stood in for by
// small windows with their boxes).
#include "purchase_testing.h"
#include "purchasing/lineeditor.h"
#include "purchasing/linesearch.h"

namespace wv::testing {
namespace {

// A window with the boxes a picker writes, under the form name of the
// window it stands in for.
class StandIn : public Window {
 public:
  // Each box starts as "old", so a check can tell a box the picker wrote, even with an empty text,
  // from one it left alone.
  explicit StandIn(const char* form) : Window(form) {
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
      auto* box = add<TextBox>(name, 0, 0, 1500, 330);
      box->setText("old");
    }
  }
  QString text(const char* box) { return control<TextBox>(box)->text(); }
};
template <int N>
struct StandInN : StandIn {
  // Declared without a general body: the form name comes from the specialisations below, and a
  // number without one compiles but does not link.
  StandInN();
};
// The product picker gets this window as a pointer through serve, so its form name plays no part
// in the tests.
template <>
StandInN<1>::StandInN() : StandIn("Served") {}
template <>
StandInN<3>::StandInN() : StandIn("Form42") {}
template <>
StandInN<4>::StandInN() : StandIn("Form22") {}

class PickersTest : public PurchaseTest {
 protected:
  // Number 2003 stands twice, with purchasers 101 and 103, to show which header is delivered.
  // StockCode.lgr holds one number that TempCode.lgr lacks, so the list shows which of the two
  // files was read.
  void SetUp() override {
    PurchaseTest::SetUp();
    writeLines("TempCode.lgr", {QuotedLine({"2003", "101", "04-02-27", "08:00", "甲"}),
                                QuotedLine({"2004", "102", "04-02-28", "08:10", "乙"}),
                                QuotedLine({"2003", "103", "04-02-29", "08:20", "丙"})});
    writeLines("StockCode.lgr", {QuotedLine({"2001", "105", "04-02-20", "07:00", "丁"})});
  }
  // Opens the order picker as the opener of the target does, picks row 2 and confirms.
  void pickLastRow(const char* target) {
    // The target is set and the handler queued before showModal, because the handler does its
    // clicks while the picker is shown. Rows count from 0, so row 2 is the second 2003, the one of
    // purchaser 103.
    OrderPicker& p = forms::Get<OrderPicker>();
    p.Label2->setText(target);
    desk_.onModal("Form12", [&](Window& w) {
      auto& picker = static_cast<OrderPicker&>(w);
      ClickRow(picker.listNames, 2);
      Click(picker.Command4);
    });
    p.showModal();
  }
};

TEST_F(PickersTest, TheOrderPickerServesEachTargetWithItsBoxes) {
  PurchaseLineSearch& search = forms::Get<PurchaseLineSearch>();
  for (TextBox* box : {search.Text1, search.Text2, search.Text3}) box->setText("old");
  // "N" differs from the "old" of the other boxes. The search must get number, purchaser and date
  // and keep its fourth box.
  search.Text4->setText("N");
  pickLastRow("1");
  EXPECT_EQ(search.Text1->text(), "2003");
  EXPECT_EQ(search.Text2->text(), "103") << "the later of two headers with one number";
  EXPECT_EQ(search.Text3->text(), "04-02-29");
  EXPECT_EQ(search.Text4->text(), "N");

  PurchaseLineEditor& editor = forms::Get<PurchaseLineEditor>();
  for (TextBox* box : {editor.Text1, editor.Text2, editor.Text3}) box->setText("old");
  pickLastRow("2");
  EXPECT_EQ(editor.Text1->text(), "2003");
  EXPECT_EQ(editor.Text2->text(), "old") << "the editor takes the number alone";
  EXPECT_EQ(editor.Text3->text(), "old");

  for (StandIn* filter : {static_cast<StandIn*>(&forms::Get<StandInN<3>>()),
                          static_cast<StandIn*>(&forms::Get<StandInN<4>>())}) {
    // The target follows from the form name: "3" delivers to Form42 and "4" to Form22.
    pickLastRow(filter->objectName() == "Form42" ? "3" : "4");
    // These windows take the number in Text4 and the purchaser in Text2. The date is not
    // delivered, and Text1 and Text3 keep "old".
    EXPECT_EQ(filter->text("Text4"), "2003");
    EXPECT_EQ(filter->text("Text2"), "103");
    EXPECT_EQ(filter->text("Text1"), "old");
    EXPECT_EQ(filter->text("Text3"), "old");
  }
  EXPECT_EQ(search.Text1->text(), "2003") << "nothing else was written";
  EXPECT_EQ(editor.Text1->text(), "2003");
}

// A confirm needs both a chosen row and a target that the picker serves. Each is left out in turn,
// and the picker has to stay open both times.
TEST_F(PickersTest, TheOrderPickerListsItsScopeAndConfirmsOnlyAChosenRowAndAKnownTarget) {
  OrderPicker& open = forms::Get<OrderPicker>();
  EXPECT_EQ(open.windowTitle(), Q("采购单编号"));
  EXPECT_EQ(open.Label1->text(), Q("采购单编号") + QString(18, ' ') + Q("采购员") + QString(9, ' ') + Q("采购日期") +
                                     QString(4, ' ') + Q("时间") + QString(10, ' ') + Q("操作员"));
  EXPECT_EQ(Rows(open.listNames).front(), Q("2003\t\t101\t04-02-27\t08:00\t甲"));
  // List1 holds the numbers alone in the order of the file, and a number that stands twice is
  // listed twice.
  EXPECT_EQ(Rows(open.List1), (QStringList{"2003", "2004", "2003"}));
  Click(open.Command4);
  EXPECT_FALSE(open.isClosed()) << "no row chosen";
  // The targets served are "1" to "4". With "5" a row is chosen, so only the target can be what
  // keeps the picker open, for Enter in the list as well as for the button.
  open.Label2->setText("5");
  ClickRow(open.listNames, 1);
  Press(open.listNames, Qt::Key_Return);
  Click(open.Command4);
  EXPECT_FALSE(open.isClosed()) << "an unknown target";
  Click(open.Command5);
  EXPECT_TRUE(open.isClosed());

  // With "3" in Label16 the picker lists StockCode.lgr in place of TempCode.lgr, hence the single
  // 2001. The switch is set before the picker is fetched, since its list is read here without
  // being shown.
  Shared().Label16->setText("3");
  EXPECT_EQ(Rows(forms::Get<OrderPicker>().List1), QStringList{"2001"});
  // The loaded picker still holds the list of the other scope. Unloading it makes the next Get
  // build a new one, which reads the files again.
  forms::UnloadAll();
  Shared().Label16->setText("");
  // A missing file gives an empty list and is created on the way.
  std::remove(path("TempCode.lgr").c_str());
  OrderPicker& empty = forms::Get<OrderPicker>();
  EXPECT_EQ(empty.listNames->listCount(), 0);
  EXPECT_TRUE(exists("TempCode.lgr"));
}

// Keys alone reach any order of a long list: the row they choose is the
// one delivered, its fields those of the last header of its number.
TEST_F(PickersTest, TheKeysChooseAnOrderOfAManyThousandLineListAndItIsDelivered) {
  std::vector<std::string> lines;
  // Numbers repeat after 40,000 lines and purchasers after 7. Order 3000 stands at i = 0 with
  // purchaser 100 and again at i = 40,000, where 40,000 % 7 = 2 gives 102. Order 12999 comes last
  // at i = 49,999 with 105.
  for (int i = 0; i < 50'000; ++i)
    lines.push_back(QuotedLine({std::to_string(3000 + i % 40'000), std::to_string(100 + i % 7), "04-03-01", "08:00", "甲"}));
  writeLines("TempCode.lgr", lines);
  PurchaseLineSearch& search = forms::Get<PurchaseLineSearch>();
  // The keys are pressed in the order given. The number tells which row they reached, the
  // purchaser which header of that number was delivered.
  struct Case {
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    const char *number, *purchaser;
  };
  // Orders 3000 to 12999 are listed twice, the later line at 40,000 lines on.
  const Case cases[] = {
      {{{Qt::Key_Down, Qt::NoModifier}}, "3000", "102"},
      {{{Qt::Key_End, Qt::ControlModifier}}, "12999", "105"},
      {{{Qt::Key_End, Qt::NoModifier}, {Qt::Key_Up, Qt::NoModifier}}, "12998", "104"},
      {{{Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_Home, Qt::NoModifier}}, "3000", "102"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    OrderPicker& p = forms::Get<OrderPicker>();
    p.Label2->setText("1");
    desk_.onModal("Form12", [&](Window& w) {
      auto& picker = static_cast<OrderPicker&>(w);
      // Repeated numbers keep their own rows: 50,000 rows for 40,000 different orders.
      EXPECT_EQ(picker.listNames->listCount(), 50'000);
      // The keys only move the choice, and the button confirms it. Home chooses the first row,
      // whose own line has purchaser 100, yet 102 is delivered from the later header.
      for (auto [key, mods] : c.keys) Press(picker.listNames, key, mods);
      Click(picker.Command4);
    });
    p.showModal();
    EXPECT_EQ(search.Text1->text(), Q(c.number));
    EXPECT_EQ(search.Text2->text(), Q(c.purchaser));
  }
}

TEST_F(PickersTest, ThePurchaserPickerListsLevelSAndTakesASingleOneAlone) {
  // Only 102 counts as level S: neither the small "s" nor "S " with a space after it matches. That
  // leaves a single purchaser, which the picker can take by itself.
  writeLines("Numbers.lgr", {StaffLine("101", "王", "s", "x"), StaffLine("102", "李", "S", "x", "YNYY", "555"),
                             StaffLine("103", "张", "S ", "x")});
  PurchaseLineSearch& search = forms::Get<PurchaseLineSearch>();
  PurchaserPicker& p = forms::Get<PurchaserPicker>();
  EXPECT_EQ(p.windowTitle(), Q("采购员"));
  EXPECT_EQ(p.Label1->text(), Q("编号") + QString(25, ' ') + Q("姓名") + QString(25, ' ') + Q("电话"));
  p.Label2->setText("1");
  // The tick is called by hand, so the test need not wait for the timer. With one purchaser listed
  // it confirms without a key or click.
  desk_.onModal("Form14", [](Window& w) { static_cast<PurchaserPicker&>(w).timer1Tick(); });
  p.showModal();
  EXPECT_EQ(search.Text2->text(), "102");

  writeLines("Numbers.lgr", {StaffLine("101", "王", "A", "x")});
  PurchaserPicker& none = forms::Get<PurchaserPicker>();
  none.Label2->setText("1");
  // With nobody listed the tick has nothing to take and leaves the picker open. Enter then closes
  // it and delivers an empty number, which replaces the 102 of the first round.
  desk_.onModal("Form14", [](Window& w) {
    auto& picker = static_cast<PurchaserPicker&>(w);
    picker.timer1Tick();
    EXPECT_FALSE(picker.isClosed());
    Press(picker.listNames, Qt::Key_Return);
  });
  none.showModal();
  EXPECT_EQ(search.Text2->text(), "") << "nobody listed: the empty number";
}

TEST_F(PickersTest, TheProductPickerDeliversWhatTheProductTableHolds) {
  auto& stand = forms::Get<StandInN<1>>();
  // Every opening names the window and its boxes again before the picker is shown. The step is
  // copied into the handler, which runs it inside showModal.
  auto open = [&](std::function<void(PurchaseProductPicker&)> step) {
    PurchaseProductPicker& p = forms::Get<PurchaseProductPicker>();
    p.serve(&stand, {{"Text1", 1}, {"Text2", 2}, {"Text3", 17}});
    desk_.onModal("Form11", [step](Window& w) { step(static_cast<PurchaseProductPicker&>(w)); });
    p.showModal();
  };
  // Enter without a chosen row delivers what the product table has selected. That is nothing yet,
  // so "old" gives way to an empty text.
  open([](PurchaseProductPicker& p) { Press(p.listNames, Qt::Key_Return); });
  EXPECT_EQ(stand.text("Text1"), "") << "the product table has selected nothing yet";
  EXPECT_EQ(stand.text("Text2"), "");
  // The search text selects A300 in the product table itself, not in the picker.
  forms::Get<ProductTable>().txtSearch->setText("A300");
  open([](PurchaseProductPicker& p) {  // a double-click below the rows
    QWidget* area = p.listNames->viewport();
    // Five pixels above the lower edge lies below the three products, so no row is hit. The
    // double-click still confirms and delivers the A300 of the product table.
    QTest::mouseDClick(area, Qt::LeftButton, Qt::NoModifier, QPoint(5, area->height() - 5));
  });
  EXPECT_EQ(stand.text("Text1"), "A300");
  // Moving to a row writes its name to Label6 at once, before any confirm. Command3 closes without
  // touching the boxes but does not take that name back.
  open([](PurchaseProductPicker& p) {
    Press(p.listNames, Qt::Key_Down);
    EXPECT_EQ(Shared().Label6->text(), Q("螺丝"));
    Click(p.Command3);
  });
  EXPECT_EQ(stand.text("Text1"), "A300") << "cancelled: nothing written";
  EXPECT_EQ(Shared().Label6->text(), Q("螺丝")) << "the picked name stays";
  // Served with no window (the purchase line editor), it writes only the name.
  PurchaseProductPicker& p = forms::Get<PurchaseProductPicker>();
  // Serving no window also drops the earlier one: Text1 keeps A300 although row 1, the A200, is
  // confirmed.
  p.serve(nullptr, {});
  desk_.onModal("Form11", [](Window& w) {
    auto& picker = static_cast<PurchaseProductPicker&>(w);
    ClickRow(picker.listNames, 1);
    Press(picker.listNames, Qt::Key_Return);
  });
  p.showModal();
  EXPECT_EQ(stand.text("Text1"), "A300");
  EXPECT_EQ(Shared().Label6->text(), Q("螺母"));
}

}  // namespace
}  // namespace wv::testing
