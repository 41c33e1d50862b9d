// The practice acceptance window: the practice pending lines listed by
// serial, their print, and the practice posting program started by the
// employee's own password alone.
#include "acceptance_testing.h"

namespace wv::testing {
namespace {

using PracticeAcceptanceTest = AcceptanceTest;

TEST_F(PracticeAcceptanceTest, ListsThePracticeLinesWithTheirSerialFirst) {
  // A real pending line with a product of its own: R100 in the list would mean that the wrong file
  // was read.
  writeLines("Stodata.lgr", {Pending("2001", "R100", "真货", "01", "9", "9", "1001")});
  writeLines("StodataY.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1501"),
                              Pending("2001", "A200", "螺母", "02", "3", "2.5", "1502")});
  runInside<PracticeAcceptanceWindow>([&](PracticeAcceptanceWindow& w) {
    EXPECT_EQ(w.windowTitle(), Q("***入库验收***"));
    EXPECT_EQ(w.Label2->text(), Q("序号         编号        商品名称                  仓库         采购日期        "
                                  "          数量         单位         单价          总计"));
    EXPECT_EQ(w.Label33->text(), Q("序号\t商号\t商品名称\t仓库\t日期\t\t\t数量\t单位\t单价\t金额\t货商"));
    EXPECT_EQ(w.Text1->echoMode(), QLineEdit::Password);
    // The "?" opens the loader, so its confirmation is queued before the key is typed.
    loaderConfirms("Form83");
    typeThen(w, "?");
    // The amount is quantity times price. A whole result is shown with two decimals, 3 * 4 as
    // 12.00, while 3 * 2.5 stays 7.5.
    EXPECT_EQ(Listed(w), (QStringList{Q("1501\tA100\t螺丝\t\t01\t04-02-20\t\t3\t01\t4\t12.00\tS9"),
                                      Q("1502\tA200\t螺母\t\t02\t04-02-20\t\t3\t01\t2.5\t7.5\tS9")}));
    EXPECT_EQ(w.Label7->text(), "2");
    leave(w);
  });
  EXPECT_EQ(desk_.modalShown(), (std::vector<QString>{"Form82", "Form83"}));
  EXPECT_FALSE(forms::Loaded<AcceptanceWindow>());
}

TEST_F(PracticeAcceptanceTest, AnEnterThatReachesThePracticeLoaderPutsTheFocusOnConfirm) {
  writeLines("StodataY.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1501")});
  runInside<PracticeAcceptanceWindow>([&](PracticeAcceptanceWindow& w) {
    desk_.onModal("Form83", [](Window& win) {
      auto& loader = static_cast<PracticeAcceptanceLoader&>(win);
      EXPECT_EQ(loader.windowTitle(), Q("入库验收"));
      EXPECT_EQ(loader.focusWidget(), loader.Command1);
      // Confirm has the focus from the start, so it is moved away first. Otherwise the check after
      // Enter would hold even if Enter did nothing.
      loader.Command2->setFocus();
      Press(&loader, Qt::Key_Return);
      EXPECT_EQ(loader.focusWidget(), loader.Command1);
      // Enter sent to the window only moves the focus and does not start the loading. That takes a
      // second Enter, on the button itself.
      EXPECT_FALSE(loader.Timer1->isActive());
      Press(loader.Command1, Qt::Key_Return);
      while (!loader.isClosed()) loader.timer1Tick();
    });
    // Enter in the empty box opens the loader just as "?" does.
    Press(w.Text1, Qt::Key_Return);
    EXPECT_EQ(w.Label7->text(), "1");
    leave(w);
  });
}

TEST_F(PracticeAcceptanceTest, APrintOfFivePracticeLinesCountsFiveWhateverTheRealWindowHolds) {
  std::vector<std::string> lines;
  // Five lines with the products A101 to A105 and the serials 1501 to 1505.
  for (int i = 1; i <= 5; ++i) lines.push_back(Pending("2001", "A10" + std::to_string(i), "螺丝", "01", "1", "2", "150" + std::to_string(i)));
  writeLines("StodataY.lgr", lines);
  writeLines("Stodata.lgr", {Pending("2001", "R100", "真货", "01", "9", "9", "1001")});
  // The real window lists its one line first. A count shared between the two windows would then
  // spoil the five at the foot of the print.
  runInside<AcceptanceWindow>([&](AcceptanceWindow& w) {
    listAll(w);
    leave(w);
  });
  runInside<PracticeAcceptanceWindow>([&](PracticeAcceptanceWindow& w) {
    listAll(w);
    // The print shows a notice that closes by its ticks, so these are arranged before the P is
    // typed.
    noticeTicks();
    typeThen(w, "P");
    leave(w);
  });
  ASSERT_EQ(desk_.printJobs().size(), 1u);
  const PrintRecord& job = desk_.printJobs()[0];
  // Six lines stand above the rows and two below them. The column heading is at index 4 and the
  // first row at index 6.
  ASSERT_EQ(job.lines.size(), 6u + 5u + 2u);
  EXPECT_EQ(job.lines[4].text, Q("序号\t商号\t商品名称\t仓库\t日期\t\t\t数量\t单位\t单价\t金额\t货商"));
  EXPECT_EQ(job.lines[6].text, Q("1501\tA101\t螺丝\t\t01\t04-02-20\t\t1\t01\t2\t2.00\tS9"));
  EXPECT_EQ(job.lines[6].column, 5);
  EXPECT_TRUE(job.lines.back().text.startsWith(Q("【共打印:5条记录!"))) << job.lines.back().text.toStdString();
}

TEST_F(PracticeAcceptanceTest, ATraineeWithoutTheInspectionRightStartsQuillpostWithTheOwnPassword) {
  // Both programs are there, so starting the wrong one would show in the list of started programs.
  makeProgram("Ledgerpost");
  makeProgram("Quillpost");
  Shared().Label12->setText("Y");
  Shared().Label13->setText("N");
  writeLines("StodataY.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1501")});
  runInside<PracticeAcceptanceWindow>([&](PracticeAcceptanceWindow& w) {
    listAll(w);
    // A wrong password leaves the list as it was, with its one line still counted.
    typeThen(w, "mima");
    EXPECT_TRUE(desk_.started().empty()) << "a wrong password starts nothing";
    EXPECT_EQ(w.Label7->text(), "1");
    // The wrong text stays in the box, so its four letters are taken out one by one before the
    // right password is typed.
    for (int i = 0; i < 4; ++i) Press(w.Text1, Qt::Key_Backspace);
    EXPECT_EQ(w.Text1->text(), "");
    typeThen(w, kPassword);
    EXPECT_EQ(startedPrograms(), (QStringList{QString::fromStdString(path("Quillpost"))}));
    EXPECT_TRUE(desk_.started()[0].arguments.isEmpty());
    // Starting the program empties the list, its count and the password box.
    EXPECT_EQ(w.Label7->text(), "0");
    EXPECT_EQ(w.List1->listCount(), 0);
    EXPECT_EQ(w.Text1->text(), "");
    leave(w);
  });
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(PracticeAcceptanceTest, AMissingQuillpostIsReportedAndNothingStarts) {
  // Only the other program is present, and it must not be started in place of the missing one.
  makeProgram("Ledgerpost");
  writeLines("StodataY.lgr", {Pending("2001", "A100", "螺丝", "01", "3", "4", "1501")});
  runInside<PracticeAcceptanceWindow>([&](PracticeAcceptanceWindow& w) {
    listAll(w);
    // The answer is queued first because the message comes up while the password is being entered.
    // Even after "try again" there is one message and no second attempt.
    desk_.answer(Answer::TryAgain);
    typeThen(w, kPassword);
    // The list is emptied although no program was started.
    EXPECT_EQ(w.Label7->text(), "0");
    leave(w);
  });
  EXPECT_TRUE(desk_.started().empty());
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q("    对不起！这文件已受到严重的破坏，不能继续！    "));
  EXPECT_EQ(desk_.messages()[0].buttons, Buttons::CancelTryContinue);
}

}  // namespace
}  // namespace wv::testing
