// The purchase line editor: the line shown and paged, the entry keys, the
// save with its edit log, the delete, and the way out that offers the
// search again.
#include "lineedit_testing.h"

namespace wv::testing {
namespace {

using LineEditorTest = LineEditTest;

// A pending line as the fixture writes it, with its changeable fields.
std::string Pending(const std::string& code, const std::string& warehouse, const std::string& order,
                    const std::string& quantity, const std::string& serial, const std::string& date = "04-02-20",
                    const std::string& supplier = "SUP", const std::string& name = "旧名") {
  // The file starts with code and warehouse and has the order number fourth, unlike the boxes of
  // the editor, which start with the order number. The defaults repeat what PendingLine writes,
  // because the tests compare whole lines.
  return QuotedLine(
      {code, warehouse, date, order, name, "101", quantity, "01", "12.00", "某人", serial, "08:00", supplier, "C1"});
}

// 旧名 is the product name on the fixture's lines. The blanks are part of the text that the window
// shows, and the comparison is exact.
const char* const kSaveQuestion = "      你真的确定要保存“旧名”资料吗？            ";
const char* const kGone = "这条采购记录已经不在待验收的记录中（已验收或已删除），没有修改。";

// Lists the fourteen boxes in the order of their numbers, so one comparison covers the whole line.
QStringList BoxTexts(PurchaseLineEditor& e) {
  QStringList out;
  for (TextBox* box : e.Text) out << box->text();
  return out;
}

TEST_F(LineEditorTest, ShowsTheChosenLineAndPagesThroughEveryPendingLine) {
  inEditor(1, [&](PurchaseLineEditor& e) {
    EXPECT_EQ(e.windowTitle(), Q("编辑记录"));
    EXPECT_EQ(e.Label1[0]->text(), Q("采购单编号........："));
    EXPECT_EQ(e.Label1[10]->text(), Q("随机编号........："));
    EXPECT_EQ(e.Label1[13]->text(), Q("类别........："));
    EXPECT_EQ(BoxTexts(e), (QStringList{"2004", "101", "04-02-21", "A200", Q("旧名"), "02", "7", "01", "12.00",
                                        Q("某人"), "1003", "08:00", "SUP", "C1"}));
    EXPECT_EQ(e.focusWidget(), e.Text1);
    // Only six boxes take typing.
    for (TextBox* box : {e.Text4, e.Text5, e.Text8, e.Text9, e.Text10, e.Text11, e.Text12, e.Text14}) {
      const QString before = box->text();
      TypeKeys(box, "x");
      EXPECT_EQ(box->text(), before) << box->objectName().toStdString();
    }
    TypeKeys(e.Text6, "9");
    // The 9 lands behind the 02 that was loaded, so typing into the box adds to its text and does
    // not replace it.
    EXPECT_EQ(e.Text6->text(), "029");
    // Enter walks down the boxes; from the supplier it goes to 保存.
    Press(e.Text4, Qt::Key_Return);
    EXPECT_EQ(e.focusWidget(), e.Text5);
    Press(e.Text12, Qt::Key_Return);
    EXPECT_EQ(e.focusWidget(), e.Text13);
    Press(e.Text13, Qt::Key_Return);
    EXPECT_EQ(e.focusWidget(), e.Command1);
    // 下翻页 runs through the file and back to its first line.
    Click(e.Command3);
    // The editor stands on 1003, the middle line, so the steps are 1004, then round to 1002, then
    // 1003 again.
    EXPECT_EQ(e.Text11->text(), "1004");
    Click(e.Command3);
    EXPECT_EQ(e.Text11->text(), "1002");
    EXPECT_EQ(e.Text7->text(), "5");
    Click(e.Command3);
    EXPECT_EQ(e.Text11->text(), "1003");
    Press(e.Text2, Qt::Key_Escape);  // only the first box closes on Esc
    EXPECT_FALSE(e.isClosed());
    Click(e.Command4);
  });
  EXPECT_TRUE(desk_.messages().empty());
  // Form15 appears once, for the search itself; with nothing saved or deleted, Command4 opens no
  // second one.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form13", "Form15", "Form16"})) << "no rescan offered";
}

// Two pending lines carry one serial: whichever of them is chosen in the
// search or paged onto, the later one in the file is what the editor shows,
// and its values are the ones a save compares against.
TEST_F(LineEditorTest, OfTwoLinesWithOneSerialTheLaterIsShown) {
  const std::string earlier = Pending("A100", "01", "2003", "5", "1002");
  // Order, warehouse, quantity, date and supplier all differ from the earlier line, so a value
  // taken from the wrong line shows.
  const std::string later = Pending("A100", "02", "2007", "8", "1002", "04-02-25", "SUP2");
  writeLines("Stodata.lgr", {earlier, Pending("A300", "01", "2003", "9", "1004"), later});
  const QStringList shown{"2007", "101", "04-02-25", "A100", Q("旧名"), "02", "8", "01", "12.00",
                          Q("某人"), "1002", "08:00", "SUP2", "C1"};
  for (int chosen : {0, 2}) {
    SCOPED_TRACE("result row " + std::to_string(chosen));
    desk_.clearRecords();
    inEditor(chosen, [&](PurchaseLineEditor& e) {
      EXPECT_EQ(BoxTexts(e), shown);
      // These six labels keep the values as loaded for the six boxes that take typing: order,
      // purchaser, date, warehouse, quantity and supplier. The boxes are free to change while the
      // labels hold the old state.
      EXPECT_EQ((QStringList{e.Label2->text(), e.Label4->text(), e.Label5->text(), e.Label6->text(),
                             e.Label7->text(), e.Label8->text()}),
                (QStringList{"2007", "101", "04-02-25", "02", "8", "SUP2"}));
      // Paged onto, either row of the serial shows the later line.
      for (const char* serial : {"1004", "1002", "1002", "1004"}) {
        // Paging goes by row, not by serial. From the first line it reaches 1004 in row 1, 1002 in
        // row 2, 1002 again in row 0 and then 1004. The sequence is the same for both chosen rows,
        // since both open on the same serial.
        Click(e.Command3);
        EXPECT_EQ(e.Text11->text(), serial);
        if (e.Text11->text() == "1002") {
          EXPECT_EQ(BoxTexts(e), shown);
        }
      }
      Click(e.Command4);
    });
  }
  EXPECT_EQ(readLines("Stodata.lgr")[0], earlier) << "browsing writes nothing";
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(LineEditorTest, ALineThatLeftTheFileLeavesTheBoxesEmpty) {
  runInside<PurchaseLineSearch>([&](PurchaseLineSearch& s) {
    search(s);
    // The file changes between the search and the opening of the editor, so the result list still
    // offers row 1, A200, whose line is gone. inEditor leaves no room for this step, hence the
    // longhand.
    writeLines("Stodata.lgr", {Pending("A100", "01", "2003", "5", "1002")});
    desk_.onModal("Form16", [](Window& w) {
      auto& e = static_cast<PurchaseLineEditor&>(w);
      e.timer1Tick();
      for (TextBox* box : e.Text) EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
      Click(e.Command3);
      EXPECT_EQ(e.Text11->text(), "1002") << "paging still shows the lines there are";
      Press(e.Text1, Qt::Key_Escape);
    });
    s.List1->setListIndex(1);
    Press(s.List1, Qt::Key_Return);
    Press(s.Text1, Qt::Key_Escape);
  });
}

TEST_F(LineEditorTest, ASaveReplacesTheLineAndLogsItAsItWasAndAsItBecame) {
  // A save draws two log numbers, one for each line it logs: 6000 on file gives 6001 for the old
  // state and 6002 for the new, and 6002 is stored.
  writeLines("Redactcks.lgr", {"6000"});
  inEditor(
      0,
      [&](PurchaseLineEditor& e) {
        // Values are compared as text, so 5.0 against 5 counts as a change and is asked about.
        Enter(e.Text7, "5.0");
        desk_.answer(Answer::Yes);
        Click(e.Command1);
        ASSERT_EQ(desk_.messages().size(), 1u);
        EXPECT_EQ(desk_.messages()[0].text, Q(kSaveQuestion));
        EXPECT_EQ(desk_.messages()[0].title, Q("澄岚库存管理系统1.0V"));
        EXPECT_EQ(desk_.messages()[0].icon, Icon::Question);
        EXPECT_EQ(desk_.messages()[0].buttons, Buttons::YesNo);
        // The date and operator behind the supplier are filled only in the second line; the first
        // leaves them empty. The category C1 appears in neither.
        EXPECT_EQ(readLines("Redact.lgr"),
                  (std::vector<std::string>{
                      QuotedLine({"编辑前", "2003", "101", "04-02-20", "A100", "旧名", "01", "5", "01", "12.00", "某人",
                                  "1002", "08:00", "SUP", "", "", "6001"}),
                      QuotedLine({"编辑后", "2003", "101", "04-02-20", "A100", "旧名", "01", "5.0", "01", "12.00",
                                  "某人", "1002", "08:00", "SUP", "04-03-01", "操作员", "6002"})}));
        EXPECT_EQ(readLines("Redactcks.lgr"), std::vector<std::string>{"6002"});
        EXPECT_EQ(e.Label9->text(), "6002");
        // The old line is taken out and the new one appended, so A100 moves from the first place
        // to the last.
        EXPECT_EQ(readLines("Stodata.lgr"),
                  (std::vector<std::string>{Pending("A200", "02", "2004", "7", "1003", "04-02-21"),
                                            Pending("A300", "01", "2003", "9", "1004"),
                                            Pending("A100", "01", "2003", "5.0", "1002")}));
        EXPECT_EQ(readLines("Operate.lgr"),
                  std::vector<std::string>{"修改采购记录商品:A100  操作员：326   2004年3月1日  09:05"});
        // The line is shown again as it now stands.
        e.timer1Tick();
        // The tick loads the line anew, found by its serial although it now stands last in the
        // file.
        EXPECT_EQ(e.Text11->text(), "1002");
        EXPECT_EQ(e.Text7->text(), "5.0");
        EXPECT_EQ(e.focusWidget(), e.Text1);

        // A second save: another warehouse and supplier.
        Enter(e.Text6, "03");
        Enter(e.Text13, "S2");
        desk_.answer(Answer::Yes);
        Click(e.Command1);
        const auto log = readLines("Redact.lgr");
        ASSERT_EQ(log.size(), 4u);
        // The old state is now the line as first saved, with 5.0, and not as it was when the
        // editor opened; the numbers go on at 6003.
        EXPECT_EQ(log[2], QuotedLine({"编辑前", "2003", "101", "04-02-20", "A100", "旧名", "01", "5.0", "01", "12.00",
                                      "某人", "1002", "08:00", "SUP", "", "", "6003"}));
        EXPECT_EQ(log[3], QuotedLine({"编辑后", "2003", "101", "04-02-20", "A100", "旧名", "03", "5.0", "01", "12.00",
                                      "某人", "1002", "08:00", "S2", "04-03-01", "操作员", "6004"}));
        EXPECT_EQ(readLines("Redactcks.lgr"), std::vector<std::string>{"6004"});
        EXPECT_EQ(readLines("Stodata.lgr").back(), Pending("A100", "03", "2003", "5.0", "1002", "04-02-20", "S2"))
            << "the category stays although no log line holds it";
        EXPECT_EQ(readLines("Operate.lgr").size(), 2u);

        // After a save Command4 opens the worker again to offer a rescan. Its handler must be in
        // place before the click.
        desk_.onModal("Form15", [](Window& w) {
          auto& worker = static_cast<PurchaseSearchWorker&>(w);
          EXPECT_EQ(worker.windowTitle(), Q("刷新数据吗?"));
          Click(worker.Command1);
          while (!worker.isClosed()) worker.timer1Tick();
        });
        Click(e.Command4);
      },
      [&](PurchaseLineSearch& s) {
        EXPECT_EQ(s.Label4->text(), "") << "the rescan was offered";
        // Index 2 and not 0, because the saved line went to the end of the file. The list shows 03
        // and 5.0 because the rescan read the file anew.
        EXPECT_EQ(s.List1->itemText(2), Q("A100\t\t旧名\t\t\t03\t5.0\t\t01\t12.00"));
      });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form13", "Form15", "Form16", "Form15"}));
}

TEST_F(LineEditorTest, NoChangeOrNoAnswerWritesNothing) {
  const std::string before = readBytes("Stodata.lgr");
  inEditor(0, [&](PurchaseLineEditor& e) {
    Click(e.Command1);
    EXPECT_TRUE(desk_.messages().empty()) << "no change, no question";
    // Only the final text counts: 6 and then 5 equals the loaded value again, so there is nothing
    // to ask.
    Enter(e.Text7, "6");
    Enter(e.Text7, "5");
    Enter(e.Text3, "04-02-20");
    Click(e.Command1);
    EXPECT_TRUE(desk_.messages().empty()) << "changed back";
    EXPECT_EQ(e.focusWidget(), e.Text1);
    Enter(e.Text2, "102");
    desk_.answer(Answer::No);
    Click(e.Command1);
    EXPECT_EQ(desk_.messages().size(), 1u);
    Click(e.Command4);
  });
  EXPECT_EQ(readBytes("Stodata.lgr"), before);
  // Not even the log counter exists, so no number is drawn before the answer is Yes.
  for (const char* file : {"Redact.lgr", "Redactcks.lgr", "Operate.lgr"}) EXPECT_FALSE(exists(file)) << file;
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form13", "Form15", "Form16"}));
}

TEST_F(LineEditorTest, TextThatCannotBeStoredIsRefusedAtEnterAndAtSave) {
  const std::string before = readBytes("Stodata.lgr");
  struct Case {
    const char* box;
    const char* text;
    const char *message, *title;
  };
  // The third text holds both a comma and a quote and expects the message about the comma, so the
  // comma takes precedence.
  const Case cases[] = {
      {"Text7", "1,5", "这项目之中有特殊字符<,>,请删除。", "警告："},
      {"Text6", "0\"1", "这项目之中不能有特殊字符<“>,请删除。", "提示："},
      {"Text13", "S,\"", "这项目之中有特殊字符<,>,请删除。", "警告："},
  };
  inEditor(0, [&](PurchaseLineEditor& e) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.box);
      auto* box = e.findChild<TextBox*>(c.box);
      const QString shown = box->text();
      desk_.clearRecords();
      Enter(box, Q(c.text));
      ASSERT_EQ(desk_.messages().size(), 1u);
      EXPECT_EQ(desk_.messages()[0].text, Q(c.message));
      EXPECT_EQ(desk_.messages()[0].title, Q(c.title));
      EXPECT_EQ(desk_.messages()[0].icon, Icon::Exclamation);
      // The refused text stays in the box, selected and with the focus, so that typing replaces
      // it.
      EXPECT_EQ(e.focusWidget(), box);
      EXPECT_EQ(box->selectedText(), Q(c.text));
      // 保存 does not pass what Enter refused.
      Click(e.Command1);
      // The count of two shows that the same refusal came once more and no question was asked.
      EXPECT_EQ(desk_.messages().size(), 2u);
      EXPECT_EQ(desk_.messages()[1].text, Q(c.message));
      // The loaded value goes back in, so the next case meets only its own bad box.
      box->setText(shown);
    }
    // A quantity that is no number is not stored either.
    desk_.clearRecords();
    // setText goes round the Enter key, so only the save's own check of the number can catch this.
    e.Text7->setText("abc");
    Click(e.Command1);
    ASSERT_EQ(desk_.messages().size(), 1u);
    EXPECT_EQ(desk_.messages()[0].text, Q("数量必须是数字,请重新输入。"));
    EXPECT_EQ(e.focusWidget(), e.Text7);
    Press(e.Text1, Qt::Key_Escape);
  });
  EXPECT_EQ(readBytes("Stodata.lgr"), before);
  EXPECT_FALSE(exists("Redact.lgr"));
}

TEST_F(LineEditorTest, DeleteRemovesTheLineAndLogsOnlyTheOperation) {
  inEditor(
      1,
      [&](PurchaseLineEditor& e) {
        desk_.answer(Answer::No);
        Click(e.Command2);
        EXPECT_FALSE(exists("Operate.lgr"));
        EXPECT_EQ(readLines("Stodata.lgr").size(), 3u);
        desk_.answer(Answer::Yes);
        Click(e.Command2);
        ASSERT_EQ(desk_.messages().size(), 2u);
        EXPECT_EQ(desk_.messages()[1].text, Q("    你真的确定要删除这张吗？如删除将不能恢复！    "));
        EXPECT_EQ(desk_.messages()[1].icon, Icon::Question);
        // The other two lines keep their order; a delete does not move lines as a save does.
        EXPECT_EQ(readLines("Stodata.lgr"), (std::vector<std::string>{Pending("A100", "01", "2003", "5", "1002"),
                                                                      Pending("A300", "01", "2003", "9", "1004")}));
        EXPECT_EQ(readLines("Operate.lgr"),
                  std::vector<std::string>{"删除采购记录商品:A200  操作员：326   2004年3月1日  09:05"});
        EXPECT_FALSE(exists("Redact.lgr"));
        e.timer1Tick();
        for (int i = 0; i < 13; ++i) EXPECT_EQ(e.Text[static_cast<size_t>(i)]->text(), "");
        EXPECT_EQ(e.Text14->text(), "C1") << "the category box keeps its text";
        EXPECT_EQ(e.focusWidget(), e.Text1);
        // With no line shown a save writes nothing: no line without a serial.
        Click(e.Command1);
        // Still the two messages of the deletes: the save stopped before its question.
        EXPECT_EQ(desk_.messages().size(), 2u);
        EXPECT_EQ(readLines("Stodata.lgr").size(), 2u);
        // A delete with no line shown logs, and removes nothing.
        desk_.answer(Answer::Yes);
        Click(e.Command2);
        EXPECT_EQ(readLines("Operate.lgr").back(), "删除采购记录商品:  操作员：326   2004年3月1日  09:05");
        EXPECT_EQ(readLines("Stodata.lgr").size(), 2u);
        // Unlike Command4, Esc leaves without the offer; Label4 of the search window then still
        // holds 1, while after a rescan it is empty.
        Press(e.Text1, Qt::Key_Escape);  // Esc offers no rescan
      },
      [&](PurchaseLineSearch& s) { EXPECT_EQ(s.Label4->text(), "1") << "the rescan is still owed"; });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form13", "Form15", "Form16"}));
}

TEST_F(LineEditorTest, ALinePostedMeanwhileIsNotBroughtBack) {
  inEditor(0, [&](PurchaseLineEditor& e) {
    // Posting takes the line away while the editor shows it.
    const std::vector<std::string> rest{Pending("A200", "02", "2004", "7", "1003", "04-02-21"),
                                        Pending("A300", "01", "2003", "9", "1004")};
    writeLines("Stodata.lgr", rest);
    Enter(e.Text7, "8");
    desk_.answer(Answer::Yes);
    Click(e.Command1);
    // First the question, then the refusal: the line is looked for after the Yes, and before a log
    // number is stored, so none of the three files comes into being.
    ASSERT_EQ(desk_.messages().size(), 2u);
    EXPECT_EQ(desk_.messages()[1].text, Q(kGone));
    EXPECT_EQ(readLines("Stodata.lgr"), rest);
    for (const char* file : {"Redact.lgr", "Redactcks.lgr", "Operate.lgr"}) EXPECT_FALSE(exists(file)) << file;
    // The same for a delete.
    Click(e.Command3);
    // The line shown is no longer in the file, and paging then starts at its first line, here
    // 1003.
    EXPECT_EQ(e.Text11->text(), "1003");
    writeLines("Stodata.lgr", {rest[1]});
    desk_.answer(Answer::Yes);
    Click(e.Command2);
    EXPECT_EQ(desk_.messages().back().text, Q(kGone));
    EXPECT_EQ(readLines("Stodata.lgr"), std::vector<std::string>{rest[1]});
    EXPECT_FALSE(exists("Operate.lgr"));
    desk_.onModal("Form15", [](Window& w) { Click(static_cast<PurchaseSearchWorker&>(w).Command2); });
    Click(e.Command4);
  });
}

TEST_F(LineEditorTest, PickersAndTodayFillOnlyTheirBoxes) {
  writeLines("Stodata.lgr", {Pending("A100", "01", "2003", "5", "1002", "04-02-20", "SUP", "?")});
  // This order's purchaser and date differ from those of the line, so a picker that wrote more
  // than the number would show in the boxes.
  writeLines("TempCode.lgr", {QuotedLine({"2009", "102", "04-02-25", "08:00", "甲"})});
  writeLines("StockCode.lgr", {QuotedLine({"2009", "102", "04-02-25", "08:00", "甲"})});
  const std::string headers = readBytes("TempCode.lgr");
  writeLines("Redactcks.lgr", {"6000"});
  inEditor(0, [&](PurchaseLineEditor& e) {
    desk_.onModal("Form12", [](Window& w) {
      auto& picker = static_cast<OrderPicker&>(w);
      EXPECT_EQ(picker.Label2->text(), "2");
      ClickRow(picker.listNames, 0);
      Click(picker.Command4);
    });
    Click(e.Command5);
    EXPECT_EQ(e.Text1->text(), "2009");
    EXPECT_EQ(e.Text2->text(), "101") << "the order picker writes the number alone";
    EXPECT_EQ(e.Text3->text(), "04-02-20");
    EXPECT_EQ(e.focusWidget(), e.Text1);

    // 999 is put in first so that the 101 afterwards must come from the picker.
    Enter(e.Text2, "999");
    purchaserPickerConfirmsAlone();
    Click(e.Command6);
    EXPECT_EQ(e.Text2->text(), "101");
    EXPECT_EQ(e.focusWidget(), e.Text2);

    desk_.answer(Answer::No);
    Click(e.Command7);
    EXPECT_EQ(e.Text3->text(), "04-02-20");
    EXPECT_EQ(desk_.messages().back().text, Q("      你真的确定要采购日期吗？       "));
    desk_.answer(Answer::Yes);
    Click(e.Command7);
    EXPECT_EQ(e.Text3->text(), "04-03-01");
    EXPECT_EQ(e.focusWidget(), e.Text3);

    // A product name of "?" opens the product picker at a key.
    desk_.onModal("Form11", [](Window& w) {
      auto& picker = static_cast<PurchaseProductPicker&>(w);
      // Row 1 is the second product. The picker is left by Esc, and the name of the clicked row is
      // taken all the same.
      ClickRow(picker.listNames, 1);
      Press(picker.listNames, Qt::Key_Escape);
    });
    Press(e.Text5, Qt::Key_Right);
    EXPECT_EQ(e.Text5->text(), Q("螺母"));
    EXPECT_EQ(e.Text4->text(), "A100") << "the code stays";

    desk_.answer(Answer::Yes);
    Click(e.Command1);
    const auto log = readLines("Redact.lgr");
    ASSERT_EQ(log.size(), 2u);
    // The name is not among the six values kept in the labels, so the first log line shows 螺母 as
    // the box now has it, not the ? on file. The order 2003 and the date 04-02-20 are the ones
    // loaded, although their boxes have changed.
    EXPECT_EQ(log[0], QuotedLine({"编辑前", "2003", "101", "04-02-20", "A100", "螺母", "01", "5", "01", "12.00", "某人",
                                  "1002", "08:00", "SUP", "", "", "6001"}));
    EXPECT_EQ(log[1], QuotedLine({"编辑后", "2009", "101", "04-03-01", "A100", "螺母", "01", "5", "01", "12.00", "某人",
                                  "1002", "08:00", "SUP", "04-03-01", "操作员", "6002"}));
    desk_.onModal("Form15", [](Window& w) { Click(static_cast<PurchaseSearchWorker&>(w).Command2); });
    Click(e.Command4);
  });
  EXPECT_EQ(readBytes("TempCode.lgr"), headers) << "no order header is touched";
  EXPECT_EQ(readLines("StockCode.lgr").size(), 1u);
}

}  // namespace
}  // namespace wv::testing
