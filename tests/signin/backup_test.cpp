// Backup and restore: the work list, the copies into and out of the day
// folders, the questions, the date dialog, and the Operate.lgr lines.
#include <unistd.h>

#include <sys/stat.h>

#include <QDir>
#include <cstdio>

#include "datafiles/record.h"
#include "signin/backupcopy.h"
#include "signin/backupwindow.h"
#include "support/actions.h"
#include "signin/maintenancemenu.h"
#include "support/fixture.h"
#include "support/waysout.h"

namespace wv::testing {
namespace {

// Runs the backup window against a real temporary folder, with message boxes and dialogs answered
// by a script. Answers and date dialogs are queued before the window is shown, the step clicks
// inside it, and the checks then compare file bytes, messages and log lines. This list is in the
// order of the window's rows, which the tests rely on when they pick by number: row 0 is
// Stackdata.lgr, row 1 Stodata.lgr and row 6 Redact.lgr. It is also the order in which ">>" adds
// the files.
const std::vector<std::string> kSeven = {"Stackdata.lgr", "Stodata.lgr",   "Stofull.lgr", "StockCode.lgr",
                                         "Stackfull.lgr", "ShickCode.lgr", "Redact.lgr"};

// Fixture for the window tests: a test queues date dialogs with dateDialog and answers with
// desk_.answer, then calls withWindow, which hands the dialogs to the desktop and blocks until the
// window has been left. Scripts queued after that call come too late for it.
class BackupTest : public WindowTest {
 protected:
  // Shows the backup window and runs the step in it; the date dialogs
  // scripted so far answer inside it, in order.  A window the step leaves
  // open is left by its exit button, through the access prompt.
  void withWindow(std::function<void(BackupWindow&)> step) {
    // The step is captured by value because it runs later, inside showModal.
    desk_.onModal("Form88", [this, step](Window& w) {
      step(static_cast<BackupWindow&>(w));
      // A step may leave the window itself, as the exit button test does; the ways out are then
      // already scripted and used, so scripting them again here would be wrong.
      if (w.isClosed()) return;
      LeaveThrough(desk_, {"Form47", "Form2"});
      LeaveWindow(w);
    });
    // Dialogs are handed over in the order they were queued, so the first dateDialog call answers
    // the first Form90.
    for (auto& d : dialogs_) desk_.onModal("Form90", std::move(d));
    // Drops the moved-from entries, so a test that calls withWindow again, as the six-digit test
    // does in its loop, starts with no old dialogs.
    dialogs_.clear();
    forms::Get<BackupWindow>().showModal();
  }
  // A date dialog to come: the box's text is replaced by typed (when given),
  // then the button is clicked.
  void dateDialog(const char* button, std::optional<QString> typed = {}) {
    // Copies its captures since the dialog opens only after dateDialog has returned. The button
    // name is copied as a pointer, so it must outlive the call; the callers pass string literals.
    dialogs_.push_back([=](Window& w) {
      auto& d = static_cast<BackupDateDialog&>(w);
      // Without typed text the box keeps what it opened with. Otherwise the old text is selected
      // and deleted first, because the box opens with today's day and typing would otherwise mix
      // with it.
      if (typed) {
        d.Text1->selectAll();
        Press(d.Text1, Qt::Key_Delete);
        Type(d.Text1, *typed);
      }
      Click(Ctl<CommandButton>(d, button));
    });
  }
  // Creates missing parent folders too, and a folder that already exists counts as success. The
  // path is relative to the test's data folder.
  void makeFolder(const std::string& rel) { ASSERT_TRUE(QDir(dir_.path()).mkpath(QString::fromStdString(rel))); }
  // A data file whose line names it and its version, so a copy from or to
  // the wrong place shows.
  static std::string content(const std::string& name, const std::string& tag) {
    // The line end is part of the result, so it can be compared directly with what readText
    // returns for a whole file.
    return QuotedLine({name, tag, "中文"}) + "\r\n";
  }
  void writeText(const std::string& rel, const std::string& text) {
    // Cuts the final "\r\n" off before writing, as writeLines puts the line end on itself; the
    // text must therefore end in those two characters, as content's does.
    writeLines(rel, {text.substr(0, text.size() - 2)});
  }
  // A log that does not exist reads as an empty list, so a test can compare without first asking
  // whether anything was logged.
  std::vector<std::string> operateLog() const { return exists("Operate.lgr") ? readLines("Operate.lgr") : std::vector<std::string>{}; }
  static std::string logLine(const std::string& action, const std::string& file) {
    // Operator, date and time are fixed for the tests, and the date matches the day folder 040301.
    // Action and file are joined with nothing between them, so a failed action brings its own
    // colon, as in "备份数据库失败:".
    return action + file + "  操作员：326   2004年3月1日  09:05";
  }
  // Files of a folder whose names start with "tmp": left-over temporary copies.
  std::vector<std::string> tempFiles(const std::string& rel) const {
    std::vector<std::string> out;
    // QDir::System makes the listing include links that lead nowhere and special files, which
    // QDir::Files alone would pass over.
    for (const QString& f : QDir(dir_.path() + "/" + QString::fromStdString(rel)).entryList(QDir::Files | QDir::System))
      if (f.startsWith("tmp")) out.push_back(f.toStdString());
    return out;
  }
  // Date dialogs queued for the next withWindow call, in the order they will open.
  std::vector<ScriptedDesktop::Step> dialogs_;

  static QStringList Names(std::initializer_list<const char*> names) {
    QStringList out;
    for (const char* n : names) out << n;
    return out;
  }
};

// Follows one expected list through each button, so a wrong step shows up at the click that caused
// it. The work list may hold a file more than once: after one ">" and one ">>" it has eight rows,
// with Stofull.lgr at rows 0 and 3.
TEST_F(BackupTest, WorkListButtons) {
  withWindow([](BackupWindow& w) {
    EXPECT_EQ(w.windowTitle(), Q("备份数据"));
    EXPECT_EQ(Rows(w.List2), (QStringList{Q("总库存数据库"), Q("采购验收数据库"), Q("采购明细数据库"),
                                          Q("采购单据数据库"), Q("出库明细数据库"), Q("出库单据数据库"),
                                          Q("修改单据数据库")}));
    EXPECT_TRUE(w.List3->listCount() == 0 && w.Label4->text().isEmpty() && w.Label3->text().isEmpty());

    Click(w.Command5);  // ">" with nothing selected
    EXPECT_EQ(w.List3->listCount(), 0);

    ClickRow(w.List2, 2);
    // List2 shows titles while List1 holds the file names behind them, so the two selections must
    // agree or the wrong file name would be added.
    EXPECT_EQ(w.List1->listIndex(), 2) << "the hidden file list follows the display list";
    Click(w.Command5);
    EXPECT_EQ(Rows(w.List3), Names({"Stofull.lgr"}));

    Click(w.Command7);  // ">>" adds all seven, also those already listed
    QStringList expected = Names({"Stofull.lgr", "Stackdata.lgr", "Stodata.lgr", "Stofull.lgr", "StockCode.lgr",
                                  "Stackfull.lgr", "ShickCode.lgr", "Redact.lgr"});
    EXPECT_EQ(Rows(w.List3), expected);

    DblClickRow(w.List2, 6);
    DblClickRow(w.List2, 6);
    expected << "Redact.lgr" << "Redact.lgr";
    EXPECT_EQ(Rows(w.List3), expected);

    // Row 1 is Stackdata.lgr, right after the Stofull.lgr added on its own; the expected list
    // drops the same index.
    ClickRow(w.List3, 1);  // "<" takes the selected entry off
    Click(w.Command6);
    expected.removeAt(1);
    EXPECT_EQ(Rows(w.List3), expected);
    // Taking an entry off also clears the selection, so a second click must not remove the entry
    // that moved up into its place.
    Click(w.Command6);  // nothing selected now
    EXPECT_EQ(Rows(w.List3), expected);

    Click(w.Command8);  // "<<"
    EXPECT_EQ(w.List3->listCount(), 0);
    Click(w.Command7);
    Click(w.Command3);  // "清除所有"
    EXPECT_EQ(w.List3->listCount(), 0);
    EXPECT_EQ(w.List1->listCount(), 7) << "the file list never grows";
  });
  // Editing the work list alone raises no box and writes no log line.
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_FALSE(exists("Operate.lgr"));
}

// One Yes is enough for seven files, because no earlier copies exist and so no replace question
// comes up. The day folder is not made here: the backup has to create it.
TEST_F(BackupTest, BackupCopiesEveryListedFileIntoTodaysFolder) {
  for (const auto& f : kSeven) writeText(f, content(f, "live"));
  desk_.answer(Answer::Yes);
  withWindow([&](BackupWindow& w) {
    Click(w.Command7);
    Click(w.Command1);
    // A finished run empties the work list and its selection, but leaves the window open for
    // another.
    EXPECT_EQ(w.List3->listCount(), 0);
    EXPECT_EQ(w.List3->listIndex(), -1);
    EXPECT_FALSE(w.isClosed());
    EXPECT_FALSE(w.ProgressBar1->isVisible());
  });
  ASSERT_EQ(desk_.messages().size(), 1u);
  const auto& q = desk_.messages()[0];
  EXPECT_EQ(q.text, Q("     警告！确定要备份右边文件吗？ 确定将覆盖当天上一次备份的数据，是否继续？？  "));
  EXPECT_EQ(q.title, Q("澄岚库存管理系统1.0V"));
  EXPECT_EQ(q.buttons, Buttons::YesNo);
  std::vector<std::string> expectedLog;
  for (const auto& f : kSeven) {
    EXPECT_EQ(readBytes("Backup/040301/" + f), readBytes(f)) << f;
    expectedLog.push_back(logLine("备份数据库", f));
  }
  // One log line for each file, in the order of the work list.
  EXPECT_EQ(operateLog(), expectedLog);
  EXPECT_TRUE(tempFiles("Backup/040301").empty());
}

// Answers are used in order, so the box about the empty list takes the first Yes. That Yes must
// not start a backup.
TEST_F(BackupTest, NothingIsCopiedWithoutAListOrAYes) {
  writeText("Stackdata.lgr", content("Stackdata.lgr", "live"));
  desk_.answer(Answer::Yes);  // to the empty-list box
  desk_.answer(Answer::No);   // to the backup question
  withWindow([](BackupWindow& w) {
    Click(w.Command1);
    DblClickRow(w.List2, 0);
    Click(w.Command1);
    EXPECT_EQ(Rows(w.List3), QStringList{"Stackdata.lgr"}) << "a refused run keeps the list";
  });
  EXPECT_EQ(messageTexts(), (std::vector<QString>{
                                Q("   对不起！请您从左边选择需要备份文件到右边方框中!!       "),
                                Q("     警告！确定要备份右边文件吗？ 确定将覆盖当天上一次备份的数据，是否继续？？  ")}));
  // The day folder may be made only after the question is answered with Yes; a refusal leaves not
  // even an empty Backup folder.
  EXPECT_FALSE(exists("Backup"));
  EXPECT_FALSE(exists("Operate.lgr"));
}

// Two runs use five answers. The first takes Yes to the backup and No to replacing; the second
// takes Yes to the backup and then one replace question for each of the two entries, since the
// copy made for the first entry is already there for the second.
TEST_F(BackupTest, ASecondCopyAsksBeforeReplacing) {
  writeText("Stackdata.lgr", content("Stackdata.lgr", "morning"));
  makeFolder("Backup/040301");
  writeText("Backup/040301/Stackdata.lgr", content("Stackdata.lgr", "earlier"));
  desk_.answer(Answer::Yes);  // back up
  desk_.answer(Answer::No);   // keep the earlier copy
  desk_.answer(Answer::Yes);  // back up
  desk_.answer(Answer::Yes);  // replace
  desk_.answer(Answer::Yes);  // replace again (listed twice)
  withWindow([&](BackupWindow& w) {
    DblClickRow(w.List2, 0);
    Click(w.Command1);
    EXPECT_EQ(readText("Backup/040301/Stackdata.lgr"), content("Stackdata.lgr", "earlier"));
    // A copy declined at the replace question is neither a success nor a failure, so it leaves no
    // log line of either kind.
    EXPECT_TRUE(operateLog().empty()) << "a file not copied is not logged as copied";

    DblClickRow(w.List2, 0);
    DblClickRow(w.List2, 0);
    Click(w.Command1);
  });
  // The boxes come as backup, replace, backup, replace, replace, so index 1 is the first replace
  // question.
  ASSERT_EQ(desk_.messages().size(), 5u);
  EXPECT_EQ(desk_.messages()[1].text, Q("目标文件夹中已有文件 Stackdata.lgr，是否用当前的文件替换它？"));
  EXPECT_EQ(desk_.messages()[1].title, Q("确认文件替换"));
  EXPECT_EQ(desk_.messages()[1].buttons, Buttons::YesNo);
  EXPECT_EQ(readText("Backup/040301/Stackdata.lgr"), content("Stackdata.lgr", "morning"));
  EXPECT_EQ(operateLog(), (std::vector<std::string>{logLine("备份数据库", "Stackdata.lgr"),
                                                    logLine("备份数据库", "Stackdata.lgr")}));
}

// Three of seven sources fail in the middle of the list, and the files after them must still be
// copied.
TEST_F(BackupTest, AFileThatCannotBeReadFailsAloneAndIsNamed) {
  for (const auto& f : kSeven) writeText(f, content(f, "live"));
  // Unreadable in ways that hold also for root: a folder of the same name,
  // a link to nothing, and a file that is not there at all.
  ASSERT_EQ(::unlink(path("Stodata.lgr").c_str()), 0);
  makeFolder("Stodata.lgr");
  ASSERT_EQ(::unlink(path("Stofull.lgr").c_str()), 0);
  // The link itself exists but its target does not, so the file counts as not found, just like the
  // one deleted below.
  ASSERT_EQ(::symlink(path("gone.lgr").c_str(), path("Stofull.lgr").c_str()), 0);
  ASSERT_EQ(::unlink(path("Stackfull.lgr").c_str()), 0);
  desk_.answer(Answer::Yes);
  withWindow([](BackupWindow& w) {
    Click(w.Command7);
    Click(w.Command1);
    EXPECT_EQ(w.List3->listCount(), 0);
  });
  ASSERT_EQ(desk_.messages().size(), 2u);
  // All failures are gathered into one box after the run, one line each in work list order,
  // instead of one box per file.
  EXPECT_EQ(desk_.messages()[1].text, Q("以下文件未能备份：\n"
                                        "Stodata.lgr：源文件不是普通文件，无法读取\n"
                                        "Stofull.lgr：找不到源文件\n"
                                        "Stackfull.lgr：找不到源文件"));
  std::vector<std::string> expectedLog;
  for (const auto& f : kSeven) {
    bool failed = f == "Stodata.lgr" || f == "Stofull.lgr" || f == "Stackfull.lgr";
    // Failed files are logged too, in their place among the successful ones.
    expectedLog.push_back(logLine(failed ? "备份数据库失败:" : "备份数据库", f));
    if (failed)
      EXPECT_FALSE(exists("Backup/040301/" + f)) << f;
    else
      EXPECT_EQ(readBytes("Backup/040301/" + f), readBytes(f)) << f;
  }
  EXPECT_EQ(operateLog(), expectedLog);
  EXPECT_TRUE(tempFiles("Backup/040301").empty());
}

// Cancelling must take effect before anything is set: the work list stays, both labels stay empty
// and the restore question is never reached, which is why no answer is queued.
TEST_F(BackupTest, RestoreCancelledInTheDateDialogChangesNothing) {
  writeText("Stackdata.lgr", content("Stackdata.lgr", "live"));
  makeFolder("Backup/040301");
  writeText("Backup/040301/Stackdata.lgr", content("Stackdata.lgr", "old"));
  dateDialog("Command2");
  withWindow([](BackupWindow& w) {
    DblClickRow(w.List2, 0);
    Click(w.Command2);
    EXPECT_EQ(Rows(w.List3), QStringList{"Stackdata.lgr"});
    EXPECT_EQ(w.Label3->text(), "");
    EXPECT_EQ(w.Label4->text(), "");
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form88", "Form90", "Form47", "Form2"}));
  EXPECT_TRUE(desk_.messages().empty()) << "no question";
  EXPECT_EQ(readText("Stackdata.lgr"), content("Stackdata.lgr", "live"));
  EXPECT_FALSE(exists("Operate.lgr"));
}

// Rows 0 and 6 are listed while Stodata.lgr is not, though it also lies in the day folder; it
// serves to show that only listed files are restored. The three answers go to the restore question
// and to one replace question for each live file.
TEST_F(BackupTest, RestoreFromADayCopiesEachFileBackAndLogsIt) {
  makeFolder("Backup/030815");
  for (const char* f : {"Stackdata.lgr", "Redact.lgr", "Stodata.lgr"}) {
    writeText(f, content(f, "live"));
    writeText(std::string("Backup/030815/") + f, content(f, "030815"));
  }
  dateDialog("Command3", "030815");
  desk_.answer(Answer::Yes);  // restore
  desk_.answer(Answer::Yes);  // replace Stackdata.lgr
  desk_.answer(Answer::Yes);  // replace Redact.lgr
  withWindow([](BackupWindow& w) {
    DblClickRow(w.List2, 0);
    DblClickRow(w.List2, 6);
    Click(w.Command2);
    // Label3 keeps the day used and Label4 the mode, where "1" stands for a restore and empty text
    // for a backup.
    EXPECT_EQ(w.Label3->text(), "030815");
    EXPECT_EQ(w.Label4->text(), "1");
    EXPECT_EQ(w.List3->listCount(), 0);
  });
  ASSERT_EQ(desk_.messages().size(), 3u);
  EXPECT_EQ(desk_.messages()[0].text,
            Q("   警告！确定此操作，库存数据库里所有的数据将恢复到“ 030815 ”前数据！是否继续？？"));
  EXPECT_EQ(desk_.messages()[1].text, Q("目标文件夹中已有文件 Stackdata.lgr，是否用备份中的文件替换它？"));
  EXPECT_EQ(readText("Stackdata.lgr"), content("Stackdata.lgr", "030815"));
  EXPECT_EQ(readText("Redact.lgr"), content("Redact.lgr", "030815"));
  EXPECT_EQ(readText("Stodata.lgr"), content("Stodata.lgr", "live")) << "not listed, not restored";
  EXPECT_EQ(operateLog(), (std::vector<std::string>{logLine("恢复数据库", "Stackdata.lgr"),
                                                    logLine("恢复数据库", "Redact.lgr")}));
  // A restore writes into the data folder itself, so that is where a left-over temporary copy
  // would be.
  EXPECT_TRUE(tempFiles(".").empty());
}

// Each typed text breaks the rule in its own way: a path, too short, too long, a letter O, a
// trailing blank, full-width digits.
TEST_F(BackupTest, RestoreDateMustBeSixDigits) {
  writeText("Stackdata.lgr", content("Stackdata.lgr", "live"));
  // Files a crafted date could reach if it were used as a path.
  makeFolder("x");
  writeText("x/Stackdata.lgr", content("Stackdata.lgr", "outside"));
  // These folders really exist and hold a readable file, so a date that slipped through would
  // change the live file instead of just failing to find its source.
  for (const char* day : {"0308", "03081"}) {
    makeFolder(std::string("Backup/") + day);
    writeText(std::string("Backup/") + day + "/Stackdata.lgr", content("Stackdata.lgr", "short"));
  }
  for (const char* typed : {"../x", "0308", "03081", "0308155", "03O815", "03081 ", "０３０８１５"}) {
    SCOPED_TRACE(typed);
    // Clears the records of the round before, so that exactly one message is expected in every
    // round.
    desk_.clearRecords();
    dateDialog("Command3", Q(typed));
    withWindow([](BackupWindow& w) {
      DblClickRow(w.List2, 0);
      Click(w.Command2);
      EXPECT_EQ(Rows(w.List3), QStringList{"Stackdata.lgr"});
      EXPECT_EQ(w.Label4->text(), "");
    });
    EXPECT_EQ(messageTexts(),
              std::vector<QString>{Q("恢复日期必须是六位数字（年月日，例如 2003年8月15日＝030815），没有恢复任何文件。")});
  }
  EXPECT_EQ(readText("Stackdata.lgr"), content("Stackdata.lgr", "live"));
  EXPECT_FALSE(exists("Operate.lgr"));
}

// The box is changed to another day before the today button is clicked, so a restore that read the
// box would look in 030815, which does not exist here.
TEST_F(BackupTest, TodayButtonUsesTodaysFolderWhateverTheBoxHolds) {
  writeText("Redact.lgr", content("Redact.lgr", "live"));
  makeFolder("Backup/040301");
  writeText("Backup/040301/Redact.lgr", content("Redact.lgr", "today"));
  dialogs_.push_back([](Window& w) {
    auto& d = static_cast<BackupDateDialog&>(w);
    EXPECT_EQ(d.windowTitle(), Q("时间选择"));
    EXPECT_EQ(d.Text1->text(), "040301") << "the box opens with today";
    d.close();
    EXPECT_FALSE(d.isClosed()) << "close box refused";
    // Sets the text directly, as what matters is what the box holds and not how it got there.
    d.Text1->setText("030815");
    Click(d.Command1);
  });
  desk_.answer(Answer::Yes);
  desk_.answer(Answer::Yes);
  withWindow([](BackupWindow& w) {
    DblClickRow(w.List2, 6);
    Click(w.Command2);
    EXPECT_EQ(w.Label3->text(), "040301");
  });
  EXPECT_EQ(readText("Redact.lgr"), content("Redact.lgr", "today"));
}

// Rows 0, 6 and 1 give a source that is a folder, one that is missing and a good one last, so the
// good one shows that the run goes on after failures.
TEST_F(BackupTest, AFailedRestoreLeavesTheLiveFileAsItWas) {
  writeText("Stackdata.lgr", content("Stackdata.lgr", "live"));
  writeText("Redact.lgr", content("Redact.lgr", "live"));
  writeText("Stodata.lgr", content("Stodata.lgr", "live"));
  makeFolder("Backup/030815/Stackdata.lgr");  // a folder, not a file
  writeText("Backup/030815/Stodata.lgr", content("Stodata.lgr", "030815"));
  const std::string before = readBytes("Stackdata.lgr");
  dateDialog("Command3", "030815");
  desk_.answer(Answer::Yes);  // restore
  // Only one replace answer is needed although all three live files exist: a source that cannot be
  // read is found out before the replace question is asked.
  desk_.answer(Answer::Yes);  // replace Stodata.lgr
  withWindow([](BackupWindow& w) {
    for (int row : {0, 6, 1}) DblClickRow(w.List2, row);
    Click(w.Command2);
  });
  EXPECT_EQ(readBytes("Stackdata.lgr"), before);
  EXPECT_EQ(readText("Redact.lgr"), content("Redact.lgr", "live"));
  EXPECT_EQ(readText("Stodata.lgr"), content("Stodata.lgr", "030815"));
  EXPECT_EQ(messageTexts().back(), Q("以下文件未能恢复，原有文件保持不变：\n"
                                     "Stackdata.lgr：源文件不是普通文件，无法读取\n"
                                     "Redact.lgr：找不到源文件"));
  EXPECT_EQ(operateLog(), (std::vector<std::string>{logLine("恢复数据库失败:", "Stackdata.lgr"),
                                                    logLine("恢复数据库失败:", "Redact.lgr"),
                                                    logLine("恢复数据库", "Stodata.lgr")}));
  EXPECT_TRUE(tempFiles(".").empty());
}

// Label4 is followed through three actions. A confirmed restore sets "1", a refused restore leaves
// it, and the backup button clears it before its question is answered.
TEST_F(BackupTest, ModeFollowsTheLastConfirmedAction) {
  makeFolder("Backup/030815");
  writeText("Backup/030815/Redact.lgr", content("Redact.lgr", "030815"));
  dateDialog("Command3", "030815");
  desk_.answer(Answer::Yes);  // restore (no live file: no replace question)
  dateDialog("Command3", "030815");
  desk_.answer(Answer::No);  // a second restore refused
  desk_.answer(Answer::No);  // backup refused
  withWindow([&](BackupWindow& w) {
    DblClickRow(w.List2, 6);
    Click(w.Command2);
    EXPECT_EQ(w.Label4->text(), "1");
    EXPECT_EQ(readText("Redact.lgr"), content("Redact.lgr", "030815"));
    // The first restore emptied the work list, so the file is added again. The refused restore
    // keeps it, which gives the backup button below a list to ask about.
    DblClickRow(w.List2, 6);
    Click(w.Command2);
    EXPECT_EQ(w.Label4->text(), "1") << "a refused restore leaves the mode";
    Click(w.Command1);
    EXPECT_EQ(w.Label4->text(), "") << "the backup button sets backup even when refused";
  });
  EXPECT_EQ(desk_.unanswered(), 0);
}

// Coming from the maintenance menu, the exit goes straight to Form3, while the close box is
// refused.
TEST_F(BackupTest, LeftOnlyThroughItsExitButtonBackToTheSettingsMenu) {
  // Reached from the maintenance menu, past the access prompt.
  desk_.onModal("Form89", [](Window& w) {
    auto& m = static_cast<MaintenanceMenu&>(w);
    Type(m.Text1, "1");
    Press(m.Text1, Qt::Key_Return);
  });
  desk_.onModal("Form88", [](Window& w) {
    auto& b = static_cast<BackupWindow&>(w);
    b.close();
    EXPECT_FALSE(b.isClosed());
    EXPECT_TRUE(b.isVisible());
    Click(b.Command4);
    EXPECT_TRUE(b.isClosed());
  });
  LeaveThrough(desk_, {"Form3", "Form2"});
  forms::Get<MaintenanceMenu>().showModal();
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form89", "Form88", "Form3", "Form2"}));
  // A depth of one means that each window closes before the next one shows, so windows never pile
  // up on each other.
  EXPECT_EQ(desk_.maxModalDepth(), 1);
}

// Shown directly, without the menu before it, the same exit button must lead to Form47 first. The
// ways out are scripted inside the step because it leaves the window itself.
TEST_F(BackupTest, OpenedFromElsewhereItsExitLeadsThroughTheAccessPrompt) {
  withWindow([this](BackupWindow& w) {
    LeaveThrough(desk_, {"Form47", "Form2"});
    Click(w.Command4);
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form88", "Form47", "Form2"}))
      << "never the settings menu without the prompt";
  EXPECT_EQ(desk_.maxModalDepth(), 1);
}

// A source that opens as a regular file but fails on the first read, so a
// copy breaks off part-way, after its temporary file exists.
class BrokenSourceTest : public BackupTest {
 protected:
  // The base set-up runs first because the fixture needs its folder. A skip raised here also keeps
  // the test body from running on systems without such a file.
  void SetUp() override {
    BackupTest::SetUp();
    if (!ReadsFail("/proc/self/mem")) GTEST_SKIP() << "no file here that fails on reading";
  }
  static bool ReadsFail(const char* file) {
    FILE* f = std::fopen(file, "rb");
    if (!f) return false;
    char c;
    // A short read alone could be the end of an empty file; ferror tells a real read error from
    // that. fread must come first, since it sets the flag.
    bool failed = std::fread(&c, 1, 1, f) != 1 && std::ferror(f);
    std::fclose(f);
    return failed;
  }
  // Puts a link under the data file's name, so opening that name reaches the failing source.
  void breakSource(const std::string& rel) { ASSERT_EQ(::symlink("/proc/self/mem", path(rel).c_str()), 0) << rel; }
};

// Row 1, the broken source, comes before row 0, so the good copy shows that the run continues.
// Three boxes come up: the backup question, the replace question for Stodata.lgr and the list of
// failures. Stackdata.lgr has no earlier copy and asks nothing.
TEST_F(BrokenSourceTest, ABackupBrokenOffPartWayKeepsTheEarlierCopyWhole) {
  writeText("Stackdata.lgr", content("Stackdata.lgr", "live"));
  breakSource("Stodata.lgr");
  makeFolder("Backup/040301");
  writeText("Backup/040301/Stodata.lgr", content("Stodata.lgr", "earlier"));
  const std::string earlier = readBytes("Backup/040301/Stodata.lgr");
  desk_.answer(Answer::Yes);  // back up
  desk_.answer(Answer::Yes);  // replace the earlier copy
  withWindow([](BackupWindow& w) {
    for (int row : {1, 0}) DblClickRow(w.List2, row);
    Click(w.Command1);
    EXPECT_EQ(w.List3->listCount(), 0);
  });
  EXPECT_EQ(readBytes("Backup/040301/Stodata.lgr"), earlier);
  EXPECT_EQ(readBytes("Backup/040301/Stackdata.lgr"), readBytes("Stackdata.lgr"));
  EXPECT_TRUE(tempFiles("Backup/040301").empty());
  ASSERT_EQ(desk_.messages().size(), 3u);
  // Only the start is compared, as the text after the bracket is the reason for the read error and
  // not fixed by this test.
  EXPECT_TRUE(desk_.messages()[2].text.startsWith(Q("以下文件未能备份：\nStodata.lgr：读取源文件出错（")))
      << desk_.messages()[2].text.toStdString();
  EXPECT_EQ(operateLog(), (std::vector<std::string>{logLine("备份数据库失败:", "Stodata.lgr"),
                                                    logLine("备份数据库", "Stackdata.lgr")}));
}

// Here the broken file is the backup and the live file is the target. Even after a Yes to
// replacing it, the live file must keep its bytes until a complete copy is ready.
TEST_F(BrokenSourceTest, ARestoreBrokenOffPartWayLeavesTheLiveFileAsItWas) {
  writeText("Redact.lgr", content("Redact.lgr", "live"));
  const std::string live = readBytes("Redact.lgr");
  makeFolder("Backup/030815");
  breakSource("Backup/030815/Redact.lgr");
  dateDialog("Command3", "030815");
  desk_.answer(Answer::Yes);  // restore
  desk_.answer(Answer::Yes);  // replace the live file
  withWindow([](BackupWindow& w) {
    DblClickRow(w.List2, 6);
    Click(w.Command2);
  });
  EXPECT_EQ(readBytes("Redact.lgr"), live);
  EXPECT_TRUE(tempFiles(".").empty());
  EXPECT_TRUE(messageTexts().back().startsWith(Q("以下文件未能恢复，原有文件保持不变：\nRedact.lgr：读取源文件出错（")));
  EXPECT_EQ(operateLog(), std::vector<std::string>{logLine("恢复数据库失败:", "Redact.lgr")});
}

using BackupCopyTest = DataFolderTest;

TEST_F(BackupCopyTest, ACopyReplacesTheTargetInOneStepOrNotAtAll) {
  // Uses EXPECT and not ASSERT because the lambda returns a value, and ASSERT works only in
  // functions returning void.
  auto inode = [&](const std::string& name) {
    struct stat st {};
    EXPECT_EQ(::stat(path(name).c_str(), &st), 0) << name;
    return st.st_ino;
  };
  ASSERT_TRUE(QDir(dir_.path()).mkpath("in"));
  writeBytes("in/Stackdata.lgr", "new\r\n");
  // The old text is longer than the new one, so bytes left over from writing into the old file
  // would show in the comparison.
  writeBytes("Stackdata.lgr", "old old old\r\n");
  const auto before = inode("Stackdata.lgr");
  // An empty result means success; otherwise the result is the reason for the failure.
  EXPECT_EQ(CopyFileInto(path("in/Stackdata.lgr"), dir_.path().toStdString(), "Stackdata.lgr"), "");
  EXPECT_EQ(readBytes("Stackdata.lgr"), "new\r\n");
  EXPECT_NE(inode("Stackdata.lgr"), before) << "a new file put in place, not the old one written over";

  // A target that cannot be replaced keeps what it was, and no temporary file stays.
  ASSERT_TRUE(QDir(dir_.path()).mkpath("Redact.lgr/inside"));
  // A folder that is not empty cannot be replaced by a file. rfind with position 0 tests only the
  // start of the message, so 0 means that it begins with the expected words.
  EXPECT_EQ(CopyFileInto(path("in/Stackdata.lgr"), dir_.path().toStdString(), "Redact.lgr").rfind("无法替换目标文件", 0),
            0u);
  EXPECT_TRUE(QDir(dir_.path() + "/Redact.lgr/inside").exists());
  EXPECT_EQ(QDir(dir_.path()).entryList({"tmp*"}, QDir::Files), QStringList{});
}

// The name is year, month and day in two digits each, so 2003-8-15 gives 030815. The check asks
// for six ASCII digits and not for a real date, which is why 999999 passes. Six of the bad names
// are six characters long, so length alone would not refuse them.
TEST_F(BackupCopyTest, DayNames) {
  EXPECT_EQ(BackupDayName({2003, 8, 15}), "030815");
  EXPECT_EQ(BackupDayName({2010, 12, 1}), "101201");
  for (const char* ok : {"030815", "000000", "999999"}) EXPECT_TRUE(IsBackupDayName(ok)) << ok;
  for (const char* bad : {"", "0308", "0308155", "../x/1", "03-815", "03081a", "/03081", "0308\n5"})
    EXPECT_FALSE(IsBackupDayName(bad)) << bad;
}

}  // namespace
}  // namespace wv::testing
