// Saving and deleting products: the rights, the numbering and stock records
// of a new product, the place dialogs of a stored one, the product line and
// the operation log.
#include <QApplication>

#include "desktop/desktop.h"
#include "reference/codepicker.h"
#include "products/placedialogs.h"
#include "products_testing.h"

namespace wv::testing {
namespace {

// The wording is compared whole, with its four spaces at each end, so the equality checks below
// tell a refusal from the question that an allowed save or delete asks.
const char* const kRefusal = "    对不起！您不能修改系统资料，请您与系统管理员联系！    ";

// Drives the product window through clicks and keys, then judges the outcome by the data files,
// the recorded messages and the focus. Tests that expect nothing to be written take files() before
// the action and compare it afterwards. Dialog handlers and answers have to be queued before the
// click that needs them, because the dialog runs inside that click.
class ProductSaveTest : public ProductTest {
 protected:
  // Writes the files before a test first asks for the window, since a loaded table does not reread
  // them. The counters stand one below the next value: product counter 1000 leads to the proposal
  // 1001, and serial counter 1200 leads to the first stock serial 1201.
  void SetUp() override {
    ProductTest::SetUp();
    writeLines("Warehouse.lgr", {QuotedLine({"A", "一号库"}), QuotedLine({"B", "二号库"}), QuotedLine({"C", "三号库"})});
    writeLines("Checks.lgr", {"1000"});
    writeLines("StoLined.lgr", {"1200"});
  }
  // Fills a place box through the code picker, as the user does.
  void pickPlace(TextBox* box, int row) {
    // Registered ahead of the double click, which opens the picker and comes back only once this
    // handler has closed it. Rows follow Warehouse.lgr from 0, so row 1 picks B.
    desk_.onModal("Form7", [row](Window& w) {
      auto& p = static_cast<CodePicker&>(w);
      p.listNames->setListIndex(row);
      Click(p.Command1);
    });
    DblClick(box);
  }
  // A new product under the proposed number, named, with a department and
  // a category.
  ProductTable& newProduct(const QString& name) {
    // Passing Enter on an empty code box is what starts a new record and proposes its number; the
    // save itself is left to the caller. D1 and C1 are also what the expected StockLine calls
    // stand for when they leave out department and category.
    ProductTable& w = window();
    Enter(w.Text1, "");
    TypeKeys(w.Text2, name);
    w.Text12->setText("D1");
    w.Text15->setText("C1");
    return w;
  }
  // The answer is queued first because the question comes up during the click. Tests that expect
  // the save to stop before its question click cmdSave directly.
  void save(ProductTable& w, Answer a) {
    desk_.answer(a);
    Click(w.cmdSave);
  }
  // Everything the save and delete may write.
  std::vector<std::string> files() {
    // Raw bytes are compared instead of parsed lines, so a reordered line or a changed line end
    // counts as a write too. The file name in front of each entry shows in a failure which file
    // differs.
    std::vector<std::string> out;
    for (const char* f : {"Checks.lgr", "StoLined.lgr", "Stackdata.lgr", "StackdataY.lgr", "Stockpile.lgr",
                          "Operate.lgr"})
      out.push_back(f + std::string(":") + readBytes(f));
    return out;
  }
  // The operator and the time are those of the test desktop, whose clock stands at the same
  // 2004-03-01 that new stock records carry as 04-03-01. The action text must bring its own colon,
  // as the name follows it directly.
  std::string logLine(const char* action, const char* name) {
    return std::string(action) + name + "  操作员：326   2004年3月1日  09:05";
  }
};

// Saving needs level A and modify right Y, both in capitals, and a third value other than Y.
// Deleting is stricter: the third value must be exactly N, so the empty value in the second case
// still allows a save but not a delete.
TEST_F(ProductSaveTest, RightsDecideWhoMaySaveAndWhoMayDelete) {
  struct Case {
    const char *level, *modify, *trainee;
    bool save, remove;
  };
  for (Case c : {Case{"A", "Y", "N", true, true}, Case{"A", "Y", "", true, false}, Case{"A", "Y", "Y", false, false},
                 Case{"S", "Y", "N", false, false}, Case{"a", "Y", "N", false, false},
                 Case{"A", "y", "N", false, false}, Case{"A", "N", "N", false, false}}) {
    SCOPED_TRACE(std::string(c.level) + c.modify + "[" + c.trainee + "]");
    // Written anew for each case, because an allowed delete in the case before has emptied the
    // file.
    writeLines("Stockpile.lgr", {ProductLine({"7", "螺丝"})});
    SetRights(c.level, c.modify, c.trainee);
    ProductTable& w = window();
    w.listNames->setListIndex(0);
    desk_.clearRecords();
    save(w, Answer::Yes);
    ASSERT_EQ(desk_.messages().size(), 1u);
    // One message appears either way, the refusal or the confirming question, so the count alone
    // would not tell the two apart.
    EXPECT_EQ(desk_.messages()[0].text == Q(kRefusal), !c.save);
    EXPECT_EQ(readLines("Operate.lgr").size(), c.save ? 1u : 0u);

    // Closing makes the next window() load the table again, so the delete half starts from the
    // file as the save half left it.
    w.closeWindow();
    ProductTable& d = window();
    d.listNames->setListIndex(0);
    desk_.clearRecords();
    desk_.answer(Answer::Yes);
    Click(d.CmdDelete);
    ASSERT_EQ(desk_.messages().size(), 1u);
    EXPECT_EQ(desk_.messages()[0].text == Q(kRefusal), !c.remove);
    EXPECT_EQ(readLines("Stockpile.lgr").empty(), c.remove);
    // Empties the log so that the count of one line in the next case covers that case's save
    // alone.
    writeBytes("Operate.lgr", "");
    d.closeWindow();
  }
}

// The refusal is itself a Yes/No question. No leaves the focus where it was, Yes moves it to the
// code box, and neither answer writes a file.
TEST_F(ProductSaveTest, ARefusalAsksAndYesPutsTheFocusInTheCodeBox) {
  writeLines("Stockpile.lgr", {ProductLine({"7", "螺丝"})});
  SetRights("A", "Y", "Y");
  ProductTable& w = window();
  w.listNames->setListIndex(0);
  const auto before = files();
  // Qt delivers access keys and keyboard focus to the active window, so the test waits for
  // activation before it relies on either.
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.Text5->setFocus();
  desk_.answer(Answer::No);
  Press(w.Text5, Qt::Key_F, Qt::AltModifier);  // the access key of "保存(&F)": the focus stays in its box
  // Keeps the event loop running until the message has arrived, since the key press may return
  // before the button acts.
  QTRY_COMPARE(desk_.messages().size(), size_t{1});
  EXPECT_EQ(focus(w), w.Text5);
  save(w, Answer::Yes);
  EXPECT_EQ(focus(w), w.Text1);
  ASSERT_EQ(desk_.messages().size(), 2u);
  EXPECT_EQ(desk_.messages()[0].title, Q("澄岚库存管理系统1.0V"));
  EXPECT_EQ(desk_.messages()[0].icon, Icon::Question);
  EXPECT_EQ(desk_.messages()[0].buttons, Buttons::YesNo);
  EXPECT_EQ(files(), before);
}

// Enter in the code box starts a new record, but its name stays empty, so the save stops before
// asking and no answer is queued. The counter is still 1000 afterwards: proposing a number does
// not use it up.
TEST_F(ProductSaveTest, AnEmptyNameOrCodeEndsTheSaveWithoutAQuestion) {
  admin();
  ProductTable& w = window();
  Enter(w.Text1, "");
  // Moves the focus away first, so that finding it in the code box later shows that the save put
  // it there.
  w.Text5->setFocus();
  Click(w.cmdSave);
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(focus(w), w.Text1);
  EXPECT_FALSE(exists("Operate.lgr"));
  EXPECT_EQ(readLines("Checks.lgr"), std::vector<std::string>{"1000"});
}

// Follows one save through all its files: product counter, stock records, serial counter, product
// line and log. StackdataY.lgr starts with a line of its own so that a stray write to it would
// show.
TEST_F(ProductSaveTest, ANewProductGetsItsNumberAndOneStockRecordPerPlace) {
  admin();
  writeLines("StackdataY.lgr", {StockLine("9", "A", "1", "04-01-01", "0", "1", "5")});
  const std::string practice = readBytes("StackdataY.lgr");
  ProductTable& w = newProduct(Q("螺丝"));
  // Place 2 is picked before place 1 on purpose. The records must still come out in place order, A
  // with serial 1201 and B with 1202.
  pickPlace(w.Text19, 1);  // place 2: B
  pickPlace(w.Text17, 0);  // place 1: A
  save(w, Answer::Yes);
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("      你真的确定要保存“螺丝”资料吗？            "));
  EXPECT_EQ(desk_.messages()[0].icon, Icon::Question);
  EXPECT_EQ(desk_.messages()[0].buttons, Buttons::YesNo);

  EXPECT_EQ(readLines("Checks.lgr"), std::vector<std::string>{"1001"});
  // A new record opens with zero amounts and the day's date. Its serial is the counter plus one,
  // so two places take the counter from 1200 to 1202.
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("1001", "A", "0", "04-03-01", "0", "0", "1201"),
                                                                  StockLine("1001", "B", "0", "04-03-01", "0", "0", "1202")}));
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1202"});
  EXPECT_EQ(readBytes("StackdataY.lgr"), practice);
  auto products = readLines("Stockpile.lgr");
  ASSERT_EQ(products.size(), 1u);
  std::vector<std::string> fields;
  ASSERT_TRUE(SplitLine(products[0], fields));
  // Index k holds field k+1: the boxes Text17 and Text19 are found at 16 and 18.
  EXPECT_EQ(fields[0], "1001");
  EXPECT_EQ(fields[16], "A");  // location1
  EXPECT_EQ(fields[18], "B");  // location3
  EXPECT_EQ(readLines("Operate.lgr"), std::vector<std::string>{logLine("新增基本设置商品:", "螺丝")});

  // The window is reset over the file as written.
  EXPECT_EQ(Boxes(w), std::vector<std::string>(21, ""));
  EXPECT_EQ(w.Label2->text(), "");
  EXPECT_EQ(focus(w), w.Text1);
  EXPECT_EQ(Rows(w.listNames), QStringList{"1001"});
}

// The declined save must leave the proposed number and the new-record state alone, so that the
// second try can still complete. One stock line and one product line at the end show that the
// first try left nothing behind.
TEST_F(ProductSaveTest, AnsweringNoWritesNothingAndALaterYesCreatesEachRecordOnce) {
  admin();
  ProductTable& w = newProduct(Q("螺丝"));
  pickPlace(w.Text17, 0);
  const auto before = files();
  save(w, Answer::No);
  EXPECT_EQ(files(), before);
  EXPECT_EQ(w.Label2->text(), Q("增加新记录..."));
  EXPECT_EQ(w.Text1->text(), "1001");
  save(w, Answer::Yes);
  EXPECT_EQ(readLines("Stackdata.lgr").size(), 1u);
  EXPECT_EQ(readLines("Stockpile.lgr").size(), 1u);
}

// The proposal comes from the counter and not from the highest stored code: with counter 1005 and
// a last product 1003 it is 1006. A code typed by hand is accepted if no product has it, but it
// does not move the counter unless it is a higher number.
TEST_F(ProductSaveTest, ANewCodeNeverOverwritesAProductNorTurnsTheCounterBack) {
  admin();
  writeLines("Checks.lgr", {"1005"});
  writeLines("Stockpile.lgr", {ProductLine({"1003", "旧品"})});
  ProductTable& w = newProduct(Q("新品"));
  EXPECT_EQ(w.Text1->text(), "1006");

  w.Text1->setText("1003");  // typed over the proposal: another product's code
  const auto before = files();
  // No answer is queued, as the message about the taken code replaces the question.
  Click(w.cmdSave);
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("商品编号“1003”已被其他商品使用，请在商品编号栏按回车取得新的编号后再保存！"));
  EXPECT_EQ(files(), before);
  EXPECT_EQ(focus(w), w.Text1);

  for (const char* code : {"1002", "X9"}) {  // free, but below the counter or no number
    SCOPED_TRACE(code);
    // Starts a fresh record for each code. The proposal it brings is then replaced, so the save
    // sees the typed code.
    Enter(w.Text1, "");
    w.Text1->setText(code);
    TypeKeys(w.Text2, Q("新品"));
    save(w, Answer::Yes);
    EXPECT_EQ(readLines("Checks.lgr"), std::vector<std::string>{"1005"});
    // Compares the first field with both its quotes, four characters for X9, so that a longer code
    // with the same beginning would not pass.
    EXPECT_EQ(readLines("Stockpile.lgr").back().substr(0, 2 + std::string(code).size()), "\"" + std::string(code) + "\"");
  }
  // The old product and the two new ones: the refused save of 1003 added no line.
  EXPECT_EQ(readLines("Stockpile.lgr").size(), 3u);
}

// The window shows stored product 1000 while its code box says 1001, which belongs to the other
// row. Saving would put one product's data under the other's code, so it ends with a message and
// without a write.
TEST_F(ProductSaveTest, AStoredProductIsNotSavedOverAnotherProductsCode) {
  admin();
  writeLines("Stockpile.lgr", {ProductLine({"1000", "甲"}), ProductLine({"1001", "乙"})});
  ProductTable& w = window();
  w.listNames->setListIndex(0);
  w.Text1->setText("1001");
  const auto before = files();
  Click(w.cmdSave);
  EXPECT_EQ(files(), before);
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_NE(desk_.messages()[0].text.indexOf("1001"), -1);
}

// Stock for product 1001 in warehouse A exists before the product does. Saving with place A has to
// keep that line with its balance of 4, and the serial counter stays at 1200 because no record is
// created.
TEST_F(ProductSaveTest, ASecondRecordForTheSameProductAndWarehouseIsNeverCreated) {
  admin();
  writeLines("Stackdata.lgr", {StockLine("1001", "A", "4", "04-01-01", "1", "5", "900")});
  ProductTable& w = newProduct(Q("螺丝"));
  pickPlace(w.Text17, 0);
  save(w, Answer::Yes);
  EXPECT_EQ(readLines("Stackdata.lgr"),
            std::vector<std::string>{StockLine("1001", "A", "4", "04-01-01", "1", "5", "900")});
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1200"});
}

// The comma is set with setText and not typed, so the check made by the save itself has to find
// it. It runs before the question and puts the focus in the offending box.
TEST_F(ProductSaveTest, ACommaInAnyBoxIsRefusedAtSaveToo) {
  admin();
  ProductTable& w = newProduct(Q("螺丝"));
  w.Text13->setText("5,5");
  const auto before = files();
  Click(w.cmdSave);
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("这项目之中有特殊字符<,>,请删除。"));
  EXPECT_EQ(focus(w), w.Text13);
  EXPECT_EQ(files(), before);
}

// A changed place opens Form21 and an emptied one Form46, each during the save and before the
// product line is written. Cancelling either puts the stored place back into its box. As both are
// cancelled here, the line written equals the old one, yet the save goes through and is logged as
// a change.
TEST_F(ProductSaveTest, ChangedPlacesGoToTheirDialogsOneAtATimeInPlaceOrder) {
  admin();
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝", "", {"", "A", "B", ""}})});
  ProductTable& w = window();
  w.listNames->setListIndex(0);
  // Boxes and places do not run in parallel: place 2 is Text19 and place 3 is Text18.
  pickPlace(w.Text19, 2);                        // place 2: A -> C
  QTest::keyClick(w.Text18, Qt::Key_Backspace);  // place 3 emptied
  std::vector<std::string> seen;
  desk_.onModal("Form21", [&](Window& d) {
    seen.push_back("rename " + Shared().Label18->text().toStdString());
    EXPECT_EQ(static_cast<RenamePlaceDialog&>(d).place(), 2);
    Click(static_cast<RenamePlaceDialog&>(d).Command2);  // cancel: A goes back
  });
  desk_.onModal("Form46", [&](Window& d) {
    seen.push_back("remove " + Shared().Label19->text().toStdString());
    EXPECT_EQ(w.Text19->text(), "A") << "place 2 is settled before place 3";
    Click(static_cast<RemovePlaceDialog&>(d).Command2);
  });
  save(w, Answer::Yes);
  EXPECT_EQ(seen, (std::vector<std::string>{"rename 2", "remove 3"}));
  EXPECT_EQ(readLines("Stockpile.lgr"), std::vector<std::string>{ProductLine({"1000", "螺丝", "", {"", "A", "B", ""}})})
      << "both cancelled: the stored places are saved";
  EXPECT_EQ(readLines("Operate.lgr"), std::vector<std::string>{logLine("修改基本设置商品:", "螺丝")});
}

// The other two lines are traps for a loose match: 2000 carries the text 1000 in another field,
// and 10000 begins with it. The old line must be found by its whole code field; the new one is
// appended, which also puts 1000 last in the list.
TEST_F(ProductSaveTest, SavingAStoredProductMovesOnlyItsLineToTheEnd) {
  admin();
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝"}), ProductLine({"2000", "其他", "", {}, "D1", "C1", "1000"}),
                               ProductLine({"10000", "更多"})});
  ProductTable& w = window();
  w.listNames->setListIndex(0);
  Enter(w.Text14, "60");
  save(w, Answer::Yes);
  // Builds the expected line from the stored product with just the changed field 14 set, so a save
  // that altered some other field would fail.
  P changed{"1000", "螺丝"};
  ProductRecord r = Record(changed);
  r.maxStock = "60";
  EXPECT_EQ(readLines("Stockpile.lgr"),
            (std::vector<std::string>{ProductLine({"2000", "其他", "", {}, "D1", "C1", "1000"}),
                                      ProductLine({"10000", "更多"}), QuotedLine(ToFields(r))}));
  EXPECT_EQ(Rows(w.listNames), (QStringList{"2000", "10000", "1000"}));
}

// With no place stored there is no stock to settle, so the confirming question is the sole message
// and no place dialog opens.
TEST_F(ProductSaveTest, DeletingAProductWithoutPlacesRemovesItsLineAndLogsIt) {
  admin();
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝"}), ProductLine({"1001", "垫片"})});
  ProductTable& w = window();
  w.listNames->setListIndex(0);
  desk_.answer(Answer::Yes);
  Click(w.CmdDelete);
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("    你真的确定要删除“螺丝”吗？如删除与这商品有关的信息将不能使用！    "));
  EXPECT_TRUE(desk_.modalShown().empty());
  EXPECT_EQ(readLines("Stockpile.lgr"), std::vector<std::string>{ProductLine({"1001", "垫片"})});
  EXPECT_EQ(readLines("Operate.lgr"), std::vector<std::string>{logLine("删除基本设置商品:", "螺丝")});
  EXPECT_EQ(Rows(w.listNames), QStringList{"1001"});
}

// A delete needs a stored product whose code still stands in the code box. If the code was typed
// over, or the record is new, the click ends without a question. Otherwise the typed code 1001
// could cost the wrong product its line.
TEST_F(ProductSaveTest, DeleteActsOnlyOnTheStoredProductTheBoxesShow) {
  admin();
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝"}), ProductLine({"1001", "垫片"})});
  ProductTable& w = window();
  w.listNames->setListIndex(0);
  w.Text1->setText("1001");  // typed over the shown product's code
  const auto before = files();
  Click(w.CmdDelete);
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(focus(w), w.Text1);
  EXPECT_EQ(files(), before);

  Enter(w.Text1, "");  // a new product, never saved
  TypeKeys(w.Text2, Q("新品"));
  Click(w.CmdDelete);
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(files(), before);
}

// Two places are emptied, so two removal dialogs are due. The program ends inside the first, and
// the save has to notice this once the dialog returns: no second dialog, no product line, no log
// entry.
TEST_F(ProductSaveTest, AProgramEndingDuringAPlaceDialogSavesNothingMore) {
  admin();
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝", "", {"A", "B", "", ""}})});
  ProductTable& w = window();
  w.listNames->setListIndex(0);
  QTest::keyClick(w.Text17, Qt::Key_Backspace);
  QTest::keyClick(w.Text19, Qt::Key_Backspace);
  desk_.onModal("Form46", [](Window&) { TheDesktop().endProgram(); });
  const std::string products = readBytes("Stockpile.lgr");
  save(w, Answer::Yes);
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form46"}) << "no dialog for place 2";
  EXPECT_EQ(readBytes("Stockpile.lgr"), products);
  EXPECT_FALSE(exists("Operate.lgr"));
}

// The place boxes end up empty even though the answer is No, while the name stays. After this the
// window no longer matches the stored line until the product is shown again.
TEST_F(ProductSaveTest, ADeleteAnsweredNoLeavesThePlacesEmptyAndTheFilesAlone) {
  admin();
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝", "", {"A", "B", "C", ""}})});
  ProductTable& w = window();
  w.listNames->setListIndex(0);
  const auto before = files();
  desk_.answer(Answer::No);
  Click(w.CmdDelete);
  EXPECT_EQ(files(), before);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(w.placeBox(k)->text(), "");
  EXPECT_EQ(w.Text2->text(), Q("螺丝"));
}

// A confirmed delete goes through the stored places in order, here 1 and 4, with a removal dialog
// for each. Cancelling keeps the stock record of that place but does not stop the delete: the
// product line goes and both stock lines stay.
TEST_F(ProductSaveTest, ACancelledRemovalDuringADeleteKeepsTheStockRecord) {
  admin();
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝", "", {"A", "", "", "B"}})});
  writeLines("Stackdata.lgr", {StockLine("1000", "A", "3", "04-01-01", "0", "3", "900"),
                               StockLine("1000", "B", "2", "04-01-01", "0", "2", "901")});
  ProductTable& w = window();
  w.listNames->setListIndex(0);
  QStringList targets;
  // The two handlers for Form46 serve its two openings in turn. At the first, all place boxes are
  // empty, so every warehouse is offered as a target, A included.
  desk_.onModal("Form46", [&](Window& d) {
    auto& r = static_cast<RemovePlaceDialog&>(d);
    EXPECT_EQ(Shared().Label19->text(), "1");
    EXPECT_TRUE(r.allWarehouses());
    // Copied out while the dialog is open and compared after the delete has finished.
    targets = Rows(r.List2);
    Click(r.Command2);
    EXPECT_EQ(w.Text17->text(), "A") << "the stored place goes back into its box";
  });
  desk_.onModal("Form46", [&](Window& d) {
    auto& r = static_cast<RemovePlaceDialog&>(d);
    EXPECT_EQ(Shared().Label19->text(), "4");
    EXPECT_FALSE(r.allWarehouses()) << "place 1 holds A again";
    Click(r.Command2);
  });
  desk_.answer(Answer::Yes);
  Click(w.CmdDelete);
  EXPECT_EQ(targets, (QStringList{Q("A     一号库"), Q("B     二号库"), Q("C     三号库")}));
  EXPECT_TRUE(readLines("Stockpile.lgr").empty());
  EXPECT_EQ(readLines("Stackdata.lgr").size(), 2u);
}

// The file is changed behind a loaded window, so the second row can appear only if the clear
// button reads the file again.
TEST_F(ProductSaveTest, ClearEmptiesTheWindowAndRereadsTheTable) {
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝"})});
  ProductTable& w = window();
  w.listNames->setListIndex(0);
  writeLines("Stockpile.lgr", {ProductLine({"1000", "螺丝"}), ProductLine({"1001", "垫片"})});
  Click(w.clear);
  EXPECT_EQ(Boxes(w), std::vector<std::string>(21, ""));
  EXPECT_EQ(Rows(w.listNames), (QStringList{"1000", "1001"}));
  EXPECT_EQ(w.selectedCode(), "");
  EXPECT_EQ(focus(w), w.Text1);
}

}  // namespace
}  // namespace wv::testing
