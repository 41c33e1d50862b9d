// The clock window (hands and calendar) and the About window.
#include <QPixmap>

#include "session/sharedstate.h"
#include "signin/aboutwindow.h"
#include "signin/clockwindow.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using ClockTest = WindowTest;

// Checks the clock window and the About window through the values their widgets hold, not through
// drawn pixels. The first two tests call the geometry functions directly: MakeClockFace turns a
// dial size into hand lengths, and ClockHands turns those and a time into three lines. The later
// tests set the desk's clock first and then fetch the window, because the window takes its opening
// time and date from that clock. After that they drive it by list choices, clicks or a direct
// timer call. Day labels are indexed from 0, so lblnumber[16] is the 17th.
void ExpectNear(QPointF actual, QPointF expected) {
  EXPECT_NEAR(actual.x(), expected.x(), 0.01);
  EXPECT_NEAR(actual.y(), expected.y(), 0.01);
}

TEST_F(ClockTest, FaceSizesComeFromTheDial) {
  // The usable face is smaller than the dial: 3120 by 3120 gives 3120 - 40 = 3080 wide and 3120 -
  // 15 = 3105 high. All three hand lengths are fractions of the width alone.
  ClockFace f = MakeClockFace(3120, 3120);
  EXPECT_EQ(f.w, 3080);
  EXPECT_EQ(f.h, 3105);
  EXPECT_EQ(f.hourLength, 880);     // 3080 * 4 / 14
  EXPECT_EQ(f.minuteLength, 1100);  // 3080 * 5 / 14
  EXPECT_EQ(f.secondLength, 1320);  // 3080 * 6 / 14
  // A width that 14 does not divide shows that lengths go to the nearest whole number and are not
  // cut off: 1285.71 becomes 1286, while 857.14 becomes 857.
  const ClockFace g = MakeClockFace(3040, 3015);  // w 3000
  EXPECT_EQ(g.hourLength, 857);     // 857.14
  EXPECT_EQ(g.minuteLength, 1071);  // 1071.43
  EXPECT_EQ(g.secondLength, 1286);  // 1285.71
}

TEST_F(ClockTest, HandsPointWhereTheClockSays) {
  const ClockFace f = MakeClockFace(3120, 3120);
  // Half of the face's 3080 by 3105, not half of the 3120 dial. The half unit in y has to survive,
  // so the points are floating point.
  const QPointF centre(1540, 1552.5);
  struct Case {
    int h, m, s;
    QPointF hour, minute, second;
  };
  // Degrees to radians. The expected angles run anticlockwise from twelve o'clock, and y grows
  // downward, so a hand of length L ends at (-L sin a, -L cos a) from the centre. At 6:30 the hour
  // hand is 195 degrees clockwise, which is 165 here.
  const double r = 3.14159265 / 180;
  const Case cases[] = {
      // 3:00:00: the hour hand straight right, minute and second straight up.
      {3, 0, 0, centre + QPointF(880, 0), centre + QPointF(0, -1100), centre + QPointF(0, -1320)},
      // 15:00:00 is the same on the dial.
      {15, 0, 0, centre + QPointF(880, 0), centre + QPointF(0, -1100), centre + QPointF(0, -1320)},
      // 6:30:00: the hour hand halfway between 6 and 7 (165 degrees), the minute hand straight down.
      {6, 30, 0, centre + QPointF(-880 * std::sin(165 * r), -880 * std::cos(165 * r)), centre + QPointF(0, 1100),
       centre + QPointF(0, -1320)},
      // 9:45:15: the angles in whole degrees, a half going to the even one:
      // hour 67.375 -> 67, minute 88.5 -> 88; the second hand straight right.
      {9, 45, 15, centre + QPointF(-880 * std::sin(67 * r), -880 * std::cos(67 * r)),
       centre + QPointF(-1100 * std::sin(88 * r), -1100 * std::cos(88 * r)), centre + QPointF(1320, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m) + ":" + std::to_string(c.s));
    // The order of the result is fixed: hour, minute, second, with pen widths 3, 2 and 1.
    auto hands = ClockHands(f, c.h, c.m, c.s);
    for (const ClockHand& hand : hands) ExpectNear(hand.from, centre);
    ExpectNear(hands[0].to, c.hour);
    ExpectNear(hands[1].to, c.minute);
    ExpectNear(hands[2].to, c.second);
    EXPECT_EQ(hands[0].width, 3);
    EXPECT_EQ(hands[1].width, 2);
    EXPECT_EQ(hands[2].width, 1);
  }
}

TEST_F(ClockTest, TimerRedrawsTheHandsFromTheClock) {
  desk_.setNow(QDateTime(QDate(2004, 3, 1), QTime(3, 0, 0)));
  ClockWindow& w = forms::Get<ClockWindow>();
  EXPECT_EQ(w.windowTitle(), Q("时钟"));
  EXPECT_TRUE(w.Timer1->isActive());
  EXPECT_EQ(w.Timer1->interval(), 1000);
  // No tick has run yet, so the hands must already be set when the window loads. At 3:00 the hour
  // hand reaches well to the right of the centre.
  EXPECT_GT(w.Picture9->hands()[0].to.x(), w.Picture9->hands()[0].from.x() + 100);
  desk_.setNow(QDateTime(QDate(2004, 3, 1), QTime(6, 30, 0)));
  // Calling the handler directly avoids waiting a real second for the interval to pass.
  w.timer1Tick();
  EXPECT_NEAR(w.Picture9->hands()[1].to.x(), w.Picture9->hands()[1].from.x(), 0.01);
  EXPECT_GT(w.Picture9->hands()[1].to.y(), w.Picture9->hands()[1].from.y()) << "the minute hand points down";
}

TEST_F(ClockTest, OpensOnTodayWithTheListsFilled) {
  desk_.setNow(QDateTime(QDate(2004, 3, 17), QTime(9, 5)));
  ClockWindow& w = forms::Get<ClockWindow>();
  // 1960 to 2060 with both ends counted gives 101 entries, so a year's index is the year minus
  // 1960.
  ASSERT_EQ(w.cboyear->count(), 101);
  EXPECT_EQ(w.cboyear->itemText(0), "1960");
  EXPECT_EQ(w.cboyear->itemText(100), "2060");
  ASSERT_EQ(w.cbomonth->count(), 12);
  EXPECT_EQ(w.cbomonth->itemText(0), Q("一月份"));
  EXPECT_EQ(w.cbomonth->itemText(11), Q("十二月份"));
  EXPECT_EQ(w.cboyear->currentText(), "2004");
  EXPECT_EQ(w.cbomonth->currentText(), Q("三月份"));
  EXPECT_EQ(w.selectedDay(), 17);
  EXPECT_EQ(w.lblday->text(), Q("星期三"));
  EXPECT_EQ(w.lbldate->text(), Q("2004年3月17日"));
  EXPECT_EQ(w.lblnumber[16]->frameShape(), QFrame::Box);
  for (int i = 0; i < 31; ++i) EXPECT_EQ(w.lblnumber[i]->text(), QString::number(i + 1));
  // Index 7 is the 8th: it opens the second row, directly under the 1st and level with the 9th.
  EXPECT_EQ(w.lblnumber[7]->y(), w.lblnumber[8]->y()) << "a fixed grid of seven columns";
  EXPECT_EQ(w.lblnumber[7]->x(), w.lblnumber[0]->x());
  EXPECT_GT(w.lblnumber[7]->y(), w.lblnumber[6]->y());
}

TEST_F(ClockTest, MonthLengthsShowTheirDays) {
  ClockWindow& w = forms::Get<ClockWindow>();
  struct Case {
    int year, month, days;
  };
  // The cases cover a leap year, a common year, the century year 2000 (a leap year, as 400 divides
  // it), months of 30 and 31 days, and the last year in the list.
  for (const Case& c : {Case{2004, 2, 29}, Case{2003, 2, 28}, Case{2000, 2, 29}, Case{2000, 4, 30},
                        Case{2004, 12, 31}, Case{2060, 2, 29}}) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    w.cboyear->setListIndex(c.year - 1960);
    w.cbomonth->setListIndex(c.month - 1);
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false for
    // every label as long as the window is not on screen.
    for (int day = 1; day <= 31; ++day) EXPECT_EQ(!w.lblnumber[day - 1]->isHidden(), day <= c.days) << day;
  }
}

// A day too large for the new month is cut to that month's last day, and the cut day then becomes
// the selection. That is why May keeps the 30th and does not return to the 31st.
TEST_F(ClockTest, TheThirtyFirstThenAprilSelectsTheThirtieth) {
  desk_.setNow(QDateTime(QDate(2004, 3, 31), QTime(9, 5)));
  ClockWindow& w = forms::Get<ClockWindow>();
  EXPECT_EQ(w.selectedDay(), 31);
  w.cbomonth->setListIndex(3);  // April
  EXPECT_EQ(w.selectedDay(), 30);
  EXPECT_EQ(w.lbldate->text(), Q("2004年4月30日"));
  EXPECT_EQ(w.lblday->text(), Q("星期五"));
  EXPECT_EQ(w.lblnumber[29]->frameShape(), QFrame::Box);
  EXPECT_TRUE(w.lblnumber[30]->isHidden());
  w.cbomonth->setListIndex(4);  // May
  EXPECT_EQ(w.selectedDay(), 30);
  EXPECT_EQ(w.lbldate->text(), Q("2004年5月30日"));
  EXPECT_EQ(w.lblday->text(), Q("星期日"));
  // The 29th of February, then a common year.
  Click(w.lblnumber[28]);
  // The click chose the 29th while May was showing. February 2004 still has that day, so the month
  // change keeps it; only the year change to 2003 cuts it to 28.
  w.cbomonth->setListIndex(1);
  EXPECT_EQ(w.lbldate->text(), Q("2004年2月29日"));
  w.cboyear->setListIndex(2003 - 1960);
  EXPECT_EQ(w.selectedDay(), 28);
  EXPECT_EQ(w.lbldate->text(), Q("2003年2月28日"));
  EXPECT_EQ(w.lblday->text(), Q("星期五"));
}

TEST_F(ClockTest, ClickedDaysStayBlueAndOnlyTheLastHasTheBorder) {
  ClockWindow& w = forms::Get<ClockWindow>();  // 2004-03-01
  Click(w.lblnumber[4]);
  Click(w.lblnumber[8]);
  const QColor blue(192, 192, 255);
  // The blue background marks each day clicked since the window opened, while the border marks
  // only the current selection, so the 5th keeps its colour but loses its frame to the 9th.
  for (int i : {4, 8}) {
    EXPECT_TRUE(w.lblnumber[i]->autoFillBackground());
    EXPECT_EQ(w.lblnumber[i]->palette().color(QPalette::Window), blue);
  }
  EXPECT_EQ(w.lblnumber[4]->frameShape(), QFrame::NoFrame);
  EXPECT_EQ(w.lblnumber[8]->frameShape(), QFrame::Box);
  EXPECT_EQ(w.selectedDay(), 9);
  EXPECT_EQ(w.lbldate->text(), Q("2004年3月9日"));
  EXPECT_EQ(w.lblday->text(), Q("星期二"));
  Click(w.cmdok);
  EXPECT_TRUE(w.isClosed());
}

// Closing discards the window's state: the next fetch builds a window that reads the clock again,
// so the 21st chosen before has neither the selection nor the border.
TEST_F(ClockTest, EachOpeningStartsAgainWithToday) {
  ClockWindow& first = forms::Get<ClockWindow>();
  Click(first.lblnumber[20]);
  Click(first.cmdcancel);
  ClockWindow& again = forms::Get<ClockWindow>();
  EXPECT_EQ(again.selectedDay(), 1);
  EXPECT_EQ(again.lbldate->text(), Q("2004年3月1日"));
  EXPECT_EQ(again.lblnumber[20]->frameShape(), QFrame::NoFrame);
}

// 2071 lies past the list's last entry, 2060. The year box must still show it, or the date label
// and the box would disagree.
TEST_F(ClockTest, YearOutsideTheListStillGetsItsEntry) {
  desk_.setNow(QDateTime(QDate(2071, 6, 2), QTime(9, 5)));
  ClockWindow& w = forms::Get<ClockWindow>();
  EXPECT_EQ(w.cboyear->currentText(), "2071");
  EXPECT_EQ(w.lbldate->text(), Q("2071年6月2日"));
}

using AboutTest = WindowTest;

TEST_F(AboutTest, ShowsNameVersionAndTheSharedLogo) {
  QPixmap marker(40, 10);
  marker.fill(Qt::red);
  // The marker goes into the shared image before the About window is fetched, so the picture found
  // there can only have come from the shared one.
  Shared().Image1->setPixmap(marker);
  AboutWindow& w = forms::Get<AboutWindow>();
  EXPECT_EQ(w.windowTitle(), Q("关于?"));
  EXPECT_EQ(w.Label1->text(), Q("系统全名称:澄岚库存管理系统1.0V"));
  EXPECT_EQ(w.Label2->text(), Q("编写版本是: Ver1.0"));
  // Compared as images because QPixmap has no equality operator of its own.
  EXPECT_EQ(w.Image1->pixmap().toImage(), marker.toImage());
  EXPECT_EQ(w.Command1->text(), Q("确定(&E)"));
  Press(w.Command1, Qt::Key_Return);
  EXPECT_TRUE(w.isClosed());
}

}  // namespace
}  // namespace wv::testing
