#pragma once
// A label whose caption holds one number per button of a column, separated
// by spaces; it draws each number beside its button, at the buttons' pitch
// (in twips from the label's top).  The menus number their buttons with it.
#include "desktop/controls.h"

namespace wv {

class ButtonNumbers : public Label {
  Q_OBJECT
 public:
  using Label::Label;
  void setPitch(int stepTwips, int buttonHeightTwips) {
    step_ = stepTwips;
    height_ = buttonHeightTwips;
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int step_ = 540, height_ = 495;
};

}  // namespace wv
