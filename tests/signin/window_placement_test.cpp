// Windows that open in the middle of the screen: the sign-in window, the main
// window, the module menu, the exit window, the system settings and the
// empty-system notice.
#include "session/systemsettings.h"
#include "signin/emptysystem.h"
#include "signin/exitwindow.h"
#include "signin/mainwindow.h"
#include "signin/modulemenu.h"
#include "signin/signinwindow.h"
#include "signin/systemsettingswindow.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

class PlacementTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    writeLines("Unitage.lgr", {"\"01\",\"个\""});  // no first-run notice between
  }
  // The module menu, which the ways out below lead to, is left by its close box.
  void leaveModuleMenu() {
    desk_.onModal("Form2", [](Window& m) {
      ExpectCentred(m);
      m.close();
    });
  }
};

TEST_F(PlacementTest, SignInAndMainWindowOpenCentred) {
  SignInWindow& s = forms::Get<SignInWindow>();
  s.showModeless();
  ExpectCentred(s);
  Type(s.txtSearch, "8");
  Press(s.txtSearch, Qt::Key_Return);
  ASSERT_TRUE(forms::Loaded<MainWindow>());
  MainWindow& w = forms::Get<MainWindow>();
  ASSERT_TRUE(w.isVisible());
  ExpectCentred(w);
}

TEST_F(PlacementTest, DialogsOpenCentred) {
  // The exit window, left through "取消(&C)" to the module menu.
  desk_.onModal("Form33", [](Window& w) {
    ExpectCentred(w);
    Click(Ctl<CommandButton>(w, "Command2"));
  });
  leaveModuleMenu();
  forms::Get<ExitWindow>().showModal();

  // The system settings, left through "取消(&C)" to the settings menu and
  // its "退出" to the module menu.
  desk_.onModal("Form4", [](Window& w) {
    ExpectCentred(w);
    Click(Ctl<CommandButton>(w, "Command2"));
  });
  desk_.onModal("Form3", [](Window& m) { Click(Ctl<CommandButton>(m, "Command13")); });
  leaveModuleMenu();
  forms::Get<SystemSettings>().showModal();

  // The notice, left through its button to the access prompt, and Esc there.
  desk_.onModal("Form93", [](Window& w) {
    ExpectCentred(w);
    Click(Ctl<CommandButton>(w, "Command1"));
  });
  desk_.onModal("Form47", [](Window& a) { Press(Ctl<TextBox>(a, "Text1"), Qt::Key_Escape); });
  leaveModuleMenu();
  forms::Get<EmptySystemNotice>().showModal();

  EXPECT_EQ(desk_.modalShown(),
            (std::vector<QString>{"Form33", "Form2", "Form4", "Form3", "Form2", "Form93", "Form47", "Form2"}));
}

}  // namespace
}  // namespace wv::testing
