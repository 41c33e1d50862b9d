// The code-table editor: its list rows, the key box, save and delete with
// their questions, the ways out, and the settings menu opening it on each
// of the seven tables.
#include "reference/codetableeditor.h"
#include "reference/settingsmenu.h"
#include "reference_testing.h"
#include "session/sharedstate.h"

namespace wv::testing {
namespace {

// The editor's rows have a wider gap than the picker's 27 spaces, so the row text of one window
// never serves for the other.
const QString kSpaces61(61, ' ');

class CodeTableTest : public WindowTest {
 protected:
  // The editor takes its file from the shared label while it is being created, so the label is set
  // before forms::Get. A test that needs a second, fresh editor must close the first and flush it,
  // or it would get the loaded one back.
  CodeTableEditor& open(const char* file = "Dept.lgr") {
    Shared().Label2->setText(file);
    return forms::Get<CodeTableEditor>();
  }
  std::vector<QString> messageTitles() const {
    std::vector<QString> out;
    for (const auto& m : desk_.messages()) out.push_back(m.title);
    return out;
  }
};

TEST_F(CodeTableTest, RowsAreCodeSixtyOneSpacesAndName) {
  // The second record has an empty name; its row keeps all 61 trailing spaces, because rows are
  // matched by their full text.
  writeLines("Dept.lgr", {Line({"01", "财务部"}), Line({"A2", ""})});
  CodeTableEditor& e = open();
  EXPECT_EQ(Rows(e.listNames), (QStringList{"01" + kSpaces61 + Q("财务部"), "A2" + kSpaces61}));
  EXPECT_EQ(e.Label2->text(), "");
  e.listNames->setListIndex(0);
  EXPECT_EQ(e.Text1->text(), "01");
  EXPECT_EQ(e.Text2->text(), Q("财务部"));
}

// Creating the editor is enough to create the file; the window is never shown here.
TEST_F(CodeTableTest, AMissingFileIsCreatedEmpty) {
  CodeTableEditor& e = open("Rating.lgr");
  EXPECT_TRUE(exists("Rating.lgr"));
  EXPECT_EQ(e.listNames->count(), 0);
}

TEST_F(CodeTableTest, TheLastRecordWithTheSameRowTextDecides) {
  // "A" + 61 spaces + " B" and "A " + 61 spaces + "B" make the same row.
  writeLines("Dept.lgr", {Line({"A", " B"}), Line({"A ", "B"}), Line({"C", "D"})});
  CodeTableEditor& e = open();
  // Guards the premise of the test: if the two rows differed, the checks below would pass or fail
  // for another reason.
  ASSERT_EQ(e.listNames->item(0)->text(), e.listNames->item(1)->text());
  e.listNames->setListIndex(0);
  EXPECT_EQ(e.Text1->text(), "A ");
  EXPECT_EQ(e.Text2->text(), "B");
  // A row text that occurs once gives its own record, so the rule of the last match does not
  // simply pick the last line of the file.
  e.listNames->setListIndex(2);
  EXPECT_EQ(e.Text1->text(), "C");
}

// The search has two passes: first a code equal to the typed text, ignoring case, then the first
// row that contains it. "a" is contained in the earlier row of "A1", yet the record "a" is found
// because equality is tried first.
TEST_F(CodeTableTest, EnterInTheCodeBoxFindsARow) {
  struct Case {
    const char* typed;
    const char* code;  // what the boxes show afterwards
    const char* name;
  } cases[] = {
      {"a", "a", "小写"},      // a code typed in full finds its own record first
      {"A", "a", "小写"},      // ignoring case
      {"1", "A1", "箱"},       // else the first row that contains it
      {"盒", "B7", "纸盒"},    // the name part of the row counts too
      {"b7", "B7", "纸盒"},
  };
  writeLines("Dept.lgr", {Line({"A1", "箱"}), Line({"a", "小写"}), Line({"B7", "纸盒"})});
  for (const Case& c : cases) {
    CodeTableEditor& e = open();
    // Planted so that the empty label checked below proves that finding a record ends the
    // new-record mode.
    e.Label2->setText(Q(kNewRecordNote));
    Enter(e.Text1, Q(c.typed));
    EXPECT_EQ(e.Text1->text(), Q(c.code)) << c.typed;
    EXPECT_EQ(e.Text2->text(), Q(c.name)) << c.typed;
    EXPECT_EQ(e.Label2->text(), "") << c.typed;
    EXPECT_EQ(e.focusWidget(), e.Text2) << c.typed;
    e.closeWindow();
    // Removes the closed editor, so the next pass builds a new one instead of going on with boxes
    // filled by this one.
    forms::FlushClosed();
  }
}

TEST_F(CodeTableTest, AnUnknownCodeStartsANewRecordThatSavesAtTheEnd) {
  writeLines("Dept.lgr", {Line({"01", "财务部"}), Line({"02", "仓储部"})});
  CodeTableEditor& e = open();
  // Gives the boxes and the list something to lose, so the checks after Enter show that the
  // unknown code really cleared them.
  e.listNames->setListIndex(1);
  Enter(e.Text1, "09");
  EXPECT_EQ(e.Label2->text(), Q("增加新记录..."));
  EXPECT_EQ(e.Text2->text(), "");
  EXPECT_EQ(e.listNames->listIndex(), -1);
  EXPECT_EQ(e.focusWidget(), e.Text2);
  TypeKeys(e.Text2, Q("采购部"));
  Press(e.Text2, Qt::Key_Return);
  EXPECT_EQ(e.focusWidget(), e.cmdSave);
  // The answer is queued before the click, because the question is asked and answered inside
  // Click.
  desk_.answer(Answer::Yes);
  Click(e.cmdSave);
  ASSERT_EQ(desk_.messages().size(), 1u);
  const auto& q = desk_.messages()[0];
  // The question quotes the name from Text2 and not the code; the padding spaces belong to the
  // exact text.
  EXPECT_EQ(q.text, Q("      你真的确定要保存“采购部”资料吗？            "));
  EXPECT_EQ(q.title, Q("澄岚库存管理系统1.0V"));
  EXPECT_EQ(q.icon, Icon::Question);
  EXPECT_EQ(q.buttons, Buttons::YesNo);
  EXPECT_EQ(readLines("Dept.lgr"),
            (std::vector<std::string>{Line({"01", "财务部"}), Line({"02", "仓储部"}), Line({"09", "采购部"})}));
  // The list is filled again after the save, so the new record is visible without reopening the
  // editor.
  EXPECT_EQ(Rows(e.listNames).back(), "09" + kSpaces61 + Q("采购部"));
  EXPECT_EQ(e.Label2->text(), "");
  EXPECT_EQ(e.Text1->text(), "");
  EXPECT_EQ(e.Text2->text(), "");
  EXPECT_EQ(e.focusWidget(), e.Text1);
}

// A code takes at most 15 places, a Chinese character taking two: a wider
// code is refused where Enter would start a new record with it and by a
// save, with the width in the message, and nothing is written.  Enter may
// still find a row by a longer text.
TEST_F(CodeTableTest, ACodeWiderThanFifteenPlacesIsRefused) {
  // The name is ten Chinese characters, 20 places wide, which the last part of the test uses as a
  // search text wider than any permitted code.
  const std::vector<std::string> stored{Line({"01", "一二三四五六七八九十"})};
  // The limit counts places and not characters: seven Chinese characters and a digit make 7 x 2 +
  // 1 = 15 and pass, eight make 16 and are refused, though both texts are eight characters long.
  struct Case {
    QString code;
    bool refused;
  } const cases[] = {
      {"123456789012345", false},
      {"1234567890123456", true},
      {Q("总仓一二三四五6"), false},
      {Q("总仓一二三四五六"), true},
      {QString(10000, '9'), true},
  };
  for (const Case& c : cases) {
    // Shortens the trace, since one case is ten thousand characters long.
    SCOPED_TRACE(c.code.left(20).toStdString());
    writeLines("Dept.lgr", stored);
    CodeTableEditor& e = open();
    desk_.clearRecords();
    Paste(e.Text1, c.code);
    Press(e.Text1, Qt::Key_Return);
    // On a refusal the code stays in the box, fully selected for retyping, and the mode label
    // stays empty, so no new record has been started.
    if (c.refused) {
      EXPECT_EQ(messageTexts(), (std::vector<QString>{Q("这项目太长，最多 15 个字符（一个汉字算两个），请改短。")}));
      EXPECT_EQ(desk_.messages().at(0).title, Q("警告："));
      EXPECT_EQ(e.focusWidget(), e.Text1);
      EXPECT_EQ(e.Text1->selectedText(), c.code);
      EXPECT_EQ(e.Label2->text(), "");
    } else {
      EXPECT_TRUE(desk_.messages().empty());
      EXPECT_EQ(e.Label2->text(), Q(kNewRecordNote));
      EXPECT_EQ(e.focusWidget(), e.Text2);
    }
    // The save checks the code again, however it came into the box.
    Paste(e.Text2, Q("名称"));
    desk_.clearRecords();
    // An answer is queued only where a question is due: a refused code gets its warning before the
    // question.
    if (!c.refused) desk_.answer(Answer::Yes);
    Click(e.cmdSave);
    // Exactly one message in both branches: the warning or the question, never one after the
    // other.
    ASSERT_EQ(desk_.messages().size(), 1u);
    if (c.refused) {
      EXPECT_EQ(desk_.messages()[0].icon, Icon::Exclamation) << "refused before the question";
      EXPECT_EQ(readLines("Dept.lgr"), stored);
    } else {
      // The comparison is in UTF-8, the form toStdString gives and the literals use.
      EXPECT_EQ(readLines("Dept.lgr").back(), Line({c.code.toStdString(), "名称"}));
    }
    e.closeWindow();
    forms::FlushClosed();
  }
  // A longer text that a row holds finds that row.
  writeLines("Dept.lgr", stored);
  CodeTableEditor& e = open();
  desk_.clearRecords();
  // At 20 places this text would be refused as a new code, but the row of "01" contains it, and
  // the width is checked only once the search has failed.
  Enter(e.Text1, Q("一二三四五六七八九十"));
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(e.Text1->text(), "01");
  EXPECT_EQ(e.focusWidget(), e.Text2);
}

// Saving removes every record with the code and appends one new line. Both "01" lines go, "02"
// moves up, and the three records become two.
TEST_F(CodeTableTest, SavingAStoredCodeLeavesOneLineAtTheEnd) {
  writeLines("Dept.lgr", {Line({"01", "财务部"}), Line({"02", "仓储部"}), Line({"01", "旧的"})});
  CodeTableEditor& e = open();
  Enter(e.Text1, "01");
  Enter(e.Text2, Q("会计部"));
  desk_.answer(Answer::Yes);
  Click(e.cmdSave);
  EXPECT_EQ(readLines("Dept.lgr"), (std::vector<std::string>{Line({"02", "仓储部"}), Line({"01", "会计部"})}));
  EXPECT_EQ(e.listNames->count(), 2);
}

TEST_F(CodeTableTest, SaveNeedsACodeButNotAName) {
  writeLines("Dept.lgr", {Line({"01", "财务部"})});
  CodeTableEditor& e = open();
  TypeKeys(e.Text2, Q("无代码"));
  // Puts the focus on the button first, so the later focus check proves that the refused save
  // moved it to the code box.
  e.cmdSave->setFocus();
  Click(e.cmdSave);
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(e.focusWidget(), e.Text1);
  EXPECT_EQ(readLines("Dept.lgr"), std::vector<std::string>{Line({"01", "财务部"})});

  e.Text2->clear();
  // Typed without Enter, so the save works from the box alone and needs no preceding search. The
  // empty name is stored as an empty field.
  Type(e.Text1, "07");
  desk_.answer(Answer::Yes);
  Click(e.cmdSave);
  EXPECT_EQ(readLines("Dept.lgr"), (std::vector<std::string>{Line({"01", "财务部"}), Line({"07", ""})}));
}

TEST_F(CodeTableTest, NoToEitherQuestionChangesNothing) {
  const std::vector<std::string> lines{Line({"01", "财务部"}), Line({"02", "仓储部"})};
  writeLines("Dept.lgr", lines);
  CodeTableEditor& e = open();
  e.listNames->setListIndex(0);
  desk_.answer(Answer::No);
  Click(e.CmdDelete);
  // Changes the name before the second question, so a save carried out despite the No would show
  // in the file.
  e.Text2->setText(Q("改名"));
  desk_.answer(Answer::No);
  Click(e.cmdSave);
  // Both questions must have been asked; otherwise the unchanged file would prove nothing about
  // the answer No.
  ASSERT_EQ(messageTexts().size(), 2u);
  EXPECT_EQ(messageTexts()[0], Q("    你真的确定要删除“财务部”吗？如删除将不能恢复！    "));
  EXPECT_EQ(readLines("Dept.lgr"), lines);
  EXPECT_EQ(e.listNames->count(), 2);
}

// Codes are compared whole. Deleting "1" removes both records with that code, but keeps "10",
// whose code contains it, and "21", whose name is "1".
TEST_F(CodeTableTest, DeleteRemovesExactlyTheShownCode) {
  writeLines("Dept.lgr", {Line({"1", "一"}), Line({"10", "十"}), Line({"21", "1"}), Line({"1", "一"})});
  CodeTableEditor& e = open();
  e.listNames->setListIndex(0);
  desk_.answer(Answer::Yes);
  Click(e.CmdDelete);
  EXPECT_EQ(messageTexts(), std::vector<QString>{Q("    你真的确定要删除“一”吗？如删除将不能恢复！    ")});
  EXPECT_EQ(readLines("Dept.lgr"), (std::vector<std::string>{Line({"10", "十"}), Line({"21", "1"})}));
  EXPECT_EQ(Rows(e.listNames), (QStringList{"10" + kSpaces61 + Q("十"), "21" + kSpaces61 + "1"}));
  EXPECT_EQ(e.Text1->text(), "");
  EXPECT_EQ(e.focusWidget(), e.Text1);
}

// A delete needs a selected row and boxes that still match it. An edited name breaks the match,
// and an unknown code typed with Enter removes the selection; in both cases the click asks
// nothing.
TEST_F(CodeTableTest, DeleteDoesNothingUnlessTheBoxesShowTheSelectedRow) {
  const std::vector<std::string> lines{Line({"01", "财务部"}), Line({"02", "仓储部"})};
  writeLines("Dept.lgr", lines);
  CodeTableEditor& e = open();
  e.listNames->setListIndex(0);
  e.Text2->setText(Q("手改"));  // changed by hand
  Click(e.CmdDelete);
  Enter(e.Text1, "99");  // no row found: the selection is gone
  Click(e.CmdDelete);
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(e.focusWidget(), e.Text1);
  EXPECT_EQ(readLines("Dept.lgr"), lines);
}

// Esc depends on the box: in the name box it only steps back, while in the code box it closes the
// editor.
TEST_F(CodeTableTest, EscInTheNameBoxGoesBackToTheCodeBox) {
  CodeTableEditor& e = open();
  e.Text2->setFocus();
  Press(e.Text2, Qt::Key_Escape);
  EXPECT_EQ(e.focusWidget(), e.Text1);
  EXPECT_TRUE(forms::Loaded<CodeTableEditor>());
}

TEST_F(CodeTableTest, ExitShowsTheSettingsMenuEscDoesNot) {
  desk_.onModal("Form5", [](Window& w) { Click(Ctl<CommandButton>(w, "Command1")); });
  // Supplies the steps for the windows that open after the exit button. Without them the chain of
  // modal windows would have nothing to end it.
  LeaveThrough(desk_, {"Form3", "Form2"});
  open().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form5", "Form3", "Form2"}));

  // Drops the record of the first run, so the next check sees only the windows shown after Esc.
  desk_.clearRecords();
  desk_.onModal("Form5", [](Window& w) { Press(Ctl<TextBox>(w, "Text1"), Qt::Key_Escape); });
  open().showModal();
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form5"}) << "Esc closes the editor and shows nothing";
  EXPECT_FALSE(forms::Loaded<CodeTableEditor>());
}

// The editor can be left by its own button or by Esc in the code box; a close from outside is
// ignored and the window stays loaded.
TEST_F(CodeTableTest, TheCloseBoxIsRefused) {
  CodeTableEditor& e = open();
  e.show();
  e.close();
  EXPECT_FALSE(e.isClosed());
  EXPECT_TRUE(forms::Loaded<CodeTableEditor>());
}

TEST_F(CodeTableTest, EachSettingsMenuButtonOpensItsTable) {
  struct Case {
    const char* button;
    const char* file;
    const char* title;
    const char* codeLabel;
    const char* nameLabel;
  } cases[] = {
      {"Command2", "Unitage.lgr", "单位设置", "单位代码........：", "单位名称........："},
      {"Command3", "Rating.lgr", "等级设置", "等级代码........：", "等级名称........："},
      {"Command4", "Dept.lgr", "部门设置", "部门代码........：", "部门名称........："},
      {"Command5", "Warehouse.lgr", "仓库设置", "仓库代码........：", "仓库名称........："},
      {"Command6", "Standard.lgr", "规格设置", "规格代码........：", "规格形式........："},
      {"Command7", "Classes.lgr", "类别设置", "类别代码........：", "类别名称........："},
      {"Command8", "Manner.lgr", "送货方式", "送货代码........：", "送货名称........："},
  };
  // Each table holds its own file name as a code, so the single row seen in the editor proves
  // which file was read.
  for (const Case& c : cases) writeLines(c.file, {Line({c.file, "x"})});
  for (const Case& c : cases) {
    desk_.clearRecords();
    // Serves the first showing of the menu. LeaveThrough below adds the step for the second
    // showing, after the editor has returned to it, so the two registrations must keep this order.
    desk_.onModal("Form3", [&](Window& w) {
      auto* b = Ctl<CommandButton>(w, c.button);
      EXPECT_EQ(b->text(), Q(c.title));
      Click(b);
    });
    desk_.onModal("Form5", [&](Window& w) {
      auto& e = static_cast<CodeTableEditor&>(w);
      EXPECT_EQ(e.windowTitle(), Q(c.title));
      EXPECT_EQ(Ctl<Label>(w, "Label1(0)")->text(), Q(c.codeLabel));
      EXPECT_EQ(Ctl<Label>(w, "Label1(1)")->text(), Q(c.nameLabel));
      EXPECT_EQ(Rows(e.listNames), QStringList{Q(c.file) + kSpaces61 + "x"});
      EXPECT_FALSE(forms::Loaded<SettingsMenu>()) << "the menu closes before the editor shows";
      LeaveWindow(w);
    });
    LeaveThrough(desk_, {"Form3", "Form2"});
    forms::Get<SettingsMenu>().showModal();
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form3", "Form5", "Form3", "Form2"})) << c.button;
    // The windows follow one another and are not nested: each closes before the next is shown, so
    // going back and forth never stacks modal loops.
    EXPECT_EQ(desk_.maxModalDepth(), 1);
    EXPECT_EQ(Shared().Label2->text(), c.file);
  }
}

TEST_F(CodeTableTest, TheEditorWritesOnlyTheFileItWasOpenedOn) {
  writeLines("Classes.lgr", {Line({"C1", "五金"})});
  CodeTableEditor& e = open("Classes.lgr");
  // The editor keeps the name it read at opening. If it read the label again at the save, "C2"
  // would land in Dept.lgr.
  Shared().Label2->setText("Dept.lgr");  // a later change does not move the editor
  Enter(e.Text1, "C2");
  Enter(e.Text2, Q("电器"));
  desk_.answer(Answer::Yes);
  Click(e.cmdSave);
  EXPECT_EQ(readLines("Classes.lgr"), (std::vector<std::string>{Line({"C1", "五金"}), Line({"C2", "电器"})}));
  // Not even an empty Dept.lgr may appear, which a mere read through the changed label would have
  // created.
  EXPECT_FALSE(exists("Dept.lgr"));
}

}  // namespace
}  // namespace wv::testing
