// The posting window while another program keeps the data lock: after a
// short wait it asks whether to wait on.  取消 ends the run with nothing
// posted, as any failed write does; 等待 posts once the other lets go.
#include "datafiles/lockwait.h"
#include "desktop/lockwaitquestion.h"
#include "posting/window/postingwindow.h"
#include "posting_testing.h"
#include "support/lockholder.h"
#include "support/messagetexts.h"

namespace wv::testing {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

class PostingLockWaitTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    SetLockWaitTimes({20ms, 40ms});
    writeLines("Stockpile.lgr", {ProductLine(P("1001", "螺丝", "", {}, "D7", "C9"))});
    writeLines("StackdataY.lgr", {StockLine("1001", "01", "10", "04-01-05", "3", "25", "1000", "D7", "C9")});
    writeLines("StodataY.lgr", {PendingLine("1001", "01", "5", "1010"), PendingLine("1002", "02", "1", "1011")});
    writeLines("TempCodeY.lgr", {HeaderLine("2001")});
  }
  void TearDown() override {
    SetLockWaitTimes({});
    WindowTest::TearDown();
  }
  // Confirms, then ticks the timer until the window has ended.
  static void confirmAndRun(PostingWindow& w) {
    Click(w.Command1);
    for (int guard = 0; guard < 100 && !w.isClosed(); ++guard) w.timer1Tick();
  }
};

// Asked when the window opens, 取消 reads the pending lines all the same
// (each file of the start unasked); asked again at the confirmed step, 取消
// posts nothing.
TEST_F(PostingLockWaitTest, ACancelledWaitEndsTheRunWithNothingPosted) {
  const auto before = FolderFiles(dir_.path());
  LockHolder other(LockMode::Exclusive);  // another program, in the middle of a change
  ASSERT_TRUE(other.holds());
  desk_.answer(Answer::Cancel);
  desk_.answer(Answer::Cancel);
  runInside<QuillpostWindow>([&](PostingWindow& w) {
    EXPECT_EQ(Rows(w.List1), (QStringList{"1010", "1011"}));
    ASSERT_EQ(desk_.messages().size(), 1u);
    confirmAndRun(w);
  });
  ASSERT_EQ(desk_.messages().size(), 4u);
  for (int i : {0, 1}) {
    EXPECT_EQ(desk_.messages()[i].text, Q(kLockWaitQuestion));
    EXPECT_EQ(desk_.messages()[i].buttons, Buttons::WaitCancel);
    EXPECT_EQ(desk_.messages()[i].icon, Icon::Exclamation);
  }
  EXPECT_EQ(desk_.messages()[2].text, QString::fromStdString("无法锁定数据文件夹 " + dir_.path().toStdString() +
                                                             "（另一个程序正在使用数据，已取消等待），数据文件 "
                                                             "StodataY.lgr 未写入，保持原样。"));
  EXPECT_EQ(desk_.messages()[3].title, Q("警告：")) << "the run did not end";
  EXPECT_TRUE(desk_.ended());
  EXPECT_EQ(desk_.exitCode(), 1);
  EXPECT_EQ(FolderFiles(dir_.path()), before);
}

TEST_F(PostingLockWaitTest, WaitingOnPostsOnceTheOtherProgramLetsGo) {
  std::unique_ptr<LockHolder> other;
  desk_.answer(Answer::Wait);
  desk_.setMessageObserver([&](const ScriptedDesktop::Shown& box) {
    ExpectRegisteredForm(box);
    if (box.text == Q(kLockWaitQuestion)) other->letGo();
  });
  runInside<QuillpostWindow>([&](PostingWindow& w) {
    other = std::make_unique<LockHolder>(LockMode::Exclusive);
    ASSERT_TRUE(other->holds());
    confirmAndRun(w);
  });
  ASSERT_EQ(desk_.messages().size(), 1u);
  EXPECT_EQ(desk_.messages()[0].text, Q(kLockWaitQuestion));
  EXPECT_EQ(desk_.exitCode(), 0);
  EXPECT_EQ(readLines("StackdataY.lgr"), (Lines{StockLine("1001", "01", "15", "04-03-01", "3", "30", "1010", "D7", "C9"),
                                               StockLine("1002", "02", "1", "04-03-01", "0", "1", "1011", "", "")}));
  EXPECT_FALSE(exists("StodataY.lgr"));
}

}  // namespace
}  // namespace wv::testing
