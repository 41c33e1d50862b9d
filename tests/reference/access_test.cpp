// The access prompt in front of the settings menu, and where the settings
// menu's buttons lead.
#include "datafiles/passwords.h"
#include "reference/accessprompt.h"
#include "reference/settingsmenu.h"
#include "reference_testing.h"

namespace wv::testing {
namespace {

// Drives the access prompt and the settings menu through a scripted desktop and judges them by the
// windows shown, in order. A test writes the staff file, registers what to do in each modal
// window, then calls showModal, which runs those handlers before it returns. The handlers must
// therefore stand before the call, and the checks of the path after it. Most prompt tests go
// through attempt, which compares the whole path with toSettings or toModuleMenu; the menu tests
// also check how deeply the windows nest.
class AccessTest : public WindowTest {
 protected:
  // Runs the prompt as the module menu shows it, typing number and password
  // (nullptr: that Enter is not pressed), and checks the windows shown: the
  // path expected, whose windows after the prompt are left by their ways out.
  void attempt(const char* number, const char* password, const std::vector<QString>& path) {
    // One test makes many attempts on the same desktop, so the records are emptied first;
    // otherwise the path would still hold the windows of the attempt before.
    desk_.clearRecords();
    // The first entry is the prompt itself, which gets its own handler below, so the ways out
    // start at the second. For toSettings that leaves Form3 and Form2. The path must not be empty.
    LeaveThrough(desk_, QStringList(path.begin() + 1, path.end()));
    desk_.onModal("Form47", [=](Window& w) {
      auto& a = static_cast<AccessPrompt&>(w);
      if (number) Enter(a.Text1, number);
      // A number that fails closes the prompt at once, as for level S, and then there is no box
      // left to type the password into.
      if (password && !a.isClosed()) {
        // Without a number step there is no move of the focus to check, though the password is
        // still typed.
        if (number) {
          EXPECT_EQ(a.focusWidget(), a.Text2) << "a passed number step moves on";
        }
        Enter(a.Text2, password);
      }
    });
    // Returns only when the prompt and the windows it led to have been left, so the records below
    // are complete.
    forms::Get<AccessPrompt>().showModal();
    EXPECT_TRUE(desk_.messages().empty()) << "the prompt never says why";
    // The full path is compared, so a window too many fails as well as a wrong one. The number and
    // password are printed because the callers loop over tables and the failure would not tell
    // which case it was.
    EXPECT_EQ(desk_.modalShown(), path) << (number ? number : "-") << "/" << (password ? password : "-");
  }
  // Both paths end in Form2, since leaving the settings menu leads back to the module menu. What
  // tells a pass from a refusal is Form3 in between.
  const std::vector<QString> toSettings{"Form47", "Form3", "Form2"};
  const std::vector<QString> toModuleMenu{"Form47", "Form2"};
};

TEST_F(AccessTest, OnlyAnAdministratorWithTheRightAndHisPasswordPasses) {
  // 112 has to stand before 12, so that a search by part of the number would stop at the wrong
  // employee. Records 23, 24 and 25 differ in the last of the four rights, N, y and Y, which shows
  // that this letter decides and that its case matters.
  writeLines("Numbers.lgr", {
                                StaffLine("112", "甲", "A", MakeStoredPassword("p112")),
                                StaffLine("12", "乙", "A", MakeStoredPassword("p12")),
                                StaffLine("20", "丙", "S", MakeStoredPassword("p20")),
                                StaffLine("21", "丁", "V", "p21"),
                                StaffLine("22", "戊", "a", "p22"),
                                StaffLine("23", "己", "A", "p23", "YNYN"),
                                StaffLine("24", "庚", "A", "p24", "YNYy"),
                                StaffLine("25", "辛", "A", "", "YNYY"),
                                StaffLine("26", "壬", "A", "clear26"),
                            });
  // A refusal looks the same whichever step caused it, so the table fixes the outcome and not the
  // step that turned the user away.
  struct Case {
    const char* number;
    const char* password;
    bool passes;
  } cases[] = {
      {"112", "p112", true},
      {"12", "p12", true},     // a number in full, though an earlier one contains it
      {"11", "p112", false},   // part of a number
      {"1", "p112", false},
      {"20", "p20", false},    // level S
      {"21", "p21", false},    // level V
      {"22", "p22", false},    // level a
      {"23", "p23", false},    // right N
      {"24", "p24", false},    // right y
      {"112", "P112", false},  // wrong password
      {"112", "p12", false},   // another employee's password
      {"25", "", false},       // an empty password, though the stored field is empty
      {"26", "clear26", true}, // an older clear-text field
      {"99", "x", false},
  };
  for (const Case& c : cases)
    attempt(c.number, c.password, c.passes ? toSettings : toModuleMenu);
}

// With nullptr the password Enter is never pressed, so the way to Form2 can come from the number
// step alone.
TEST_F(AccessTest, TheNumberStepAloneSendsBackWhenItFails) {
  writeLines("Numbers.lgr", {StaffLine("20", "丙", "S", "p20")});
  attempt("20", nullptr, toModuleMenu);
}

// Both orders are needed. A search that stopped at the first record would let 5/old through in the
// first half and turn 5/new away in the second.
TEST_F(AccessTest, TheLastRecordOfANumberCounts) {
  writeLines("Numbers.lgr", {StaffLine("5", "旧", "A", "old"), StaffLine("5", "新", "V", "new")});
  attempt("5", "old", toModuleMenu);
  writeLines("Numbers.lgr", {StaffLine("5", "旧", "V", "old"), StaffLine("5", "新", "A", "new")});
  attempt("5", "new", toSettings);
}

// The nullptr leaves Text1 without its Enter, and the prompt, still open, takes the password
// alone.
TEST_F(AccessTest, APasswordWithoutTheNumberStepNeverPasses) {
  writeLines("Numbers.lgr", {StaffLine("25", "辛", "A", "")});
  attempt(nullptr, "", toModuleMenu);
  attempt(nullptr, "x", toModuleMenu);
}

TEST_F(AccessTest, AnEmptyStaffFileAdmitsOnlyNumberOneWithTheInitialPassword) {
  // 1 with 8 is the one pair that passes. 11 shows that the number is compared in full, and 326
  // that the number known to sign-in has no standing here.
  struct Case {
    const char* number;
    const char* password;
    bool passes;
  } cases[] = {
      {"1", "8", true},      // the initial password of the settings file
      {"1", "9", false},
      {"1", "", false},
      {"11", "8", false},
      {"326", "8", false},   // the number sign-in gives the initial password
      {"326", "", false},
      {"", "8", false},
  };
  for (const Case& c : cases)
    attempt(c.number, c.password, c.passes ? toSettings : toModuleMenu);
  // Checked after the whole table, so it covers the attempt that passed too: number 1 is let in
  // without being stored as an employee.
  EXPECT_TRUE(exists("Numbers.lgr"));
  EXPECT_EQ(readBytes("Numbers.lgr"), "") << "the prompt writes no employee";
}

TEST_F(AccessTest, WithoutAnInitialPasswordAnEmptyStaffFileAdmitsNobody) {
  // Replaces the settings file by a bare section heading, so it names no initial password. The
  // pair 1/8, which passes in the test before, must now fail.
  writeBytes("Warevane.ini", "[signin]\n");
  attempt("1", "8", toModuleMenu);
  attempt("1", "", toModuleMenu);
}

// One record is enough to end the special case of number 1, even though that record belongs to
// another number.
TEST_F(AccessTest, OnceTheStaffFileHoldsARecordOnlyItCounts) {
  writeLines("Numbers.lgr", {StaffLine("7", "甲", "A", MakeStoredPassword("pw"))});
  attempt("1", "8", toModuleMenu);
  attempt("7", "pw", toSettings);
}

// Three rounds, each with another way back to the module menu: a password after Esc has undone the
// number step, Esc in the number box, and a click on Label8.
TEST_F(AccessTest, EscAndTheCaptionlessLabel) {
  writeLines("Numbers.lgr", {StaffLine("7", "甲", "A", "pw")});
  desk_.onModal("Form47", [](Window& w) {
    auto& a = static_cast<AccessPrompt&>(w);
    EXPECT_EQ(a.windowTitle(), Q("密码?"));
    EXPECT_EQ(a.Text2->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(a.listNames->isHidden());
    a.close();
    EXPECT_FALSE(a.isClosed()) << "the close box is refused";
    Enter(a.Text1, "7");
    Type(a.Text2, "p");
    // In the password box Esc starts the prompt over instead of leaving it: both boxes are emptied
    // and the focus returns to the number.
    Press(a.Text2, Qt::Key_Escape);
    EXPECT_EQ(a.Text1->text(), "");
    EXPECT_EQ(a.Text2->text(), "");
    EXPECT_EQ(a.focusWidget(), a.Text1);
    // pw is the right password for 7, so a number step that outlived the Esc would show Form3 in
    // the path below.
    Enter(a.Text2, "pw");  // the number step has to be passed again
  });
  LeaveThrough(desk_, {"Form2"});
  forms::Get<AccessPrompt>().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form47", "Form2"}));

  desk_.clearRecords();
  desk_.onModal("Form47", [](Window& w) { Press(Ctl<TextBox>(w, "Text1"), Qt::Key_Escape); });
  LeaveThrough(desk_, {"Form2"});
  forms::Get<AccessPrompt>().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form47", "Form2"}));

  desk_.clearRecords();
  // The number has been passed here, yet the label still leads to Form2 and not to the settings.
  desk_.onModal("Form47", [](Window& w) {
    Enter(Ctl<TextBox>(w, "Text1"), "7");
    Click(Ctl<Label>(w, "Label8"));
  });
  LeaveThrough(desk_, {"Form2"});
  forms::Get<AccessPrompt>().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form47", "Form2"}));
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(AccessTest, ThePromptNeverShowsAStoredPassword) {
  const std::string hash = MakeStoredPassword("p7");
  writeLines("Numbers.lgr", {StaffLine("7", "甲", "A", hash), StaffLine("8", "乙", "A", "clear8")});
  desk_.onModal("Form47", [&](Window& w) {
    auto& a = static_cast<AccessPrompt&>(w);
    EXPECT_EQ(Rows(a.listNames), (QStringList{"7", "8"}));
    Enter(a.Text1, "7");
    // Stops here if the number was refused, since the texts are meant to be read while the prompt
    // holds a found employee.
    ASSERT_FALSE(a.isClosed());
    for (const QString& t : WindowTexts(a)) {
      EXPECT_FALSE(t.contains(QString::fromStdString(hash)));
      EXPECT_FALSE(t.contains("clear8"));
      EXPECT_FALSE(t.contains("p7"));
    }
    // Set before the prompt is left, because leaving it is what brings up Form2.
    LeaveThrough(desk_, {"Form2"});
    LeaveWindow(w);
  });
  forms::Get<AccessPrompt>().showModal();
}

// The same number and password fail and then pass with only the file changed in between, so
// nothing read at the first opening may be kept for the second.
TEST_F(AccessTest, ThePromptReadsTheStaffFileAtEachOpening) {
  attempt("7", "pw", toModuleMenu);
  writeLines("Numbers.lgr", {StaffLine("7", "甲", "A", "pw")});
  attempt("7", "pw", toSettings);
}

// For each button the menu must be gone before the next window shows. The product button is
// missing from the table because it behaves otherwise and has its own test.
TEST_F(AccessTest, SettingsMenuButtonsCloseTheMenuFirst) {
  struct Case {
    const char* button;
    const char* caption;
    const char* opens;
    QStringList after;  // the windows it leads on to when left
  } cases[] = {
      {"Command1", "系统设置", "Form4", {"Form3", "Form2"}},
      {"Command9", "员工设置", "Form19", {"Form3", "Form2"}},
      {"Command10", "货商设置", "Form8", {"Form3", "Form2"}},
      {"Command12", "终端处理", "Form89", {"Form3", "Form2"}},
      {"Command13", "退出", "Form2", {}},
  };
  for (const Case& c : cases) {
    desk_.clearRecords();
    desk_.onModal("Form3", [&](Window& w) {
      EXPECT_EQ(w.windowTitle(), Q("POS设置"));
      auto* b = Ctl<CommandButton>(w, c.button);
      EXPECT_EQ(b->text(), Q(c.caption));
      Click(b);
    });
    // Runs while the opened window is up, the moment at which the menu must already be unloaded.
    // For most buttons the menu then comes back as Form3 and has to be left, not clicked again, so
    // the ways out are set here, after the clicking handler has done its part.
    desk_.onModal(c.opens, [&](Window& w) {
      EXPECT_FALSE(forms::Loaded<SettingsMenu>());
      LeaveThrough(desk_, c.after);
      LeaveWindow(w);
    });
    forms::Get<SettingsMenu>().showModal();
    // Guards the index below: if the button opened nothing, only Form3 would be recorded.
    ASSERT_GE(desk_.modalShown().size(), 2u);
    EXPECT_EQ(desk_.modalShown()[1], c.opens) << c.button;
    // A menu that stayed open behind the new window would give a depth of 2.
    EXPECT_EQ(desk_.maxModalDepth(), 1) << c.button;
    // Gives the next button a fresh start, with no window left loaded from this case.
    forms::UnloadAll();
  }
}

TEST_F(AccessTest, TheProductWindowOpensOverTheMenu) {
  desk_.onModal("Form3", [](Window& w) {
    // Form1 opens and is left inside this click, so the next line sees the menu after the product
    // window has gone.
    Click(Ctl<CommandButton>(w, "Command11"));
    EXPECT_FALSE(static_cast<SettingsMenu&>(w).isClosed()) << "the menu stays open behind the product window";
    w.close();
    EXPECT_FALSE(static_cast<SettingsMenu&>(w).isClosed()) << "the close box is refused";
    LeaveWindow(w);
  });
  desk_.onModal("Form1", [](Window& w) {
    EXPECT_TRUE(forms::Loaded<SettingsMenu>());
    LeaveWindow(w);
  });
  LeaveThrough(desk_, {"Form2"});
  forms::Get<SettingsMenu>().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form3", "Form1", "Form2"}));
  // Menu and product window are open together, hence 2 where the other buttons give 1.
  EXPECT_EQ(desk_.maxModalDepth(), 2);
}

TEST_F(AccessTest, TheMenuHasThirteenButtonsInTwoColumns) {
  SettingsMenu& m = forms::Get<SettingsMenu>();
  const char* captions[] = {"系统设置", "单位设置", "等级设置", "部门设置", "仓库设置", "规格设置", "类别设置",
                            "送货方式", "员工设置", "货商设置", "商品设置", "终端处理", "退出"};
  // The array counts from 0 and the names from 1: index 7 is Command8, 送货方式, the first button of
  // the right column. Indexes 0 to 6 form the left one.
  for (int i = 0; i < 13; ++i) {
    CommandButton* b = m.Command[static_cast<size_t>(i)];
    EXPECT_EQ(b->objectName(), QString("Command%1").arg(i + 1));
    EXPECT_EQ(b->text(), Q(captions[i]));
    EXPECT_EQ(b->x(), i < 7 ? m.Command[0]->x() : m.Command[7]->x());
    EXPECT_EQ(b->size(), m.Command[0]->size());
  }
  EXPECT_LT(m.Command[0]->x(), m.Command[7]->x());
  // Only the first buttons of the two columns are compared in height; the rows below them are not
  // checked.
  EXPECT_EQ(m.Command[7]->y(), m.Command[0]->y());
}

}  // namespace
}  // namespace wv::testing
