// The rename and removal dialogs of a warehouse place: which stock record
// they find, what they write to Stackdata.lgr and Operate.lgr, and the
// cancel that puts the stored place back.
#include "products/placedialogs.h"
#include "products_testing.h"

namespace wv::testing {
namespace {

// AB begins with A on purpose: a lookup that compared only the start of the warehouse field would
// confuse the two, and several tests depend on telling them apart. C is the usual target of a
// move.
class MoveDialogTest : public ProductTest {
 protected:
  void SetUp() override {
    ProductTest::SetUp();
    admin();
    writeLines("Warehouse.lgr", {QuotedLine({"A", "一号库"}), QuotedLine({"AB", "二号库"}), QuotedLine({"C", "三号库"})});
  }
  // Shows the stored product in the product window.
  ProductTable& show(const P& p, const std::vector<std::string>& stock) {
    // Stockpile.lgr gets just this one product, so row 0 of the code list is sure to be it. Both
    // files are replaced whole, which lets a test call show() once per loop pass and start from
    // known stock each time.
    writeLines("Stockpile.lgr", {ProductLine(p)});
    writeLines("Stackdata.lgr", stock);
    ProductTable& w = window();
    // Selecting the row loads the product into the place boxes and into Label6, which keeps the
    // stored places. A test then edits a box, and the difference between box and label is what the
    // dialogs work on.
    w.listNames->setListIndex(0);
    return w;
  }
  // Opens dialog D the way the product window asks for it: the place number goes into a request
  // label as text, then the dialog is shown modally. The step must be registered before
  // showModal(), since it runs while the dialog is up. A temporary D supplies the object name it
  // is registered under, so the unchecked cast to D matches the window that arrives.
  template <class D>
  void open(Label* request, int place, std::function<void(D&)> step) {
    request->setText(QString::number(place));
    desk_.onModal(D().objectName(), [step](Window& w) { step(static_cast<D&>(w)); });
    forms::Get<D>().showModal();
  }
  void rename(int place, std::function<void(RenamePlaceDialog&)> step) {
    open<RenamePlaceDialog>(Shared().Label18, place, step);
  }
  // The two dialogs read different request labels: Label18 carries the place number for a rename,
  // Label19 the one for a removal.
  void remove(int place, std::function<void(RemovePlaceDialog&)> step) {
    open<RemovePlaceDialog>(Shared().Label19, place, step);
  }
};

// ---- Rename ----

TEST_F(MoveDialogTest, RenameShowsTheWarningAndMovesOnlyTheRecordOfTheOldWarehouse) {
  // Both file orders are tried, so that the A record is not found merely because it comes first.
  for (bool abFirst : {false, true}) {
    SCOPED_TRACE(abFirst);
    // The last two fields are D0 and C0 here but D2 and C2 in the product below. The expected line
    // therefore shows that a move takes them from the product and not from the old record.
    std::vector<std::string> stock{StockLine("1000", "A", "12", "04-01-05", "3", "15", "1101", "D0", "C0"),
                                   StockLine("1000", "AB", "7", "04-01-06", "0", "7", "1102")};
    if (abFirst) std::swap(stock[0], stock[1]);
    ProductTable& w = show({"1000", "螺丝", "", {"A", "AB", "", ""}, "D2", "C2"}, stock);
    w.Text17->setText("C");
    // The log is emptied in each pass, because the check below expects exactly one line.
    writeBytes("Operate.lgr", "");
    rename(1, [](RenamePlaceDialog& d) {
      EXPECT_EQ(d.windowTitle(), Q("更改仓库"));
      EXPECT_EQ(d.Label3->text(), "A");
      EXPECT_EQ(d.Label6->text(), "C");
      EXPECT_EQ(d.Label1->text(),
                Q("警告!如您选择“修改”确定,系统将现有在A仓库中的所有 “螺丝” 库存余数转入新修改的C仓库中。A库存余数为：12"));
      Click(d.Command1);
    });
    // The A line is taken out and the changed line appended at the end, so AB stands first
    // whichever order the file began with. A plain rename keeps the amounts 12, 3 and 15, the date
    // 04-01-05 and the number 1101.
    EXPECT_EQ(readLines("Stackdata.lgr"),
              (std::vector<std::string>{StockLine("1000", "AB", "7", "04-01-06", "0", "7", "1102"),
                                        StockLine("1000", "C", "12", "04-01-05", "3", "15", "1101", "D2", "C2")}));
    EXPECT_EQ(readLines("Operate.lgr"),
              std::vector<std::string>{"更改基本设置商品:螺丝由仓库A转到C仓库    操作员：326   2004年3月1日  09:05"});
    EXPECT_EQ(w.Text17->text(), "C");
    EXPECT_FALSE(forms::Loaded<RenamePlaceDialog>());
    w.closeWindow();
  }
}

// Here no request label is set by the test: the save itself notices that box 1 says B while A is
// stored, and opens the rename dialog. The dialog script and the answer Yes have to be in place
// before the click, because the click runs the whole save.
TEST_F(MoveDialogTest, RenameThroughTheSaveOfTheWorkedExample) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "", "", ""}},
                         {StockLine("1000", "A", "12", "04-01-05", "0", "12", "1101")});
  w.Text17->setText("B");
  QString warning;
  desk_.onModal("Form21", [&](Window& d) {
    // The text is copied out so that it can be compared after the dialog has closed.
    warning = static_cast<RenamePlaceDialog&>(d).Label1->text();
    Click(static_cast<RenamePlaceDialog&>(d).Command1);
  });
  desk_.answer(Answer::Yes);
  Click(w.cmdSave);
  EXPECT_EQ(warning, Q("警告!如您选择“修改”确定,系统将现有在A仓库中的所有 “螺丝” 库存余数转入新修改的B仓库中。A库存余数为：12"));
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{StockLine("1000", "B", "12", "04-01-05", "0", "12", "1101")});
  // The order of the lines matters: the rename is logged while its dialog is confirmed, before the
  // save logs its own change.
  EXPECT_EQ(readLines("Operate.lgr"),
            (std::vector<std::string>{"更改基本设置商品:螺丝由仓库A转到B仓库    操作员：326   2004年3月1日  09:05",
                                      "修改基本设置商品:螺丝  操作员：326   2004年3月1日  09:05"}));
  EXPECT_EQ(readLines("Stockpile.lgr"), std::vector<std::string>{ProductLine({"1000", "螺丝", "", {"B", "", "", ""}})});
}

TEST_F(MoveDialogTest, EachPlaceNumberReadsItsOwnBoxAndStoredValue) {
  struct Case {
    int place;
    const char* from;
  };
  for (Case c : {Case{1, "P1"}, Case{2, "P2"}, Case{3, "P3"}, Case{4, "P4"}}) {
    ProductTable& w = show({"1000", "螺丝", "", {"P1", "P2", "P3", "P4"}}, {});
    // The same new value is used for all four places, so only the stored value P1 to P4 tells
    // which place the dialog really read.
    w.placeBox(c.place)->setText("N");
    rename(c.place, [&](RenamePlaceDialog& d) {
      EXPECT_EQ(d.Label3->text(), c.from);
      EXPECT_EQ(d.Label6->text(), "N");
      Click(d.Command2);
    });
    EXPECT_EQ(w.placeBox(c.place)->text(), c.from) << "cancel puts the stored place back";
    w.closeWindow();
  }
  ProductTable& w = show({"1000", "螺丝", "", {"P1", "P2", "P3", "P4"}}, {});
  // Box names do not follow place numbers: place 2 is Text19 and place 3 is Text18. The stored
  // values do run in order, at Label6[place - 1], so box and label need separate lookups.
  EXPECT_EQ(w.placeBox(2), w.Text19);
  EXPECT_EQ(w.placeBox(3), w.Text18);
  EXPECT_EQ(w.storedPlace(2), w.Label6[1]);
  EXPECT_EQ(w.storedPlace(3), w.Label6[2]);
}

// When product 1000 has two records in A, the last one supplies both the amount in the warning and
// the line that is written. Both are removed from A, so C ends with 5, not with 1 + 5 = 6. The A
// record of product 2000 is left alone.
TEST_F(MoveDialogTest, RenameOfTwoOldRecordsWritesTheLaterOnce) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "", "", ""}},
                         {StockLine("1000", "A", "1", "04-01-01", "0", "1", "1"), StockLine("2000", "A", "9", "04-01-01", "0", "9", "2"),
                          StockLine("1000", "A", "5", "04-01-02", "0", "5", "3")});
  w.Text17->setText("C");
  rename(1, [](RenamePlaceDialog& d) {
    EXPECT_TRUE(d.Label1->text().endsWith(Q("库存余数为：5")));
    Click(d.Command1);
  });
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("2000", "A", "9", "04-01-01", "0", "9", "2"),
                                                                  StockLine("1000", "C", "5", "04-01-02", "0", "5", "3")}));
}

TEST_F(MoveDialogTest, RenameIntoAWarehouseThatHasARecordMergesTheTwo) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "", "", ""}},
                         {StockLine("1000", "C", "5", "04-01-01", "0", "5", "77"),
                          StockLine("1000", "A", "12", "04-01-02", "30", "42", "88")});
  w.Text17->setText("C");
  rename(1, [](RenamePlaceDialog& d) { Click(d.Command1); });
  // The amounts are added field by field: 5 + 12 = 17, 0 + 30 = 30 and 5 + 42 = 47. The record
  // already in C keeps its number 77, and the date becomes the test's current day, 04-03-01,
  // whereas a rename without a merge keeps the old date.
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{StockLine("1000", "C", "17", "04-03-01", "30", "47", "77")});
}

TEST_F(MoveDialogTest, RenameWithoutARecordWritesNoStockButLogsThePlaceChange) {
  // The only A record belongs to product 2000, so a search by warehouse alone would wrongly find
  // stock here.
  ProductTable& w = show({"1000", "螺丝", "", {"A", "", "", ""}}, {StockLine("2000", "A", "1", "04-01-01", "0", "1", "1")});
  // Raw bytes are compared instead of lines, so even a rewrite with the same records but other
  // line ends would be noticed.
  const std::string stock = readBytes("Stackdata.lgr");
  w.Text17->setText("C");
  rename(1, [](RenamePlaceDialog& d) {
    EXPECT_TRUE(d.Label1->text().endsWith(Q("A库存余数为：")));
    Click(d.Command1);
  });
  EXPECT_EQ(readBytes("Stackdata.lgr"), stock);
  EXPECT_EQ(readLines("Operate.lgr").size(), 1u);
}

TEST_F(MoveDialogTest, TheDialogsCloseOnlyThroughTheirButtons) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "", "", ""}}, {});
  w.Text17->setText("C");
  rename(1, [](RenamePlaceDialog& d) {
    // A close request that does not come from a button is refused, so the user has to either
    // confirm or cancel the pending change.
    d.close();
    EXPECT_FALSE(d.isClosed());
    Click(d.Command2);
    EXPECT_TRUE(d.isClosed());
  });
  // Cancelling the rename has put A back into the box, so it must be emptied to make this a
  // removal.
  w.Text17->setText("");
  remove(1, [](RemovePlaceDialog& d) {
    d.close();
    EXPECT_FALSE(d.isClosed());
    Click(d.Command2);
    EXPECT_TRUE(d.isClosed());
  });
}

// ---- Removal ----

TEST_F(MoveDialogTest, RemovalMergesIntoTheTargetRecord) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "C", "", ""}, "D2", "C2"},
                         {StockLine("1000", "A", "12", "04-01-05", "30", "42", "1101"),
                          StockLine("1000", "AB", "1", "04-01-05", "0", "1", "1102"),
                          StockLine("1000", "C", "5", "04-01-06", "0", "5", "1103")});
  w.Text17->setText("");
  remove(1, [](RemovePlaceDialog& d) {
    EXPECT_EQ(d.windowTitle(), Q("删除仓库"));
    // Text19 still holds C, so the list offers the product's own places. Once all place boxes are
    // empty, as in the next test, every warehouse is offered instead.
    EXPECT_FALSE(d.allWarehouses());
    EXPECT_EQ(Rows(d.List2), (QStringList{"A", "C"})) << "the places as loaded, the removed one too";
    EXPECT_EQ(d.Label3->text(), "A");
    // Before a row is chosen, the target name in the warning is blank and the amount is that of
    // the place being removed, 12. After the choice it names C and shows the 5 already there.
    EXPECT_EQ(d.Label1->text(),
              Q("警告!如您选择“修改”确定,系统将现有在A仓库中的所有 “螺丝” 库存余数转入新修改的仓库中。库存余数为：12"));
    d.List2->setListIndex(1);
    EXPECT_EQ(d.Label6->text(), "C");
    EXPECT_EQ(d.Label1->text(),
              Q("警告!如您选择“修改”确定,系统将现有在A仓库中的所有 “螺丝” 库存余数转入新修改的C仓库中。C库存余数为：5"));
    // The hint about a new warehouse stays empty because C already has a record for this product.
    EXPECT_EQ(d.Label14->text(), "");
    Click(d.Command1);
  });
  // The sums are 12 + 5 = 17, 30 + 0 = 30 and 42 + 5 = 47, under the number 1103 of the target
  // record and the current date. The AB line is untouched.
  EXPECT_EQ(readLines("Stackdata.lgr"),
            (std::vector<std::string>{StockLine("1000", "AB", "1", "04-01-05", "0", "1", "1102"),
                                      StockLine("1000", "C", "17", "04-03-01", "30", "47", "1103", "D2", "C2")}));
  EXPECT_FALSE(exists("Operate.lgr")) << "the removal writes no log line";
  EXPECT_EQ(w.Text17->text(), "");
}

TEST_F(MoveDialogTest, RemovalMovesTheRecordWhenTheTargetHasNone) {
  ProductTable& w = show({"1000", "螺丝", "", {"", "A", "", ""}, "D2", "C2"},
                         {StockLine("1000", "A", "12", "04-01-05", "30", "42", "1101"),
                          StockLine("1000", "AB", "1", "04-01-05", "0", "1", "1102")});
  w.Text19->setText("");
  remove(2, [](RemovePlaceDialog& d) {
    EXPECT_TRUE(d.allWarehouses());
    // In this mode a row holds the code, five spaces and the name, so target() has to cut the code
    // out: the third row gives just C.
    EXPECT_EQ(Rows(d.List2), (QStringList{Q("A     一号库"), Q("AB     二号库"), Q("C     三号库")}));
    d.List2->setListIndex(2);
    EXPECT_EQ(d.target(), "C");
    EXPECT_EQ(d.Label14->text(), Q("提示：此仓库在数据库中不存在余数，增加新仓库按“修改”确定！"));
    EXPECT_TRUE(d.Label1->text().endsWith(Q("新修改的C仓库中。C库存余数为：")));
    Click(d.Command1);
  });
  // With nothing to merge into, the old record moves with its amounts and its number 1101. Its
  // date still changes to the current day, which differs from a rename.
  EXPECT_EQ(readLines("Stackdata.lgr"),
            (std::vector<std::string>{StockLine("1000", "AB", "1", "04-01-05", "0", "1", "1102"),
                                      StockLine("1000", "C", "12", "04-03-01", "30", "42", "1101", "D2", "C2")}));
  EXPECT_EQ(w.Text17->text(), "") << "the target is not written into another place";
}

TEST_F(MoveDialogTest, RemovalWithoutATargetAsksAndStaysOpen) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "C", "", ""}},
                         {StockLine("1000", "A", "12", "04-01-05", "0", "12", "1101")});
  const std::string stock = readBytes("Stackdata.lgr");
  w.Text17->setText("");
  w.Text20->setText("AB");  // put there during the same edit: not offered
  remove(1, [this](RemovePlaceDialog& d) {
    EXPECT_EQ(Rows(d.List2), (QStringList{"A", "C"}));
    // Neither answer to the question closes the dialog or moves stock; the user must pick a row or
    // cancel.
    for (Answer a : {Answer::Yes, Answer::No}) {
      desk_.answer(a);
      Click(d.Command1);
      EXPECT_FALSE(d.isClosed());
    }
    d.List2->setListIndex(0);  // the removed place itself is no target
    EXPECT_EQ(d.target(), "");
    desk_.answer(Answer::Yes);
    Click(d.Command1);
    EXPECT_FALSE(d.isClosed());
    // Two clicks in the loop and one after choosing the removed place make three questions.
    ASSERT_EQ(desk_.messages().size(), 3u);
    EXPECT_EQ(desk_.messages()[2].text, Q("    对不起！请您从右边选择转到仓库，然后按修改转入！    "));
    EXPECT_EQ(desk_.messages()[2].title, Q("澄岚库存管理系统1.0V"));
    EXPECT_EQ(desk_.messages()[2].icon, Icon::Question);
    EXPECT_EQ(desk_.messages()[2].buttons, Buttons::YesNo);
    Click(d.Command2);
  });
  EXPECT_EQ(readBytes("Stackdata.lgr"), stock);
  // As with the rename, cancelling restores the stored place in the box.
  EXPECT_EQ(w.Text17->text(), "A");
}

TEST_F(MoveDialogTest, RemovalOfAOnlyEverTouchesARecords) {
  for (bool abFirst : {false, true}) {
    SCOPED_TRACE(abFirst);
    std::vector<std::string> stock{StockLine("1000", "A", "2", "04-01-05", "0", "2", "1"),
                                   StockLine("1000", "AB", "7", "04-01-06", "0", "7", "2")};
    if (abFirst) std::swap(stock[0], stock[1]);
    ProductTable& w = show({"1000", "螺丝", "", {"A", "AB", "", ""}}, stock);
    // Both boxes are emptied so that the list shows every warehouse and row 2 is C.
    w.Text17->setText("");
    w.Text19->setText("");
    remove(1, [](RemovePlaceDialog& d) {
      EXPECT_TRUE(d.Label1->text().endsWith(Q("库存余数为：2")));
      d.List2->setListIndex(2);  // C, in the list of every warehouse
      Click(d.Command1);
    });
    // The AB stock stays although its box is empty too: one dialog moves the stock of the one
    // place it was opened for.
    EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{StockLine("1000", "AB", "7", "04-01-06", "0", "7", "2"),
                                                                    StockLine("1000", "C", "2", "04-03-01", "0", "2", "1")}));
    w.closeWindow();
  }
}

TEST_F(MoveDialogTest, ARefusedWriteLeavesTheStockFileAsItWasAndTheDialogOpen) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "C", "", ""}},
                         {StockLine("1000", "A", "12", "04-01-05", "0", "12", "1"),
                          StockLine("1000", "C", "5", "04-01-05", "0", "5", "2")});
  const std::string stock = readBytes("Stackdata.lgr");
  w.Text17->setText("");
  w.Text12->setText("D,1");  // a department that cannot be stored
  remove(1, [this](RemovePlaceDialog& d) {
    d.List2->setListIndex(1);
    Click(d.Command1);
    EXPECT_FALSE(d.isClosed());
    EXPECT_EQ(desk_.messages().size(), 1u);
    Click(d.Command2);
  });
  // Taking out the A line and writing the merged C line must succeed or fail together. Were only
  // the first done, the 12 pieces in A would vanish.
  EXPECT_EQ(readBytes("Stackdata.lgr"), stock) << "neither removed nor appended";
}

TEST_F(MoveDialogTest, AmountsThatAreNotNumbersAreNotMerged) {
  // The A record has an empty amount and the C record the amount x. Reading x as 0 would silently
  // turn the stock of C into 12, so the merge is refused with a message and both lines stay.
  ProductTable& w = show({"1000", "螺丝", "", {"A", "C", "", ""}},
                         {StockLine("1000", "A", "12", "04-01-05", "", "12", "1"),
                          StockLine("1000", "C", "x", "04-01-05", "0", "5", "2")});
  const std::string stock = readBytes("Stackdata.lgr");
  w.Text17->setText("");
  remove(1, [this](RemovePlaceDialog& d) {
    d.List2->setListIndex(1);
    Click(d.Command1);
    EXPECT_FALSE(d.isClosed());
    ASSERT_EQ(desk_.messages().size(), 1u);
    EXPECT_NE(desk_.messages()[0].text.indexOf(Q("不是数字")), -1);
    Click(d.Command2);
  });
  EXPECT_EQ(readBytes("Stackdata.lgr"), stock);
}

TEST_F(MoveDialogTest, RemovalOfAPlaceWithoutARecordHasNothingToMove) {
  ProductTable& w = show({"1000", "螺丝", "", {"A", "C", "", ""}}, {StockLine("1000", "C", "5", "04-01-05", "0", "5", "2")});
  const std::string stock = readBytes("Stackdata.lgr");
  w.Text17->setText("");
  // No row is chosen here, yet Command1 closes the dialog. A target is demanded only when there is
  // a record to move, and the emptied box then stands as the user left it.
  remove(1, [](RemovePlaceDialog& d) {
    Click(d.Command1);
    EXPECT_TRUE(d.isClosed());
  });
  EXPECT_EQ(readBytes("Stackdata.lgr"), stock);
  EXPECT_EQ(w.Text17->text(), "");
}

}  // namespace
}  // namespace wv::testing
