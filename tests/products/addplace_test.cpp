// The add dialog of a warehouse place and its quantity prompt: the sources
// offered, the moves confirmed, the records written and the cancel.
#include "products/addplacedialog.h"
#include "products_testing.h"

namespace wv::testing {
namespace {

// Drives the add dialog the way the product window does: show() writes one product and its stock
// lines, the test types the new warehouse into a place box, and open() runs the dialog for that
// place. Moves gather inside the dialog and reach Stackdata.lgr on Command1; Command2 drops them.
// Stock lines read product, warehouse, balance, date, quantity out, quantity in and serial, so
// balance stays in minus out.
class AddPlaceTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    admin();
    writeLines("Warehouse.lgr", {QuotedLine({"A", "一号库"}), QuotedLine({"AB", "二号库"}), QuotedLine({"B", "三号库"}),
                                 QuotedLine({"N", "新库"})});
    // The last serial given out. A record newly added to stock takes the next one, 1301, and the
    // file then holds 1301; a test that still finds 1300 here shows that no serial was used.
    writeLines("StoLined.lgr", {"1300"});
  }
  // The files must be written before the row is selected. Tests change the place boxes after this
  // call, so the stored product still holds its old places while the window already shows the new
  // one.
  ProductTable& show(const P& p, const std::vector<std::string>& stock) {
    writeLines("Stockpile.lgr", {ProductLine(p)});
    writeLines("Stackdata.lgr", stock);
    ProductTable& w = window();
    w.listNames->setListIndex(0);
    return w;
  }
  // Label20 of the shared form carries the place number, so it is set before the dialog is shown.
  // The step is registered first as well, because showModal() runs it and comes back once the
  // dialog is closed; checks after open() therefore see the final files. The step is captured by
  // value as the handler holds on to it.
  void open(int place, std::function<void(AddPlaceDialog&)> step) {
    Shared().Label20->setText(QString::number(place));
    desk_.onModal("Form48", [step](Window& w) { step(static_cast<AddPlaceDialog&>(w)); });
    forms::Get<AddPlaceDialog>().showModal();
  }
  // Clicks the source entry and answers the quantity prompt with q ("" for
  // an empty confirm, nullptr for its cancel).
  void move(AddPlaceDialog& d, int row, const char* q) {
    // The answer has to be in place before the row is selected, since selecting it opens the
    // prompt at once, nested in the add dialog's own modal run.
    desk_.onModal("Form49", [q](Window& w) {
      auto& p = static_cast<QuantityPrompt&>(w);
      if (!q) {
        Click(p.Command2);
        return;
      }
      TypeKeys(p.Text1, q);
      Click(p.Command1);
    });
    // An entry leaves the list once its prompt is answered or cancelled, so repeated calls with
    // row 0 walk through the sources in order.
    d.List2->setListIndex(row);
  }
};

// With no move the new record has balance, out and in all 0, today's date on the desk clock, and
// the department and class codes D2 and C2 of the product. The source line for A stays as it was,
// its old date included.
TEST_F(AddPlaceTest, ACommitWithoutMovesAddsAnEmptyRecordWithAFreshSerial) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "", "", ""}, "D2", "C2"},
                         {StockLine("1000", "A", "9", "04-01-05", "1", "10", "1101")});
  w.Text19->setText("N");
  open(2, [](AddPlaceDialog& d) {
    EXPECT_EQ(d.windowTitle(), Q("增加仓库"));
    EXPECT_EQ(d.Label6->text(), "N");
    EXPECT_EQ(d.Label9->text(), "0");
    EXPECT_EQ(d.focusWidget(), d.Command2);
    Click(d.Command1);
  });
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("1000", "A", "9", "04-01-05", "1", "10", "1101"),
                                                                  StockLine("1000", "N", "0", "04-03-01", "0", "0", "1301", "D2", "C2")}));
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1301"});
  EXPECT_EQ(w.Text19->text(), "N");
  EXPECT_FALSE(exists("Operate.lgr"));
}

// The hint text differs by place: for place 2 it stops after 确定, for places 1, 3 and 4 a
// full-width exclamation mark follows. Each pass cancels, so the serial file must still hold 1300
// after all four.
TEST_F(AddPlaceTest, TheNoteEndsWithoutItsMarkForPlaceTwoOnly) {
  for (int place : {1, 2, 3, 4}) {
    ProductTable& w = show({"1000", "螺丝"}, {});
    w.placeBox(place)->setText("N");
    open(place, [place](AddPlaceDialog& d) {
      QString note = Q("提示！如您建立新的仓库N，需从其它仓库中库存余额，调部分商品到新仓库中，请从右边选择仓库,否则按修改确定");
      EXPECT_EQ(d.Label1->text(), place == 2 ? note : note + Q("！"));
      Click(d.Command2);
    });
    EXPECT_EQ(w.placeBox(place)->text(), "") << "cancel empties the new place";
    w.closeWindow();
  }
  EXPECT_FALSE(exists("Operate.lgr"));
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1300"});
}

// Traces two moves: A gives 5, so its balance goes from 20 to 15 and its out from 1 to 6; B gives
// 2.5, so 4 becomes 1.5. The new record gets 5 + 2.5 = 7.5 as both balance and in.
TEST_F(AddPlaceTest, MovesFromTwoPlacesLowerThemAndFillTheNewRecord) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "B", "", ""}},
                         {StockLine("1000", "A", "20", "04-01-05", "1", "21", "1101"),
                          StockLine("1000", "B", "4", "04-01-06", "0", "4", "1102"),
                          StockLine("2000", "A", "8", "04-01-07", "0", "8", "1103")});
  w.Text18->setText("N");
  open(3, [this](AddPlaceDialog& d) {
    EXPECT_EQ(Rows(d.List2), (QStringList{"A", "B"}));
    // Written out instead of using move() so that the prompt's title, which names both the source
    // and the new warehouse, can be checked.
    desk_.onModal("Form49", [](Window& p) {
      EXPECT_EQ(p.windowTitle(), Q("从“A”库中调出多少数量，存入N库中！"));
      TypeKeys(static_cast<QuantityPrompt&>(p).Text1, "5");
      Click(static_cast<QuantityPrompt&>(p).Command1);
    });
    d.List2->setListIndex(0);
    move(d, 0, "2.5");  // B is now the first entry
    EXPECT_EQ(d.Label9->text(), "7.5");
    EXPECT_EQ(d.Label13->text(), "2");
    EXPECT_EQ(d.Label14->text(), "2.5");
    ASSERT_EQ(d.Combo1->count(), 2);
    EXPECT_EQ(d.Combo1->itemText(0), "A");
    EXPECT_EQ(d.Combo1->itemText(1), "B");
    EXPECT_EQ(d.List2->count(), 0);
    Click(d.Command1);
  });
  // Untouched lines keep their order at the top; the changed sources follow in the order of the
  // moves, and the new record comes last. Product 2000 also has stock in A and must not be
  // touched.
  EXPECT_EQ(readLines("Stackdata.lgr"),
            (std::vector<std::string>{StockLine("2000", "A", "8", "04-01-07", "0", "8", "1103"),
                                      StockLine("1000", "A", "15", "04-03-01", "6", "21", "1101"),
                                      StockLine("1000", "B", "1.5", "04-03-01", "2.5", "4", "1102"),
                                      StockLine("1000", "N", "7.5", "04-03-01", "0", "7.5", "1301")}));
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1301"});
}

// The product has no places, so the list offers all four warehouses as code and name, and the
// record must still be found by the code alone. Three moves of 1 leave N as the one entry.
TEST_F(AddPlaceTest, AtMostThreeMovesAndAFourthClickChangesNothing) {
  ProductTable& w = show({"1000", "螺丝"}, {StockLine("1000", "A", "10", "04-01-05", "0", "10", "1"),
                                            StockLine("1000", "AB", "10", "04-01-05", "0", "10", "2"),
                                            StockLine("1000", "B", "10", "04-01-05", "0", "10", "3"),
                                            StockLine("1000", "N", "1", "04-01-05", "0", "1", "4")});
  w.Text20->setText("C");
  open(4, [this](AddPlaceDialog& d) {
    EXPECT_EQ(Rows(d.List2), (QStringList{Q("A     一号库"), Q("AB     二号库"), Q("B     三号库"), Q("N     新库")}))
        << "a product without places may take from every warehouse";
    for (int i = 0; i < 3; ++i) move(d, 0, "1");
    EXPECT_EQ(d.Label13->text(), "3");
    d.List2->setListIndex(0);  // the fourth: no prompt, the entry stays
    EXPECT_EQ(Rows(d.List2), QStringList{Q("N     新库")});
    EXPECT_EQ(d.Label9->text(), "3");
    // Four modal windows: the add dialog and three prompts. A fourth prompt would make it five.
    EXPECT_EQ(desk_.modalShown().size(), 4u);
    Click(d.Command1);
  });
  auto lines = readLines("Stackdata.lgr");
  EXPECT_EQ(lines.back(), StockLine("1000", "C", "3", "04-03-01", "0", "3", "1301"));
  EXPECT_EQ(lines[0], StockLine("1000", "N", "1", "04-01-05", "0", "1", "4"));
}

// Three ways for an entry to leave the list: A is moved, B has no stock record, and AB's prompt is
// cancelled. The count and the total take in A's 4 alone.
TEST_F(AddPlaceTest, ACancelledPromptDropsTheEntryAndKeepsEarlierMoves) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "B", "AB", ""}},
                         {StockLine("1000", "A", "10", "04-01-05", "0", "10", "1"),
                          StockLine("1000", "AB", "10", "04-01-05", "0", "10", "3")});
  w.Text20->setText("N");
  open(4, [this](AddPlaceDialog& d) {
    move(d, 0, "4");                  // A
    d.List2->setListIndex(0);         // B has no record: no prompt, it leaves the list
    EXPECT_EQ(Rows(d.List2), QStringList{"AB"});
    move(d, 0, nullptr);              // AB, cancelled
    EXPECT_EQ(d.List2->count(), 0);
    EXPECT_EQ(d.Label13->text(), "1");
    EXPECT_EQ(d.Label9->text(), "4");
    EXPECT_EQ(desk_.modalShown().size(), 3u);
    Click(d.Command1);
  });
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("1000", "AB", "10", "04-01-05", "0", "10", "3"),
                                                                  StockLine("1000", "A", "6", "04-03-01", "4", "10", "1"),
                                                                  StockLine("1000", "N", "4", "04-03-01", "0", "4", "1301")}));
}

// The whole balance may be moved, so 10 is accepted and 10.5 refused. A refusal keeps the prompt
// open with the rejected text selected.
TEST_F(AddPlaceTest, AQuantityThatIsNotAPositiveNumberWithinTheBalanceIsRefused) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "", "", ""}}, {StockLine("1000", "A", "10", "04-01-05", "0", "10", "1")});
  const std::string stock = readBytes("Stackdata.lgr");
  w.Text19->setText("N");
  open(2, [this](AddPlaceDialog& d) {
    desk_.onModal("Form49", [this](Window& w) {
      auto& p = static_cast<QuantityPrompt&>(w);
      for (const char* q : {"abc", "0", "-1", "10.5", "1,5"}) {
        SCOPED_TRACE(q);
        // Earlier messages are cleared on each pass so that the count of one below belongs to the
        // quantity just tried.
        desk_.clearRecords();
        p.Text1->clear();
        TypeKeys(p.Text1, q);
        Click(p.Command1);
        EXPECT_FALSE(p.isClosed());
        ASSERT_EQ(desk_.messages().size(), 1u);
        EXPECT_EQ(desk_.messages()[0].text, Q("调出数量必须是大于0、且不超过该仓库库存余额（10）的数字，请重新输入！"));
        EXPECT_EQ(p.Text1->selectedText(), q);
      }
      p.close();  // the close box does nothing
      EXPECT_FALSE(p.isClosed());
      p.Text1->clear();
      TypeKeys(p.Text1, "10");
      // Return in the text box confirms just as a click on Command1 does.
      QTest::keyClick(p.Text1, Qt::Key_Return);
      EXPECT_TRUE(p.isClosed());
    });
    d.List2->setListIndex(0);
    EXPECT_EQ(d.Label9->text(), "10");
    Click(d.Command2);
  });
  EXPECT_EQ(readBytes("Stackdata.lgr"), stock) << "a cancelled dialog drops its moves";
  EXPECT_EQ(w.Text19->text(), "");
}

// The other lines are near misses for product 1000 in A: AB starts with A, and 100 with 0A gives
// the same text, 1000A, when code and warehouse are joined. The two fields must be compared
// separately and in full.
TEST_F(AddPlaceTest, TheSourceRecordIsFoundByCodeAndWarehouseAndTheLaterOneCounts) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "AB", "", ""}},
                         {StockLine("1000", "AB", "50", "04-01-05", "0", "50", "1"),
                          StockLine("100", "0A", "60", "04-01-05", "0", "60", "2"),
                          StockLine("1000", "A", "3", "04-01-05", "0", "3", "3"),
                          StockLine("1000", "A", "8", "04-01-06", "2", "10", "4")});
  w.Text18->setText("N");
  open(3, [this](AddPlaceDialog& d) {
    desk_.onModal("Form49", [](Window& w) {
      // Read while the prompt is open, before the move is applied: the source is the later A line
      // with balance 8, not the earlier one with 3.
      EXPECT_EQ(static_cast<AddPlaceDialog&>(*forms::FindNamed("Form48")).currentSource()->balance, "8");
      TypeKeys(static_cast<QuantityPrompt&>(w).Text1, "8");
      Click(static_cast<QuantityPrompt&>(w).Command1);
    });
    d.List2->setListIndex(0);
    Click(d.Command1);
  });
  // One line is left for 1000 in A: the later one, serial 4, with out 2 + 8 = 10 and balance 0.
  // The earlier line with balance 3 is no longer in the file.
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("1000", "AB", "50", "04-01-05", "0", "50", "1"),
                                                                  StockLine("100", "0A", "60", "04-01-05", "0", "60", "2"),
                                                                  StockLine("1000", "A", "0", "04-03-01", "10", "10", "4"),
                                                                  StockLine("1000", "N", "8", "04-03-01", "0", "8", "1301")}));
}

// Warehouse A already has a stock record, so the move adds to it: 5 + 1 = 6 for balance and in,
// with its own serial 1 kept. No new serial is drawn, which is why StoLined.lgr stays at 1300.
TEST_F(AddPlaceTest, TheNewPlaceIsNoSourceAndAnExistingRecordThereIsKept) {
  // Place 3 held A and is emptied later in the same save; place 2 gets A.
  ProductTable& w = show({"1000", "螺丝", "", {"B", "", "A", ""}},
                         {StockLine("1000", "A", "5", "04-01-05", "0", "5", "1"),
                          StockLine("1000", "B", "6", "04-01-05", "0", "6", "2")});
  w.Text18->setText("");
  w.Text19->setText("A");
  open(2, [this](AddPlaceDialog& d) {
    EXPECT_EQ(Rows(d.List2), QStringList{"B"});
    move(d, 0, "1");
    Click(d.Command1);
  });
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("1000", "B", "5", "04-03-01", "1", "6", "2"),
                                                                  StockLine("1000", "A", "6", "04-03-01", "0", "6", "1")}));
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1300"});
}

// Both entries for A draw on the same record, so the second prompt must allow for the first move:
// 10 - 6 leaves 4, and 5 is refused although the file on disk still says 10.
TEST_F(AddPlaceTest, MovesFromAWarehouseListedTwiceAddUpAndStayWithinItsBalance) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "", "A", ""}}, {StockLine("1000", "A", "10", "04-01-05", "0", "10", "1")});
  w.Text19->setText("N");
  open(2, [this](AddPlaceDialog& d) {
    EXPECT_EQ(Rows(d.List2), (QStringList{"A", "A"}));
    move(d, 0, "6");
    desk_.onModal("Form49", [this](Window& w) {  // the second entry: 4 are left
      auto& p = static_cast<QuantityPrompt&>(w);
      TypeKeys(p.Text1, "5");
      Click(p.Command1);
      EXPECT_FALSE(p.isClosed());
      ASSERT_EQ(desk_.messages().size(), 1u);
      EXPECT_EQ(desk_.messages()[0].text, Q("调出数量必须是大于0、且不超过该仓库库存余额（4）的数字，请重新输入！"));
      p.Text1->clear();
      TypeKeys(p.Text1, "4");
      Click(p.Command1);
    });
    d.List2->setListIndex(0);
    EXPECT_EQ(d.Label9->text(), "10");
    Click(d.Command1);
  });
  // The two moves end in a single line for A, with out 6 + 4 = 10, rather than one line per move.
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("1000", "A", "0", "04-03-01", "10", "10", "1"),
                                                                  StockLine("1000", "N", "10", "04-03-01", "0", "10", "1301")}));
}

// The comma in the department makes the new record unwritable after a valid move of 4. Source and
// new record must be written together or not at all, or the 4 would vanish from A without arriving
// in N.
TEST_F(AddPlaceTest, AFailedWriteChangesNoRecordAndKeepsTheDialogOpen) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "", "", ""}}, {StockLine("1000", "A", "10", "04-01-05", "0", "10", "1")});
  const std::string stock = readBytes("Stackdata.lgr");
  w.Text19->setText("N");
  w.Text12->setText("D,1");  // a department the stock file cannot hold
  open(2, [this](AddPlaceDialog& d) {
    move(d, 0, "4");
    // Cleared just before the commit, so the one message counted afterwards comes from the failed
    // write.
    desk_.clearRecords();
    Click(d.Command1);
    EXPECT_FALSE(d.isClosed());
    EXPECT_EQ(desk_.messages().size(), 1u);
    Click(d.Command2);
  });
  EXPECT_EQ(readBytes("Stackdata.lgr"), stock) << "the source keeps what it had";
  // The failed commit must not use up a serial either.
  EXPECT_EQ(readLines("StoLined.lgr"), std::vector<std::string>{"1300"});
  EXPECT_EQ(w.Text19->text(), "");
}

}  // namespace
}  // namespace wv::testing
