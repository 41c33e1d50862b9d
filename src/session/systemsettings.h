#pragma once
// The fifteen system settings.  The values live in Warevane.ini, so they
// hold for later runs; the readers ask for them each time they need them.
// The window in which they are edited is signin/systemsettingswindow.h.
#include <QString>

namespace wv {

inline constexpr int kSystemSettingCount = 15;
inline constexpr int kClearRecordsPasswordBox = 5;

// The value in force of box Text1(index).  For the clear-records password
// (box 5) this is its stored (hashed) form.
QString SystemSetting(int index);
QString SystemSettingDefault(int index);
QString SystemSettingKey(int index);  // "system/..." in Warevane.ini
// The caption of the row that box Text1(index) opens, or nullptr for a box
// that shares the row of the box before it (the four print routes).
const char* SystemSettingLabel(int index);

// The two settings that take effect: the company name that heads the main
// window and the reports, and the flag ("Y" exactly) that makes a new
// purchase order ask for its notes.
QString CompanyName();
QString ExpenseNotesFlag();

}  // namespace wv
