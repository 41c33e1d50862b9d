// Warevane while another program keeps the data lock: a save in the line
// editor asks, after a short wait, whether to wait on; 取消 writes nothing
// and says so, and the boxes keep what was typed for another try.
#include "datafiles/lockwait.h"
#include "desktop/lockwaitquestion.h"
#include "lineedit_testing.h"
#include "support/lockholder.h"

namespace wv::testing {
namespace {

using namespace std::chrono_literals;

class EditorLockWaitTest : public LineEditTest {
 protected:
  void SetUp() override {
    LineEditTest::SetUp();
    SetLockWaitTimes({20ms, 40ms});
  }
  void TearDown() override {
    SetLockWaitTimes({});
    LineEditTest::TearDown();
  }
};

TEST_F(EditorLockWaitTest, ASaveWhoseWaitIsCancelledWritesNothingAndCanBeMadeLater) {
  const std::string pending = readBytes("Stodata.lgr");
  inEditor(0, [&](PurchaseLineEditor& e) {
    Enter(e.Text7, "6");
    {
      LockHolder other(LockMode::Exclusive);
      ASSERT_TRUE(other.holds());
      desk_.answer(Answer::Yes);     // save
      desk_.answer(Answer::Cancel);  // do not wait on
      Click(e.Command1);
      ASSERT_EQ(desk_.messages().size(), 3u);
      EXPECT_EQ(desk_.messages()[1].text, Q(kLockWaitQuestion));
      EXPECT_EQ(desk_.messages()[1].title, Q("澄岚库存管理系统1.0V"));
      EXPECT_EQ(desk_.messages()[2].text, QString::fromStdString("无法锁定数据文件夹 " + dir_.path().toStdString() +
                                                                 "（另一个程序正在使用数据，已取消等待），数据文件 "
                                                                 "Stodata.lgr 未写入，保持原样。"));
      EXPECT_EQ(readBytes("Stodata.lgr"), pending);
      for (const char* file : {"Redact.lgr", "Redactcks.lgr", "Operate.lgr"}) EXPECT_FALSE(exists(file)) << file;
      EXPECT_EQ(e.Text7->text(), "6") << "the boxes stay";
      EXPECT_EQ(desk_.busyDepth(), 0);
    }
    desk_.clearRecords();
    desk_.answer(Answer::Yes);
    Click(e.Command1);
    EXPECT_EQ(desk_.messages().size(), 1u) << "no wait, no question";
    EXPECT_EQ(readLines("Stodata.lgr").back(), PendingLine("A100", "01", "2003", "6", "1002"));
    Press(e.Text1, Qt::Key_Escape);
  });
}

}  // namespace
}  // namespace wv::testing
