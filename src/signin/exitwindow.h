#pragma once
// The exit window: the one orderly way out of the program.  Confirming logs
// the sign-out and ends the program; cancelling leads to the module menu.
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class ExitWindow : public Window {
  Q_OBJECT
 public:
  ExitWindow();  // "Form33"

  ImageBox* Image1;
  Label* Label1;            // the question
  CommandButton* Command1;  // "确定(&E)"
  CommandButton* Command2;  // "取消(&C)"

  void command1Click();
  void command2Click();
};

}  // namespace wv
