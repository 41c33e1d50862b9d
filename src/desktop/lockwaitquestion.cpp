/*
 * Ties a refusal to wait to the count of inputs at that moment: while the count is unchanged, the
 * refusal stands and the question need not be asked again.
 */
#include "desktop/lockwaitquestion.h"

#include <QCoreApplication>
#include <QEvent>

#include "datafiles/datafolder.h"
#include "desktop/desktop.h"

namespace wv {
namespace {

// The key presses and clicks the program has had, and their count at the
// last 取消 (-1: none stands).
long inputs = 0;
long inputsAtGiveUp = -1;

class InputCounter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // One press may pass through here for several objects and count more than once; only whether
    // the count has changed matters.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) ++inputs;
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

bool AskToWaitForData() {
  const bool waitOn =
      Message(QString::fromUtf8(kLockWaitQuestion), {}, Icon::Exclamation, Buttons::WaitCancel) == Answer::Wait;
  // Read after the box has closed, so the presses that answered it are already counted and do not
  // end the refusal.
  inputsAtGiveUp = waitOn ? -1 : inputs;
  return waitOn;
}

bool WaitForDataGivenUp() { return inputsAtGiveUp == inputs; }

void InstallLockWaitQuestion(DataNotices& notices) {
  static InputCounter* counter = nullptr;
  if (!counter && QCoreApplication::instance()) {
    counter = new InputCounter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(counter);
  }
  inputsAtGiveUp = -1;
  notices.lockWait = AskToWaitForData;
  notices.lockWaitGivenUp = WaitForDataGivenUp;
}

}  // namespace wv
