/*
 * Turns the parts of a Stamp into text and works out calendar steps, month lengths and leap years
 * included.
 */
#include "datafiles/dates.h"

#include <cstdio>

namespace wv {

std::string ShortDate(const Stamp& s) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%02d", s.year % 100, s.month, s.day);
  return buf;
}

std::string LongDate(const Stamp& s) {
  return std::to_string(s.year) + "年" + std::to_string(s.month) + "月" + std::to_string(s.day) + "日";
}

std::string TimeText(const Stamp& s) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", s.hour, s.minute);
  return buf;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return days[(month - 1) % 12];
}

Stamp DayBefore(const Stamp& s) {
  Stamp d = s;
  // From 2004-03-01 the day drops to 0, the month to 2, and the leap year gives day 29. January 1
  // moves the year back first; the time of day stays.
  if (--d.day == 0) {
    if (--d.month == 0) {
      d.month = 12;
      --d.year;
    }
    d.day = DaysInMonth(d.year, d.month);
  }
  return d;
}

}  // namespace wv
