#pragma once
// The window "系统设置" (Form4) in which the fifteen system settings
// (session/systemsettings.h) are edited: one box per setting, the four print
// routes on one row, saved together into Warevane.ini.  The boxes refuse
// what the editors' boxes refuse (entryrefusal.h), on Enter and on a save:
// the company name heads every report and its exports.  The password box is
// stored only as its hash, so it takes any text.
#include <array>
#include <vector>

#include "desktop/controls.h"
#include "desktop/window.h"
#include "session/systemsettings.h"

namespace wv {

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

 private:
  // Every box whose text is stored as typed: all but the password box.
  std::vector<TextBox*> storedBoxes() const;
};

}  // namespace wv
