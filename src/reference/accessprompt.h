#pragma once
// The access prompt "密码?" in front of the settings menu: the number of an
// employee of level "A" with the modify-system right "Y", then that
// employee's password.  The number must be a stored number in full; the
// password must not be empty and must match the stored field.  Every
// refusal closes the prompt and shows the module menu, without a message.
// While the staff file holds no record, only number "1" with the initial
// password passes, so that a new system can be set up.
#include <optional>
#include <vector>

#include "datafiles/employee.h"
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class AccessPrompt : public Window {
  Q_OBJECT
 public:
  AccessPrompt();  // "Form47"
  void load() override;

  ImageBox* Image1;  // the program logo
  Label* Label8;     // caption-less, around the boxes: a click leaves
  TextBox* Text1;    // number
  TextBox* Text2;    // password, masked
  ListBox* listNames;  // the numbers, never shown

  bool text1Key(QKeyEvent* event);
  bool text2Key(QKeyEvent* event);
  void label8Click();

 private:
  void toModuleMenu();
  std::vector<EmployeeRecord> staff_;
  std::optional<EmployeeRecord> confirmed_;  // passed the number step
};

}  // namespace wv
