/*
 * A frameless notice that needs no answer: loading it starts the timer, and the first tick closes
 * it, which also ends a modal show.
 */
#include "reports/framework/printingnotice.h"

namespace wv {

PrintingNotice::PrintingNotice() : Window("Form20") {
  setWindowFlag(Qt::FramelessWindowHint);
  setClientTwips(3600, 900);
  Label1 = add<Label>("Label1", 300, 300, 3000, 300);
  Label1->setText(QString::fromUtf8("正在打印,请稍后..."));
  Timer1 = new Timer(this, "Timer1", 1000);
  Timer1->onTick = [this] { timer1Tick(); };
  centreOnScreen();
}

void PrintingNotice::load() { Timer1->start(); }

void PrintingNotice::timer1Tick() { closeWindow(); }

}  // namespace wv
