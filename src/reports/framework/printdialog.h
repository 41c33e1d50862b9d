#pragma once
// "选择打印方向": the print dialog of the two-width preview.  It checks that
// a printer is installed, prints the portrait copy in portrait or the
// landscape copy in landscape, runs its progress bar and closes.
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class PrintDialog : public Window {
  Q_OBJECT
 public:
  PrintDialog();  // "Form52"

  OptionButton* Option1;  // "纵向打印(&S)"
  OptionButton* Option2;  // "横向打印(&L)"
  CommandButton* Command1;  // "打印(&P)"
  CommandButton* Command2;  // "取消(&C)"
  Label* Label1;  // the portrait sheet
  Label* Shape1;
  Label* Label2;  // the landscape sheet
  Label* Shape2;
  ProgressBar* ProgressBar1;

  void option1Click();
  void option2Click();
  void command1Click();
  void command2Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void runPrintProgress();
};

}  // namespace wv
