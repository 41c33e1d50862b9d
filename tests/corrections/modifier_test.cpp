// The stock data modifier and the editor's modify and delete: the list, the
// description, when the action buttons open the editor, dragging entries to
// the operation list, and the records and log lines written.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "corrections_testing.h"
#include "support/drawn.h"
#include "reference/settingsmenu.h"
#include "signin/modulemenu.h"

namespace wv::testing {
namespace {

using ModifierTest = CorrectionsTest;

// An entry as the stock list shows it: code, warehouse, department and category, with an empty
// column after each of the first two. Quantity and serial are not in it, so two records can have
// the same entry.
const char* kEntryA1 = "A1\t\t01\t\tD1\tC1";

// After Delete is let go of, the user waits: the modifier's timer runs out.
void WaitAfterDelete(StockDataModifier& m) {
  // The tick is called by hand, so no test waits for real time. The timer is stopped first so that
  // it cannot fire again later. If it is not running, the assertion leaves this helper before the
  // tick, and nothing is removed.
  ASSERT_TRUE(m.DeleteUp->isActive()) << "letting go of Delete starts the wait";
  m.DeleteUp->stop();
  m.DeleteUp->onTick();
}

// Drags the row of the stock list: a press on it and a move with the button held.
void DragRow(QListWidget* list, int row) {
  // The move of 40 pixels is well beyond the 10 that Qt by default asks for before a press becomes
  // a drag. Where the drag ends is not decided by the mouse here but by the desk_.dropOn call the
  // test makes beforehand.
  const QPoint at = RowCentre(list, row);
  QTest::mousePress(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseMove(list->viewport(), at + QPoint(40, 0));
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, Qt::NoModifier, at + QPoint(40, 0));
}

// The first and third records differ in quantity and serial only, so their entries are equal.
// Clicking row 0 therefore describes the record with 7.5, not the one with 100.
TEST_F(ModifierTest, ListsTheRecordsAndDescribesTheOneClicked) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("Z9", "02", "3"),
                               StockLine("A1", "01", "7.5", "04-01-05", "0", "100", "1002")});
  withModifier([this](StockDataModifier& m) {
    EXPECT_EQ(m.windowTitle(), Q("修改库存资料器"));
    EXPECT_EQ(Rows(m.List2), (QStringList{Q(kEntryA1), Q("Z9\t\t02\t\tD1\tC1"), Q(kEntryA1)}));
    EXPECT_EQ(m.List2->listIndex(), -1);
    EXPECT_EQ(m.Label2->text(), "");
    EXPECT_EQ(m.List2->toolTip(), Q("双击选择或拖拉到下框选择！"));
    EXPECT_EQ(m.List1->toolTip(), Q("双击删除记录或按删除键DEL删除记录！"));
    ClickRow(m.List2, 0);
    // Two records with the same entry: the later one in the file is described.
    EXPECT_EQ(m.Label2->text(), Q("这个商品是： 螺丝 存放于： 01  仓库中，库存量为： 7.5 类别是： C1，是D1部门经常用商品！"));
    EXPECT_EQ(m.Text2->text(), Q(kEntryA1));
    ClickRow(m.List2, 1);
    // No product of that code: no name, never another product's.
    EXPECT_EQ(m.Label2->text(), Q("这个商品是：  存放于： 02  仓库中，库存量为： 3 类别是： C1，是D1部门经常用商品！"));
    // 刷新 reads the file again; the description stays until the next click.
    writeLines("Stackdata.lgr", {Stock("B2", "05", "1")});
    // A refresh forgets the clicked entry, held in Text2, but not the description in Label2.
    Click(m.Command2);
    EXPECT_EQ(Rows(m.List2), QStringList{Q("B2\t\t05\t\tD1\tC1")});
    EXPECT_EQ(m.Text2->text(), "");
    EXPECT_EQ(m.Label2->text(), Q("这个商品是：  存放于： 02  仓库中，库存量为： 3 类别是： C1，是D1部门经常用商品！"));
  });
}

// The action buttons work on the entry last clicked, and rereading the list after the editor
// closes forgets it. Only one editor is prepared, and Form64 must appear once in the list of
// windows: neither the four clicks before a choice nor the one after the reread may open it.
TEST_F(ModifierTest, TheActionButtonsOpenTheEditorOnlyOnTheClickedEntry) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("B2", "01", "8")});
  inEditor([](StockRecordEditor& e) {
    EXPECT_EQ(e.Text1->text(), "B2");
    EXPECT_EQ(e.Text10->text(), Q("扳手"));
    Click(e.Command3);
  });
  withModifier([](StockDataModifier& m) {
    for (CommandButton* b : {m.Command1, m.Command3, m.Command4, m.Command5}) Click(b);  // nothing clicked yet
    ClickRow(m.List2, 1);
    Click(m.Command4);
    // The list was read again: nothing is clicked until an entry is.
    EXPECT_EQ(m.List2->listIndex(), -1);
    EXPECT_EQ(m.Text2->text(), "");
    Click(m.Command1);
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form63", "Form64"}));
}

// A modify takes the old record out and appends the new one, so A1 moves from first to last,
// behind B2. The operation list keeps the entry as it was clicked, with C1, while the stock list
// already shows C7.
TEST_F(ModifierTest, AModifyWritesTheBoxesAsTheLastRecordAndLogsIt) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("B2", "01", "8")});
  inEditor([](StockRecordEditor& e) {
    const std::vector<QString> shown{e.Text1->text(), e.Text10->text(), e.Text2->text(), e.Text3->text(),
                                     e.Text4->text(), e.Text5->text(),  e.Text6->text(), e.Text7->text(),
                                     e.Text8->text(), e.Text9->text()};
    EXPECT_EQ(shown, (std::vector<QString>{"A1", Q("螺丝"), "01", "100", "04-01-05", "0", "100", "1001", "D1", "C1"}));
    // Code and serial are closed to the user's typing only. The test can still empty the serial
    // box from code, which is how an empty serial gets into the file.
    EXPECT_TRUE(e.Text1->isReadOnly());
    EXPECT_TRUE(e.Text7->isReadOnly());
    Click(e.Option1);
    e.Text3->clear();
    Type(e.Text3, "90");
    e.Text7->clear();  // an empty serial is written as it stands
    e.Text9->clear();
    Click(e.Command1);
    EXPECT_FALSE(e.isClosed()) << "an empty category box: nothing happens";
    Type(e.Text9, "C7");
    Click(e.Command1);
    EXPECT_TRUE(e.isClosed());
  });
  withModifier([](StockDataModifier& m) {
    clickRowThen(m, 0, m.Command1);
    EXPECT_EQ(Rows(m.List2), (QStringList{Q("B2\t\t01\t\tD1\tC1"), Q("A1\t\t01\t\tD1\tC7")}));
    EXPECT_EQ(Rows(m.List1), QStringList{Q(kEntryA1) + Q("\t修改")});
  });
  EXPECT_EQ(readLines("Stackdata.lgr"),
            (std::vector<std::string>{Stock("B2", "01", "8"),
                                      StockLine("A1", "01", "90", "04-01-05", "0", "100", "", "D1", "C7")}));
  // The log takes the product's name and the new balance, 90. Its spacing is part of the expected
  // text and differs from a delete's line: four spaces before 操作员 here, two there.
  EXPECT_EQ(readLines("Operate.lgr"),
            std::vector<std::string>{"修改库存商品:螺丝库存量:90    操作员：7   2004年3月1日  09:05"});
}

// Three saves in one visit to the editor: two are refused, each with its own message and with the
// window left open, and the third goes through. Moving to warehouse 03 counts as a modify like any
// other, so the moved record ends up last in the file.
TEST_F(ModifierTest, AModifyRefusesTextAFileCannotHoldAndAWarehouseTakenByTheProduct) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("A1", "02", "4")});
  const std::string before = readBytes("Stackdata.lgr");
  inEditor([](StockRecordEditor& e) {
    Click(e.Option1);
    Type(e.Text8, ",");
    Click(e.Command1);
    EXPECT_FALSE(e.isClosed());
    // The department is put right again, so that the next refusal can come from the warehouse
    // alone.
    e.Text8->setText("D1");
    e.Text2->setText("02");  // the product already has a record there
    Click(e.Command1);
    EXPECT_FALSE(e.isClosed());
    e.Text2->setText("03");  // a warehouse of its own: the record moves there
    Click(e.Command1);
    EXPECT_TRUE(e.isClosed());
  });
  withModifier([this, before](StockDataModifier& m) {
    clickRowThen(m, 0, m.Command1);
    EXPECT_EQ(messageTexts(), (std::vector<QString>{Q("这项目之中有特殊字符<,>,请删除。"),
                                                    Q("商品 A1 在仓库 02 中已有库存记录，请修改那个记录！")}));
  });
  EXPECT_EQ(desk_.messages().front().title, Q("警告："));
  EXPECT_EQ(readLines("Stackdata.lgr"), (std::vector<std::string>{Stock("A1", "02", "4"), Stock("A1", "03", "100")}));
}

// Option1 belongs to the save button and Option2 to the delete button. With no option or the other
// one chosen, the button just closes the editor: no file change, no log file, no question.
// Comparing the raw bytes also catches a rewrite that alters only the form of the lines.
TEST_F(ModifierTest, SaveAndDeleteWithoutTheirOptionCloseAndChangeNothing) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100")});
  const std::string before = readBytes("Stackdata.lgr");
  struct Case {
    const char* option;  // nullptr: none chosen
    bool save;
  };
  for (Case c : {Case{nullptr, true}, Case{"Option2", true}, Case{nullptr, false}, Case{"Option1", false}}) {
    SCOPED_TRACE(std::string(c.option ? c.option : "none") + (c.save ? " save" : " delete"));
    inEditor([c](StockRecordEditor& e) {
      if (c.option) Click(Ctl<OptionButton>(e, c.option));
      Click(c.save ? e.Command1 : e.Command2);
      EXPECT_TRUE(e.isClosed());
    });
    // Opening the editor through Command3 chooses no option in it: in the cases without one,
    // neither save nor delete has any effect.
    withModifier([](StockDataModifier& m) { clickRowThen(m, 0, m.Command3); });
  }
  EXPECT_EQ(readBytes("Stackdata.lgr"), before);
  EXPECT_FALSE(exists("Operate.lgr"));
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(ModifierTest, ADeleteAsksByTheCodeAndRemovesOnlyThatRecord) {
  // A record whose department and category hold the deleted one's code and
  // warehouse stays: only code and warehouse are compared.
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("A1", "02", "4"),
                               StockLine("Q", "01", "1", "04-01-05", "0", "1", "1003", "A1", "01")});
  // The answers are used in the order given: the first question gets No, the second Yes.
  desk_.answer(Answer::No);
  desk_.answer(Answer::Yes);
  // After No the editor stays open with its option still chosen, so a second click on delete asks
  // again. Only the confirmed delete reaches the operation list, which has one row at the end
  // although the question was shown twice.
  inEditor([](StockRecordEditor& e) {
    Click(e.Option2);
    Click(e.Command2);
    EXPECT_FALSE(e.isClosed()) << "answered No";
    EXPECT_TRUE(e.Option2->value());
    Click(e.Command2);
    EXPECT_TRUE(e.isClosed());
  });
  withModifier([](StockDataModifier& m) {
    clickRowThen(m, 0, m.Command3);
    EXPECT_EQ(Rows(m.List1), QStringList{Q(kEntryA1) + Q("\t删除")});
  });
  const QString question = Q("    你真的确定要删除“A1”吗？如删除与这商品有关的信息将不能使用！    ");
  ASSERT_EQ(desk_.messages().size(), 2u);
  for (const auto& shown : desk_.messages()) {
    EXPECT_EQ(shown.text, question);
    EXPECT_EQ(shown.title, Q("澄岚库存管理系统1.0V"));
    EXPECT_EQ(shown.icon, Icon::Question);
    EXPECT_EQ(shown.buttons, Buttons::YesNo);
  }
  EXPECT_EQ(readLines("Stackdata.lgr"),
            (std::vector<std::string>{Stock("A1", "02", "4"),
                                      StockLine("Q", "01", "1", "04-01-05", "0", "1", "1003", "A1", "01")}));
  // The balance logged is that of the deleted record, 100. The log names the product by its name,
  // whereas the question names it by its code.
  EXPECT_EQ(readLines("Operate.lgr"),
            std::vector<std::string>{"删除库存商品:螺丝库存量:100  操作员：7   2004年3月1日  09:05"});
}

// Unlike the action buttons, a double click opens the editor even with no entry clicked. All its
// boxes are then empty, and neither delete nor save may close it, ask anything or write to the
// file, although their options are chosen.
TEST_F(ModifierTest, ADoubleClickOnNothingOpensAnEditorThatChangesNothing) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100")});
  inEditor([](StockRecordEditor& e) {
    for (TextBox* b : {e.Text1, e.Text2, e.Text3, e.Text10}) EXPECT_EQ(b->text(), "");
    Click(e.Option2);
    Click(e.Command2);
    EXPECT_FALSE(e.isClosed()) << "no record shown: the delete does nothing";
    Click(e.Option1);
    Click(e.Command1);
    EXPECT_FALSE(e.isClosed());
    Click(e.Command3);
  });
  withModifier([](StockDataModifier& m) { m.list2DblClick(); });
  EXPECT_EQ(readLines("Stackdata.lgr"), std::vector<std::string>{Stock("A1", "01", "100")});
  EXPECT_TRUE(desk_.messages().empty());
}

// Each drop on the operation list opens the editor, so two are prepared for the two drops. The
// entry is listed with 拖拉 even though the editor is left by Command3 without a change.
TEST_F(ModifierTest, AnEntryDraggedToTheOperationListOpensTheEditorAndIsListed) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("B2", "01", "8")});
  for (int visit = 0; visit < 2; ++visit)
    inEditor([](StockRecordEditor& e) {
      EXPECT_EQ(e.Text1->text(), "B2");
      Click(e.Command3);
    });
  withModifier([this](StockDataModifier& m) {
    // The target has to be named before the drag, and again before each further one.
    desk_.dropOn(m.List1);
    ClickRow(m.List2, 1);
    DragRow(m.List2, 1);
    // An entry already listed with its action word is not equal to the bare entry.
    desk_.dropOn(m.List1);
    ClickRow(m.List2, 1);
    DragRow(m.List2, 1);
    const QString b2 = Q("B2\t\t01\t\tD1\tC1\t拖拉");
    EXPECT_EQ(Rows(m.List1), (QStringList{b2, b2}));
    // Let go on the stock list itself, or dropped from elsewhere: nothing happens.
    desk_.dropOn(m.List2);
    ClickRow(m.List2, 0);
    DragRow(m.List2, 0);
    // The operation list takes entries from the stock list only: a drop from another control is
    // turned down and adds no row.
    EXPECT_FALSE(m.List1->takeDrop(m.Label2, "0"));
    EXPECT_EQ(m.List1->listCount(), 2);
  });
  // What a drag carries is the row number as text, not the entry. The third drag is recorded too,
  // though its drop opened no editor, which is why Form64 appears only twice below.
  EXPECT_EQ(desk_.drags(), (std::vector<QString>{"1", "1", "0"}));
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form63", "Form64", "Form64"}));
}

// The two ways of removing differ in time: Delete acts once the wait after its release is over, a
// double click at once.
TEST_F(ModifierTest, TheDeleteKeyOrADoubleClickRemovesTheSelectedOperation) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("B2", "01", "8")});
  for (int visit = 0; visit < 2; ++visit) inEditor([](StockRecordEditor& e) { Click(e.Command3); });
  withModifier([this](StockDataModifier& m) {
    for (int row : {0, 1}) {
      desk_.dropOn(m.List1);
      ClickRow(m.List2, row);
      DragRow(m.List2, row);
    }
    ClickRow(m.List1, 0);
    Press(m.List1, Qt::Key_Backspace);
    EXPECT_EQ(m.List1->listCount(), 2) << "other keys remove nothing";
    Press(m.List1, Qt::Key_Delete);
    WaitAfterDelete(m);
    EXPECT_EQ(Rows(m.List1), QStringList{Q("B2\t\t01\t\tD1\tC1\t拖拉")});
    DblClickRow(m.List1, 0);
    EXPECT_EQ(m.List1->listCount(), 0);
  });
}

// A held key cannot be told from repeated presses by the repeat mark alone. So a release only
// starts the wait, and a press that follows stops it. The removal happens when no press comes
// before the time is up, which gives one removal for each real press and release.
TEST_F(ModifierTest, DeleteRemovesTheSelectedOperationOnceWhenLetGoOf) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("B2", "01", "8"), Stock("C3", "02", "5")});
  for (int visit = 0; visit < 3; ++visit) inEditor([](StockRecordEditor& e) { Click(e.Command3); });
  withModifier([this](StockDataModifier& m) {
    for (int row : {0, 1, 2}) {
      desk_.dropOn(m.List1);
      ClickRow(m.List2, row);
      DragRow(m.List2, row);
    }
    ASSERT_EQ(m.List1->listCount(), 3);
    ClickRow(m.List1, 0);
    // The key is only pressed here and let go of after the repeats below, so they fall within one
    // long press.
    QTest::keyPress(m.List1, Qt::Key_Delete);
    EXPECT_EQ(m.List1->listCount(), 3) << "pressing removes nothing yet";
    // A key held down repeats: let go of and pressed again at once, marked
    // as a repeat or, as the X server's repeats sometimes are, not.
    for (bool marked : {true, false, true}) {
      // A repeat comes as a release followed by a press. sendEvent delivers each directly, without
      // running the event loop, so the timer cannot fire between the two. The last event of the
      // loop is a press, which leaves the timer stopped.
      for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent event(type, Qt::Key_Delete, Qt::NoModifier, QString(), marked);
        QApplication::sendEvent(m.List1, &event);
      }
    }
    EXPECT_FALSE(m.DeleteUp->isActive()) << "each repeat's press stops the wait";
    EXPECT_EQ(m.List1->listCount(), 3) << "the repeats remove nothing";
    QTest::keyRelease(m.List1, Qt::Key_Delete);
    EXPECT_EQ(m.List1->listCount(), 3) << "the removal waits a moment";
    WaitAfterDelete(m);
    EXPECT_EQ(Rows(m.List1), (QStringList{Q("B2\t\t01\t\tD1\tC1\t拖拉"), Q("C3\t\t02\t\tD1\tC1\t拖拉")}));
    EXPECT_TRUE(m.List1->selectedItems().isEmpty()) << "no other entry is chosen in its place";
    // The wait starts even when nothing is chosen, and then its end removes nothing. If the
    // removal had moved the selection to a neighbour, this second press would have taken an entry
    // the user never picked.
    Press(m.List1, Qt::Key_Delete);
    WaitAfterDelete(m);
    EXPECT_EQ(m.List1->listCount(), 2) << "a second press with nothing chosen removes nothing";
    ClickRow(m.List1, 1);
    Press(m.List1, Qt::Key_Delete);
    WaitAfterDelete(m);
    EXPECT_EQ(Rows(m.List1), QStringList{Q("B2\t\t01\t\tD1\tC1\t拖拉")}) << "each press and release removes one";
  });
}

TEST_F(ModifierTest, BothListsStandUnderTheirHeadings) {
  writeLines("Stackdata.lgr", {Stock("A1", "01", "100"), Stock("B2", "05", "8")});
  inEditor([](StockRecordEditor& e) { Click(e.Command3); });
  withModifier([this](StockDataModifier& m) {
    desk_.dropOn(m.List1);
    ClickRow(m.List2, 1);
    DragRow(m.List2, 1);
    ASSERT_EQ(m.List1->listCount(), 1);
    // No row of the stock list is left current while its columns are measured.
    m.List2->setListIndex(-1);
    // The stock list has four filled columns: code, warehouse, department and category. The
    // operation list has a fifth for the action word, here 拖拉, so each list is checked against a
    // heading of its own.
    ExpectColumnsUnderHeading(m, Ctl<QLabel>(m, "Label3"), m.List2, 0, 4);
    ExpectColumnsUnderHeading(m, Ctl<QLabel>(m, "Label3"), m.List2, 1, 4);
    ExpectColumnsUnderHeading(m, Ctl<QLabel>(m, "Label1"), m.List1, 0, 5);
  });
}

// The handlers for the windows after the modifier are set before it opens, as the exit button goes
// straight on to the settings menu. The depth of 1 shows that each window in the chain closes
// before the next one is shown.
TEST_F(ModifierTest, ExitLeadsToTheSettingsMenu) {
  afterModifier("Form3", [](Window& w) { Click(static_cast<SettingsMenu&>(w).Command[12]); });
  afterModifier("Form2", [](Window& w) { w.close(); });
  withModifier([](StockDataModifier& m) {
    Click(m.Command6);
    EXPECT_TRUE(m.isClosed());
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form63", "Form3", "Form2"}));
  EXPECT_EQ(desk_.maxModalDepth(), 1);
}

}  // namespace
}  // namespace wv::testing
