#pragma once
// The desktop of the tests: message boxes answered from a queue, a scripted
// step for each modal window, a fixed clock, and a record of all that was
// shown or started.  Nothing in it ever waits for a person, and it closes
// nothing a person could not: a modal window must be left by its step the
// way a user leaves it, and a box with a choice must have its answer queued.
// Each breach is a fault, handed to the fault reporter (the tests make it a
// failure) and kept in faults(); the desktop then closes the window itself
// so that the test can go on.
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/desktop.h"

namespace wv {

// A dialog of the scripted desktop: the answers queued for it, in order,
// and the value each opening started from.
template <class T>
class ScriptedDialog {
 public:
  void answer(std::optional<T> a) { queue_.push_back({a.has_value(), a.value_or(T())}); }
  // Nothing when the answer is a cancel or when none was queued (counted).
  std::optional<T> open(const T& initial, int& unanswered) {
    opened_.push_back(initial);
    if (queue_.empty()) {
      ++unanswered;
      return std::nullopt;
    }
    const Queued next = queue_.front();
    queue_.pop_front();
    return next.given ? std::optional<T>(next.value) : std::nullopt;
  }
  const std::vector<T>& opened() const { return opened_; }
  size_t unused() const { return queue_.size(); }
  void clearRecords() { opened_.clear(); }

 private:
  struct Queued {
    bool given;
    T value;
  };
  std::deque<Queued> queue_;
  std::vector<T> opened_;
};

class ScriptedDesktop : public Desktop {
 public:
  struct Shown {
    QString text, title;  // title as shown (the program title when none was given)
    Icon icon;
    Buttons buttons;
    Answer answer;
  };
  struct Started {
    QString program;
    QStringList arguments;
    QString workingFolder;
  };
  using Step = std::function<void(Window&)>;

  using FaultReporter = std::function<void(const QString&)>;

  // Answers for message boxes that have more than an OK button, in order.
  // Such a box with no answer queued is a fault.
  void answer(Answer a) { answers_.push_back(a); }
  // The step run when the named window is next shown modally; steps for one
  // window run in the order queued.  A window shown without a step of its
  // own, or left open by its step, is a fault.
  void onModal(const QString& windowName, Step step) { steps_.push_back({windowName, std::move(step)}); }
  void setFaultReporter(FaultReporter report) { report_ = std::move(report); }
  // Told of every message box as it is shown.
  void setMessageObserver(std::function<void(const Shown&)> observe) { observe_ = std::move(observe); }

  // The colour the next colour dialog returns (nothing: it is cancelled),
  // and the printer the next printer set-up returns, in order.  A dialog
  // opened with no answer queued is a fault.
  void answerColor(std::optional<QColor> color) { colorDialog_.answer(color); }
  void answerPrinter(std::optional<QString> printer) { printerDialog_.answer(printer); }
  // Where the next drag is let go, in order: on that widget, or (nullptr)
  // outside any list.  A drag with none queued is let go outside (counted).
  void dropOn(QWidget* target) { drops_.push_back(target); }

  Answer message(const MessageBoxText& box) override;
  void runModal(Window& window) override;
  bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
  QDateTime now() const override { return now_; }
  QSize screenSize() const override { return screen_; }
  QStringList printers() const override;
  QString defaultPrinter() const override;
  // Jobs are laid out and painted into a PDF document kept in memory, as on
  // paper, and recorded when they are done with (unless they go to the
  // printers of another desktop, printOn).
  std::unique_ptr<PrintJob> startPrint(const PrintJobSettings& settings) override;
  std::optional<QColor> chooseColor(const QColor& initial) override;
  std::optional<QString> setUpPrinter(const QString& current) override;
  QWidget* dragText(QWidget& source, const QString& text) override;
  void busy(bool on) override;
  void endProgram(int code) override;

  void setNow(const QDateTime& when) { now_ = when; }
  void setScreenSize(QSize size) { screen_ = size; }
  void setPrinters(const QStringList& names) { printers_ = names; }
  // The default printer: by default the first of the printers; a name makes
  // that printer the default, and none when it is not among the printers
  // (the default the system names is gone).
  void setDefaultPrinter(std::optional<QString> name) { defaultPrinter_ = std::move(name); }
  void setStartsSucceed(bool ok) { startsSucceed_ = ok; }
  // The printer refuses every job from now on.
  void setPrinterRefuses(bool refuses) { printerRefuses_ = refuses; }
  // From now on the printers, the default printer and the print jobs are
  // those of that desktop (the system's), all else stays scripted; nullptr
  // goes back to the scripted printers.
  void printOn(Desktop* printing) { printing_ = printing; }

  const std::vector<Shown>& messages() const { return messages_; }
  const std::vector<QString>& modalShown() const { return modalShown_; }
  const std::vector<Started>& started() const { return started_; }
  // Every print job so far, ended or abandoned, in order; a job on no
  // printer (there is none) fails at its end with NoPrinterText().
  const std::vector<PrintRecord>& printJobs() const { return printJobs_; }
  // For each of those jobs, whether the busy pointer showed both as it
  // started and as it was handed to the printer.
  const std::vector<bool>& busyThroughJobs() const { return busyThroughJobs_; }
  // The colour each colour dialog opened on, and the printer each printer
  // set-up opened on, in order.
  const std::vector<QColor>& colorDialogs() const { return colorDialog_.opened(); }
  const std::vector<QString>& printerDialogs() const { return printerDialog_.opened(); }
  // The text of every drag so far, in order.
  const std::vector<QString>& drags() const { return drags_; }
  // Modal windows whose steps were queued but never shown (and dialog
  // answers never asked for), and boxes and dialogs that needed an answer
  // the queues did not have.
  std::vector<QString> pendingSteps() const;
  int unanswered() const { return unanswered_; }
  // What was queued and never used, one text each ("step for Form3",
  // "answer Yes", "colour dialog answer"): at the end of a test this must
  // be empty.
  QStringList leftOver() const;
  const QStringList& faults() const { return faults_; }
  bool ended() const { return ending_; }
  int busyCalls() const { return busyCalls_; }
  // How many times the busy pointer is on now: 0 once every "on" has had
  // its "off".
  int busyDepth() const { return busyDepth_; }
  // What the user saw come and go, in order: "pointer on" and "pointer off"
  // as the busy pointer shows and goes (not each nested guard), "show Form35"
  // as a window is shown modally, and "message <text>" as a box is.  A
  // pointer handed over to a window goes as that window shows.
  const QStringList& seen() const { return seen_; }
  // The deepest nesting of modal shows seen so far.
  int maxModalDepth() const { return maxDepth_; }
  void clearRecords();

 private:
  struct NamedStep {
    QString name;
    Step step;
  };
  void fault(const QString& text);

  std::deque<Answer> answers_;
  std::deque<NamedStep> steps_;
  std::vector<Shown> messages_;
  std::vector<QString> modalShown_;
  std::vector<Started> started_;
  std::vector<PrintRecord> printJobs_;
  std::vector<bool> busyThroughJobs_;
  std::optional<QString> defaultPrinter_;
  bool printerRefuses_ = false;
  Desktop* printing_ = nullptr;
  ScriptedDialog<QColor> colorDialog_;
  ScriptedDialog<QString> printerDialog_;
  std::deque<QPointer<QWidget>> drops_;
  std::vector<QString> drags_;
  QDateTime now_{QDate(2004, 3, 1), QTime(9, 5, 0)};
  QSize screen_{1024, 768};
  QStringList printers_;
  bool startsSucceed_ = true;
  FaultReporter report_;
  std::function<void(const Shown&)> observe_;
  QStringList faults_;
  int unanswered_ = 0;
  int busyCalls_ = 0, busyDepth_ = 0;
  QStringList seen_;
  int depth_ = 0;
  int maxDepth_ = 0;
};

}  // namespace wv
