// The system settings: defaults, saving for later runs, the clear-records
// password kept hashed, cancelling, and the two settings that take effect.
#include <QApplication>
#include <algorithm>
#include <QDir>
#include <QFile>

#include "datafiles/entrycheck.h"
#include "datafiles/passwords.h"
#include "desktop/settings.h"
#include "session/initialpassword.h"
#include "session/systemsettings.h"
#include "signin/mainwindow.h"
#include "signin/systemsettingswindow.h"
#include "support/fixture.h"
#include "support/waysout.h"

namespace wv::testing {
namespace {

class SystemSettingsTest : public WindowTest {
 protected:
  SystemSettings& open() { return forms::Get<SystemSettings>(); }
  // Replaces the text of box i as a user would.
  static void retype(SystemSettings& w, int i, const QString& text) {
    w.Text1[i]->selectAll();
    Press(w.Text1[i], Qt::Key_Delete);
    Type(w.Text1[i], text);
  }
  // A fresh window, as at the next start of the program.
  QStringList shownAfterRestart() {
    forms::UnloadAll();
    QStringList shown;
    for (TextBox* box : open().Text1) shown << box->text();
    return shown;
  }
};

const QStringList kDefaults{Q("澄岚库存管理系统"), "", "", "Y", "1000", "", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "Y", "N"};

TEST_F(SystemSettingsTest, OpensWithTheDefaultsAndTheirLabels) {
  SystemSettings& w = open();
  EXPECT_EQ(w.windowTitle(), Q("系统设置"));
  QStringList shown;
  for (TextBox* box : w.Text1) shown << box->text();
  EXPECT_EQ(shown, kDefaults);
  EXPECT_EQ(w.Text1[5]->echoMode(), QLineEdit::Password);
  EXPECT_EQ(CompanyName(), Q("澄岚库存管理系统"));
  EXPECT_EQ(ExpenseNotesFlag(), "Y");
  // Until one is saved, the clear-records password is the initial password.
  EXPECT_EQ(SystemSetting(kClearRecordsPasswordBox).toStdString(), InitialPasswordStored());
  EXPECT_TRUE(PasswordMatches("8", SystemSetting(kClearRecordsPasswordBox).toStdString()));
  QStringList labels;
  for (int row = 0; row < 12; ++row) labels << Ctl<Label>(w, QString("Label1(%1)").arg(row))->text();
  EXPECT_EQ(labels, (QStringList{Q("公司名称........:"), Q("报表前加语句........:"), Q("报表后加语句........:"),
                                 Q("自动商品编号........:"), Q("编号从...开始........:"), Q("清除记录密码........:"),
                                 Q("密码登陆........:"), Q("费用加载........:"), Q("打印的路线........:"),
                                 Q("到限额警告........:"), Q("出库/入库打印........:"), Q("出库无限........:")}));
  // The four print routes share one row.
  for (int i = 9; i <= 11; ++i) {
    EXPECT_EQ(w.Text1[i]->y(), w.Text1[8]->y());
    EXPECT_GT(w.Text1[i]->x(), w.Text1[i - 1]->x());
  }
}

TEST_F(SystemSettingsTest, SavedValuesHoldForLaterRunsAndTakeEffect) {
  const QStringList typed{Q("东方五金公司"), Q("本报表仅供内部使用"), Q("制表人：张三"), "N", "2000", "", "N", "y",
                          "N", "Y", "N", "Y", "N", "N", "Y"};
  SystemSettings& w = open();
  for (int i = 0; i < kSystemSettingCount; ++i) retype(w, i, typed[i]);
  LeaveThrough(desk_, {"Form3", "Form2"});
  Click(w.Command1);
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form3", "Form2"})) << "after a save, the settings menu";
  EXPECT_EQ(shownAfterRestart(), typed);
  EXPECT_EQ(CompanyName(), Q("东方五金公司"));
  EXPECT_EQ(ExpenseNotesFlag(), "y") << "kept as typed: only \"Y\" asks for notes";
  forms::UnloadAll();
  EXPECT_EQ(forms::Get<MainWindow>().windowTitle(), Q("东方五金公司"));
}

TEST_F(SystemSettingsTest, ClearRecordsPasswordIsStoredHashedAndNeverShown) {
  SystemSettings& w = open();
  Type(w.Text1[5], "k3y");
  LeaveThrough(desk_, {"Form3", "Form2"});
  Click(w.Command1);
  const std::string stored = ReadSetting(SystemSettingKey(5)).toStdString();
  EXPECT_TRUE(IsHashedPassword(stored)) << stored;
  EXPECT_TRUE(PasswordMatches("k3y", stored));
  EXPECT_FALSE(PasswordMatches("8", stored));
  EXPECT_EQ(readText("Warevane.ini").find("k3y"), std::string::npos);
  EXPECT_EQ(shownAfterRestart()[5], "") << "the box never shows the stored value";

  // An empty box keeps the stored password.
  retype(forms::Get<SystemSettings>(), 0, Q("新名称"));
  LeaveThrough(desk_, {"Form3", "Form2"});
  Click(forms::Get<SystemSettings>().Command1);
  EXPECT_EQ(ReadSetting(SystemSettingKey(5)).toStdString(), stored);
  EXPECT_EQ(CompanyName(), Q("新名称"));
}

TEST_F(SystemSettingsTest, SavingWithAnEmptyPasswordBoxCopiesTheInitialPassword) {
  LeaveThrough(desk_, {"Form3", "Form2"});
  Click(open().Command1);
  ASSERT_TRUE(HasSetting(SystemSettingKey(5)));
  EXPECT_EQ(ReadSetting(SystemSettingKey(5)).toStdString(), InitialPasswordStored());
}

// Each comment line of a settings file with the name of the setting or the
// group header it stands in front of, sorted: a save may put the groups in
// another order.
std::vector<std::pair<QString, QString>> CommentsAndWhatTheyExplain(const QByteArray& file) {
  std::vector<std::pair<QString, QString>> out;
  QStringList pending;
  for (const QByteArray& raw : file.split('\n')) {
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.startsWith(';')) {
      pending << line;
    } else if (!line.isEmpty()) {
      for (const QString& c : pending) out.emplace_back(c, line.section('=', 0, 0));
      pending.clear();
    }
  }
  for (const QString& c : pending) out.emplace_back(c, QString());
  std::sort(out.begin(), out.end());
  return out;
}

TEST_F(SystemSettingsTest, SavingKeepsTheExplanationsOfTheShippedSettingsFile) {
  const QString ini = QString::fromStdString(path("Warevane.ini"));
  QFile::remove(ini);
  ASSERT_TRUE(QFile::copy(WAREVANE_SOURCE_DIR "/config/Warevane.ini", ini));
  ASSERT_TRUE(QFile::setPermissions(ini, QFile::ReadOwner | QFile::WriteOwner));
  const auto shipped = CommentsAndWhatTheyExplain(QByteArray::fromStdString(readBytes("Warevane.ini")));
  ASSERT_GE(shipped.size(), 5u);

  desk_.onModal("Form4", [](Window& w) {
    retype(static_cast<SystemSettings&>(w), 0, Q("东方五金公司"));
    Click(Ctl<CommandButton>(w, "Command1"));
  });
  desk_.onModal("Form3", [](Window& m) { Click(Ctl<CommandButton>(m, "Command13")); });
  desk_.onModal("Form2", [](Window& m) { m.close(); });
  open().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form4", "Form3", "Form2"}));

  const QByteArray saved = QByteArray::fromStdString(readBytes("Warevane.ini"));
  EXPECT_EQ(CommentsAndWhatTheyExplain(saved), shipped) << saved.toStdString();
  EXPECT_EQ(CompanyName(), Q("东方五金公司"));
  EXPECT_TRUE(PasswordMatches("8", InitialPasswordStored()));
  EXPECT_EQ(ReadSetting("mainwindow/StatusText"), Q("欢迎使用澄岚库存管理系统"));
  EXPECT_EQ(ReadSetting("tools/Calculator"), "gnome-calculator, kcalc, galculator, xcalc");

  // A second save keeps them once, not twice.
  desk_.onModal("Form4", [](Window& w) { Click(Ctl<CommandButton>(w, "Command1")); });
  desk_.onModal("Form3", [](Window& m) { Click(Ctl<CommandButton>(m, "Command13")); });
  desk_.onModal("Form2", [](Window& m) { m.close(); });
  open().showModal();
  EXPECT_EQ(CommentsAndWhatTheyExplain(QByteArray::fromStdString(readBytes("Warevane.ini"))), shipped);
}

TEST_F(SystemSettingsTest, CancelKeepsNothingAndShowsTheSettingsMenu) {
  SystemSettings& w = open();
  retype(w, 0, Q("不要的名称"));
  retype(w, 7, "N");
  Type(w.Text1[5], "zz");
  EXPECT_FALSE(w.close()) << "the close box is refused";
  LeaveThrough(desk_, {"Form3", "Form2"});
  Click(w.Command2);
  EXPECT_TRUE(w.isClosed());
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form3", "Form2"}));
  EXPECT_EQ(CompanyName(), Q("澄岚库存管理系统"));
  EXPECT_EQ(ExpenseNotesFlag(), "Y");
  EXPECT_FALSE(HasSetting(SystemSettingKey(5)));
  EXPECT_EQ(shownAfterRestart(), kDefaults);
}

TEST_F(SystemSettingsTest, EnterMovesToTheNextBoxAndFinallyToSave) {
  SystemSettings& w = open();
  w.showModeless();
  QApplication::setActiveWindow(&w);
  w.Text1[0]->setFocus();
  for (int i = 0; i < kSystemSettingCount; ++i) {
    ASSERT_TRUE(w.Text1[i]->hasFocus()) << i;
    Press(w.Text1[i], Qt::Key_Return);
  }
  EXPECT_TRUE(w.Command1->hasFocus());
  EXPECT_TRUE(desk_.modalShown().empty()) << "Enter in the boxes saves nothing";
}

// Every box whose text is stored as typed refuses what a file or a report
// cannot hold, as the editors' boxes do: on Enter, and on a save, which
// then writes nothing.  The company name heads every report and export.
TEST_F(SystemSettingsTest, TheBoxesRefuseWhatAFileOrAReportCannotHold) {
  struct Bad {
    const char* text;
    const char* message;
    const char* title;
  } const bad[] = {
      {"新光™公司", "这项目之中有不能保存的字符<™>,请删除。", "警告："},  // outside code page 936
      {"新光,公司", kCommaRefusal, kCommaRefusalTitle},
      {"新光\"公司", kQuoteRefusal, kQuoteRefusalTitle},
      {"新光\t公司", "这项目之中有特殊字符<Tab>,请删除。", "警告："},
      {"新光\n公司", "这项目之中有特殊字符<换行>,请删除。", "警告："},
  };
  const std::string before = readBytes("Warevane.ini");
  for (int i = 0; i < kSystemSettingCount; ++i) {
    if (i == kClearRecordsPasswordBox) continue;
    for (const Bad& b : bad) {
      SCOPED_TRACE(std::to_string(i) + " " + b.text);
      SystemSettings& w = open();
      w.Text1[i]->selectAll();
      Paste(w.Text1[i], Q(b.text));
      for (bool save : {false, true}) {
        desk_.clearRecords();
        w.Text1[i]->deselect();
        save ? Click(w.Command1) : Press(w.Text1[i], Qt::Key_Return);
        ASSERT_EQ(desk_.messages().size(), 1u) << (save ? "save" : "Enter");
        EXPECT_EQ(desk_.messages()[0].text, Q(b.message));
        EXPECT_EQ(desk_.messages()[0].title, Q(b.title));
        EXPECT_EQ(w.focusWidget(), w.Text1[i]);
        EXPECT_EQ(w.Text1[i]->selectedText(), Q(b.text));
        EXPECT_FALSE(w.isClosed());
      }
      EXPECT_TRUE(desk_.modalShown().empty());
      EXPECT_EQ(readBytes("Warevane.ini"), before);
      w.closeWindow();
      forms::FlushClosed();
    }
  }
}

// The password box keeps only the hash of what is typed, so it takes any
// text.
TEST_F(SystemSettingsTest, ThePasswordBoxTakesAnyText) {
  SystemSettings& w = open();
  Paste(w.Text1[5], Q("a,\"™\tb"));
  Press(w.Text1[5], Qt::Key_Return);
  EXPECT_EQ(w.focusWidget(), w.Text1[6]);
  LeaveThrough(desk_, {"Form3", "Form2"});
  Click(w.Command1);
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_TRUE(PasswordMatches(Q("a,\"™\tb").toStdString(), ReadSetting(SystemSettingKey(5)).toStdString()));
}

// A value (here the report header, not the box that has the focus anyway)
// saved before the boxes refused such characters opens selected, so that it
// is seen and put right; the right text then saves.
TEST_F(SystemSettingsTest, AStoredValueAFileCannotHoldOpensSelectedToBePutRight) {
  WriteSetting(SystemSettingKey(1), Q("新光™公司"));
  SystemSettings& w = open();
  EXPECT_EQ(w.Text1[1]->text(), Q("新光™公司"));
  EXPECT_EQ(w.focusWidget(), w.Text1[1]);
  EXPECT_EQ(w.Text1[1]->selectedText(), Q("新光™公司"));
  Type(w.Text1[1], Q("新光公司"));
  LeaveThrough(desk_, {"Form3", "Form2"});
  Click(w.Command1);
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(SystemSetting(1), Q("新光公司"));
}

TEST_F(SystemSettingsTest, UnwritableSettingsFileIsReportedAndTheWindowStays) {
  SystemSettings& w = open();
  retype(w, 0, Q("新名称"));
  // The settings file cannot be written when a folder stands in its place.
  ASSERT_TRUE(QFile::remove(QString::fromStdString(path("Warevane.ini"))));
  ASSERT_TRUE(QDir().mkdir(QString::fromStdString(path("Warevane.ini"))));
  Click(w.Command1);
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_TRUE(desk_.messages()[0].text.contains(Q("设置没有保存"))) << desk_.messages()[0].text.toStdString();
  EXPECT_FALSE(w.isClosed());
  EXPECT_TRUE(desk_.modalShown().empty());
  EXPECT_EQ(w.Text1[0]->text(), Q("新名称")) << "what was typed is not lost";
}

}  // namespace
}  // namespace wv::testing
