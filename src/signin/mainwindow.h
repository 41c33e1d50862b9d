#pragma once
// The main window of Warevane.
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class MainWindow : public Window {
  Q_OBJECT
 public:
  MainWindow();  // "Form30"
  void load() override;
  bool formKey(QKeyEvent* event) override;

  Label* Label1;
  Label* Label6;

  // Writes the sign-out line and ends the program.
  void signOut();
};

}  // namespace wv
