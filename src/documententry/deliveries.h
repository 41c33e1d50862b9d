#pragma once
// Where a picker writes its choice: fixed boxes of a fixed window, found by
// form name among the open windows and by control name, chosen by the
// picker's target switch.  Writing a box this way runs none of the
// receiving window's key handlers.
#include <QString>
#include <vector>

namespace wv {

class Window;

struct BoxDelivery {
  const char* box;  // a text box or a label of the receiving window
  int field;        // the position (1-based) of the value in the picker's record
};

struct Delivery {
  const char* target;  // the value of the picker's target switch
  const char* form;    // the receiving window
  std::vector<BoxDelivery> boxes;  // written in this order
};

// The delivery of the target, or nullptr when the target is none of them.
const Delivery* FindDelivery(const std::vector<Delivery>& table, const QString& target);

// Writes value(field) into each box of the delivery, in order, when the
// receiving window is open.  Boxes it lacks are passed over.
template <class ValueOf>
void Deliver(const Delivery& delivery, ValueOf value);

// Writes one text into a text box or label of an open window.
void WriteBox(Window* window, const char* box, const QString& text);
Window* ReceivingWindow(const Delivery& delivery);

template <class ValueOf>
void Deliver(const Delivery& delivery, ValueOf value) {
  Window* w = ReceivingWindow(delivery);
  if (!w) return;
  for (const BoxDelivery& b : delivery.boxes) WriteBox(w, b.box, value(b.field));
}

}  // namespace wv
