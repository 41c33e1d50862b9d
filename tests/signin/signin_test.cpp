// Signing in: the staff file, the initial password, the failure count, and
// the sign-in line of Passexit.lgr.

#include "datafiles/passwords.h"
#include "datafiles/record.h"
#include "session/sharedstate.h"
#include "signin/mainwindow.h"
#include "signin/signinwindow.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

// Signs in through the sign-in window against staff files written for each test, and checks the
// shared state, the log line and the end of the program. Employee builds one quoted staff line,
// with each character of flags as a field of its own after the password. The password field may
// hold either plain text or the form made by MakeStoredPassword; both can sign in. The staff file
// has to be written before open(), and success means that the main window has taken the place of
// the sign-in window.
std::string Employee(const std::string& number, const std::string& name, const std::string& level,
                     const std::string& password, const std::string& flags = "YNYY",
                     const std::string& phone = "000000") {
  std::vector<std::string> f{number, name, "addr", phone, level, password};
  for (char c : flags) f.emplace_back(1, c);
  return QuotedLine(f);
}

class SignInTest : public WindowTest {
 protected:
  SignInWindow& open() { return forms::Get<SignInWindow>(); }
  // Clears the box first, so text left from a failed try is not joined to the new one.
  void enter(const QString& typed) {
    SignInWindow& w = forms::Get<SignInWindow>();
    w.txtSearch->clear();
    Type(w.txtSearch, typed);
    Press(w.txtSearch, Qt::Key_Return);
  }
  // Both halves matter: the main window must be loaded and the sign-in window gone, not merely
  // hidden behind it.
  bool signedIn() const { return forms::Loaded<MainWindow>() && !forms::Loaded<SignInWindow>(); }
};

TEST_F(SignInTest, EmptyStaffFileTakesOnlyTheInitialPassword) {
  open();
  enter("7");
  EXPECT_FALSE(signedIn());
  enter("8");
  ASSERT_TRUE(signedIn());
  // With no staff, the number runs straight into the date; an employee's line has three blanks
  // there. The comparison is exact, so the two forms must stay apart.
  EXPECT_EQ(readLines("Passexit.lgr"), std::vector<std::string>{"进入系统:编号为：1日期:2004年3月1日  09:05"});
  SharedState& s = Shared();
  // The shared state keeps its initial number 326, although the log line says 1.
  EXPECT_EQ(s.employeeNumber(), "326");
  EXPECT_EQ(s.level(), "A");
  for (Label* flag : {s.Label11, s.Label12, s.Label13, s.Label15}) EXPECT_EQ(flag->text(), "Y");
  // Checked through PasswordMatches because the stored form is not the typed text; the next line
  // makes sure of that.
  EXPECT_TRUE(PasswordMatches("8", s.storedPassword().toStdString())) << "the stored form, never the typed text";
  EXPECT_NE(s.storedPassword(), "8");
  EXPECT_TRUE(exists("Numbers.lgr")) << "a missing staff file is created empty";
}

TEST_F(SignInTest, TheLastEmployeeWithTheTypedPasswordSignsIn) {
  // Employees 5 and 7 share the password "abc", one in stored form and one in plain text. Both
  // match, and the later record wins, so 7 signs in.
  writeLines("Numbers.lgr", {Employee("5", Q("张三").toStdString(), "S", MakeStoredPassword("abc"), "NNNN"),
                             Employee("7", Q("李四").toStdString(), "V", "abc", "YYNY"),
                             Employee("9", Q("王五").toStdString(), "A", MakeStoredPassword("xyz"))});
  open();
  enter("ABC");  // case counts
  EXPECT_FALSE(signedIn());
  enter("abc");
  ASSERT_TRUE(signedIn());
  SharedState& s = Shared();
  EXPECT_EQ(s.employeeNumber(), "7");
  EXPECT_EQ(s.employeeName(), Q("李四"));
  EXPECT_EQ(s.level(), "V");
  // The plain text is taken over as it stands in the file; signing in does not convert it.
  EXPECT_EQ(s.storedPassword(), "abc");
  // The flags "YYNY" are read in the order edit, trainee, inspect, modify, which leaves the
  // inspect right alone at "N".
  EXPECT_EQ(s.editRight(), "Y");
  EXPECT_EQ(s.traineeFlag(), "Y");
  EXPECT_EQ(s.inspectRight(), "N");
  EXPECT_EQ(s.modifySystemRight(), "Y");
  EXPECT_EQ(readLines("Passexit.lgr"), std::vector<std::string>{"进入系统:编号为：7   日期:2004年3月1日  09:05"});
}

TEST_F(SignInTest, InitialPasswordDoesNotOpenAStaffedSystem) {
  writeLines("Numbers.lgr", {Employee("5", "x", "A", MakeStoredPassword("abc"))});
  open();
  enter("8");
  EXPECT_FALSE(signedIn());
}

// An empty Enter must not match an empty password field. It counts as a failure, and Label1 holds
// that count.
TEST_F(SignInTest, AnEmptyStoredFieldCannotSignIn) {
  writeLines("Numbers.lgr", {Employee("3", "x", "A", "")});
  open();
  Press(forms::Get<SignInWindow>().txtSearch, Qt::Key_Return);
  EXPECT_FALSE(signedIn());
  EXPECT_EQ(forms::Get<SignInWindow>().Label1->text(), "1");
}

TEST_F(SignInTest, TwoFailuresThenTheRightPasswordSignIn) {
  writeLines("Numbers.lgr", {Employee("2", "x", "A", MakeStoredPassword("pw"))});
  open();
  enter("no");
  Press(forms::Get<SignInWindow>().txtSearch, Qt::Key_Return);  // an empty Enter counts too
  EXPECT_FALSE(desk_.ended());
  // Two failures leave one more try, and the right password on it must still be accepted.
  enter("pw");
  EXPECT_TRUE(signedIn());
  EXPECT_FALSE(desk_.ended());
}

TEST_F(SignInTest, TheThirdFailureEndsTheProgramSilently) {
  writeLines("Numbers.lgr", {Employee("2", "x", "A", MakeStoredPassword("pw"))});
  open();
  enter("a");
  // Wrong, empty, wrong: the empty Enter is the second failure, so "b" is the third and ends the
  // program.
  Press(forms::Get<SignInWindow>().txtSearch, Qt::Key_Return);
  EXPECT_FALSE(desk_.ended());
  enter("b");
  EXPECT_TRUE(desk_.ended());
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_FALSE(exists("Passexit.lgr"));
}

TEST_F(SignInTest, EscAndThePictureEndTheProgramWithoutALogLine) {
  open();
  // The initial password is typed but not confirmed, so Esc has to drop it rather than sign in.
  Type(forms::Get<SignInWindow>().txtSearch, "8");
  Press(forms::Get<SignInWindow>().txtSearch, Qt::Key_Escape);
  EXPECT_TRUE(desk_.ended());
  EXPECT_FALSE(signedIn());
  EXPECT_FALSE(exists("Passexit.lgr"));
}

TEST_F(SignInTest, DoubleClickOnThePictureEndsTheProgram) {
  open();
  DblClick(forms::Get<SignInWindow>().Image1);
  EXPECT_TRUE(desk_.ended());
  EXPECT_FALSE(exists("Passexit.lgr"));
}

TEST_F(SignInTest, TheNoteShowsOnlyForTheSingleDefaultRecord) {
  struct Case {
    std::vector<std::string> staff;
    bool note;
  } cases[] = {
      {{Employee("1", "管理员", "A", MakeStoredPassword("8"))}, true},
      {{Employee("1", "管理员", "A", "8"), Employee("2", "b", "V", "9")}, false},
      {{Employee("2", "管理员", "A", "8")}, false},
      {{Employee("1", "张三", "A", "8")}, false},
      {{}, false},
  };
  for (const Case& c : cases) {
    writeLines("Numbers.lgr", c.staff);
    SignInWindow& w = open();
    EXPECT_EQ(!w.Label2->isHidden(), c.note) << c.staff.size() << " records";
    EXPECT_EQ(w.Label2->text(), Q("系统初始编号为1，进入系统后，请修改密码!"));
    // The note names the number but must not give away the initial password.
    EXPECT_FALSE(w.Label2->text().contains("8"));
    w.closeWindow();
    // Finishes the closing, so the next open() loads a new window that reads the staff file of the
    // next case.
    forms::FlushClosed();
  }
}

TEST_F(SignInTest, ThePasswordBoxMasksWhatIsTyped) {
  SignInWindow& w = open();
  EXPECT_EQ(w.txtSearch->echoMode(), QLineEdit::Password);
  // 42 is the character code of the asterisk; without the setting the mask character would depend
  // on the Qt style.
  EXPECT_TRUE(w.txtSearch->styleSheet().contains("lineedit-password-character: 42"));
  EXPECT_EQ(w.objectName(), "Form0");
}

// How long sign-in takes over a hundred employees is timed in make bench.
TEST_F(SignInTest, AHundredHashedEmployeesAreCheckedAndOnlyTheRightOneSignsIn) {
  std::vector<std::string> staff;
  for (int i = 0; i < 100; ++i)
    staff.push_back(Employee(std::to_string(i + 1), "e", "V", MakeStoredPassword("pw" + std::to_string(i))));
  writeLines("Numbers.lgr", staff);
  open();
  enter("none of them");
  EXPECT_FALSE(signedIn());
  enter("pw0");
  EXPECT_TRUE(signedIn());
  EXPECT_EQ(Shared().employeeNumber(), "1");
}

TEST_F(SignInTest, SharedStateStartsWithItsInitialValuesAndThePrinters) {
  // Set before the first call of Shared() here, since the printer list is filled when the shared
  // state is set up.
  desk_.setPrinters({"Office", "Label"});
  SharedState& s = Shared();
  EXPECT_EQ(s.objectName(), "Form6");
  EXPECT_FALSE(s.isVisible());
  EXPECT_EQ(s.employeeNumber(), "326");
  EXPECT_EQ(s.employeeName(), Q("系统管理员"));
  EXPECT_EQ(s.Label28->text(), "Operate.lgr");
  for (Label* l : {s.Label2, s.Label6, s.Label16, s.Label18, s.Label19, s.Label20, s.Label24, s.Label26})
    EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
  ASSERT_EQ(s.List1->listCount(), 2);
  EXPECT_EQ(s.List1->itemText(0), "Office");
  desk_.setPrinters({"Office", "Label", "New"});
  EXPECT_EQ(s.List1->listCount(), 2) << "a new printer shows only once the list is refilled";
  // The list follows the desktop only through this call, and the count goes from 2 to 3 without
  // doubling the old entries.
  s.refreshPrinters();
  EXPECT_EQ(s.List1->listCount(), 3);
}

}  // namespace
}  // namespace wv::testing
