// A new system, set up as the README tells a new user: a program folder that
// holds nothing but the shipped settings file, sign-in with the initial
// password, the empty-system notice or the module menu's "POS管理", the
// access prompt with employee 1 and the initial password, and the staff
// editor, where the first administrator is entered.
#include <QFile>

#include "datafiles/datafile.h"
#include "datafiles/employee.h"
#include "datafiles/passwords.h"
#include "reference/accessprompt.h"
#include "reference/staffeditor.h"
#include "signin/mainwindow.h"
#include "signin/signinwindow.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

class FirstRunTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    const QString ini = QString::fromStdString(path("Warevane.ini"));
    QFile::remove(ini);
    ASSERT_TRUE(QFile::copy(WAREVANE_SOURCE_DIR "/config/Warevane.ini", ini));
    ASSERT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"Warevane.ini"});
  }

  // Signs in through the sign-in window with the README's initial password.
  MainWindow& signIn() {
    SignInWindow& s = forms::Get<SignInWindow>();
    Type(s.txtSearch, "8");
    Press(s.txtSearch, Qt::Key_Return);
    EXPECT_FALSE(forms::Loaded<SignInWindow>());
    EXPECT_TRUE(forms::Loaded<MainWindow>());
    return forms::Get<MainWindow>();
  }

  void enter(QLineEdit* box, const QString& text) {
    box->clear();
    TypeKeys(box, text);
    Press(box, Qt::Key_Return);
  }

  void passPrompt(const char* number, const char* password) {
    desk_.onModal("Form47", [=, this](Window& w) {
      auto& a = static_cast<AccessPrompt&>(w);
      enter(a.Text1, number);
      if (!a.isClosed()) enter(a.Text2, password);
    });
  }

  // The staff editor enters administrator 9 with password "first", then is
  // left through its exit button to the settings menu, which is left to the
  // module menu, which is closed.
  void enterFirstAdministrator() {
    desk_.onModal("Form19", [this](Window& w) {
      auto& e = static_cast<StaffEditor&>(w);
      enter(e.Text1, "9");
      enter(e.Text2, Q("王经理"));
      enter(e.Text3, Q("总部"));
      enter(e.Text4, "5550");
      enter(e.Text5, "A");
      enter(e.Text6, "first");
      for (TextBox* b : {e.Text7, e.Text8, e.Text9, e.Text10}) enter(b, b == e.Text8 ? "N" : "Y");
      desk_.answer(Answer::Yes);
      Click(e.cmdSave);
      Click(e.Command1);
    });
    desk_.onModal("Form3", [](Window& m) { Click(Ctl<CommandButton>(m, "Command13")); });
    desk_.onModal("Form2", [](Window& m) { m.close(); });
  }

  void expectFirstAdministratorSaved() {
    auto staff = LoadTyped<EmployeeRecord>(kStaffFile);
    ASSERT_EQ(staff.size(), 1u);
    EXPECT_EQ(staff[0].employeeNumber, "9");
    EXPECT_EQ(staff[0].level, "A");
    EXPECT_EQ(staff[0].modifySystemRight, "Y");
    EXPECT_TRUE(PasswordMatches("first", staff[0].password));
    // The save's question was the only box on the way.
    ASSERT_EQ(desk_.messages().size(), 1u);
    EXPECT_TRUE(desk_.messages()[0].text.contains(Q("王经理")));
    EXPECT_EQ(desk_.messages()[0].answer, Answer::Yes);
  }

  // The module menu, opened by a click on the main window's background,
  // chooses "POS管理".
  void choosePosManagement() {
    desk_.onModal("Form2", [](Window& m) { Click(Ctl<CommandButton>(m, "Command7")); });
  }
};

TEST_F(FirstRunTest, TheNoticeLeadsThroughThePromptToTheStaffEditor) {
  MainWindow& w = signIn();
  desk_.onModal("Form93", [](Window& n) { Click(Ctl<CommandButton>(n, "Command1")); });
  passPrompt("1", "8");
  desk_.onModal("Form3", [](Window& m) { Click(Ctl<CommandButton>(m, "Command9")); });
  enterFirstAdministrator();
  w.timer3Tick();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form93", "Form47", "Form3", "Form19", "Form3", "Form2"}));
  expectFirstAdministratorSaved();

  // From now on only the staff file counts.
  desk_.clearRecords();
  choosePosManagement();
  passPrompt("1", "8");
  desk_.onModal("Form2", [](Window& m) { m.close(); });
  Click(w.Label1);
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form2", "Form47", "Form2"}));

  desk_.clearRecords();
  Click(w.Label1);  // the logo comes back first
  choosePosManagement();
  passPrompt("9", "first");
  desk_.onModal("Form3", [](Window& m) { Click(Ctl<CommandButton>(m, "Command13")); });
  desk_.onModal("Form2", [](Window& m) { m.close(); });
  Click(w.Label1);
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form2", "Form47", "Form3", "Form2"}));
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(FirstRunTest, PosManagementLeadsThroughThePromptToTheStaffEditor) {
  MainWindow& w = signIn();
  // The notice is left for the module menu: Esc in the prompt.
  desk_.onModal("Form93", [](Window& n) { Click(Ctl<CommandButton>(n, "Command1")); });
  desk_.onModal("Form47", [](Window& a) { Press(Ctl<TextBox>(a, "Text1"), Qt::Key_Escape); });
  desk_.onModal("Form2", [](Window& m) { Click(Ctl<CommandButton>(m, "Command7")); });
  passPrompt("1", "8");
  desk_.onModal("Form3", [](Window& m) { Click(Ctl<CommandButton>(m, "Command9")); });
  enterFirstAdministrator();
  w.timer3Tick();
  EXPECT_EQ(desk_.modalShown(),
            (std::vector<QString>{"Form93", "Form47", "Form2", "Form47", "Form3", "Form19", "Form3", "Form2"}));
  expectFirstAdministratorSaved();
}

}  // namespace
}  // namespace wv::testing
