// Clearing all data: what is deleted, what is written, what survives, and
// the way on to the exit window.
#include <unistd.h>

#include <QDir>
#include <algorithm>
#include <fstream>
#include <map>

#include "datafiles/counters.h"
#include "datafiles/employee.h"
#include "datafiles/numbers.h"
#include "datafiles/passwords.h"
#include "datafiles/record.h"
#include "signin/clearalldata.h"
#include "signin/exitwindow.h"
#include "support/fixture.h"
#include "support/waysout.h"

namespace wv::testing {
namespace {

// The data files the clear deletes, as the clear's own description lists them.
const std::vector<std::string> kClearedFiles = {
    "Append.lgr",     "Checks.lgr",     "Classes.lgr",    "Comebac.lgr",    "Comelist.lgr",   "Dept.lgr",
    "Manner.lgr",     "Operate.lgr",    "Passexit.lgr",   "Provider.lgr",   "Rating.lgr",     "Redact.lgr",
    "Redactcks.lgr",  "Shichecks.lgr",  "ShichecksY.lgr", "ShickCode.lgr",  "ShickCodeY.lgr", "ShickTemp.lgr",
    "ShickTempY.lgr", "ShiLined.lgr",   "ShiLinedY.lgr",  "ShiLineY.lgr",   "Stackdata.lgr",  "StackdataY.lgr",
    "Stackfull.lgr",  "StackfullY.lgr", "Standard.lgr",   "Stochecks.lgr",  "StochecksY.lgr", "StockCode.lgr",
    "StockCodeY.lgr", "Stockpile.lgr",  "Stodata.lgr",    "StodataY.lgr",   "Stofull.lgr",    "StofullY.lgr",
    "StoLined.lgr",   "StoLinedY.lgr",  "TempCode.lgr",   "TempCodeY.lgr",  "Unitage.lgr",    "Warehouse.lgr",
    "Waste.lgr",      "Wastelist.lgr"};
// The counter files written afterwards, with their start values.
const std::vector<std::pair<std::string, std::string>> kCounterStarts = {
    {"Checks.lgr", "1000"},    {"StoLined.lgr", "1000"},  {"StoLinedY.lgr", "1000"}, {"ShiLined.lgr", "3000"},
    {"ShiLinedY.lgr", "3000"}, {"Shichecks.lgr", "5000"}, {"ShichecksY.lgr", "5000"}, {"Stochecks.lgr", "2000"},
    {"StochecksY.lgr", "2000"}, {"Redactcks.lgr", "6000"}};

// Fixture for the clear: fillFolder sets up a full data folder, withWindow runs a step in the
// window, and snapshot taken before and after shows whether anything changed. Tests whose clear
// succeeds must also script the windows that follow it.
class ClearAllTest : public WindowTest {
 protected:
  // Shows the window and runs the step in it; a window the step leaves open
  // is closed by its close box.
  void withWindow(std::function<void(ClearAllData&)> step) {
    runInside<ClearAllData>([&](ClearAllData& w) {
      step(w);
      // A clear that succeeds closes the window itself; only one that was refused, failed or never
      // started still has to be closed here.
      if (!w.isClosed()) LeaveWindow(w);
    });
  }
  // Every data file filled, plus the files that are not data files.
  void fillFolder() {
    for (const std::string& f : kClearedFiles) writeLines(f, {QuotedLine({f, "旧记录"})});
    // Two staff records, one with a stored password and one in clear text. After a clear a single
    // new administrator must be left, so neither may survive.
    writeLines("Numbers.lgr", {QuotedLine({"5", "张三", "a", "1", "A", MakeStoredPassword("x"), "Y", "N", "Y", "Y"}),
                               QuotedLine({"6", "李四", "a", "1", "V", "y", "N", "N", "N", "N"})});
    writeBytes("Warevane.lock", "");
    // A day folder from an earlier backup and an unrelated .lgr file: both must outlive the clear,
    // which shows that it goes by its list of names and not by the ending.
    ASSERT_TRUE(QDir(dir_.path()).mkpath("Backup/040229"));
    writeLines("Backup/040229/Stackdata.lgr", {"\"1\""});
    writeLines("Notes.lgr", {"not a data file of the system"});
  }
  // Every file of the folder with its bytes.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> out;
    QDir d(dir_.path());
    // Lists the files of the top folder only, so changes inside Backup do not show. Hidden and
    // special files are included, and since the map is keyed by name, an added or missing file
    // makes two snapshots differ just as changed bytes do.
    for (const QString& f : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
      out[f.toStdString()] = readBytes(f.toStdString());
    return out;
  }
  // Kept as plain bytes and turned into a QString with Q where it is compared; the blanks at both
  // ends are part of the text.
  static constexpr const char* kQuestion = "   确定要清除所有记录吗？确定将是一个新的数据库，需要重新建立资料！！     ";
};

// A refusal must leave every file as it was, keep the window open and lead to no further window.
TEST_F(ClearAllTest, AnsweredNoChangesNothing) {
  fillFolder();
  const auto before = snapshot();
  desk_.answer(Answer::No);
  withWindow([](ClearAllData& w) {
    EXPECT_EQ(w.windowTitle(), Q("清除文件"));
    Click(w.Command1);
    EXPECT_FALSE(w.isClosed());
  });
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q(kQuestion));
  EXPECT_EQ(desk_.messages()[0].title, Q("澄岚库存管理系统1.0V"));
  EXPECT_EQ(desk_.messages()[0].buttons, Buttons::YesNo);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form91"});
}

// Scripts Form91 and Form33 by hand instead of using withWindow, since it has to look at the
// folder and the progress bar between the clear and the click that ends the program.
TEST_F(ClearAllTest, AnsweredYesLeavesANewSystemAndEndsAtTheExitWindow) {
  fillFolder();
  // Read before the clear, to be compared with the file afterwards: the settings hold the initial
  // password and must stay as they are.
  const std::string settings = readBytes("Warevane.ini");
  desk_.answer(Answer::Yes);
  // A QPointer turns null when its object is destroyed, so the check in the exit window fails
  // cleanly instead of reading a bar that is gone.
  QPointer<ProgressBar> bar;
  desk_.onModal("Form91", [&](Window& w) {
    auto& c = static_cast<ClearAllData&>(w);
    bar = c.ProgressBar1;
    Click(c.Command1);
    EXPECT_TRUE(c.isClosed());
  });
  desk_.onModal("Form33", [&](Window& w) {
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the bar ran to its end";
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(exists("Passexit.lgr")) << "deleted with the rest";
    Click(static_cast<ExitWindow&>(w).Command1);
  });
  forms::Get<ClearAllData>().showModal();

  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form91", "Form33"}));
  EXPECT_EQ(desk_.maxModalDepth(), 1) << "the clear window closes before the exit window shows";
  EXPECT_TRUE(desk_.ended());
  // Exactly one line: the old record was deleted by the clear, and this one was written by the
  // click in the exit window.
  EXPECT_EQ(readLines("Passexit.lgr"), std::vector<std::string>{"退出系统:编号为：326   日期:2004年3月1日  09:05"});

  // Guards the list above, so that a name dropped from it by mistake does not quietly shorten the
  // check.
  ASSERT_EQ(kClearedFiles.size(), 44u);
  for (const std::string& f : kClearedFiles) {
    auto counter = std::find_if(kCounterStarts.begin(), kCounterStarts.end(), [&](auto& c) { return c.first == f; });
    // Passexit.lgr is deleted by the clear but written again on exit, so it exists by now and is
    // checked on its own above.
    if (f == "Passexit.lgr") continue;
    if (counter != kCounterStarts.end())
      EXPECT_EQ(readBytes(f), counter->second + "\r\n") << f;
    else
      EXPECT_FALSE(exists(f)) << f;
  }
  // The files hold the last number given out, so the first one drawn is one higher: 1000 in
  // Checks.lgr gives 1001. This comes after the byte check, which needs the files as the clear
  // left them.
  for (const auto& [file, start] : kCounterStarts) EXPECT_EQ(NextNumber(file), NumberText(std::stod(start) + 1));

  auto staff = readLines("Numbers.lgr");
  ASSERT_EQ(staff.size(), 1u);
  std::vector<std::string> fields;
  ASSERT_TRUE(SplitLine(staff[0], fields));
  ASSERT_EQ(fields.size(), 10u);
  EXPECT_TRUE(IsHashedPassword(fields[5])) << "never the clear text";
  EXPECT_TRUE(PasswordMatches("8", fields[5]));
  EXPECT_FALSE(PasswordMatches("9", fields[5]));
  // The stored password is compared with itself, because the lines above have already checked it
  // by matching; the other nine fields are compared with fixed values.
  EXPECT_EQ(fields, (std::vector<std::string>{"1", "管理员", "xxxxxxx", "000000", "A", fields[5], "Y", "N", "Y", "Y"}));

  EXPECT_EQ(readBytes("Warevane.ini"), settings);
  EXPECT_TRUE(exists("Warevane.lock"));
  EXPECT_EQ(readLines("Backup/040229/Stackdata.lgr"), std::vector<std::string>{"\"1\""});
  EXPECT_TRUE(exists("Notes.lgr")) << "only the system's own data files go";
}

// Starts from two data files only. Checks.lgr holds 1234 and must go back to 1000, and the
// counters that do not exist yet must be created as well.
TEST_F(ClearAllTest, AFolderWithOnlySomeFilesGetsEveryCounterAndTheStaffFile) {
  writeLines("Stockpile.lgr", {QuotedLine({"1001", "螺丝"})});
  writeLines("Checks.lgr", {"1234"});
  // What a rewrite killed half way left beside a data file goes with it;
  // beside another file it is none of the clear's business.
  writeBytes("Stackfull.lgr.tmpAb12Cd", "\"half");
  writeBytes("Notes.lgr.tmpAb12Cd", "\"half");
  desk_.answer(Answer::Yes);
  LeaveThrough(desk_, {"Form33", "Form2"});
  withWindow([](ClearAllData& w) { Click(w.Command1); });
  EXPECT_FALSE(exists("Stockpile.lgr"));
  // Stackfull.lgr itself was never there, so its left-over temporary file has to be found by name
  // even without the data file beside it.
  EXPECT_FALSE(exists("Stackfull.lgr.tmpAb12Cd"));
  EXPECT_TRUE(exists("Notes.lgr.tmpAb12Cd"));
  for (const auto& [file, start] : kCounterStarts) EXPECT_EQ(readBytes(file), start + "\r\n") << file;
  EXPECT_EQ(readLines("Numbers.lgr").size(), 1u);
  EXPECT_TRUE(desk_.messages().size() == 1) << "only the question";
}

TEST_F(ClearAllTest, AClearTextInitialPasswordSettingIsStoredHashed) {
  // The stream is a temporary that closes at the end of the statement, so the settings are fully
  // written before the clear reads them.
  std::ofstream(path("Warevane.ini"), std::ios::trunc) << "[signin]\nInitialPassword=8\n";
  desk_.answer(Answer::Yes);
  LeaveThrough(desk_, {"Form33", "Form2"});
  withWindow([](ClearAllData& w) { Click(w.Command1); });
  std::vector<std::string> fields;
  // at(0) throws if the staff file has no line, where plain indexing would be undefined.
  ASSERT_TRUE(SplitLine(readLines("Numbers.lgr").at(0), fields));
  EXPECT_TRUE(IsHashedPassword(fields.at(5)));
  EXPECT_TRUE(PasswordMatches("8", fields.at(5)));
}

// The setting is checked before the first file is deleted, because a cleared system without a
// password would let nobody in. The snapshot is taken after the settings are emptied, so it should
// match exactly.
TEST_F(ClearAllTest, WithoutAnInitialPasswordNothingIsCleared) {
  fillFolder();
  writeBytes("Warevane.ini", "");
  const auto before = snapshot();
  desk_.answer(Answer::Yes);
  withWindow([](ClearAllData& w) {
    Click(w.Command1);
    EXPECT_FALSE(w.isClosed());
  });
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(messageTexts().back(),
            Q("设置文件 Warevane.ini 中没有初始密码，清除后将无人能够进入系统。没有清除任何文件。"));
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form91"});
}

TEST_F(ClearAllTest, AFileThatCannotBeDeletedIsNamedAndTheRunStops) {
  fillFolder();
  // The file has to go before a folder can take its name. The folder inside keeps it from being
  // empty, so it cannot be removed by a simple delete.
  ASSERT_EQ(::unlink(path("Stockpile.lgr").c_str()), 0);
  ASSERT_TRUE(QDir(dir_.path()).mkpath("Stockpile.lgr/inside"));
  desk_.answer(Answer::Yes);
  withWindow([](ClearAllData& w) {
    Click(w.Command1);
    // The window stays open and the bar is hidden, so the user can clear again once the cause is
    // gone, as the message asks.
    EXPECT_FALSE(w.isClosed());
    EXPECT_TRUE(w.ProgressBar1->isHidden());
  });
  ASSERT_EQ(desk_.messages().size(), 2u);
  // Start and end are compared separately because the reason between the brackets is not fixed by
  // this test.
  EXPECT_TRUE(desk_.messages()[1].text.startsWith(Q("清除所有记录没有完成：\nStockpile.lgr：无法删除（")))
      << desk_.messages()[1].text.toStdString();
  EXPECT_TRUE(desk_.messages()[1].text.endsWith(Q("\n请排除问题后再清除一次。")));
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form91"}) << "no exit window after a clear that failed";
}

// Two ways of leaving without a clear: the cancel button goes on to the maintenance menu, while
// the close box opens nothing further. One snapshot at the end covers both.
TEST_F(ClearAllTest, CancelReturnsToTheMaintenanceMenuAndTheCloseBoxJustCloses) {
  fillFolder();
  const auto before = snapshot();
  LeaveThrough(desk_, {"Form89", "Form3", "Form2"});
  withWindow([](ClearAllData& w) { Click(w.Command2); });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form91", "Form89", "Form3", "Form2"}));
  EXPECT_EQ(desk_.maxModalDepth(), 1);
  // Forgets the windows of the first half, so the second list holds only Form91 when the close box
  // is used.
  desk_.clearRecords();
  withWindow([](ClearAllData& w) {
    w.close();
    EXPECT_TRUE(w.isClosed());
  });
  EXPECT_EQ(desk_.modalShown(), std::vector<QString>{"Form91"});
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(snapshot(), before);
}

}  // namespace
}  // namespace wv::testing
