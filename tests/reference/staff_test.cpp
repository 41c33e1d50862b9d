// The staff editor and its password dialog: the key box, the held password
// field, save and delete with their log lines, the password box's lock, and
// that no password or stored field is ever shown or logged.
#include <QApplication>
#include <QDir>
#include <QFile>

#include "datafiles/datafile.h"
#include "datafiles/employee.h"
#include "datafiles/passwords.h"
#include "reference/passwordchange.h"
#include "reference/staffeditor.h"
#include "reference_testing.h"
#include "session/sharedstate.h"

namespace wv::testing {
namespace {

// Checks go to the files and not only to the window: staff() reads the records back and
// operateLine builds the expected log line, while expectNoSecretShown searches all visible texts,
// messages and the log.
class StaffTest : public WindowTest {
 protected:
  StaffEditor& open() { return forms::Get<StaffEditor>(); }
  // Reads the file anew on every call, so a copy taken before a save must be fetched again to see
  // its effect.
  std::vector<EmployeeRecord> staff() { return LoadTyped<EmployeeRecord>("Numbers.lgr"); }
  // Operator and time are constants here, so the expected line holds only under the session and
  // clock the fixture sets. Only the action and the employee's name vary.
  std::string operateLine(const std::string& action, const std::string& name) const {
    return action + name + "  操作员：326   2004年3月1日  09:05";
  }
  void saveYes(StaffEditor& e) {
    // Queued first, because the click does not return until the question is answered.
    desk_.answer(Answer::Yes);
    Click(e.cmdSave);
  }
  // Nothing the editor shows, and nothing logged, holds a password or a stored field.
  void expectNoSecretShown(StaffEditor& e, const std::vector<std::string>& secrets) {
    // Covers the boxes, labels, captions, list rows and title. Text of a masked box counts too, so
    // a password must be absent from the box and not merely hidden by its echo mode.
    std::vector<QString> shown = WindowTexts(e);
    for (const auto& m : desk_.messages()) shown.push_back(m.text);
    // The log does not exist until something has been logged, and that counts as an empty log.
    std::string log = exists("Operate.lgr") ? readText("Operate.lgr") : "";
    for (const std::string& s : secrets) {
      // Every text contains the empty string, so an empty secret would make the searches below
      // meaningless.
      ASSERT_FALSE(s.empty());
      for (const QString& t : shown) EXPECT_FALSE(t.contains(QString::fromStdString(s))) << s;
      EXPECT_EQ(log.find(s), std::string::npos) << s;
    }
  }
};

TEST_F(StaffTest, TheNumberBoxFindsTheExactNumberFirst) {
  // Neither number equals "1", so the search falls back to the first one containing it, "10". The
  // second half of the test adds an exact "1" at the end, which then wins over the earlier "10".
  writeLines("Numbers.lgr", {StaffLine("10", "十号", "V", "p10"), StaffLine("21", "二一", "S", "p21")});
  StaffEditor& e = open();
  // Set by hand, so that its disappearance shows that finding an employee ends the new-record
  // mode.
  e.Label2->setText(Q(kNewRecordNote));
  Enter(e.Text1, "1");
  EXPECT_EQ(e.Text1->text(), "10") << "contained in the first number when none is equal";
  EXPECT_EQ(e.Text2->text(), Q("十号"));
  EXPECT_EQ(e.Label2->text(), "");
  EXPECT_EQ(e.focusWidget(), e.Text2);

  writeLines("Numbers.lgr",
             {StaffLine("10", "十号", "V", "p10"), StaffLine("21", "二一", "S", "p21"), StaffLine("1", "一号", "A", "p1")});
  Click(e.Command2);  // 重填 reads the file again
  Enter(e.Text1, "1");
  EXPECT_EQ(e.Text1->text(), "1");
  EXPECT_EQ(e.Text2->text(), Q("一号"));
  EXPECT_EQ(e.Text5->text(), "A");
}

TEST_F(StaffTest, AnUnknownNumberEmptiesTheOtherNineBoxes) {
  // The phone "123" contains the "3" typed below, but the search looks at employee numbers only,
  // so the number still counts as unknown.
  writeLines("Numbers.lgr", {StaffLine("10", "十号", "V", "p10", "YNYY", "123")});
  StaffEditor& e = open();
  // Fills the boxes from a stored record first; otherwise they would be empty anyway and the test
  // would prove nothing.
  e.listNames->setListIndex(0);
  Enter(e.Text1, "3");
  EXPECT_EQ(e.Label2->text(), Q("增加新记录..."));
  EXPECT_EQ(e.Text1->text(), "3");
  for (TextBox* b : {e.Text2, e.Text3, e.Text4, e.Text5, e.Text6, e.Text7, e.Text8, e.Text9, e.Text10})
    EXPECT_EQ(b->text(), "") << b->objectName().toStdString();
  EXPECT_EQ(e.listNames->listIndex(), -1);
  EXPECT_EQ(e.focusWidget(), e.Text2);
}

// One employee has a hashed field and the other a clear-text one. In both cases the password box
// stays empty, so the editor has to keep the stored field apart from the box.
TEST_F(StaffTest, ShowingARecordNeverShowsItsPassword) {
  const std::string hash = MakeStoredPassword("geheim");
  writeLines("Numbers.lgr", {StaffLine("5", "张三", "A", hash), StaffLine("6", "李四", "V", "clear6")});
  StaffEditor& e = open();
  // The rows consist of the number alone, unlike those of the code tables.
  EXPECT_EQ(Rows(e.listNames), (QStringList{"5", "6"}));
  e.listNames->setListIndex(0);
  EXPECT_EQ(e.Text6->text(), "");
  EXPECT_EQ(e.Text6->echoMode(), QLineEdit::Password);
  e.listNames->setListIndex(1);
  EXPECT_EQ(e.Text6->text(), "");
  EXPECT_EQ(e.Text2->text(), Q("李四"));
  expectNoSecretShown(e, {hash, "clear6", "geheim"});
}

TEST_F(StaffTest, TheLastRecordOfANumberIsShown) {
  // Two records share a number and so give the same row. Selecting the first row shows the second
  // record, the rule the code tables follow too.
  writeLines("Numbers.lgr", {StaffLine("5", "旧名", "V", "a"), StaffLine("5", "新名", "S", "b")});
  StaffEditor& e = open();
  e.listNames->setListIndex(0);
  EXPECT_EQ(e.Text2->text(), Q("新名"));
  EXPECT_EQ(e.Text5->text(), "S");
}

// The number is checked before anything else: no question is asked, nothing is written and nothing
// is logged, although a name has been entered.
TEST_F(StaffTest, SaveWithAnEmptyNumberDoesNothing) {
  const std::vector<std::string> lines{StaffLine("5", "x", "A", "a")};
  writeLines("Numbers.lgr", lines);
  StaffEditor& e = open();
  e.Text2->setText(Q("有名字"));
  Click(e.cmdSave);
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(readLines("Numbers.lgr"), lines);
  EXPECT_FALSE(exists("Operate.lgr"));
}

TEST_F(StaffTest, ChangingFlagsKeepsTheStoredPassword) {
  // Kept in a variable because the test compares the stored field character for character after
  // the save.
  const std::string hash = MakeStoredPassword("pw5");
  writeLines("Numbers.lgr", {StaffLine("5", "张三", "A", hash, "YNYY"), StaffLine("6", "李四", "V", "old6")});
  StaffEditor& e = open();
  Enter(e.Text1, "5");
  e.Text8->setText("Y");
  saveYes(e);
  EXPECT_EQ(messageTexts(), std::vector<QString>{Q("      你真的确定要保存“张三”资料吗？            ")});
  auto s = staff();
  ASSERT_EQ(s.size(), 2u);
  // A save removes the old record and appends the new one, so "5" has moved from index 0 to index
  // 1 behind "6".
  EXPECT_EQ(s[1].employeeNumber, "5");
  EXPECT_EQ(s[1].traineeFlag, "Y");
  EXPECT_EQ(s[1].password, hash) << "a hashed field is written back unchanged";

  // A clear-text field moves to the hashed form and still matches.
  Enter(e.Text1, "6");
  e.Text3->setText(Q("新地址"));
  saveYes(e);
  s = staff();
  // The second save moves "6" to the end in turn, which puts it at index 1 again.
  EXPECT_EQ(s[1].employeeNumber, "6");
  EXPECT_TRUE(IsHashedPassword(s[1].password));
  // Hashed forms are checked through PasswordMatches with the clear text; the test does not try to
  // predict the stored string.
  EXPECT_TRUE(PasswordMatches("old6", s[1].password));
  EXPECT_EQ(readLines("Operate.lgr"),
            (std::vector<std::string>{operateLine("修改人员记录:", "张三"), operateLine("修改人员记录:", "李四")}));
  expectNoSecretShown(e, {hash, s[1].password, "old6", "pw5"});
}

TEST_F(StaffTest, ANewEmployeeIsAddedWithTheTypedPasswordHashed) {
  StaffEditor& e = open();
  Enter(e.Text1, "8");
  Enter(e.Text2, Q("王五"));
  Enter(e.Text3, Q("北京"));
  Enter(e.Text4, "5550");
  // Enter in the level box decides whether the password box is open: a new record without a
  // password opens it.
  Enter(e.Text5, "S");
  EXPECT_FALSE(e.Text6->isReadOnly()) << "open for a new employee without a password";
  Enter(e.Text6, "s3cret");
  // Enter in each flag box moves on to the next one and from the last to the save button, which
  // the focus check below relies on.
  for (TextBox* b : {e.Text7, e.Text8, e.Text9, e.Text10}) Enter(b, "N");
  EXPECT_EQ(e.focusWidget(), e.cmdSave);
  saveYes(e);
  auto s = staff();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].employeeName, Q("王五").toStdString());
  EXPECT_EQ(s[0].address, Q("北京").toStdString());
  EXPECT_EQ(s[0].phone, "5550");
  EXPECT_EQ(s[0].level, "S");
  EXPECT_TRUE(IsHashedPassword(s[0].password));
  EXPECT_TRUE(PasswordMatches("s3cret", s[0].password));
  // Logged as an addition because the mode label still held the new-record note at the save; the
  // save then clears it.
  EXPECT_EQ(readLines("Operate.lgr"), std::vector<std::string>{operateLine("新增人员:", "王五")});
  EXPECT_EQ(e.Label2->text(), "");
  EXPECT_EQ(Rows(e.listNames), QStringList{"8"});
  expectNoSecretShown(e, {"s3cret", s[0].password});

  // Without a password the field stays empty.
  Enter(e.Text1, "9");
  e.Text2->setText("n9");
  saveYes(e);
  // An empty password is stored as an empty field and is not hashed, so it remains recognisable as
  // no password.
  EXPECT_EQ(staff().back().password, "");
}

// The log wording comes from the label and not from whether the number is stored. Choosing "5" in
// the list leaves the note standing, so its save is logged as an addition. "88" is new, but was
// typed without Enter, so it is logged as a change.
TEST_F(StaffTest, TheLogActionFollowsTheModeLabelAlone) {
  writeLines("Numbers.lgr", {StaffLine("5", "张三", "A", "a")});
  StaffEditor& e = open();
  Enter(e.Text1, "77");  // mode: new record
  e.listNames->setListIndex(0);  // a stored employee chosen in the list
  saveYes(e);
  Type(e.Text1, "88");  // typed without Enter: the mode label is empty
  e.Text2->setText("n88");
  saveYes(e);
  EXPECT_EQ(readLines("Operate.lgr"),
            (std::vector<std::string>{operateLine("新增人员:", "张三"), operateLine("修改人员记录:", "n88")}));
}

TEST_F(StaffTest, DeletingOneRemovesOnlyThatNumber) {
  // "10" and "21" both contain the digit 1 and must survive, while both records numbered "1" must
  // go.
  writeLines("Numbers.lgr", {StaffLine("10", "十号", "V", "a"), StaffLine("1", "一号", "A", "b"),
                             StaffLine("21", "二一", "S", "c", "YNYY", "111"), StaffLine("1", "一号", "A", "b")});
  StaffEditor& e = open();
  Enter(e.Text1, "1");
  // Stops the test if the search settled on "10", since the delete would then remove another
  // employee.
  ASSERT_EQ(e.Text1->text(), "1");
  desk_.answer(Answer::Yes);
  Click(e.CmdDelete);
  EXPECT_EQ(messageTexts(), std::vector<QString>{Q("    你真的确定要删除“一号”吗？如删除将不能恢复！    ")});
  auto s = staff();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].employeeNumber, "10");
  EXPECT_EQ(s[1].employeeNumber, "21");
  // The remaining records keep their other fields; "21" still has its phone after the rewrite.
  EXPECT_EQ(s[1].phone, "111");
  // One log line for the deletion, although two records with that number were removed.
  EXPECT_EQ(readLines("Operate.lgr"), std::vector<std::string>{operateLine("删除人员名称:", "一号")});
  EXPECT_EQ(Rows(e.listNames), (QStringList{"10", "21"}));
  EXPECT_EQ(e.Text1->text(), "");
}

TEST_F(StaffTest, DeleteNeedsTheNumberSelectedInTheList) {
  const std::vector<std::string> lines{StaffLine("10", "十号", "V", "a"), StaffLine("21", "二一", "S", "c")};
  writeLines("Numbers.lgr", lines);
  StaffEditor& e = open();
  // Type does not press Enter, so no search runs and no row gets selected, although the number
  // exists.
  Type(e.Text1, "10");  // typed, not selected
  Click(e.CmdDelete);
  e.listNames->setListIndex(1);
  // Changes the box behind the list's back: row 1 is "21" while the box reads "10", and the delete
  // refuses to choose between them.
  e.Text1->setText("10");  // the box no longer reads the selected number
  Click(e.CmdDelete);
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(readLines("Numbers.lgr"), lines);
  EXPECT_FALSE(exists("Operate.lgr"));
}

TEST_F(StaffTest, TheLevelLegendAndThePasswordLock) {
  writeLines("Numbers.lgr", {StaffLine("5", "张三", "A", "")});
  StaffEditor& e = open();
  // The legend appears on typing in the phone box, the box before the level, and Enter in the
  // level box removes it.
  Type(e.Text4, "1");
  EXPECT_EQ(e.Label4->text(), Q("A=系统管理，S=采购员，V=监督者"));
  Press(e.Text5, Qt::Key_Return);
  EXPECT_EQ(e.Label4->text(), "");
  // This Enter is the mouse entering the widget and not the key. The test sends the event itself
  // because no real pointer moves.
  QEvent hover(QEvent::Enter);
  QApplication::sendEvent(e.Text5, &hover);  // the mouse over the level box
  EXPECT_EQ(e.Label4->text(), Q("A=系统管理，S=采购员，V=监督者"));
  EXPECT_TRUE(e.Text6->isReadOnly()) << "the mode label is empty";
  // The focus moves on to the password box even when it is locked.
  EXPECT_EQ(e.focusWidget(), e.Text6);

  Enter(e.Text1, "5");  // a stored employee, even one without a password
  Enter(e.Text5, "A");
  EXPECT_TRUE(e.Text6->isReadOnly());

  // "6" is not stored, so Enter sets the new-record note, and only then does Enter in the level
  // box unlock the password.
  Enter(e.Text1, "6");  // new
  Enter(e.Text5, "V");
  EXPECT_FALSE(e.Text6->isReadOnly());
}

// Typing stops after the first character, so "YN" leaves "Y". An insertion that is too long as a
// whole is rejected whole and not cut, so the box stays empty.
TEST_F(StaffTest, LevelAndFlagsTakeOneCharacter) {
  StaffEditor& e = open();
  for (TextBox* b : {e.Text5, e.Text7, e.Text8, e.Text9, e.Text10}) {
    Type(b, "YN");
    EXPECT_EQ(b->text(), "Y") << b->objectName().toStdString();
  }
  Type(e.Text2, "long name");
  EXPECT_EQ(e.Text2->text(), "long name");
  e.Text9->clear();
  e.Text9->insert("YN");  // as a paste or an input method puts it
  EXPECT_EQ(e.Text9->text(), "");
}

TEST_F(StaffTest, ALongerStoredLevelOrFlagIsShownAndSavedWhole) {
  // Written by something other than this editor: "AS" acts as "V" and must
  // not turn into "A" by being shown and saved.
  std::vector<std::string> f{"5", "张三", "addr", "000", "AS", "", "YY", "N", "Y", "Yes"};
  writeLines("Numbers.lgr", {Line(f)});
  StaffEditor& e = open();
  Enter(e.Text1, "5");
  EXPECT_EQ(e.Text5->text(), "AS");
  EXPECT_EQ(e.Text7->text(), "YY");
  EXPECT_EQ(e.Text10->text(), "Yes");
  // Moves the cursor to the end without selecting, so the next key would append; with a selection
  // it would replace the text.
  e.Text5->end(false);
  TypeKeys(e.Text5, "A");
  EXPECT_EQ(e.Text5->text(), "AS") << "typing still stops at one character";
  Enter(e.Text3, Q("新地址"));
  saveYes(e);
  auto s = staff();
  ASSERT_EQ(s.size(), 1u);
  // The limit applies to input only. Loading must bypass it, or saving an unrelated address change
  // would cut "AS" down to "A" and alter the employee's level.
  EXPECT_EQ(s[0].level, "AS");
  EXPECT_EQ(s[0].editRight, "YY");
  EXPECT_EQ(s[0].modifySystemRight, "Yes");
  EXPECT_EQ(s[0].address, Q("新地址").toStdString());
}

TEST_F(StaffTest, AWrongOldPasswordClosesTheDialogAndSaysSo) {
  writeLines("Numbers.lgr", {StaffLine("5", "张三", "A", MakeStoredPassword("right"))});
  StaffEditor& e = open();
  Enter(e.Text1, "5");
  // Captures the fixture, because the answer to the error message has to be queued from inside the
  // dialog's own step, before the click that triggers it.
  desk_.onModal("Form61", [this](Window& w) {
    auto& d = static_cast<PasswordChange&>(w);
    EXPECT_EQ(d.windowTitle(), Q("更新密码"));
    EXPECT_EQ(d.Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(d.Text2->echoMode(), QLineEdit::Password);
    Enter(d.Text1, "wrong");
    EXPECT_EQ(d.focusWidget(), d.Text2);
    Enter(d.Text2, "new");
    EXPECT_EQ(d.focusWidget(), d.Command1);
    desk_.answer(Answer::Yes);  // either answer only closes the box
    Click(d.Command1);
    // The dialog closes on a wrong password as well and gives no second try; another attempt needs
    // Command3 again.
    EXPECT_TRUE(d.isClosed());
  });
  Click(e.Command3);
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("    ＊＊＊修改密码错误！＊＊＊    "));
  EXPECT_EQ(desk_.messages()[0].title, Q("澄岚库存管理系统1.0V"));
  EXPECT_EQ(desk_.messages()[0].icon, Icon::Question);
  EXPECT_EQ(desk_.messages()[0].buttons, Buttons::YesNo);
  EXPECT_FALSE(forms::Loaded<PasswordChange>()) << "closed before the message";
  EXPECT_EQ(e.Text6->text(), "");
  EXPECT_EQ(e.focusWidget(), e.Text6);
}

TEST_F(StaffTest, AnEmptyNewPasswordIsRefusedAndCancelChangesNothing) {
  writeLines("Numbers.lgr", {StaffLine("5", "张三", "A", "right")});
  StaffEditor& e = open();
  Enter(e.Text1, "5");
  desk_.onModal("Form61", [this](Window& w) {
    // The old password is right here and the new one is left empty, which gives the same message
    // as a wrong old password.
    Enter(Ctl<TextBox>(w, "Text1"), "right");
    desk_.answer(Answer::No);
    Click(Ctl<CommandButton>(w, "Command1"));
  });
  Click(e.Command3);
  EXPECT_EQ(messageTexts(), std::vector<QString>{Q("    ＊＊＊修改密码错误！＊＊＊    ")});
  desk_.onModal("Form61", [](Window& w) {
    Enter(Ctl<TextBox>(w, "Text1"), "right");
    // Both entries would be accepted, so only the cancel button keeps "other" out of the password
    // box.
    Enter(Ctl<TextBox>(w, "Text2"), "other");
    Click(Ctl<CommandButton>(w, "Command2"));
  });
  Click(e.Command3);
  desk_.onModal("Form61", [](Window& w) {
    Enter(Ctl<TextBox>(w, "Text1"), "right");
    Press(Ctl<TextBox>(w, "Text2"), Qt::Key_Escape);
  });
  Click(e.Command3);
  EXPECT_EQ(e.Text6->text(), "");
  // Still the one message from the first attempt: cancelling and Esc say nothing.
  EXPECT_EQ(desk_.messages().size(), 1u);
}

TEST_F(StaffTest, ANewPasswordReachesTheFileOnlyThroughSave) {
  const std::string oldHash = MakeStoredPassword("right");
  writeLines("Numbers.lgr", {StaffLine("5", "张三", "A", oldHash), StaffLine("6", "李四", "V", "x")});
  StaffEditor& e = open();
  // Each call registers a step for one showing of the dialog and then opens it, so the calls can
  // be repeated within the test.
  auto change = [&](const char* oldPw, const char* newPw) {
    desk_.onModal("Form61", [=](Window& w) {
      Enter(Ctl<TextBox>(w, "Text1"), oldPw);
      Enter(Ctl<TextBox>(w, "Text2"), newPw);
      Click(Ctl<CommandButton>(w, "Command1"));
    });
    Click(e.Command3);
  };
  Enter(e.Text1, "5");
  change("right", "fresh");
  EXPECT_EQ(e.Text6->text(), "fresh");
  EXPECT_TRUE(desk_.messages().empty());
  // A second change now needs the password in the box as the old one.
  desk_.answer(Answer::Yes);
  // "right" is still the password in the file, but the box now holds "fresh", and that counts as
  // the old one. The change is therefore refused.
  change("right", "again");
  EXPECT_EQ(e.Text6->text(), "fresh");
  EXPECT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(staff()[0].password, oldHash) << "nothing written before the save";

  e.listNames->setListIndex(1);  // showing another employee discards it
  EXPECT_EQ(e.Text6->text(), "");
  Enter(e.Text1, "5");
  // Showing employee 6 discarded "fresh", so the stored "right" is valid as the old password once
  // more.
  change("right", "fresh");
  saveYes(e);
  auto s = staff();
  // The saved record is now the last one, behind "6".
  EXPECT_EQ(s.back().employeeNumber, "5");
  EXPECT_TRUE(PasswordMatches("fresh", s.back().password));
  EXPECT_FALSE(PasswordMatches("right", s.back().password));
  // Only the save is logged. The changes made in the dialog, accepted or refused, leave no line.
  EXPECT_EQ(readLines("Operate.lgr"), std::vector<std::string>{operateLine("修改人员记录:", "张三")});
  expectNoSecretShown(e, {"fresh", "right", oldHash, s.back().password});
}

TEST_F(StaffTest, AFailedRewriteKeepsTheBoxesAndLogsNothing) {
  writeLines("Numbers.lgr", {StaffLine("5", "张三", "A", "a")});
  StaffEditor& e = open();
  Enter(e.Text1, "5");
  e.Text3->setText(Q("新地址"));
  // The staff file can no longer be read or replaced.
  QFile::remove(QString::fromStdString(path("Numbers.lgr")));
  // Puts a directory that is not empty in the file's place, so it can be neither read as a file
  // nor replaced by one.
  QDir(dir_.path()).mkpath("Numbers.lgr/x");
  saveYes(e);
  ASSERT_EQ(desk_.messages().size(), 2u) << "the question, then the failure";
  EXPECT_NE(desk_.messages()[1].text.indexOf("Numbers.lgr"), -1);
  // The log line is written only after the rewrite has succeeded, so the log never reports a
  // change the file does not have.
  EXPECT_FALSE(exists("Operate.lgr"));
  EXPECT_EQ(e.Text1->text(), "5");
  // The boxes keep what was entered, so the user can try again; a successful save would have
  // emptied them.
  EXPECT_EQ(e.Text3->text(), Q("新地址"));
  desk_.answer(Answer::Yes);
  // A delete follows the same rule: on failure there is no log line and the number stays in its
  // box.
  Click(e.CmdDelete);
  EXPECT_FALSE(exists("Operate.lgr"));
  EXPECT_EQ(e.Text1->text(), "5");
}

TEST_F(StaffTest, RefillDiscardsAChangedPassword) {
  writeLines("Numbers.lgr", {StaffLine("5", "张三", "A", "")});
  StaffEditor& e = open();
  Enter(e.Text1, "5");
  desk_.onModal("Form61", [](Window& w) {
    // Text1 is left untouched: for a stored empty password, an empty old password is the matching
    // one.
    Enter(Ctl<TextBox>(w, "Text2"), "first");  // the old password is empty, as stored
    Click(Ctl<CommandButton>(w, "Command1"));
  });
  Click(e.Command3);
  EXPECT_EQ(e.Text6->text(), "first");
  // Planted to show that the refill also ends the new-record mode, besides emptying the boxes and
  // dropping the changed password.
  e.Label2->setText(Q(kNewRecordNote));
  Click(e.Command2);
  EXPECT_EQ(e.Text6->text(), "");
  EXPECT_EQ(e.Text1->text(), "");
  EXPECT_EQ(e.Label2->text(), "");
  EXPECT_EQ(e.listNames->count(), 1);
}

TEST_F(StaffTest, ExitShowsTheSettingsMenuAndTheCloseBoxIsRefused) {
  desk_.onModal("Form19", [](Window& w) {
    // Tries the close box from inside the modal run; the editor must survive it, and only then
    // does Command1 leave properly.
    w.close();
    EXPECT_FALSE(static_cast<StaffEditor&>(w).isClosed());
    Click(Ctl<CommandButton>(w, "Command1"));
  });
  LeaveThrough(desk_, {"Form3", "Form2"});
  open().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form19", "Form3", "Form2"}));
}

}  // namespace
}  // namespace wv::testing
