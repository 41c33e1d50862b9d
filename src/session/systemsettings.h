#pragma once
// The fifteen system settings and the window in which they are edited.  The
// values live in Warevane.ini, so they hold for later runs; the readers ask
// for them each time they need them.
#include <array>

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

inline constexpr int kSystemSettingCount = 15;
inline constexpr int kClearRecordsPasswordBox = 5;

// The value in force of box Text1(index).  For the clear-records password
// (box 5) this is its stored (hashed) form.
QString SystemSetting(int index);
QString SystemSettingDefault(int index);
QString SystemSettingKey(int index);  // "system/..." in Warevane.ini

// The two settings that take effect: the company name that heads the main
// window and the reports, and the flag ("Y" exactly) that makes a new
// purchase order ask for its notes.
QString CompanyName();
QString ExpenseNotesFlag();

class SystemSettings : public Window {
  Q_OBJECT
 public:
  SystemSettings();  // "Form4"
  void load() override;

  std::array<TextBox*, kSystemSettingCount> Text1;  // "Text1(0)" .. "Text1(14)"
  CommandButton* Command1;                          // "保存(&S)"
  CommandButton* Command2;                          // "取消(&C)"

  bool text1Key(int index, QKeyEvent* event);
  void command1Click();
  void command2Click();
};

}  // namespace wv
