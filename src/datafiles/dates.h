#pragma once
// Date and time texts: "yy-mm-dd" in records, "yyyy年M月d日" and "hh:mm" in
// log lines and on screen.
#include <string>

namespace wv {

struct Stamp {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
};

std::string ShortDate(const Stamp& s);  // 04-02-29
std::string LongDate(const Stamp& s);   // 2004年2月29日
std::string TimeText(const Stamp& s);   // 09:05
bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// The day before (across months and years).
Stamp DayBefore(const Stamp& s);

}  // namespace wv
