#pragma once
// The seam between the windows and the platform: message boxes, modal shows,
// program starts, the clock, the screen, the printers and ending the program.
// The application installs QtDesktop; tests install ScriptedDesktop.
#include <QColor>
#include <QDateTime>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

#include "datafiles/dates.h"
#include "desktop/printing.h"

namespace wv {

class Window;

inline constexpr const char* kProgramTitle = "澄岚库存管理系统1.0V";

enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, CancelTryContinue, WaitCancel };
enum class Answer { Ok, Cancel, Yes, No, Retry, Abort, Ignore, TryAgain, Continue, Wait };

struct MessageBoxText {
  QString text;
  QString title;  // empty: the program title
  Icon icon = Icon::None;
  Buttons buttons = Buttons::Ok;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual Answer message(const MessageBoxText& box) = 0;
  // Shows the window modally and returns once it has closed.
  virtual void runModal(Window& window) = 0;
  // Starts a program by absolute path, without a shell and without waiting.
  virtual bool startDetached(const QString& program, const QStringList& arguments,
                             const QString& workingFolder) = 0;
  virtual QDateTime now() const = 0;
  virtual QSize screenSize() const = 0;
  // The installed printers, in the system's order, and the default one
  // (empty when there is none).
  virtual QStringList printers() const = 0;
  virtual QString defaultPrinter() const = 0;
  // A print job on the printer the settings name (the default printer when
  // they name none).  Never null; a printer that cannot print makes the job
  // fail at its end.
  virtual std::unique_ptr<PrintJob> startPrint(const PrintJobSettings& settings) = 0;
  // The colour dialog, opened on initial; nothing when it was cancelled.
  virtual std::optional<QColor> chooseColor(const QColor& initial) = 0;
  // The printer set-up dialog, listing the printers above and opened on the
  // printer of that name (empty: the default printer); the printer then
  // chosen, nothing when cancelled.
  virtual std::optional<QString> setUpPrinter(const QString& current) = 0;
  // Drags the text out of source (a list whose drag has started) until the
  // user lets go; a list that takes drops from source runs its drop handler
  // before this returns.  The widget it was dropped on, or nullptr.
  virtual QWidget* dragText(QWidget& source, const QString& text) = 0;
  // The busy pointer around long work; on shows it at once.
  virtual void busy(bool on) = 0;
  // A busy pointer handed over to the next window shown modally: it stays
  // on until that window is on the screen, when the desktop takes it away
  // (releaseHeldBusy), or until the modal show then running ends.
  void holdBusy() { ++heldBusy_; }
  void releaseHeldBusy() {
    for (; heldBusy_ > 0; --heldBusy_) busy(false);
  }
  // Ends the program: every modal show returns, no further window or message
  // is shown.  The caller returns from its handler right after.
  virtual void endProgram(int code = 0) = 0;

  bool ending() const { return ending_; }
  int exitCode() const { return exitCode_; }

 protected:
  bool ending_ = false;
  int exitCode_ = 0;
  int heldBusy_ = 0;
};

Desktop& TheDesktop();
void InstallDesktop(Desktop* desktop);
bool DesktopInstalled();

// The busy pointer shows while one of these lives, and goes when it ends,
// however the work it stands around ends.  Work that ends by handing over
// to a window (a report to its preview) keeps it until that window shows:
//
//   BusyPointer busy;
//   ... fill the preview, close this window, the preview to show next ...
//   busy.untilShown();
class BusyPointer {
 public:
  BusyPointer() { TheDesktop().busy(true); }
  ~BusyPointer() {
    if (!handedOver_) TheDesktop().busy(false);
  }
  BusyPointer(const BusyPointer&) = delete;
  BusyPointer& operator=(const BusyPointer&) = delete;
  // The pointer stays on past this guard, until the next window shown
  // modally is on the screen.
  void untilShown() {
    if (handedOver_) return;
    handedOver_ = true;
    TheDesktop().holdBusy();
  }

 private:
  bool handedOver_ = false;
};

// Shorthands the windows use.
Answer Message(const QString& text, const QString& title = {}, Icon icon = Icon::None,
               Buttons buttons = Buttons::Ok);
Stamp Now();
Stamp ToStamp(const QDateTime& when);

}  // namespace wv
