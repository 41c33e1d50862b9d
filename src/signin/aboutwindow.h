#pragma once
// The About window: the program's name, its version and its logo.
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class AboutWindow : public Window {
  Q_OBJECT
 public:
  AboutWindow();  // "Form24"
  void load() override;

  ImageBox* Image1;  // the logo, as the shared state holds it
  Label* Label1;     // the full title
  Label* Label2;     // the version
  CommandButton* Command1;  // "确定(&E)"

  void command1Click();
};

}  // namespace wv
