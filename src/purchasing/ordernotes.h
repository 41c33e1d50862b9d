#pragma once
// The order notes "附加说明" (Form62): the freight cost, vehicle number,
// delivery method and remark of a new purchase order, filled strictly in
// order (each Enter enables the next field; Esc in a later field goes back
// to the freight cost, disabling the later fields but keeping their texts)
// and appended as one line to Append.lgr with the order number, purchaser
// and date of the purchase window (Form10).  The delivery method is a name
// of Manner.lgr, chosen in the code picker (target "21", which writes Text3).
#include <array>

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

class OrderNotes : public Window {
  Q_OBJECT
 public:
  OrderNotes();  // "Form62"

  Label *Label1, *Label2, *Label3, *Label4;
  TextBox *Text1, *Text2, *Text3, *Text4;  // freight, vehicle, method, remark
  CommandButton* Command1;  // ".." at the delivery method
  CommandButton* Command2;  // the save button, outside the visible area

  bool text1Key(QKeyEvent* event);
  bool text2Key(QKeyEvent* event);
  bool text3Key(QKeyEvent* event);
  bool text4Key(QKeyEvent* event);
  void command1Click();
  void command2Click();

 private:
  // Marks the label of the field being filled in blue.
  void current(Label* label);
  // Back to the freight cost: the later fields are disabled, their texts kept.
  void backToFreight();
  void pickDeliveryMethod();
  std::array<Label*, 4> labels() const { return {Label1, Label2, Label3, Label4}; }
};

}  // namespace wv
