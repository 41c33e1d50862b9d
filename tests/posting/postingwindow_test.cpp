// The posting programs' window, driven as the user drives it: Enter or a
// click confirms, Esc or cancel leaves; the files on disk show the run.
#include "posting/window/postingwindow.h"

#include <QKeyEvent>

#include "datafiles/toolarge.h"
#include "posting_testing.h"
#include "support/allocationlimit.h"
#include "support/programs.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;

class PostingWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    desk_.setNow(QDateTime(QDate(2004, 3, 1), QTime(9, 5)));
    writeLines("Stockpile.lgr", {ProductLine(P("1001", "螺丝", "", {}, "D7", "C9"))});
    writeLines("StackdataY.lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000")});
    writeLines("StodataY.lgr", {PendingLine("1001", "01", "5", "1010"), PendingLine("1002", "02", "1", "1011"),
                                PendingLine("1001", "01", "2", "1012")});
    writeLines("TempCodeY.lgr", {HeaderLine("2001")});
  }
  std::map<std::string, std::string> folder() const { return FolderFiles(dir_.path()); }
  void leaveUnconfirmed(const std::function<void(PostingWindow&)>& leave);
  // The run stopped as at a file it cannot read: the file named once, the
  // warning that the run did not end, the program ended with status 1, and
  // every file as it was.
  void expectStoppedForWantOfMemory(const std::string& file, const std::map<std::string, std::string>& before) {
    ASSERT_EQ(desk_.messages().size(), 2u) << desk_.messages().back().text.toStdString();
    EXPECT_EQ(desk_.messages()[0].text, QString::fromStdString(TooLargeToRead(file)));
    EXPECT_EQ(desk_.messages()[0].title, Q(kProgramTitle));
    EXPECT_EQ(desk_.messages()[1].text,
              Q("入库过账未能全部完成（原因见前面的提示），未过账的记录仍保留在未入库记录中，可稍后再次过账。"));
    EXPECT_EQ(desk_.messages()[1].title, Q("警告："));
    EXPECT_TRUE(desk_.ended());
    EXPECT_EQ(desk_.exitCode(), 1);
    EXPECT_EQ(folder(), before);
  }
  // Ticks the timer as its interval would, until the window has ended.
  static void tickToEnd(PostingWindow& w) {
    for (int guard = 0; guard < 1000 && !w.isClosed(); ++guard) {
      ASSERT_TRUE(w.Timer1->isActive());
      w.timer1Tick();
    }
  }
};

TEST_F(PostingWindowTest, TheWindowAsksItsQuestionAboveEveryOtherWindow) {
  runInside<QuillpostWindow>([&](PostingWindow& w) {
    EXPECT_EQ(w.windowTitle(), Q("验收完成"));
    EXPECT_EQ(w.Label1->text(), Q("确定未入库商品转入库存吗?"));
    EXPECT_EQ(w.Command1->text(), Q("确定(&E)"));
    EXPECT_EQ(w.Command2->text(), Q("取消(&C)"));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(w.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(w.Image1->pixmap().isNull());
    EXPECT_EQ(w.focusWidget(), w.Command1);
    // The serials of the run, in file order, none selected, out of sight.
    EXPECT_EQ(Rows(w.List1), (QStringList{"1010", "1011", "1012"}));
    EXPECT_EQ(w.List1->listIndex(), -1);
    EXPECT_GE(w.List1->x(), w.width());
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 3);
    Press(w.Command1, Qt::Key_Escape);
  });
  EXPECT_TRUE(desk_.ended());
}

// Leaves the window unconfirmed by the way given; nothing may change.
void PostingWindowTest::leaveUnconfirmed(const std::function<void(PostingWindow&)>& leave) {
  const auto before = folder();
  runInside<QuillpostWindow>([&](PostingWindow& w) {
    leave(w);
    EXPECT_TRUE(w.isClosed());
  });
  EXPECT_TRUE(desk_.ended());
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(folder(), before);
}

TEST_F(PostingWindowTest, EscBeforeConfirmingEndsTheProgramAndChangesNothing) {
  leaveUnconfirmed([](PostingWindow& w) { Press(w.Command1, Qt::Key_Escape); });
}

TEST_F(PostingWindowTest, CancelBeforeConfirmingEndsTheProgramAndChangesNothing) {
  leaveUnconfirmed([](PostingWindow& w) { Click(w.Command2); });
}

TEST_F(PostingWindowTest, TheCloseBoxBeforeConfirmingEndsTheProgramAndChangesNothing) {
  leaveUnconfirmed([](PostingWindow& w) { w.close(); });
}

TEST_F(PostingWindowTest, EnterConfirmsAndTheTimerPostsEveryLineThenEndsTheProgram) {
  runInside<QuillpostWindow>([&](PostingWindow& w) {
    // Enter on cancel moves to confirm without cancelling; Enter there confirms.
    w.Command2->setFocus();
    Press(w.Command2, Qt::Key_Return);
    EXPECT_FALSE(w.isClosed());
    EXPECT_EQ(w.focusWidget(), w.Command1);
    EXPECT_FALSE(w.Timer1->isActive());
    Press(w.Command1, Qt::Key_Return);
    EXPECT_TRUE(w.Timer1->isActive());
    Click(w.Command1);  // a second confirmation changes nothing
    w.timer1Tick();
    EXPECT_EQ(w.List1->listIndex(), 2);
    Click(w.Command1);
    tickToEnd(w);
  });
  EXPECT_TRUE(desk_.ended());
  EXPECT_TRUE(desk_.messages().empty());
  EXPECT_EQ(readLines("StackdataY.lgr"), (Lines{StockLine("1002", "02", "1", "04-03-01", "0", "1", "1011", "", ""),
                                               StockLine("1001", "01", "17", "04-03-01", "3", "32", "1012", "D7", "C9")}));
  EXPECT_EQ(readLines("StofullY.lgr").size(), 3u);
  EXPECT_FALSE(exists("StodataY.lgr"));
  EXPECT_FALSE(exists("TempCodeY.lgr"));
}

TEST_F(PostingWindowTest, EscDuringTheRunEndsItAfterTheStepInHandAndLeavesTheRestPending) {
  std::vector<std::string> pending;
  for (size_t i = 0; i < kLinesPerStep + 2; ++i)
    pending.push_back(PendingLine("1001", "01", "1", std::to_string(5000 + i)));
  writeLines("StodataY.lgr", pending);
  runInside<QuillpostWindow>([&](PostingWindow& w) {
    Click(w.Command1);
    w.timer1Tick();
    EXPECT_EQ(w.List1->listIndex(), static_cast<int>(kLinesPerStep) - 1);
    Press(w.Command1, Qt::Key_Escape);
    EXPECT_TRUE(w.isClosed());
  });
  EXPECT_TRUE(desk_.ended());
  EXPECT_EQ(readLines("StodataY.lgr"), (Lines{pending.end() - 2, pending.end()}));
  EXPECT_EQ(readLines("StofullY.lgr").size(), kLinesPerStep);
  EXPECT_EQ(readLines("StackdataY.lgr"),
            Lines{StockLine("1001", "01", std::to_string(10 + kLinesPerStep), "04-03-01", "3",
                            std::to_string(25 + kLinesPerStep), std::to_string(5000 + kLinesPerStep - 1), "D7", "C9")});
  EXPECT_FALSE(exists("PostlogY.lgr"));
}

TEST_F(PostingWindowTest, LinesLeftPendingForAQuantityThatIsNoNumberAreNamedAtTheEnd) {
  writeLines("StodataY.lgr", {PendingLine("1001", "01", "五", "1010"), PendingLine("1001", "01", "2", "1011"),
                              PendingLine("1001", "02", "", "1012")});
  runInside<QuillpostWindow>([&](PostingWindow& w) {
    Click(w.Command1);
    tickToEnd(w);
  });
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text,
            Q("以下未入库记录的数量或其库存记录的数量不是数字（或相加后超出15位有效数字），未转入库存，仍保留在未入库记录中：\n1010、1012"));
  EXPECT_EQ(desk_.messages()[0].title, Q("警告："));
  EXPECT_EQ(readLines("StodataY.lgr"),
            (Lines{PendingLine("1001", "01", "五", "1010"), PendingLine("1001", "02", "", "1012")}));
  EXPECT_EQ(readLines("StofullY.lgr").size(), 1u);
}

// Memory runs out in a step (the product file does not fit): the timer's
// tick fails as in the program, where the application object catches what
// no window caught.  The run stops there as at a file it cannot read.
TEST_F(PostingWindowTest, AStepThatRunsOutOfMemoryEndsTheRunAsAFailedRead) {
  std::vector<std::string> products;
  for (int i = 0; i < 6000; ++i) products.push_back(ProductLine(P(std::to_string(10000 + i), "螺丝", "", {}, "D7", "C9")));
  writeLines("Stockpile.lgr", products);
  const auto before = folder();
  int refused = 0;
  runInside<QuillpostWindow>([&](PostingWindow& w) {
    Press(w.Command1, Qt::Key_Return);
    ASSERT_TRUE(w.Timer1->isActive());
    {
      const LargeAllocationsFail noRoom(64 << 10);
      // Until the window ends, or the message has come more than once.
      WaitFor([&] { return w.isClosed() || desk_.messages().size() > 2; }, 5000);
      EXPECT_TRUE(w.isClosed()) << "the run ends";
      refused = noRoom.refused();
    }
    if (!w.isClosed()) Click(w.Command2);
  });
  EXPECT_GT(refused, 0);
  expectStoppedForWantOfMemory("Stockpile.lgr", before);
}

// Pending lines that do not fit in memory as the window opens: told then,
// and the confirmed run posts nothing and ends as above.
TEST_F(PostingWindowTest, PendingLinesThatDoNotFitInMemoryAreToldAtTheStartAndNothingIsPosted) {
  std::vector<std::string> pending;
  for (int i = 0; i < 6000; ++i) pending.push_back(PendingLine("1001", "01", "1", std::to_string(5000 + i)));
  writeLines("StodataY.lgr", pending);
  const auto before = folder();
  {
    const LargeAllocationsFail noRoom(64 << 10);
    forms::Get<QuillpostWindow>();
    EXPECT_GT(noRoom.refused(), 0);
  }
  runInside<QuillpostWindow>([&](PostingWindow& w) {
    EXPECT_EQ(w.List1->count(), 0);
    Press(w.Command1, Qt::Key_Return);
    tickToEnd(w);
  });
  expectStoppedForWantOfMemory("StodataY.lgr", before);
}

TEST_F(PostingWindowTest, TheRealSetWindowPostsTheRealFiles) {
  writeLines("Stodata.lgr", {PendingLine("1001", "01", "4", "1020")});
  runInside<LedgerpostWindow>([&](PostingWindow& w) {
    EXPECT_EQ(Rows(w.List1), QStringList{"1020"});
    Press(w.Command1, Qt::Key_Return);
    tickToEnd(w);
  });
  EXPECT_EQ(readLines("Stackdata.lgr"), Lines{StockLine("1001", "01", "4", "04-03-01", "0", "4", "1020", "D7", "C9")});
  EXPECT_EQ(readLines("Stofull.lgr").size(), 1u);
  EXPECT_FALSE(exists("Stodata.lgr"));
  EXPECT_EQ(readLines("StodataY.lgr").size(), 3u) << "the practice lines wait";
}

}  // namespace
}  // namespace wv::testing
