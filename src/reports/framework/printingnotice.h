#pragma once
// "正在打印,请稍后...": the small notice shown while a list goes to the
// printer; it closes itself at the first tick of its timer, a second later.
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class PrintingNotice : public Window {
  Q_OBJECT
 public:
  PrintingNotice();  // "Form20"
  void load() override;

  Label* Label1;
  Timer* Timer1;
  void timer1Tick();
};

}  // namespace wv
