/*
 * Shows a running clock face beside a small calendar in which year, month and day can be picked.
 * load() measures the dial, fills the lists, marks today and starts the timer; each tick hands the
 * current time to ClockDial, which stores new hands and repaints. Picks in the two lists go
 * through showMonth(), while a click on a day goes straight to selectDay(), which updates the
 * labels. The choice is only displayed: both buttons just close the window.
 */
#include "signin/clockwindow.h"

#include <QDate>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "desktop/desktop.h"

namespace wv {
namespace {

constexpr double kPi = 3.14159265;
const QColor kPickedGround(192, 192, 255);
constexpr int kFirstYear = 1960, kLastYear = 2060;
constexpr int kDayLeft = 3660, kDayTop = 780, kDayStep = 480, kDayRowStep = 405;

// Rounds half to even, as the lengths and angles always have.
int Round(double value) { return static_cast<int>(std::nearbyint(value)); }

// Angles run anticlockwise from twelve. As y grows downwards, 0 degrees gives centre.y - length,
// straight up, and 270 gives centre.x + length, three o'clock.
ClockHand Hand(const ClockFace& face, int length, int degrees, int width) {
  const double a = degrees * kPi / 180;
  const QPointF centre(face.w / 2.0, face.h / 2.0);
  return {centre, QPointF(centre.x() - length * std::sin(a), centre.y() - length * std::cos(a)), width};
}

}  // namespace

// The hands are 4, 5 and 6 fourteenths of the reduced width: a dial of 3120 twips each way gives w
// 3080, h 3105 and lengths 880, 1100 and 1320.
ClockFace MakeClockFace(int dialWidthTwips, int dialHeightTwips) {
  ClockFace f;
  f.w = dialWidthTwips - 40;
  f.h = dialHeightTwips - 15;
  f.hourLength = Round(f.w * 4 / 14.0);
  f.minuteLength = Round(f.w * 5 / 14.0);
  f.secondLength = Round(f.w * 6 / 14.0);
  return f;
}

// Each larger unit takes in the fraction of the smaller one, so the hands creep instead of
// jumping. At 3:30:00 hr is 3.5, which puts the hour hand at (12 - 3.5) * 30 = 255 degrees and the
// minute hand at 180, straight down; 15:30 gives the same through hour % 12.
std::array<ClockHand, 3> ClockHands(const ClockFace& face, int hour, int minute, int second) {
  const double s = second;
  const double m = minute + s / 60;
  const double hr = (hour % 12) + m / 60;
  return {Hand(face, face.hourLength, Round((12 - hr) * 30), 3),
          Hand(face, face.minuteLength, Round((60 - m) * 6), 2),
          Hand(face, face.secondLength, Round(360 - 6 * s), 1)};
}

ClockDial::ClockDial(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, QColor(0, 0, 128));
  setPalette(p);
}

// Uses face_, so the face must be set before. Only the hands are stored here; update() asks for
// the repaint that draws them.
void ClockDial::showTime(const Stamp& when) {
  hands_ = ClockHands(face_, when.hour, when.minute, when.second);
  update();
}

void ClockDial::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor ink = palette().color(QPalette::WindowText);
  // Everything is laid out in twips.
  const auto px = [](const QPointF& twips) { return twips / kTwipsPerPixel; };
  const QPointF centre(face_.w / 2.0, face_.h / 2.0);
  // The shorter side sets the radius, less a margin of 60: with w 3080 and h 3105 the marks end
  // 1480 from the centre.
  const double outer = std::min(face_.w, face_.h) / 2.0 - 60;
  for (int mark = 0; mark < 12; ++mark) {
    // Unlike in Hand(), this angle runs clockwise: mark 3 is 90 degrees and points right. Every
    // third mark is drawn longer and thicker.
    const double a = mark * 30 * kPi / 180;
    const double inner = outer - (mark % 3 == 0 ? 240 : 120);
    const QPointF dir(std::sin(a), -std::cos(a));
    p.setPen(QPen(ink, mark % 3 == 0 ? 3 : 1));
    p.drawLine(px(centre + dir * inner), px(centre + dir * outer));
  }
  for (const ClockHand& hand : hands_) {
    p.setPen(QPen(ink, hand.width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(px(hand.from), px(hand.to));
  }
}

ClockWindow::ClockWindow() : Window("Form55") {
  setWindowTitle(QString::fromUtf8("时钟"));
  setClientTwips(7380, 4320);
  Picture9 = new ClockDial(this);
  place(Picture9, "Picture9", 240, 240, 3120, 3120);
  Timer1 = new Timer(this, "Timer1", 1000);
  cboyear = add<ComboBox>("cboyear", 3660, 240, 1560, 330);
  cbomonth = add<ComboBox>("cbomonth", 5340, 240, 1560, 330);
  // The grid is fixed at seven days a row and does not follow the weekdays: day 31 (i = 30) stands
  // in column 2 of row 4, at 4620, 2400.
  for (int i = 0; i < 31; ++i) {
    Label* day = add<Label>(QString("lblnumber(%1)").arg(i), kDayLeft + (i % 7) * kDayStep,
                            kDayTop + (i / 7) * kDayRowStep, kDayStep - 60, kDayRowStep - 60);
    day->setText(QString::number(i + 1));
    day->setAlignment(Qt::AlignCenter);
    day->onClick = [this, i] { lblnumberClick(i); };
    lblnumber[i] = day;
  }
  lblday = add<Label>("lblday", 3660, 2940, 1200, 315);
  lbldate = add<Label>("lbldate", 4920, 2940, 2280, 315);
  cmdok = add<CommandButton>("cmdok", 3660, 3600, 1335, 450);
  cmdok->setText(QString::fromUtf8("确定"));
  cmdcancel = add<CommandButton>("cmdcancel", 5340, 3600, 1335, 450);
  cmdcancel->setText(QString::fromUtf8("取消"));

  Timer1->onTick = [this] { timer1Tick(); };
  cboyear->onClick = [this] { cboyearClick(); };
  cbomonth->onClick = [this] { cbomonthClick(); };
  cmdok->onClick = [this] { cmdokClick(); };
  cmdcancel->onClick = [this] { cmdcancelClick(); };
  centreOnScreen();
}

void ClockWindow::load() {
  // The face must be in the dial before the first tick, which computes the hands from it.
  face_ = MakeClockFace(Picture9->width() * kTwipsPerPixel, Picture9->height() * kTwipsPerPixel);
  Picture9->setFace(face_);
  const Stamp today = Now();
  // A year outside the usual range still gets its entry.
  const int first = std::min(kFirstYear, today.year), last = std::max(kLastYear, today.year);
  // Keeps the click handlers from showing a month while the lists are still being filled.
  filling_ = true;
  for (int year = first; year <= last; ++year) cboyear->addItem(QString::number(year));
  for (const char* name : {"一月份", "二月份", "三月份", "四月份", "五月份", "六月份", "七月份", "八月份", "九月份",
                           "十月份", "十一月份", "十二月份"})
    cbomonth->addItem(QString::fromUtf8(name));
  filling_ = false;
  // The list begins at first, so the row is the difference: 2003 with first 1960 is row 43.
  // cboyearClick() ignores this choice, as loaded_ is still false.
  cboyear->setListIndex(today.year - first);
  // Set before the month, because cbomonthClick() does not wait for loaded_ and showMonth() marks
  // this day.
  selectedDay_ = today.day;
  cbomonth->setListIndex(today.month - 1);
  loaded_ = true;
  // Called once by hand, so the right time shows without waiting for the first interval.
  timer1Tick();
  Timer1->start();
}

int ClockWindow::shownYear() const { return cboyear->currentText().toInt(); }
int ClockWindow::shownMonth() const { return cbomonth->currentIndex() + 1; }

void ClockWindow::timer1Tick() { Picture9->showTime(Now()); }

void ClockWindow::cboyearClick() {
  if (loaded_ && !filling_) showMonth();
}

void ClockWindow::cbomonthClick() {
  if (!filling_) showMonth();
}

void ClockWindow::lblnumberClick(int index) { selectDay(index + 1); }

void ClockWindow::cmdokClick() { closeWindow(); }
void ClockWindow::cmdcancelClick() { closeWindow(); }

void ClockWindow::showMonth() {
  // Without a choice in both lists there is no valid year and month to work with.
  if (cboyear->currentIndex() < 0 || cbomonth->currentIndex() < 0) return;
  const int length = DaysInMonth(shownYear(), shownMonth());
  // Days 1 to 28 exist in every month, so only the last three labels change.
  for (int day = 29; day <= 31; ++day) lblnumber[day - 1]->setVisible(day <= length);
  // Fits the marked day to the new month: going from 31 January to February 2003 marks 28, and 28
  // stays marked on the way back, since selectDay() stores it.
  selectDay(selectedDay_);
}

void ClockWindow::selectDay(int day) {
  // A day the month does not have becomes its last day, so the labels always
  // show the day that is marked.
  day = std::clamp(day, 1, DaysInMonth(shownYear(), shownMonth()));
  // Every frame is taken off first, so only the picked day ends up framed.
  for (Label* label : lblnumber) label->setFrameStyle(QFrame::NoFrame);
  Label* picked = lblnumber[day - 1];
  picked->setFrameStyle(QFrame::Box | QFrame::Plain);
  picked->setBackColor(kPickedGround);
  selectedDay_ = day;
  const QDate date(shownYear(), shownMonth(), day);
  static const char* const kWeekdays[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};
  // dayOfWeek() runs from 1 for Monday to 7 for Sunday; % 7 turns Sunday into 0, the first name in
  // the table.
  lblday->setText(QString::fromUtf8(kWeekdays[date.dayOfWeek() % 7]));
  lbldate->setText(QString::fromStdString(LongDate(Stamp{date.year(), date.month(), date.day()})));
}

}  // namespace wv
