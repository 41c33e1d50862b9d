/*
 * Finds the delivery that a picker's target text names and writes values into text boxes or labels
 * of an open window, doing nothing where the window or control is not found.
 */
#include "documententry/deliveries.h"

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

const Delivery* FindDelivery(const std::vector<Delivery>& table, const QString& target) {
  // The first match wins when two entries share a target. The result points into the table, so it
  // must not outlive it.
  for (const Delivery& d : table)
    if (target == QString::fromUtf8(d.target)) return &d;
  return nullptr;
}

Window* ReceivingWindow(const Delivery& delivery) { return forms::FindNamed(QString::fromUtf8(delivery.form)); }

void WriteBox(Window* window, const char* box, const QString& text) {
  if (!window) return;
  const QString name = QString::fromUtf8(box);
  if (auto* t = window->control<TextBox>(name))
    t->setText(text);
  else if (auto* l = window->control<QLabel>(name))
    l->setText(text);
}

}  // namespace wv
