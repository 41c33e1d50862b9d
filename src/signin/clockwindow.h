#pragma once
// The clock window "时钟": an analogue clock redrawn every second and a month
// calendar in which a day can be picked to see its weekday and long date.
#include <QPointF>
#include <array>

#include "datafiles/dates.h"
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

// One hand of the clock, in the dial's own coordinates (twips, y downward).
struct ClockHand {
  QPointF from, to;
  int width;  // pixels
};

// The sizes taken from the dial when the window loads: the drawing area and
// the lengths of the three hands.
struct ClockFace {
  int w = 0, h = 0;
  int hourLength = 0, minuteLength = 0, secondLength = 0;
};
ClockFace MakeClockFace(int dialWidthTwips, int dialHeightTwips);

// Hour, minute and second hand at the given time of day.
std::array<ClockHand, 3> ClockHands(const ClockFace& face, int hour, int minute, int second);

// The dial: twelve hour marks, and the hands of the last time it was given.
class ClockDial : public QWidget {
  Q_OBJECT
 public:
  explicit ClockDial(QWidget* parent = nullptr);
  void setFace(const ClockFace& face) { face_ = face; }
  void showTime(const Stamp& when);
  const std::array<ClockHand, 3>& hands() const { return hands_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ClockFace face_;
  std::array<ClockHand, 3> hands_{};
};

class ClockWindow : public Window {
  Q_OBJECT
 public:
  ClockWindow();  // "Form55"
  void load() override;

  ClockDial* Picture9;
  Timer* Timer1;
  ComboBox* cboyear;   // 1960 .. 2060
  ComboBox* cbomonth;  // "一月份" .. "十二月份"
  std::array<Label*, 31> lblnumber;  // "lblnumber(0)" .. "lblnumber(30)": the days 1 to 31
  Label* lblday;   // weekday name of the selected date
  Label* lbldate;  // the selected date, long form
  CommandButton* cmdok;      // "确定"
  CommandButton* cmdcancel;  // "取消"

  int selectedDay() const { return selectedDay_; }
  int shownYear() const;
  int shownMonth() const;  // 1 .. 12

  void timer1Tick();
  void cboyearClick();
  void cbomonthClick();
  void lblnumberClick(int index);
  void cmdokClick();
  void cmdcancelClick();

 private:
  void showMonth();
  void selectDay(int day);

  ClockFace face_;
  int selectedDay_ = 1;
  bool filling_ = false;
  bool loaded_ = false;
};

}  // namespace wv
