// The product entry window: the Enter chain, the numbering of new products,
// the pickers of the coded boxes, the duplicate-barcode warning, the price
// of a content unit, the keys of the code list and the help entry.
#include <QFile>
#include <QMenuBar>

#include "reference/codepicker.h"
#include "reference/supplierpicker.h"
#include "products_testing.h"

namespace wv::testing {
namespace {

// Supplies the units, warehouses and suppliers that the pickers list. Tests that need products
// write Stockpile.lgr themselves, before the first call of window().
class ProductEntryTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    writeLines("Unitage.lgr", {QuotedLine({"01", "箱"}), QuotedLine({"02", "个"})});
    writeLines("Warehouse.lgr", {QuotedLine({"A", "一号库"}), QuotedLine({"B", "二号库"})});
    writeLines("Provider.lgr", {QuotedLine({"S1", "张", "addr", "公司", "货", "123", "B"}),
                                QuotedLine({"S2", "李", "addr", "公司", "货", "456", "I"})});
  }
  // Scripts the code picker: checks what it was opened on, then chooses row
  // (or leaves it without a choice when row is -1).
  void pickCode(const char* file, const char* target, int row) {
    // The lambda copies its arguments because it runs only later, when the picker opens and
    // pickCode has long returned. The target is the number of the text box as text, such as 4 for
    // Text4. Choosing row 1 of Unitage.lgr thus puts the code 02 into that box.
    desk_.onModal("Form7", [=](Window& w) {
      auto& p = static_cast<CodePicker&>(w);
      EXPECT_EQ(Shared().Label2->text(), file);
      EXPECT_EQ(p.Label1->text(), target);
      if (row < 0) {
        Click(p.Command3);
        return;
      }
      p.listNames->setListIndex(row);
      Click(p.Command1);
    });
  }
};

TEST_F(ProductEntryTest, EnterInAnEmptyCodeBoxStartsANewProductUnderTheNextNumber) {
  writeLines("Checks.lgr", {"1000"});
  writeLines("Stockpile.lgr", {ProductLine({"7", "螺丝"})});
  ProductTable& w = window();
  // A stored product is shown first, so that the empty boxes checked below prove that Enter
  // cleared them.
  w.listNames->setListIndex(0);
  Enter(w.Text1, "");
  // The counter in Checks.lgr stands at 1000, and the proposal is the next number, 1001.
  EXPECT_EQ(w.Text1->text(), "1001");
  // This label marks the entry as a new product. Showing a stored one empties it again, as the end
  // of the test checks.
  EXPECT_EQ(w.Label2->text(), Q("增加新记录..."));
  EXPECT_EQ(Boxes(w), (std::vector<std::string>{"1001", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
                                                "", "", "", "", ""}));
  for (Label* l : w.Label6) EXPECT_EQ(l->text(), "");
  EXPECT_EQ(w.selectedCode(), "");
  EXPECT_EQ(focus(w), w.Text2);
  EXPECT_EQ(readLines("Checks.lgr"), std::vector<std::string>{"1000"}) << "reading the counter changes nothing";

  Enter(w.Text1, "99");  // no product holds it: the proposal replaces it
  EXPECT_EQ(w.Text1->text(), "1001");

  w.listNames->setListIndex(0);  // a click in the code list shows a stored product again
  EXPECT_EQ(w.Text1->text(), "7");
  EXPECT_EQ(w.Label2->text(), "");
}

TEST_F(ProductEntryTest, TheProposalSkipsNumbersThatProductsAlreadyHold) {
  writeLines("Checks.lgr", {"1000"});
  // Counting on from 1000, both 1001 and 1002 are taken, so the first free number is 1003.
  writeLines("Stockpile.lgr", {ProductLine({"1001", "a"}), ProductLine({"1002", "b"})});
  ProductTable& w = window();
  Enter(w.Text1, "");
  EXPECT_EQ(w.Text1->text(), "1003");
}

TEST_F(ProductEntryTest, EnterOnPartOfACodeShowsTheFirstProductHoldingIt) {
  // The code 10 stands last and is also part of A100 and B10. A search that took the first partial
  // match would never reach it.
  writeLines("Stockpile.lgr", {ProductLine({"A100", "一"}), ProductLine({"B10", "二"}), ProductLine({"10", "三"})});
  ProductTable& w = window();
  // The partial search ignores letter case: a1 finds A100.
  Enter(w.Text1, "a1");
  EXPECT_EQ(w.Text1->text(), "A100");
  EXPECT_EQ(w.Text2->text(), Q("一"));
  EXPECT_EQ(w.Label2->text(), "");
  EXPECT_EQ(focus(w), w.Text2);
  Enter(w.Text1, "10");  // a whole code finds its own product
  EXPECT_EQ(w.Text2->text(), Q("三"));
}

TEST_F(ProductEntryTest, ACodeTypedInFullShowsItsOwnProductBeforeOneInOtherLetterCase) {
  // The two codes differ only in letter case and a01 comes first, so typing A01 shows the right
  // product only if an exact match is tried before one that ignores case.
  writeLines("Stockpile.lgr", {ProductLine({"a01", "小写"}), ProductLine({"A01", "大写"}), ProductLine({"b2", "乙"})});
  ProductTable& w = window();
  // The first element spells out its type because the type of the whole braced list is deduced
  // from it.
  for (auto [typed, code, name] : {std::array<const char*, 3>{"A01", "A01", "大写"}, {"a01", "a01", "小写"},
                                   {"B2", "b2", "乙"}}) {  // no B2: b2, letters without case
    Enter(w.Text1, typed);
    EXPECT_EQ(w.Text1->text(), code) << typed;
    EXPECT_EQ(w.Text2->text(), Q(name)) << typed;
  }
}

TEST_F(ProductEntryTest, EnterInAnEmptyNameBoxDoesNothing) {
  ProductTable& w = window();
  w.Text2->setFocus();
  // An empty name neither moves the focus on nor raises a message; the user simply stays in the
  // box.
  Enter(w.Text2, "");
  EXPECT_EQ(focus(w), w.Text2);
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(ProductEntryTest, PricesGetTwoDecimalsAndTheContentUnitPriceIsComputed) {
  ProductTable& w = window();
  struct Case {
    const char* typed;
    const char* shown;
  };
  // A whole number gets .00 appended and an empty box becomes 0.00, but a price typed with a
  // decimal point is left alone: 12.5 does not become 12.50.
  for (Case c : {Case{"12", "12.00"}, Case{"", "0.00"}, Case{"12.5", "12.5"}}) {
    Enter(w.Text5, c.typed);
    EXPECT_EQ(w.Text5->text(), c.shown);
    EXPECT_EQ(focus(w), w.Text6);
  }
  struct Unit {
    const char* price;
    const char* quantity;
    const char* before;
    const char* quantityAfter;
    const char* unitPrice;
  };
  // With a quantity, the unit price is price divided by quantity: 12.00 / 3 gives 4.00, while 10 /
  // 3 is shown unrounded. An empty quantity becomes 0, and with 0 nothing is divided. The unit
  // price already in the box then stays and is only completed: 5 becomes 5.00, 2.5 remains, and an
  // empty box becomes .00.
  for (Unit u : {Unit{"12.00", "3", "", "3", "4.00"}, Unit{"10", "3", "", "3", "3.33333333333333"},
                 Unit{"12.00", "", "", "0", ".00"}, Unit{"12.00", "", "5", "0", "5.00"},
                 Unit{"12.00", "0", "2.5", "0", "2.5"}}) {
    SCOPED_TRACE(std::string(u.price) + "/" + u.quantity);
    w.Text5->setText(u.price);
    w.Text21->setText(u.before);
    Enter(w.Text7, u.quantity);
    EXPECT_EQ(w.Text7->text(), u.quantityAfter);
    EXPECT_EQ(w.Text21->text(), u.unitPrice);
    EXPECT_EQ(focus(w), w.Text8);
  }
  Enter(w.Text9, "");
  EXPECT_EQ(w.Text9->text(), "0");
  EXPECT_EQ(focus(w), w.Text10);
}

TEST_F(ProductEntryTest, TheEnterChainVisitsTheBoxesInFieldOrderAndThePlacesRowByRow) {
  ProductTable& w = window();
  struct Step {
    TextBox* from;
    QWidget* to;
  };
  // Place boxes are visited in the order of their place numbers, so Text19 comes before Text18.
  // The last place leads to the save button.
  for (Step s : {Step{w.Text4, w.Text5}, Step{w.Text6, w.Text7}, Step{w.Text8, w.Text9}, Step{w.Text10, w.Text11},
                 Step{w.Text11, w.Text12}, Step{w.Text12, w.Text13}, Step{w.Text13, w.Text14},
                 Step{w.Text14, w.Text15}, Step{w.Text15, w.Text16}, Step{w.Text16, w.Text17},
                 Step{w.Text17, w.Text19}, Step{w.Text19, w.Text18}, Step{w.Text18, w.Text20},
                 Step{w.Text20, w.cmdSave}}) {
    // The focus is set explicitly each time, so that where it ends up can only be the result of
    // this one key press.
    s.from->setFocus();
    QTest::keyClick(s.from, Qt::Key_Return);
    EXPECT_EQ(focus(w), s.to) << s.from->objectName().toStdString();
  }
  // The content unit price has no successor in the chain; Enter leaves the focus where it is.
  w.Text21->setFocus();
  QTest::keyClick(w.Text21, Qt::Key_Return);
  EXPECT_EQ(focus(w), w.Text21);
  EXPECT_TRUE(desk_.modalShown().empty()) << "no picker without ? or L";
}

TEST_F(ProductEntryTest, ACommaOrQuoteIsRefusedWithNothingElseDone) {
  ProductTable& w = window();
  struct Case {
    TextBox* box;
    const char* text;
    const char* message;
    const char* title;
  };
  // The character check has to come before any other reaction to Enter. Otherwise "?," would open
  // the picker, "1,2" would be completed as a price and "10,1" would start a new product. A comma
  // and a quote have different texts and titles.
  for (Case c : {Case{w.Text1, "10,1", "这项目之中有特殊字符<,>,请删除。", "警告："},
                 Case{w.Text2, "a\"b", "这项目之中不能有特殊字符<“>,请删除。", "提示："},
                 Case{w.Text4, "?,", "这项目之中有特殊字符<,>,请删除。", "警告："},
                 Case{w.Text5, "1,2", "这项目之中有特殊字符<,>,请删除。", "警告："},
                 Case{w.Text9, "1,", "这项目之中有特殊字符<,>,请删除。", "警告："},
                 Case{w.Text16, "L\"", "这项目之中不能有特殊字符<“>,请删除。", "提示："}}) {
    SCOPED_TRACE(c.box->objectName().toStdString());
    desk_.clearRecords();
    c.box->setFocus();
    Enter(c.box, Q(c.text));
    ASSERT_EQ(desk_.messages().size(), 1u);
    EXPECT_EQ(desk_.messages()[0].text, Q(c.message));
    EXPECT_EQ(desk_.messages()[0].title, Q(c.title));
    EXPECT_EQ(desk_.messages()[0].icon, Icon::Exclamation);
    EXPECT_EQ(c.box->text(), Q(c.text)) << "no 0, no .00";
    // The whole text is selected, so the next key typed replaces the refused entry.
    EXPECT_EQ(c.box->selectedText(), Q(c.text));
    EXPECT_EQ(focus(w), c.box);
    EXPECT_TRUE(desk_.modalShown().empty());
  }
  EXPECT_EQ(w.Label2->text(), "") << "the refused code box starts no new product";
}

TEST_F(ProductEntryTest, QuestionMarkOrCapitalLOpensTheCodePickerOfTheBox) {
  ProductTable& w = window();
  pickCode("Unitage.lgr", "4", 1);
  Enter(w.Text4, "?");
  EXPECT_EQ(w.Text4->text(), "02");
  EXPECT_EQ(focus(w), w.Text5);

  pickCode("Unitage.lgr", "8", -1);  // left without a choice
  Enter(w.Text8, "L");
  // Leaving the picker without a choice keeps the typed L in the box, and the focus still moves on
  // to the next one.
  EXPECT_EQ(w.Text8->text(), "L");
  EXPECT_EQ(focus(w), w.Text9);

  Enter(w.Text6, "l");  // only the capital L
  EXPECT_EQ(focus(w), w.Text7);
  // Two entries for three calls of Enter: the small l opened nothing.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form7", "Form7"}));
}

TEST_F(ProductEntryTest, ADoubleClickOpensThePickerWhateverTheBoxHolds) {
  ProductTable& w = window();
  // The box already holds a valid code and no ? or L, which is what separates the double click
  // from Enter.
  w.Text4->setText("01");
  pickCode("Unitage.lgr", "4", 1);
  DblClick(w.Text4);
  EXPECT_EQ(w.Text4->text(), "02");
  EXPECT_EQ(focus(w), w.Text5);

  pickCode("Warehouse.lgr", "20", 0);
  DblClick(w.Text20);
  EXPECT_EQ(w.Text20->text(), "A");
  // Text20 is the last place, and here the double click keeps the focus in it, while Enter goes on
  // to the save button.
  EXPECT_EQ(focus(w), w.Text20);

  pickCode("Warehouse.lgr", "19", 0);  // A is place 4 already: not written
  DblClick(w.Text19);
  // A product may name a warehouse only once among its places. The refused choice leaves the box
  // empty, yet the focus moves on from Text19 to Text18.
  EXPECT_EQ(w.Text19->text(), "");
  EXPECT_EQ(focus(w), w.Text18);
}

TEST_F(ProductEntryTest, TheSupplierBoxOpensTheSupplierPicker) {
  ProductTable& w = window();
  // Setting the row is already the choice in this picker; unlike with the code picker, no button
  // has to be clicked.
  desk_.onModal("Form9", [](Window& p) { static_cast<SupplierPicker&>(p).listNames->setListIndex(1); });
  Enter(w.Text16, "?");
  EXPECT_EQ(w.Text16->text(), "S2");
  EXPECT_EQ(focus(w), w.Text17);
  // The focus is moved away first, since it is already on Text17 and the check after the double
  // click would prove nothing.
  w.Text1->setFocus();
  LeaveThrough(desk_, {"Form9"});  // closed without a choice
  DblClick(w.Text16);
  EXPECT_EQ(w.Text16->text(), "S2");
  EXPECT_EQ(focus(w), w.Text17);
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form9", "Form9"}));
}

TEST_F(ProductEntryTest, PlaceBoxesTakeNoTypingAndBackspaceEmptiesThem) {
  ProductTable& w = window();
  w.Text18->setText("AB");
  // Places can come only from the picker, so typed letters are ignored. Backspace removes the
  // whole code, not just its last letter, because half a code could name another warehouse.
  TypeKeys(w.Text18, "x");
  EXPECT_EQ(w.Text18->text(), "AB");
  QTest::keyClick(w.Text18, Qt::Key_Backspace);
  EXPECT_EQ(w.Text18->text(), "");
}

TEST_F(ProductEntryTest, ADuplicateBarcodeIsWarnedAboutAndTheEntryKept) {
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝", "6901234"}), ProductLine({"1001", "垫片", "ABC"})});
  ProductTable& w = window();
  w.Text2->setText(Q("新品"));
  // Barcodes are compared without regard to letter case, so abc collides with the stored ABC of
  // product 1001.
  Enter(w.Text3, "abc");
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("这已与数据库中某一记录条码号相同,请确认后再录入,以免影响正常使用!!"));
  EXPECT_EQ(desk_.messages()[0].title, Q("警告："));
  EXPECT_EQ(desk_.messages()[0].icon, Icon::Exclamation);
  EXPECT_EQ(desk_.messages()[0].buttons, Buttons::Ok);
  EXPECT_EQ(focus(w), w.Text3);
  EXPECT_EQ(w.Text3->selectedText(), "abc");
  EXPECT_EQ(w.Text2->text(), Q("新品")) << "the user's entry stays";

  // Part of another barcode, an empty box, and the shown product's own
  // barcode are no duplicates.
  for (const char* code : {"6901", ""}) {
    desk_.clearRecords();
    Enter(w.Text3, code);
    EXPECT_TRUE(desk_.messages().empty()) << code;
    EXPECT_EQ(focus(w), w.Text4);
  }
  // Product 1000 is now the shown one, so its own record must be left out of the comparison.
  // Otherwise pressing Enter on an unchanged barcode would raise the warning.
  w.listNames->setListIndex(0);
  Enter(w.Text3, "6901234");
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(ProductEntryTest, KeysOfTheCodeListAndTheCodeAndNameBoxes) {
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝"})});
  ProductTable& w = window();
  w.listNames->setListIndex(0);
  // Escape depends on where it is pressed: in the name box and in the code list it resets the
  // window, while in the code box it closes the window, as the last step shows.
  QTest::keyClick(w.Text2, Qt::Key_Escape);  // resets the window
  EXPECT_EQ(Boxes(w), std::vector<std::string>(21, ""));
  EXPECT_EQ(focus(w), w.Text1);

  Enter(w.Text1, "");
  QTest::keyClick(w.listNames, Qt::Key_Escape);
  EXPECT_EQ(w.Label2->text(), "");
  EXPECT_EQ(w.Text1->text(), "");

  SetRights("S", "Y", "N");
  // The Escape before has emptied the window, so the product is selected again to give the delete
  // something to work on.
  w.listNames->setListIndex(0);
  desk_.answer(Answer::No);
  QTest::keyClicks(w.listNames, ".");  // the delete, refused here
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("    对不起！您不能修改系统资料，请您与系统管理员联系！    "));

  QTest::keyClick(w.Text1, Qt::Key_Escape);
  EXPECT_FALSE(forms::Loaded<ProductTable>());
}

TEST_F(ProductEntryTest, TheHelpEntryStartsTheHelpProgramOrSaysItIsMissing) {
  ProductTable& w = window();
  w.gz->trigger();
  // The first attempt comes before the file exists, so it must produce a message that names the
  // expected path and start nothing.
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("对不起！找不到帮助程序（%1），无法显示帮助。").arg(QString::fromStdString(path("help"))));
  EXPECT_EQ(desk_.messages()[0].title, Q("警告："));
  EXPECT_TRUE(desk_.started().empty());

  QFile help(QString::fromStdString(path("help")));
  ASSERT_TRUE(help.open(QIODevice::WriteOnly));
  help.close();
  // The file is made executable, as a real help program would be. Its content does not matter
  // here, since the test looks only at the start recorded by the desk.
  help.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  w.gz->trigger();
  ASSERT_EQ(desk_.started().size(), 1u);
  EXPECT_EQ(desk_.started()[0].program, QString::fromStdString(path("help")));
  EXPECT_TRUE(desk_.started()[0].arguments.isEmpty());
  EXPECT_TRUE(forms::Loaded<ProductTable>()) << "the window stays open";

  w.BO->trigger();
  EXPECT_FALSE(forms::Loaded<ProductTable>());
}

TEST_F(ProductEntryTest, TheMenuBarShowsBothEntriesInFullAndItsExitCloses) {
  // The checks sit in the modal script because showModal() returns only after the window has
  // closed.
  desk_.onModal("Form1", [](Window& w) {
    auto& p = static_cast<ProductTable&>(w);
    ExpectWholeMenuBar(p);
    auto* bar = p.findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The position is mapped into window coordinates, so that a box nested in another widget is
    // still compared correctly with the height of the bar.
    EXPECT_GE(p.Text1->mapTo(&p, QPoint(0, 0)).y(), bar->height()) << "the boxes lie below the bar";
    // A real mouse click at the entry's place in the bar is used instead of trigger(), which would
    // work even if the entry were cut off or covered.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(p.BO).center());
    EXPECT_TRUE(p.isClosed());
  });
  window().showModal();
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form1"});
}

}  // namespace
}  // namespace wv::testing
