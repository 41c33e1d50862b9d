// The header side of the purchase window: drawing a number, the purchaser,
// saving the header once, the notes window, the order picker and the keys.
#include "purchase_testing.h"

namespace wv::testing {
namespace {

class HeaderTest : public PurchaseTest {
 protected:
  // The order picker, when it shows, confirms its row `row`.
  void takesOrderRow(int row) {
    // The handler runs when Form12 opens, after this method has returned, so row is captured by
    // value. Call it before the click that opens the picker.
    desk_.onModal("Form12", [row](Window& p) {
      auto& picker = static_cast<OrderPicker&>(p);
      ClickRow(picker.listNames, row);
      Click(picker.Command4);
    });
  }
};

TEST_F(HeaderTest, DrawingANumberWritesNothingAndSavingWritesOnce) {
  // The file holds the last number used: 2005 gives 2006. With no file the tests below see 2001.
  writeLines("Stochecks.lgr", {"2005"});
  runThenLeave<PurchaseWindow>([&](PurchaseWindow& w) {
    EXPECT_EQ(w.windowTitle(), Q("采购管理"));
    EXPECT_EQ(w.Text8->text(), ".00");
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "2006");
    EXPECT_EQ(w.Label4->text(), Q("增加新采购单..."));
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_EQ(w.Text3->text(), "");
    EXPECT_EQ(w.Text8->text(), "");
    EXPECT_EQ(focus(w), w.Text2);
    // Drawing only proposes 2006; the counter moves on when Enter in the date box saves the
    // header, so an abandoned order uses up no number.
    EXPECT_EQ(readLines("Stochecks.lgr"), std::vector<std::string>{"2005"});

    purchaserPickerConfirmsAlone();
    Press(w.Text2, Qt::Key_Return);
    EXPECT_EQ(w.Text2->text(), "101");
    EXPECT_EQ(w.Text3->text(), "04-03-01");
    EXPECT_EQ(w.Text3->selectedText(), "04-03-01");
    EXPECT_EQ(focus(w), w.Text3);

    Press(w.Text3, Qt::Key_Return);
    // The same line goes to both files, with the date and time of the test's fixed clock.
    const std::vector<std::string> header{Q("\"2006\",\"101\",\"04-03-01\",\"09:05\",\"操作员\"").toStdString()};
    EXPECT_EQ(readLines("StockCode.lgr"), header);
    EXPECT_EQ(readLines("TempCode.lgr"), header);
    EXPECT_EQ(readLines("Stochecks.lgr"), std::vector<std::string>{"2006"});
    EXPECT_EQ(focus(w), w.productBox);
    EXPECT_EQ(w.Label4->text(), Q("增加新采购单..."));

    Press(w.Text3, Qt::Key_Return);
    EXPECT_EQ(readLines("StockCode.lgr").size(), 1u) << "a second Enter appends nothing";
    EXPECT_EQ(readLines("TempCode.lgr").size(), 1u);
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form10", "Form14"}));
}

TEST_F(HeaderTest, TheNotesWindowOpensForExactlyY) {
  for (const char* flag : {"Y", "y", "", "N"}) {
    SCOPED_TRACE(flag);
    WriteSetting("system/ExpenseNotes", flag);
    // The records pile up over the rounds, so modalShown must start empty for each flag.
    desk_.clearRecords();
    const bool notes = std::string(flag) == "Y";
    // Form62 gets a script only where it is expected; for the other three flags the list of shown
    // windows proves that it stayed away.
    if (notes) LeaveThrough(desk_, {"Form62"});
    runThenLeave<PurchaseWindow>([&](PurchaseWindow& w) { newOrder(w); });
    EXPECT_EQ(desk_.modalShown(), notes ? (std::vector<QString>{"Form10", "Form14", "Form62"})
                                        : (std::vector<QString>{"Form10", "Form14"}));
  }
}

TEST_F(HeaderTest, BackspaceInTheNumberBoxDropsTheNewOrder) {
  runThenLeave<PurchaseWindow>([&](PurchaseWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "2001");
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "2001") << "Enter in a filled box does nothing";
    purchaserPickerConfirmsAlone();
    Press(w.Text2, Qt::Key_Return);
    Press(w.Text1, Qt::Key_Backspace);
    EXPECT_EQ(w.Text1->text(), "");
    Press(w.Text3, Qt::Key_Return);  // reached with the mouse
    // Without a number the Enter saves nothing and sends the focus back to the number box.
    EXPECT_FALSE(exists("StockCode.lgr"));
    EXPECT_EQ(focus(w), w.Text1);
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Text1->text(), "2001") << "the same number again";
  });
  EXPECT_TRUE(readLines("Stochecks.lgr").empty()) << "the counter was read, never written";
}

TEST_F(HeaderTest, CancellingThePurchaserPickerLeavesTheBoxes) {
  // The third field decides who is listed as a purchaser, and it must be exactly S: 103 with a
  // small s and 104 with a leading blank are left out.
  writeLines("Numbers.lgr", {StaffLine("101", "王", "S", "x"), StaffLine("102", "李", "S", "x"),
                             StaffLine("103", "张", "s", "x"), StaffLine("104", "赵", " S", "x")});
  runThenLeave<PurchaseWindow>([&](PurchaseWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    desk_.onModal("Form14", [&](Window& p) {
      auto& picker = static_cast<PurchaserPicker&>(p);
      EXPECT_EQ(Rows(picker.listNames), (QStringList{Q("101\t\t王\t\t000000"), Q("102\t\t李\t\t000000")}));
      // The tick is the moment at which a lone purchaser is taken without a click; the list has
      // two here, so the picker waits.
      picker.timer1Tick();
      EXPECT_FALSE(picker.isClosed()) << "two purchasers: nothing is taken alone";
      // A row is chosen first, so the empty boxes below show that Command2 drops even a choice
      // already made.
      ClickRow(picker.listNames, 1);
      Click(picker.Command2);
    });
    Press(w.Text2, Qt::Key_Return);
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_EQ(w.Text3->text(), "");
    EXPECT_EQ(focus(w), w.Text2);
    desk_.onModal("Form14", [&](Window& p) {
      auto& picker = static_cast<PurchaserPicker&>(p);
      ClickRow(picker.listNames, 1);
      Click(picker.Command1);
    });
    Click(w.Command1);
    EXPECT_EQ(w.Text2->text(), "102");
    EXPECT_EQ(w.Text3->text(), "04-03-01");
    desk_.onModal("Form14", [&](Window& p) { Click(static_cast<PurchaserPicker&>(p).Command1); });
    Click(w.Command1);
    EXPECT_EQ(w.Text2->text(), "") << "确定 with none chosen writes the empty number";
    EXPECT_EQ(focus(w), w.Text2);
  });
}

TEST_F(HeaderTest, EscStepsBackThroughTheHeader) {
  runThenLeave<PurchaseWindow>([&](PurchaseWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    purchaserPickerConfirmsAlone();
    Press(w.Text2, Qt::Key_Return);
    Type(w.Text3, "x");
    EXPECT_EQ(w.Text3->text(), "04-03-01") << "the date box takes no typing";
    // The first Esc only empties the date. The second, in the now empty box, empties the purchaser
    // and goes back to the number, which stays; from the number box Esc closes the window.
    Press(w.Text3, Qt::Key_Escape);
    EXPECT_EQ(w.Text3->text(), "");
    EXPECT_EQ(focus(w), w.Text3);
    Press(w.Text3, Qt::Key_Escape);
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_EQ(w.Text1->text(), "2001");
    EXPECT_EQ(focus(w), w.Text1);
    Press(w.Text2, Qt::Key_Escape);
    EXPECT_EQ(focus(w), w.Text1);
    Press(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
}

TEST_F(HeaderTest, TakingAnOpenOrderWritesNothingAndDropsThePendingNumber) {
  writeLines("TempCode.lgr", {QuotedLine({"2003", "101", "04-02-27", "08:00", "x"})});
  runThenLeave<PurchaseWindow>([&](PurchaseWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    desk_.onModal("Form12", [&](Window& p) {
      auto& picker = static_cast<OrderPicker&>(p);
      ClickRow(picker.listNames, 0);
      Click(picker.Command4);
    });
    Click(w.Command2);
    EXPECT_EQ(w.Text1->text(), "2003");
    EXPECT_EQ(w.Text2->text(), "101");
    EXPECT_EQ(w.Text3->text(), "04-02-27");
    EXPECT_EQ(focus(w), w.productBox);
    // The header came from the file and is complete, so Enter in the date box has nothing to save.
    Press(w.Text3, Qt::Key_Return);
    EXPECT_FALSE(exists("StockCode.lgr"));
    Press(w.Text1, Qt::Key_Backspace);
    Press(w.Text1, Qt::Key_Return);
    // The counter file was never written, so the draw starts from the same place and gives 2001
    // again, not 2004 after the taken order.
    EXPECT_EQ(w.Text1->text(), "2001");
    desk_.onModal("Form12", [&](Window& p) { Click(static_cast<OrderPicker&>(p).Command5); });
    Click(w.Command2);
    EXPECT_EQ(w.Text1->text(), "2001");
    EXPECT_EQ(focus(w), w.Text1) << "the purchaser and date are still empty";
  });
}

TEST_F(HeaderTest, AnOpenOrderOfTheDrawnNumberIsNotSavedAgain) {
  // The counter lags behind the open orders: the drawn number is already taken.
  writeLines("Stochecks.lgr", {"2002"});
  writeLines("TempCode.lgr", {QuotedLine({"2003", "101", "04-02-27", "08:00", "x"})});
  runThenLeave<PurchaseWindow>([&](PurchaseWindow& w) {
    Press(w.Text1, Qt::Key_Return);
    // 2002 on file gives 2003, the number of the open order. A comparison of numbers could not
    // tell the drawn order from the taken one, so the window has to forget the pending draw when
    // an order is taken.
    ASSERT_EQ(w.Text1->text(), "2003");
    takesOrderRow(0);
    Click(w.Command2);
    EXPECT_EQ(w.Text1->text(), "2003");
    EXPECT_EQ(w.Text3->text(), "04-02-27");
    // The focus is set by hand so that the check after Enter means something: a save would have
    // moved it to the product box.
    w.Text3->setFocus();
    Press(w.Text3, Qt::Key_Return);
    EXPECT_EQ(focus(w), w.Text3) << "a taken order's header is complete";
    Press(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
  // Checked after the window is closed, so a save on the way out would be noticed too.
  EXPECT_FALSE(exists("StockCode.lgr"));
  EXPECT_EQ(readLines("TempCode.lgr").size(), 1u);
  EXPECT_EQ(readLines("Stochecks.lgr"), std::vector<std::string>{"2002"});
}

}  // namespace
}  // namespace wv::testing
