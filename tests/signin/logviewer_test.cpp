// The log viewer: caption date, yesterday, the lines of the chosen log and
// their count, and the two buttons that switch logs.
#include "session/sharedstate.h"
#include "signin/logviewer.h"
#include "support/actions.h"
#include "support/fixture.h"
#include "support/waysout.h"

namespace wv::testing {
namespace {

// Runs the log viewer as a modal window and inspects it from queued steps. Each withViewer call
// supplies the step for one viewer, in the order they appear, and open() then shows the first, so
// all steps must be queued beforehand. Switching logs closes the current viewer and brings up
// another within the same open(), which therefore needs one step per viewer. The chosen log's file
// name lives in Shared().Label28, outside the window, and so carries over from one viewer to the
// next.
class LogViewerTest : public WindowTest {
 protected:
  // The step for the next viewer shown; a viewer it leaves open is left by
  // "退出(&C)".
  void withViewer(std::function<void(LogViewer&)> step) {
    desk_.onModal("Form50", [step](Window& w) {
      step(static_cast<LogViewer&>(w));
      if (!w.isClosed()) LeaveWindow(w);
    });
  }
  void open() { forms::Get<LogViewer>().showModal(); }
};

TEST_F(LogViewerTest, CaptionShowsTodayAndTheLabelYesterday) {
  struct Case {
    QDate today;
    const char* caption;
    const char* yesterday;
  };
  // Yesterday is worked out across month and year ends: 1 March gives 29 February in 2004 and 2000
  // but 28 February in 2003, and 1 January 2004 gives 31 December 2003.
  for (Case c : {Case{{2004, 3, 1}, "【04-03-01】更新记录", "04-02-29"},
                 Case{{2004, 1, 1}, "【04-01-01】更新记录", "03-12-31"},
                 Case{{2003, 3, 1}, "【03-03-01】更新记录", "03-02-28"},
                 Case{{2003, 8, 15}, "【03-08-15】更新记录", "03-08-14"},
                 Case{{2000, 3, 1}, "【00-03-01】更新记录", "00-02-29"}}) {
    SCOPED_TRACE(c.caption);
    // One minute before midnight, so a time of day that leaked into the date arithmetic would be
    // likely to show.
    desk_.setNow(QDateTime(c.today, QTime(23, 59)));
    withViewer([&](LogViewer& v) {
      EXPECT_EQ(v.windowTitle(), Q(c.caption));
      EXPECT_EQ(v.Label3->text(), Q(c.yesterday));
    });
    open();
  }
}

TEST_F(LogViewerTest, ShowsEveryLineInFileOrderWithItsCount) {
  // The second line has spaces at both ends, which must reach the list untrimmed.
  writeLines("Operate.lgr", {"备份数据库Stackdata.lgr  操作员：326   2004年3月1日  09:05",
                             "  leading spaces kept  ", "删除人员名称:7  操作员：1   2004年3月2日  10:00"});
  withViewer([](LogViewer& v) {
    EXPECT_EQ(Rows(v.List1), (QStringList{Q("备份数据库Stackdata.lgr  操作员：326   2004年3月1日  09:05"),
                                          "  leading spaces kept  ",
                                          Q("删除人员名称:7  操作员：1   2004年3月2日  10:00")}));
    EXPECT_EQ(v.Label1->text(), Q("总共记录："));
    EXPECT_EQ(v.Label2->text(), "3");
    EXPECT_EQ(v.focusWidget(), v.Command1);
  });
  open();
}

TEST_F(LogViewerTest, LineEndsOfEitherKindAndALastLineWithoutOne) {
  // Written as raw bytes to control the line ends: CRLF, a bare LF, and none after the last line,
  // which still counts as the third.
  writeBytes("Operate.lgr", "one\r\ntwo\nthree");
  withViewer([](LogViewer& v) {
    EXPECT_EQ(Rows(v.List1), (QStringList{"one", "two", "three"}));
    EXPECT_EQ(v.Label2->text(), "3");
  });
  open();
}

TEST_F(LogViewerTest, EmptyAndMissingLogsShowZeroAndCreateNothing) {
  writeBytes("Operate.lgr", "");
  withViewer([](LogViewer& v) {
    EXPECT_EQ(v.List1->listCount(), 0);
    EXPECT_EQ(v.Label2->text(), "0");
    // Moves on to a log that does not exist, which the second step below then sees as an empty
    // list.
    Click(v.Command2);  // Passexit.lgr, which is missing
  });
  withViewer([](LogViewer& v) {
    EXPECT_EQ(v.List1->listCount(), 0);
    EXPECT_EQ(v.Label2->text(), "0");
  });
  open();
  // Looking at a missing log must leave the folder as it was, and must not raise a message either.
  EXPECT_FALSE(exists("Passexit.lgr"));
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(LogViewerTest, ALogOfMoreThan32767LinesIsShownWhole) {
  // More than 32767, the largest signed 16-bit number, so a count or row index of that size would
  // overflow.
  const int n = 40000;
  std::string bytes;
  for (int i = 1; i <= n; ++i) bytes += "line " + std::to_string(i) + "\r\n";
  writeBytes("Passexit.lgr", bytes);
  // Choosing the log in the shared label before opening shows it at once, without a click on
  // Command2.
  Shared().Label28->setText("Passexit.lgr");
  withViewer([&](LogViewer& v) {
    ASSERT_EQ(v.List1->listCount(), n);
    EXPECT_EQ(v.Label2->text(), "40000");
    EXPECT_EQ(v.List1->itemText(32767), "line 32768");
    EXPECT_EQ(v.List1->itemText(n - 1), "line 40000");
  });
  open();
}

// Two openings with two viewers each: Command2 switches to Passexit.lgr in the first, Command1
// back to Operate.lgr in the second, which gives the four windows counted at the end.
TEST_F(LogViewerTest, TheButtonsChooseTheLogAndTheChoiceOutlivesTheWindow) {
  writeLines("Operate.lgr", {"operation"});
  writeLines("Passexit.lgr", {"sign-in", "sign-out"});
  withViewer([](LogViewer& v) {
    EXPECT_EQ(Rows(v.List1), QStringList{"operation"}) << "the first opening shows Operate.lgr";
    Click(v.Command2);
    EXPECT_TRUE(v.isClosed());
  });
  withViewer([](LogViewer& v) {
    EXPECT_EQ(Rows(v.List1), (QStringList{"sign-in", "sign-out"}));
    EXPECT_EQ(v.Label2->text(), "2");
    Click(v.Command4);
    EXPECT_TRUE(v.isClosed());
  });
  open();
  EXPECT_EQ(Shared().Label28->text(), "Passexit.lgr");
  // A depth of 1 shows that the old viewer is gone before its successor appears; nested viewers
  // would reach 2.
  EXPECT_EQ(desk_.maxModalDepth(), 1) << "a reload replaces the window";

  withViewer([](LogViewer& v) {
    EXPECT_EQ(Rows(v.List1), (QStringList{"sign-in", "sign-out"})) << "opened again on the last choice";
    Click(v.Command3);  // "查询(&Q)" does nothing
    EXPECT_FALSE(v.isClosed());
    Click(v.Command1);
  });
  withViewer([](LogViewer& v) {
    EXPECT_EQ(Rows(v.List1), QStringList{"operation"});
    v.close();
    EXPECT_TRUE(v.isClosed()) << "the close box closes";
  });
  open();
  EXPECT_EQ(Shared().Label28->text(), "Operate.lgr");
  EXPECT_EQ(desk_.modalShown().size(), 4u);
}

TEST_F(LogViewerTest, ALineOutsideTheCodePageIsSkippedAndReported) {
  // The bytes FF FE do not decode in the log's code page. The lines around them must survive, and
  // the count covers only the lines shown.
  writeBytes("Operate.lgr", "first\r\n\xff\xfe\r\nthird\r\n");
  withViewer([](LogViewer& v) {
    EXPECT_EQ(Rows(v.List1), (QStringList{"first", "third"}));
    EXPECT_EQ(v.Label2->text(), "2");
  });
  open();
  // The message gives both how many lines were skipped and where; the position is counted from 1
  // in the file, so the bad line is number 2.
  EXPECT_EQ(messageTexts(), std::vector<QString>{Q("日志 Operate.lgr 中有 1 行无法显示（第 2 行），已跳过。")});
}

TEST_F(LogViewerTest, OnlyTheTwoLogsCanBeShown) {
  writeLines("Operate.lgr", {"operation"});
  // The file exists and has a record, so the viewer's choice of Operate.lgr cannot be put down to
  // a missing or empty file.
  writeLines("Numbers.lgr", {"\"1\",\"secret\""});
  Shared().Label28->setText("Numbers.lgr");
  withViewer([](LogViewer& v) { EXPECT_EQ(Rows(v.List1), QStringList{"operation"}); });
  open();
}

}  // namespace
}  // namespace wv::testing
