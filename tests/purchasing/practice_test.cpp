// The practice purchase window: its own files and counters, the operator as
// purchaser, no notes, and its own order and product pickers.
#include "reference/warehousepickers.h"
#include "purchase_testing.h"

namespace wv::testing {
namespace {

using PracticeTest = PurchaseTest;

// The real counters stand at 2500 and 1500 and the practice one at 2010, so a number taken from
// the wrong file would show as 2501 or 1501.
TEST_F(PracticeTest, APracticeOrderGoesOnlyToThePracticeFiles) {
  // The fixture turns the notes off. They are turned on here, so their absence is due to the
  // practice window and not to the setting.
  WriteSetting("system/ExpenseNotes", "Y");
  writeLines("Stochecks.lgr", {"2500"});
  writeLines("StoLined.lgr", {"1500"});
  writeLines("StochecksY.lgr", {"2010"});
  // Same product and warehouse as the first line typed below. A merge across the two sets would
  // give 5 + 3 = 8 in place of 3.
  writeLines("Stodata.lgr", {PendingLine("A100", "01", "2003", "5")});
  const std::string realLines = readBytes("Stodata.lgr");
  runThenLeave<PracticePurchaseWindow>([&](PracticePurchaseWindow& w) {
    EXPECT_EQ(w.windowTitle(), Q("***采购管理***"));
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "2011");
    // The operator's own number from Label9 is put in as purchaser, without a picker.
    EXPECT_EQ(w.Text2->text(), "326");
    EXPECT_EQ(w.Text3->text(), "04-03-01");
    EXPECT_EQ(focus(w), w.Text2);
    Press(w.Text2, Qt::Key_Return);
    EXPECT_EQ(focus(w), w.Text3);
    Press(w.Text3, Qt::Key_Return);
    EXPECT_EQ(focus(w), w.productBox);
    line(w, "A100", "3");
    // A200 lies in warehouses 01 and 02, so its line asks for one, and the second button gives 02.
    // A100 lies in 01 alone and is entered without asking.
    desk_.onModal("Form32", [&](Window& p) { Click(static_cast<PurchaseWarehousePicker&>(p).buttons[1]); });
    line(w, "A200", "2");
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form51", "Form32"})) << "no purchaser picker, no notes";
  const std::vector<std::string> header{Q("\"2011\",\"326\",\"04-03-01\",\"09:05\",\"操作员\"").toStdString()};
  EXPECT_EQ(readLines("StockCodeY.lgr"), header);
  EXPECT_EQ(readLines("TempCodeY.lgr"), header);
  EXPECT_EQ(readLines("StochecksY.lgr"), std::vector<std::string>{"2011"});
  // No practice serial file exists at the start, so the lines get 1001 and 1002 and the counter
  // ends at 1002.
  EXPECT_EQ(readLines("StoLinedY.lgr"), std::vector<std::string>{"1002"});
  const auto lines = pending("StodataY.lgr");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].quantity, "3") << "the real pending line is not merged";
  EXPECT_EQ(lines[0].purchaser, "326");
  EXPECT_EQ(lines[0].serial, "1001");
  EXPECT_EQ(lines[1].warehouse, "02");
  EXPECT_EQ(readBytes("Stodata.lgr"), realLines);
  EXPECT_EQ(readLines("Stochecks.lgr"), std::vector<std::string>{"2500"});
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1500"});
  for (const char* f : {"StockCode.lgr", "TempCode.lgr", "Append.lgr"}) EXPECT_FALSE(exists(f)) << f;
  EXPECT_FALSE(forms::Loaded<PurchaseWindow>());
}

TEST_F(PracticeTest, AnEmptiedPurchaserIsStoredAsItStandsAndTheButtonFillsIt) {
  runThenLeave<PracticePurchaseWindow>([&](PracticePurchaseWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    // One Backspace clears the whole number, as the empty purchaser in the stored header shows.
    Press(w.Text2, Qt::Key_Backspace);
    // Enter in the date box stores the header as the boxes stand, empty purchaser included, and
    // only then sends the focus back to the empty box.
    Press(w.Text3, Qt::Key_Return);  // reached with the mouse
    EXPECT_EQ(focus(w), w.Text2) << "the first empty header box";
    Click(w.Command1);
    EXPECT_EQ(w.Text2->text(), "326");
    EXPECT_EQ(focus(w), w.Text3);
    EXPECT_EQ(w.Text3->selectedText(), "04-03-01");
    line(w, "A100", "1");
  });
  // The header was written before the button filled the box and is not written again. The line
  // typed afterwards takes the purchaser from the box, so it has 326 while its header has none.
  EXPECT_EQ(readLines("StockCodeY.lgr"),
            std::vector<std::string>{Q("\"2001\",\"\",\"04-03-01\",\"09:05\",\"操作员\"").toStdString()});
  ASSERT_EQ(pending("StodataY.lgr").size(), 1u);
  EXPECT_EQ(pending("StodataY.lgr")[0].purchaser, "326");
}

TEST_F(PracticeTest, AnEmptiedDateIsStoredAndTheFocusStaysInTheDateBox) {
  runThenLeave<PracticePurchaseWindow>([&](PracticePurchaseWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    // Escape empties the date box. Enter then stores the header with an empty date, and the focus
    // stays because this is the first empty header box.
    Press(w.Text3, Qt::Key_Escape);
    Press(w.Text3, Qt::Key_Return);
    EXPECT_EQ(focus(w), w.Text3);
    // Enter in the emptied purchaser box puts back the operator and the missing date as well, but
    // only on the screen: the header checked below keeps its empty date.
    Press(w.Text2, Qt::Key_Backspace);
    Press(w.Text2, Qt::Key_Return);
    EXPECT_EQ(w.Text2->text(), "326") << "Enter in the empty purchaser box puts in the operator";
    EXPECT_EQ(w.Text3->text(), "04-03-01");
  });
  EXPECT_EQ(readLines("StockCodeY.lgr"),
            std::vector<std::string>{Q("\"2001\",\"326\",\"\",\"09:05\",\"操作员\"").toStdString()});
}

TEST_F(PracticeTest, ThePracticeOrderPickerListsOnlyPracticeOrders) {
  // The real order 2003 would appear in the list if the picker read the file without the Y.
  writeLines("TempCode.lgr", {QuotedLine({"2003", "101", "04-02-27", "08:00", "x"})});
  writeLines("TempCodeY.lgr", {QuotedLine({"2002", "326", "04-02-26", "08:00", "x"})});
  // Two orders here against one in TempCodeY.lgr, so the length of the list tells which practice
  // file was read.
  writeLines("StockCodeY.lgr", {QuotedLine({"2001", "326", "04-02-25", "08:00", "x"}),
                                QuotedLine({"2002", "326", "04-02-26", "08:00", "x"})});
  runThenLeave<PracticePurchaseWindow>([&](PracticePurchaseWindow& w) {
    desk_.onModal("Form80", [&](Window& p) {
      auto& picker = static_cast<PracticeOrderPicker&>(p);
      EXPECT_EQ(picker.windowTitle(), Q("采购单"));
      EXPECT_EQ(Rows(picker.listNames), QStringList{"2002\t\t326\t04-02-26\t08:00\tx"});
      EXPECT_EQ(picker.focusWidget(), picker.List1) << "the list that is not shown";
      // Moving in the hidden list fills the number box but chooses nothing in the shown list.
      // Confirm looks at the shown list, so the picker stays open until a row there is clicked.
      Press(picker.List1, Qt::Key_Down);
      EXPECT_EQ(picker.Text[0]->text(), "2002");
      Click(picker.Command4);
      EXPECT_FALSE(picker.isClosed()) << "nothing chosen in the list that is shown";
      ClickRow(picker.listNames, 0);
      Click(picker.Command4);
    });
    Click(w.Command2);
    EXPECT_EQ(w.Text1->text(), "2002");
    EXPECT_EQ(w.Text3->text(), "04-02-26");
    EXPECT_EQ(focus(w), w.productBox);
  });
  // The scope switch that the purchase reports set chooses all practice orders.
  Shared().Label16->setText("3");
  // Both orders of StockCodeY.lgr are listed, where TempCodeY.lgr would give one.
  EXPECT_EQ(forms::Get<PracticeOrderPicker>().listNames->listCount(), 2);
}

TEST_F(PracticeTest, ThePracticeProductPickerFillsOnlyThePracticeWindow) {
  runThenLeave<PracticePurchaseWindow>([&](PracticePurchaseWindow& w) {
    newOrder(w);
    // Enter in the empty product box opens the picker, so the handler has to be queued first. Row
    // 0 is A100, the first product on file.
    desk_.onModal("Form81", [&](Window& p) { DblClickRow(static_cast<PracticePurchaseProductPicker&>(p).listNames, 0); });
    Press(w.productBox, Qt::Key_Return);
    EXPECT_EQ(w.Text4->text(), "A100");
    EXPECT_EQ(w.Label13->text(), "50");
  });
  // newOrder queues the purchaser picker for Form10 only, and the practice window opens none: just
  // the window itself and its product picker were shown.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form51", "Form81"}));
}

}  // namespace
}  // namespace wv::testing
