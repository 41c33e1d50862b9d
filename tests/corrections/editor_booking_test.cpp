// Losses and returns booked through the editor and its quantity prompt, as a
// user books them: the boxes, the prompt, the files written, and the choices
// that write nothing.
#include "corrections_testing.h"

namespace wv::testing {
namespace {

using EditorBookingTest = CorrectionsTest;

// The quantity is stored as typed, "5.50", while the balance is calculated: 100 - 5.50 is written
// as 94.5. SetUp leaves 3005 in ShiLined.lgr, so this booking takes 3006 and the file moves on to
// it.
TEST_F(EditorBookingTest, AFirstLossIsStoredAsTypedAndListed) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("B2", "01", "8")});
  answerPrompt("5.50");
  inEditor([](StockRecordEditor& e) {
    Click(e.Option3);
    EXPECT_EQ(e.Text3->text(), "94.5");
    EXPECT_EQ(e.Text6->text(), "100") << "a loss leaves the total received";
    // With the loss pending these boxes are locked, so the figures cannot be edited by hand before
    // booking.
    for (TextBox* b : {e.Text1, e.Text10, e.Text2, e.Text3, e.Text9}) EXPECT_FALSE(b->isEnabled());
    Click(e.Command4);
    EXPECT_TRUE(e.isClosed());
  });
  withModifier([](StockDataModifier& m) {
    clickRowThen(m, 0, m.Command4);
    EXPECT_EQ(Rows(m.List1), QStringList{Q("A1\t\t01\t\tD1\tC1\t损耗")});
    EXPECT_EQ(m.List2->itemText(1), Q("A1\t\t01\t\tD1\tC1")) << "the record came back last";
  });
  EXPECT_EQ(readLines("Waste.lgr"), std::vector<std::string>{LossReturnLine("A1", "01", "5.50", "100", "3006")});
  EXPECT_EQ(readLines("Wastelist.lgr"), std::vector<std::string>{LossReturnLine("A1", "01", "5.50", "100", "3006")});
  // The changed record is written back at the end, so A1 now follows B2 although it was first.
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{Stock("B2", "01", "8"), Stock("A1", "01", "94.5")}));
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3006"});
  EXPECT_FALSE(exists("Operate.lgr")) << "no booking is logged";
}

// The stock starts at 100 with 120 received and an earlier loss of 5. The loss of 2 gives 98 and a
// loss total of 5 + 2 = 7. Choosing the return first restores 100, then takes off 1, giving 99; a
// return also lowers the total received, from 120 to 119.
TEST_F(EditorBookingTest, ChoosingTheReturnAfterALossGivesTheLossBackFirst) {
  writeLines("Stackdata.lgr", {StockLine("A1", "01", "100", "04-01-05", "0", "120", "1001")});
  writeLines("Waste.lgr", {LossReturnLine("A1", "01", "5", "120", "3001")});
  answerPrompt("2");
  answerPrompt("1");
  inEditor([](StockRecordEditor& e) {
    Click(e.Option3);
    EXPECT_EQ(e.Text3->text(), "98");
    EXPECT_EQ(e.Label8->text(), "7") << "the stored loss total plus the quantity";
    Click(e.Option4);
    EXPECT_EQ(e.Text3->text(), "99");
    EXPECT_EQ(e.Text6->text(), "119");
    Click(e.Command6);
  });
  withModifier([](StockDataModifier& m) { clickRowThen(m, 0, m.Command5); });
  EXPECT_EQ(readLines("Stackdata.lgr"),
            std::vector<std::string>{StockLine("A1", "01", "99", "04-01-05", "0", "119", "1001")});
  EXPECT_EQ(readLines("Waste.lgr"), std::vector<std::string>{LossReturnLine("A1", "01", "5", "120", "3001")})
      << "the loss was not booked";
  EXPECT_EQ(readLines("Comebac.lgr"), std::vector<std::string>{LossReturnLine("A1", "01", "1", "119", "3006")});
}

// The pending loss is given back before the second prompt is answered, so cancelling that prompt
// leaves 100 rather than 98, with neither option chosen.
TEST_F(EditorBookingTest, ALossOfTwoThenTheReturnShowsTheBalanceBackAtOneHundred) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100")});
  answerPrompt("2");
  inPrompt([](LossReturnQuantityPrompt& p) { Click(p.Command2); });  // 取消
  inEditor([](StockRecordEditor& e) {
    Click(e.Option3);
    Click(e.Option4);
    EXPECT_EQ(e.Text3->text(), "100");
    EXPECT_EQ(e.Text6->text(), "100");
    EXPECT_FALSE(e.Option3->value());
    EXPECT_FALSE(e.Option4->value());
    Click(e.Command6);  // nothing chosen any more: closes without writing
    EXPECT_TRUE(e.isClosed());
  });
  withModifier([](StockDataModifier& m) { clickRowThen(m, 0, m.Command5); });
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A1", "01", "100")});
  // The file may be missing or present but empty; either way nothing was booked.
  EXPECT_FALSE(exists("Waste.lgr") && !readBytes("Waste.lgr").empty());
  EXPECT_FALSE(exists("Comebac.lgr") && !readBytes("Comebac.lgr").empty());
  // An abandoned booking uses up no number.
  EXPECT_EQ(readLines("ShiLined.lgr"), std::vector<std::string>{"3005"});
}

// The first quantity is restored before the second is taken: 100 - 2 = 98, back to 100, then 100 -
// 3 = 97. Taking both off would give 95. Only the 3 reaches Waste.lgr.
TEST_F(EditorBookingTest, ChoosingTheLossAgainNeverTakesTheQuantityOffTwice) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100")});
  answerPrompt("2");
  answerPrompt("3");
  inEditor([](StockRecordEditor& e) {
    Click(e.Option3);
    Click(e.Option3);
    EXPECT_EQ(e.Text3->text(), "97");
    Click(e.Command4);
  });
  withModifier([](StockDataModifier& m) { clickRowThen(m, 0, m.Command4); });
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A1", "01", "97")});
  EXPECT_EQ(readLines("Waste.lgr"), std::vector<std::string>{LossReturnLine("A1", "01", "3", "100", "3006")});
}

// Command4 books a loss and Command6 a return, so Command6 finds no return to book here. The 2
// already taken off on screen never reaches the stock file, which keeps 100.
TEST_F(EditorBookingTest, TheWrongBookingButtonClosesWithoutWriting) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100")});
  answerPrompt("2");
  inEditor([](StockRecordEditor& e) {
    Click(e.Option3);
    Click(e.Command6);  // 退货 while a loss is pending
    EXPECT_TRUE(e.isClosed());
  });
  withModifier([](StockDataModifier& m) {
    clickRowThen(m, 0, m.Command4);
    EXPECT_EQ(m.List1->listCount(), 0);
  });
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A1", "01", "100")});
  EXPECT_EQ(readBytes("Waste.lgr"), "");
  EXPECT_FALSE(exists("Wastelist.lgr"));
}

// One prompt visit goes through the refused inputs and ends with an accepted one; the prompt must
// stay open after each refusal, or the later steps would have nothing to act on.
TEST_F(EditorBookingTest, ThePromptKeepsItsBoxUntilAQuantityIsGiven) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100")});
  inPrompt([this](LossReturnQuantityPrompt& p) {
    p.close();
    EXPECT_FALSE(p.isClosed()) << "the close box does nothing";
    Click(p.Command1);
    EXPECT_FALSE(p.isClosed()) << "an empty quantity";
    EXPECT_EQ(p.focusWidget(), p.Text1);
    Type(p.Text1, "2x");
    Click(p.Command1);
    EXPECT_FALSE(p.isClosed()) << "not a number";
    // Exactly one message is expected, which also shows that the empty quantity before it raised
    // none.
    EXPECT_EQ(messageTexts(), std::vector<QString>{Q("数量必须是数字！")});
    // The refused "2x" is still in the box and has to be cleared before the next typing.
    p.Text1->clear();
    Type(p.Text1, "-1");
    Click(p.Command1);
    EXPECT_TRUE(p.isClosed());
  });
  inEditor([](StockRecordEditor& e) {
    Click(e.Option4);
    // A negative return adds to the stock: 100 - (-1) = 101, and the total received rises to 101
    // with it.
    EXPECT_EQ(e.Text3->text(), "101");
    Click(e.Command6);
  });
  withModifier([](StockDataModifier& m) { clickRowThen(m, 0, m.Command5); });
  EXPECT_EQ(readLines("Comebac.lgr"), std::vector<std::string>{LossReturnLine("A1", "01", "-1", "101", "3006")});
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A1", "01", "101", "0", "101")});
}

// The two quantities sit on either side of the limit: 0.5 rounds to 0 and is dropped, 0.6 rounds
// to 1 and is booked with its exact value, leaving 100 - 0.6 = 99.4.
TEST_F(EditorBookingTest, AReturnWhoseTotalRoundsToZeroIsNotBooked) {
  for (const char* quantity : {"0.5", "0.6"}) {
    SCOPED_TRACE(quantity);
    // Stock and number are reset for each pass, but Comebac.lgr is not, so a line written for 0.5
    // would still show in the check after the loop.
    writeLines("Stackdata.lgr", {Stock("A1", "01", "100")});
    writeLines("ShiLined.lgr", {"3005"});
    answerPrompt(quantity);
    inEditor([](StockRecordEditor& e) {
      Click(e.Option4);
      Click(e.Command6);
      EXPECT_TRUE(e.isClosed());
    });
    // The queued steps are used up by each run, so the prompt and editor steps are given anew in
    // every pass.
    withModifier([](StockDataModifier& m) { clickRowThen(m, 0, m.Command5); });
  }
  EXPECT_EQ(readLines("Comebac.lgr"), std::vector<std::string>{LossReturnLine("A1", "01", "0.6", "99.4", "3006")});
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A1", "01", "99.4", "0", "99.4")});
}

}  // namespace
}  // namespace wv::testing
