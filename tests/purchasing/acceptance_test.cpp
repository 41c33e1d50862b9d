// The acceptance window and its loader: listing the pending lines with their
// amounts, the print of the list, and the start of the posting program by
// the employee's own password and rights.
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include "desktop/qtdesktop.h"
#include "acceptance_testing.h"
#include "support/drawn.h"

namespace wv::testing {
namespace {

const QString kTime = "2004-03-01 09:05:00";  // the scripted desktop's clock

// The company name is written before the window opens, since the window shows it from the start.
// The only form on record at the end is Form17: opening the window does not bring up the loader by
// itself.
TEST_F(AcceptanceTest, TheWindowOpensEmptyWithItsTextsAndAMaskedCommandBox) {
  writeSettings("[system]\nCompanyName=\"东方五金\"\n");
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    EXPECT_EQ(w.windowTitle(), Q("入库验收"));
    EXPECT_EQ(w.Labeluu->text(), Q("东方五金"));
    EXPECT_TRUE(w.Labeluu->font().bold());
    EXPECT_EQ(w.Label1->text(), Q("确定...............................:"));
    EXPECT_EQ(w.Label2->text(), Q("购号         编号        商品名称                  仓库         采购日期        "
                                  "          数量         单位         单价          总计"));
    EXPECT_EQ(w.Label33->text(), Q("序号\t商号\t商品名称\t仓库\t日期\t\t\t数量\t单位\t单价\t金额\t货商"));
    // The label lies at or beyond the right edge of the window, yet its text matters: the same
    // tab-separated header is expected between the two rules of the printed list.
    EXPECT_GE(w.Label33->x(), w.width()) << "the printed header is not shown";
    EXPECT_EQ(w.Label6->text(), Q("总共符合记录:"));
    EXPECT_EQ(w.Label7->text(), "0");
    EXPECT_EQ(w.List1->listCount(), 0);
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Text1->toolTip(), Q("<L>,空白,<?>=查询,<P>=打印"));
    EXPECT_EQ(w.focusWidget(), w.Text1);
    // No Enter follows, so the password stays in the box, where its real text and its masked
    // display can be compared.
    TypeKeys(w.Text1, kPassword);
    EXPECT_EQ(w.Text1->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.Text1->text(), kPassword);
    // The 5 is the length of the fixture's kPassword and has to change with it.
    EXPECT_EQ(w.Text1->displayText(), QString(5, '*')) << "what is typed does not show";
    leave(w);
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form17"}));
}

TEST_F(AcceptanceTest, EmptyQuestionMarkAndCapitalLLoadTheListWithAmountsButSmallLDoesNot) {
  // The rows cover the forms an amount can take. 3 x 4 is expected as 12.00 and 2 x 2.5 as 5.00,
  // but 3 x 2.5 as 7.5, without a second decimal. The quantity "x" is no number, so its amount
  // stays empty while the line is still listed and counted.
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1001"),
                             Pending("2001", "A200", "螺母", "02", "2", "2.5", "1002"),
                             Pending("2002", "A300", "垫片", "01", "3", "2.5", "1003", "S7"),
                             Pending("2003", "A400", "铆钉", "03", "x", "2", "1004")});
  // The order number comes first here although it is the fourth field of the record. The doubled
  // tabs leave empty columns, and the 01 between quantity and price is the fixed unit that Pending
  // writes, not the warehouse.
  const QStringList expected{Q("2001\tA100\t螺丝\t\t01\t04-02-20\t\t3\t01\t4\t12.00\tS9"),
                             Q("2001\tA200\t螺母\t\t02\t04-02-20\t\t2\t01\t2.5\t5.00\tS9"),
                             Q("2002\tA300\t垫片\t\t01\t04-02-20\t\t3\t01\t2.5\t7.5\tS7"),
                             Q("2003\tA400\t铆钉\t\t03\t04-02-20\t\tx\t01\t2\t\tS9")};
  for (const char* typed : {"", "?", "L"}) {
    SCOPED_TRACE(typed);
    // The records are emptied on each pass, so the forms, messages and starts checked below belong
    // to this one command.
    desk_.clearRecords();
    runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
      // The loader is modal and opens inside the key press of the next line, so its script has to
      // be in place before the key is sent. It is set again on each pass because it serves the
      // next opening.
      loaderConfirms("Form18");
      typeThen(w, typed);
      EXPECT_EQ(Listed(w), expected);
      EXPECT_EQ(w.List1->model()->rowCount(), 4) << "the list shows every line listed";
      EXPECT_EQ(w.Label7->text(), "4");
      EXPECT_EQ(w.Text1->text(), Q(typed)) << "the box keeps what was typed";
      EXPECT_EQ(w.focusWidget(), w.Text1);
      leave(w);
    });
    EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form17", "Form18"}));
    EXPECT_TRUE(desk_.messages().empty());
    EXPECT_TRUE(desk_.started().empty());
  }
  desk_.clearRecords();
  // No script is set for the loader here, as none may open. The command is case-sensitive, unlike
  // "P", which another test accepts in both cases.
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    typeThen(w, "l");
    EXPECT_EQ(w.List1->listCount(), 0);
    EXPECT_EQ(w.Text1->text(), "l");
    leave(w);
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form17"})) << "\"l\" loads nothing";
}

TEST_F(AcceptanceTest, TheListedLinesStandUnderTheHeaderWithTheSupplierAfterTheTotal) {
  // The two rows differ in the length of the name and in the digits of the quantity, so columns
  // that line up only for short texts would show.
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1001"),
                             Pending("2002", "A300", "不锈钢垫片", "02", "12", "2.5", "1003", "S7")});
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    listAll(w);
    // The loop below reads rows 0 and 1, so the test stops here if they are not there.
    ASSERT_EQ(w.List1->listCount(), 2);
    // Nine words head ten columns: the supplier stands after the total.
    for (int row : {0, 1}) ExpectColumnsUnderHeading(w, w.Label2, w.List1, row, 9);
    leave(w);
  });
}

TEST_F(AcceptanceTest, TheLoaderAsksFirstAndListsEachLineOnceInFileOrder) {
  // Two lines share a serial: each is still listed once, in its place.
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "1", "1", "1001"),
                             Pending("2002", "A200", "螺母", "01", "2", "1", "1001"),
                             Pending("2003", "A300", "垫片", "01", "3", "1", "1002")});
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    desk_.onModal("Form18", [&](Window& win) {
      auto& loader = static_cast<AcceptanceLoader&>(win);
      EXPECT_EQ(loader.windowTitle(), Q("入库验收"));
      EXPECT_EQ(loader.Label1->text(), Q("确定调出未入库产品吗?"));
      EXPECT_EQ(loader.Command1->text(), Q("确定(&E)"));
      EXPECT_EQ(loader.Command2->text(), Q("取消(&C)"));
      EXPECT_EQ(loader.focusWidget(), loader.Command1);
      EXPECT_EQ(loader.Timer1->interval(), 3);
      EXPECT_FALSE(loader.Timer1->isActive()) << "nothing is listed before the question is answered";
      // All three records are already read when the question appears; only the listing waits for
      // the answer.
      EXPECT_EQ(loader.readCount(), 3u);
      EXPECT_EQ(w.List1->listCount(), 0);
      Press(loader.Command1, Qt::Key_Return);
      EXPECT_TRUE(loader.Timer1->isActive());
      // The ticks are called by hand, so the test does not depend on the timer's real pace. The
      // first tick lists all three lines and the second finds nothing left and closes, which holds
      // only while kLinesPerTick is at least 3.
      loader.timer1Tick();
      EXPECT_FALSE(loader.isClosed()) << "it closes at the tick after the last line";
      loader.timer1Tick();
      EXPECT_TRUE(loader.isClosed());
    });
    Press(w.Text1, Qt::Key_Return);
    QStringList firstColumns;
    // The order numbers are unique though the serials are not. A loader that told lines apart by
    // serial would lose or repeat 2001 or 2002 here.
    for (const QString& l : Listed(w)) firstColumns << l.section('\t', 0, 0);
    EXPECT_EQ(firstColumns, (QStringList{"2001", "2002", "2003"}));
    EXPECT_EQ(w.Label7->text(), "3");
    leave(w);
  });
}

TEST_F(AcceptanceTest, ANewLoadReplacesTheListAndAMissingFileIsCreatedEmpty) {
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    // Stodata.lgr has not been written yet, so this load meets a missing file.
    listAll(w);
    EXPECT_TRUE(exists("Stodata.lgr")) << "created empty";
    EXPECT_EQ(readBytes("Stodata.lgr"), "");
    EXPECT_EQ(w.List1->listCount(), 0);
    EXPECT_EQ(w.Label7->text(), "0");
    // The file changes while the window stays open, so the next load has to read it afresh.
    writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "1", "1", "1001")});
    listAll(w);
    EXPECT_EQ(w.Label7->text(), "1");
    writeLines("Stodata.lgr", {Pending("2005", "A500", "扳手", "01", "1", "1", "1007"),
                               Pending("2005", "A600", "钳子", "01", "1", "1", "1008")});
    listAll(w);
    // One line was listed before and two are on file now: a load that added to the list would give
    // 3.
    EXPECT_EQ(w.Label7->text(), "2");
    ASSERT_EQ(w.List1->listCount(), 2);
    EXPECT_TRUE(w.List1->itemText(0).startsWith("2005\tA500"));
    leave(w);
  });
}

TEST_F(AcceptanceTest, CancelKeepsWhatIsListedAndASecondConfirmListsOnlyTheRest) {
  // The size is taken from the loader, so the test keeps its meaning when the number of lines per
  // tick changes.
  const int perTick = PendingLinesLoader::kLinesPerTick;
  std::vector<std::string> lines;
  // Two full ticks and three lines more. The number in each code equals the line's place in the
  // file, so a code tells which part of the file is listed.
  for (int i = 0; i < 2 * perTick + 3; ++i)
    lines.push_back(Pending("2001", "A" + std::to_string(i), "螺丝", "01", "1", "2", std::to_string(1000 + i)));
  writeLines("Stodata.lgr", lines);
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    // Cancelled after one tick: the lines listed so far stay, with their count.
    desk_.onModal("Form18", [](Window& win) {
      auto& loader = static_cast<AcceptanceLoader&>(win);
      Press(loader.Command1, Qt::Key_Return);
      loader.timer1Tick();
      Press(loader.Command2, Qt::Key_Return);
      EXPECT_TRUE(loader.isClosed());
    });
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.List1->listCount(), perTick);
    EXPECT_EQ(w.Label7->text(), QString::number(perTick));
    EXPECT_EQ(w.List1->itemText(perTick - 1).section('\t', 1, 1), "A" + QString::number(perTick - 1));

    // A second confirm after one tick empties the list; the rest follows.
    desk_.onModal("Form18", [](Window& win) {
      auto& loader = static_cast<AcceptanceLoader&>(win);
      Press(loader.Command1, Qt::Key_Return);
      loader.timer1Tick();
      // The first tick has listed A0 to A(perTick - 1). This confirm clears them from the list but
      // does not go back in the file, so 2 * perTick + 3 - perTick = perTick + 3 lines are left to
      // list, starting at A(perTick).
      Press(loader.Command1, Qt::Key_Return);
      while (!loader.isClosed()) loader.timer1Tick();
    });
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.List1->listCount(), perTick + 3);
    EXPECT_EQ(w.Label7->text(), QString::number(perTick + 3));
    EXPECT_EQ(w.List1->itemText(0).section('\t', 1, 1), "A" + QString::number(perTick));

    // Esc on "确定(&E)" closes the loader before it lists anything.
    desk_.onModal("Form18", [](Window& win) {
      auto& loader = static_cast<AcceptanceLoader&>(win);
      Press(loader.Command1, Qt::Key_Escape);
      EXPECT_TRUE(loader.isClosed());
    });
    Press(w.Text1, Qt::Key_Return);
    // A loader was opened and closed again without changing the list, so it is the confirm that
    // empties the list, not the opening.
    EXPECT_EQ(w.List1->listCount(), perTick + 3) << "the list of the last load stays";
    leave(w);
  });
}

TEST_F(AcceptanceTest, ALineThatIsNoRecordIsSkippedAndReportedAndStaysInTheFile) {
  // The middle line has only two fields, and the quote of the second is never closed. It stands
  // between two good lines to show that the loader carries on after it.
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1001"), "\"broken\",\"line",
                             Pending("2002", "A200", "螺母", "01", "1", "1", "1002")});
  // Kept to compare byte for byte at the end: loading must not rewrite the file, not even to drop
  // the line it could not read.
  const std::string before = readBytes("Stodata.lgr");
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    listAll(w);
    EXPECT_EQ(w.Label7->text(), "2");
    leave(w);
  });
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_TRUE(desk_.messages()[0].text.contains("Stodata.lgr")) << desk_.messages()[0].text.toStdString();
  EXPECT_EQ(readBytes("Stodata.lgr"), before);
}

TEST_F(AcceptanceTest, PPrintsTheListedLinesWithTheTitleHeaderAndCountAndEmptiesTheBox) {
  writeSettings("[system]\nCompanyName=\"东方五金\"\n");
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1001"),
                             Pending("2002", "A200", "螺母", "02", "2", "2.5", "1002")});
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    listAll(w);
    for (const char* key : {"P", "p"}) {
      SCOPED_TRACE(key);
      // Printing opens the notice, Form20, inside the key press, so its tick has to be arranged
      // before each of the two prints.
      noticeTicks();
      typeThen(w, key);
      EXPECT_EQ(w.Text1->text(), "");
      EXPECT_EQ(w.Label7->text(), "2") << "the list and the count stay";
      EXPECT_EQ(w.List1->listCount(), 2);
    }
    leave(w);
  });
  ASSERT_EQ(desk_.printJobs().size(), 2u);
  // This is the job of the small "p"; the one of the capital "P" is only counted.
  const PrintRecord& job = desk_.printJobs().back();
  EXPECT_TRUE(job.ended);
  // The lines after the title five columns in, the trailer at column 83.
  const QString rule(106, '-');
  QStringList texts;
  std::vector<double> columns;
  for (const PrintedLine& l : job.lines) {
    texts << l.text;
    columns.push_back(l.column);
  }
  // Texts and columns go together entry by entry, ten of each. The company name from the settings
  // leads the title at column 35, and the trailer takes its count from the list, its time from the
  // desktop's clock and its name from the shared Label4 set in SetUp.
  EXPECT_EQ(texts, (QStringList{"", Q("东方五金入库验收记录表"), "", rule,
                                Q("序号\t商号\t商品名称\t仓库\t日期\t\t\t数量\t单位\t单价\t金额\t货商"), rule,
                                Q("2001\tA100\t螺丝\t\t01\t04-02-20\t\t3\t01\t4\t12.00\tS9"),
                                Q("2002\tA200\t螺母\t\t02\t04-02-20\t\t2\t01\t2.5\t5.00\tS9"), rule,
                                Q("【共打印:2条记录!  打印时间:") + kTime + Q("   打印人员:验收员】")}));
  EXPECT_EQ(columns, (std::vector<double>{0, 35, 0, 5, 5, 5, 5, 5, 5, 83}));
  EXPECT_EQ(job.lines.back().column, 83);
  EXPECT_EQ(job.lines.back().points, 10);
  // Form18 appears once and Form20 twice: both prints use the lines already listed and load
  // nothing again.
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form17", "Form18", "Form20", "Form20"}));
}

TEST_F(AcceptanceTest, PWithAnEmptyListPrintsNothingAndALetterAfterPLandsInTheEmptiedBox) {
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1001")});
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    typeThen(w, "P");
    EXPECT_TRUE(desk_.printJobs().empty());
    EXPECT_EQ(w.Text1->text(), "P") << "treated as any other text";
    // The "P" has to go first, because listAll presses Enter in the box as it stands and counts on
    // finding it empty.
    Press(w.Text1, Qt::Key_Backspace);
    listAll(w);
    noticeTicks();
    // The key after the "P" sets off the print, whether it is Enter or a letter. The box is
    // emptied before the letter goes in, so "x" stands there and not "Px".
    typeThen(w, "P", Qt::Key_X);
    EXPECT_EQ(desk_.printJobs().size(), 1u);
    EXPECT_EQ(w.Text1->text(), "x");
    leave(w);
  });
}

TEST_F(AcceptanceTest, TheOwnPasswordWithBothRightsStartsLedgerpostFromTheProgramFolder) {
  // Both programs are in the folder, so starting the wrong one would succeed and be seen in the
  // recorded path, not end in a message. SetUp has already given the two rights, "N" in Label12
  // and "Y" in Label13.
  makeProgram("Ledgerpost");
  makeProgram("Quillpost");
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1001")});
  const std::string pending = readBytes("Stodata.lgr");
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    listAll(w);
    // Typed without a closing key, so that the state between the last letter and the Enter can be
    // checked.
    TypeKeys(w.Text1, kPassword);
    EXPECT_TRUE(desk_.started().empty()) << "the password takes effect at the next key";
    Press(w.Text1, Qt::Key_Return);
    ASSERT_EQ(desk_.started().size(), 1u);
    EXPECT_EQ(desk_.started()[0].program.toStdString(), path("Ledgerpost"));
    EXPECT_TRUE(desk_.started()[0].arguments.isEmpty());
    EXPECT_EQ(desk_.started()[0].workingFolder, dir_.path());
    EXPECT_EQ(w.List1->listCount(), 0);
    EXPECT_EQ(w.Label7->text(), "0");
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_FALSE(w.isClosed()) << "the window stays open";
    leave(w);
  });
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(readBytes("Stodata.lgr"), pending) << "the window itself posts nothing";
}

TEST_F(AcceptanceTest, ALetterAfterThePasswordStartsAsEnterDoesAndStandsAloneInTheBox) {
  makeProgram("Ledgerpost");
  // Nothing is listed in this test: the start depends on the password and the rights, not on lines
  // in the list.
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    typeThen(w, kPassword, Qt::Key_K);
    EXPECT_EQ(startedPrograms(), (QStringList{QString::fromStdString(path("Ledgerpost"))}));
    EXPECT_EQ(w.Text1->text(), "k");
    leave(w);
  });
}

TEST_F(AcceptanceTest, AWrongPasswordOrAMissingRightStartsNothingAndShowsNothing) {
  makeProgram("Ledgerpost");
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1001")});
  struct Case {
    const char* typed;
    const char *trainee, *inspect;
  };
  // Each case breaks one condition only. The first three have the rights but a password that is
  // too short, in capitals or with a letter in front; the other five have the right password but a
  // wrong right. The rights are compared exactly, so "n", "y" and an empty text do not count as
  // "N" and "Y".
  for (const Case& c : {Case{"mima", "N", "Y"}, Case{"MIMA7", "N", "Y"}, Case{"xmima7", "N", "Y"},
                        Case{"mima7", "Y", "Y"}, Case{"mima7", "", "Y"}, Case{"mima7", "n", "Y"},
                        Case{"mima7", "N", "N"}, Case{"mima7", "N", "y"}}) {
    SCOPED_TRACE(std::string(c.typed) + " trainee " + c.trainee + " inspect " + c.inspect);
    desk_.clearRecords();
    Shared().Label12->setText(c.trainee);
    Shared().Label13->setText(c.inspect);
    runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
      // With one line listed, the count of 1 further down shows that the refused password did not
      // empty the list, as an accepted one does.
      listAll(w);
      typeThen(w, Q(c.typed));
      EXPECT_EQ(w.Label7->text(), "1") << "nothing changes";
      EXPECT_EQ(w.Text1->text(), Q(c.typed));
      leave(w);
    });
    EXPECT_TRUE(desk_.started().empty());
    EXPECT_TRUE(desk_.messages().empty());
  }
}

TEST_F(AcceptanceTest, AnEmptyStoredPasswordIsNeverMatchedByAnEmptyBox) {
  makeProgram("Ledgerpost");
  // The box is empty too when listAll presses Enter, so a plain comparison of the two would match.
  // The program exists and the rights are given, which leaves the empty password as the only thing
  // that holds the start back.
  Shared().Label7->setText("");
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    listAll(w);
    leave(w);
  });
  EXPECT_TRUE(desk_.started().empty()) << "the Enter that lists the lines starts no posting";
}

TEST_F(AcceptanceTest, AMissingPostingProgramIsReportedAndEmptiesTheListWhicheverButtonIsChosen) {
  makeProgram("Quillpost");  // the practice program does not stand in for the real one
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1001")});
  // These are the three buttons of the box. One message is expected for each of them, so even
  // TryAgain does not look for the program a second time.
  for (Answer answer : {Answer::Cancel, Answer::TryAgain, Answer::Continue}) {
    SCOPED_TRACE(static_cast<int>(answer));
    desk_.clearRecords();
    runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
      listAll(w);
      // The answer is laid ready first, because the box comes up within the key press that follows
      // the password.
      desk_.answer(answer);
      typeThen(w, kPassword);
      EXPECT_EQ(w.List1->listCount(), 0);
      EXPECT_EQ(w.Label7->text(), "0");
      EXPECT_EQ(w.Text1->text(), "");
      leave(w);
    });
    ASSERT_EQ(desk_.messages().size(), 1u);
    const ScriptedDesktop::Shown& box = desk_.messages()[0];
    EXPECT_EQ(box.text, Q("    对不起！这文件已受到严重的破坏，不能继续！    "));
    EXPECT_EQ(box.title, Q("澄岚库存管理系统1.0V"));
    EXPECT_EQ(box.icon, Icon::Exclamation);
    EXPECT_EQ(box.buttons, Buttons::CancelTryContinue);
    EXPECT_EQ(box.answer, answer);
    EXPECT_TRUE(desk_.started().empty());
  }
}

TEST_F(AcceptanceTest, AProgramThatCannotBeStartedIsReportedAndTheListIsEmptied) {
  makeProgram("Ledgerpost");
  // The program file exists but its start fails, which leads to a different message from that of a
  // missing file: this one names the full path.
  desk_.setStartsSucceed(false);
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1001")});
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    listAll(w);
    typeThen(w, kPassword);
    EXPECT_EQ(w.Label7->text(), "0");
    leave(w);
  });
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("无法启动入库过账程序（") + QString::fromStdString(path("Ledgerpost")) + Q("）。"));
  EXPECT_EQ(desk_.messages()[0].title, Q("警告："));
}

TEST_F(AcceptanceTest, AClickOnALineOrEscInTheListReturnsToTheCommandBoxAndEscCloses) {
  writeLines("Stodata.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1001"),
                             Pending("2002", "A200", "螺母", "01", "1", "1", "1002")});
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    listAll(w);
    // The focus is moved to the list first; otherwise it could still be in the command box, and
    // the check after the click would prove nothing.
    w.List1->setFocus();
    // The click goes to the viewport, the child widget in which a Qt item view receives the mouse,
    // at the middle of the second row.
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, Qt::NoModifier,
                      w.List1->visualRect(w.List1->model()->index(1, 0)).center());
    EXPECT_EQ(w.focusWidget(), w.Text1);
    w.List1->setFocus();
    // Esc means two things: in the list it only gives the focus back, in the command box it closes
    // the window. The test ends with the second, so it needs no leave.
    Press(w.List1, Qt::Key_Escape);
    EXPECT_EQ(w.focusWidget(), w.Text1);
    EXPECT_FALSE(w.isClosed());
    Press(w.Text1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
}

// The real program start: a stand-in posting program in the program folder
// runs, in that folder, without arguments.
class LaunchingDesktop : public ScriptedDesktop {
 public:
  // The base class is called for its record, so started() can still be checked; the result
  // returned is that of the real start.
  bool startDetached(const QString& program, const QStringList& arguments, const QString& folder) override {
    ScriptedDesktop::startDetached(program, arguments, folder);
    return QtDesktop().startDetached(program, arguments, folder);
  }
};

TEST_F(AcceptanceTest, TheStandInPostingProgramRunsInTheProgramFolderWithoutArguments) {
  LaunchingDesktop launching;
  // SetUp gave its printer to desk_, which this desktop replaces, so it is set again here.
  launching.setPrinters({"HP LaserJet"});
  InstallDesktop(&launching);
  makeProgram("Ledgerpost");
  AcceptanceWindow& w = forms::Get<AcceptanceWindow>();
  // The script is hung on this desktop, not on desk_, since this is the one installed when the
  // window opens.
  launching.onModal("Form17", [&](Window&) {
    typeThen(w, kPassword);
    leave(w);
  });
  w.showModal();
  // The program runs as a separate process, so the test looks for its file every 20 ms for up to
  // 20 seconds. The script writes under another name and renames at the end, so started.txt is
  // complete once it exists.
  QElapsedTimer waited;
  waited.start();
  while (!exists("started.txt") && waited.elapsed() < 20000) QTest::qWait(20);
  // The fixture's desktop goes back before the first check that can end the test early; otherwise
  // the installed pointer would outlive the local object it points to.
  InstallDesktop(&desk_);
  ASSERT_TRUE(exists("started.txt"));
  // The script prints its working folder and its argument count, so the 0 stands for a start
  // without arguments.
  EXPECT_EQ(readBytes("started.txt"), dir_.path().toStdString() + " 0\n");
  EXPECT_EQ(launching.started().size(), 1u);
  EXPECT_TRUE(launching.messages().empty());
}

}  // namespace
}  // namespace wv::testing
