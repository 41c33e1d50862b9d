/*
 * Stands in for the real desktop by taking answers, steps and drops from queues and recording what
 * happens. runModal() calls the queued step directly instead of waiting in an event loop, so
 * nested windows are nested calls. Missing answers for boxes and dialogs raise unanswered_ and go
 * through fault(), after which a fallback lets the run continue. Print jobs report back when
 * destroyed, so the desktop must outlive the jobs it hands out.
 */
#include "desktop/scripteddesktop.h"

#include <algorithm>

#include "desktop/controls.h"
#include "desktop/painterprintjob.h"

#include "desktop/window.h"

namespace wv {
namespace {

QString AnswerName(Answer a) {
  switch (a) {
    case Answer::Ok: return "Ok";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Retry: return "Retry";
    case Answer::Abort: return "Abort";
    case Answer::Ignore: return "Ignore";
    case Answer::TryAgain: return "TryAgain";
    case Answer::Continue: return "Continue";
    case Answer::Wait: return "Wait";
  }
  return "?";
}

}  // namespace

// Only the outermost pair is noted in seen_: on, on, off, off gives one "pointer on" and one
// "pointer off", while busyCalls_ rises by two.
void ScriptedDesktop::busy(bool on) {
  busyCalls_ += on ? 1 : 0;
  busyDepth_ += on ? 1 : -1;
  if (on && busyDepth_ == 1) seen_ << "pointer on";
  if (!on && busyDepth_ == 0) seen_ << "pointer off";
}

void ScriptedDesktop::fault(const QString& text) {
  faults_ << text;
  if (report_) report_(text);
}

// A box with only OK leaves the queue alone, so a queued Yes waits for the next box with a choice.
// Once the program is ending, the answer is Cancel for any box, also without using the queue; the
// box is still recorded.
Answer ScriptedDesktop::message(const MessageBoxText& box) {
  QString title = box.title.isEmpty() ? QString::fromUtf8(kProgramTitle) : box.title;
  Answer a = Answer::Ok;
  if (ending_) {
    a = Answer::Cancel;
  } else if (box.buttons != Buttons::Ok) {
    if (!answers_.empty()) {
      a = answers_.front();
      answers_.pop_front();
    } else {
      ++unanswered_;
      // The same answers the real desktop gives for a box closed without a button.
      a = box.buttons == Buttons::YesNo ? Answer::No
          : box.buttons == Buttons::AbortRetryIgnore ? Answer::Abort
                                                      : Answer::Cancel;
      fault(QString("message box \"%1\" (title \"%2\") needs an answer and none was queued").arg(box.text, title));
    }
  }
  messages_.push_back({box.text, title, box.icon, box.buttons, a});
  seen_ << "message " + box.text;
  if (observe_) observe_(messages_.back());
  return a;
}

void ScriptedDesktop::runModal(Window& window) {
  if (ending_ || window.isClosed()) return;
  const QString name = window.objectName();
  modalShown_.push_back(name);
  QPointer<Window> guard(&window);
  maxDepth_ = std::max(maxDepth_, ++depth_);
  window.show();
  seen_ << "show " + name;
  releaseHeldBusy();  // the window is on the screen
  // Takes the first step with this name, wherever it stands, so steps for different windows may be
  // queued in any order.
  auto queued = std::find_if(steps_.begin(), steps_.end(), [&](const NamedStep& s) { return s.name == name; });
  if (queued != steps_.end()) {
    // Taken out of the queue before it runs: the step may open further windows or queue steps,
    // which would invalidate the iterator, and a repeated show must not find it again.
    Step step = std::move(queued->step);
    steps_.erase(queued);
    step(window);
    // The step may delete the window, hence the guard. A window left open because the program is
    // ending is no fault.
    if (guard && !guard->isClosed() && !ending_) fault(QString("the step for window %1 returned with it still open").arg(name));
  } else {
    fault(QString("window %1 was shown modally with no step to drive it").arg(name));
  }
  // Only after a fault (or once the program ends) is anything still open.
  if (guard && !guard->isClosed()) guard->closeWindow();
  --depth_;
}

namespace {

// A job painted into a PDF kept in memory; the printer takes it unless a
// failure is given.  When it is done with, its record goes to done, with
// whether the busy pointer showed both as it started and as it was handed to
// the printer.
class RecordedJob : public PdfPrintJob {
 public:
  using Done = std::function<void(const PrintRecord&, bool busy)>;
  // The base is built before busyNow_ exists, so the function handed to it must not run during
  // construction. busyNow_ must stay declared before busyAtStart_, whose initialiser calls it.
  RecordedJob(const PrintJobSettings& settings, const QPageLayout& page, std::optional<QString> failure,
              std::function<bool()> busyNow, Done done)
      : PdfPrintJob(settings, page, [this, failure](const QByteArray&) {
          busyAtEnd_ = busyNow_();
          return failure;
        }, true),
        busyNow_(std::move(busyNow)),
        busyAtStart_(busyNow_()),
        done_(std::move(done)) {}
  // Reporting from the destructor also covers abandoned jobs. One that was not handed to the
  // printer has busyAtEnd_ still false and reports false.
  ~RecordedJob() override { done_(record(), busyAtStart_ && busyAtEnd_); }

 private:
  std::function<bool()> busyNow_;
  bool busyAtStart_;
  bool busyAtEnd_ = false;
  Done done_;
};

}  // namespace

QStringList ScriptedDesktop::printers() const { return printing_ ? printing_->printers() : printers_; }

QString ScriptedDesktop::defaultPrinter() const {
  if (printing_) return printing_->defaultPrinter();
  if (defaultPrinter_) return printers_.contains(*defaultPrinter_) ? *defaultPrinter_ : QString();
  return printers_.isEmpty() ? QString() : printers_.front();
}

std::unique_ptr<PrintJob> ScriptedDesktop::startPrint(const PrintJobSettings& settings) {
  if (printing_) return printing_->startPrint(settings);
  PrintJobSettings job = settings;
  if (job.printer.isEmpty()) job.printer = defaultPrinter();
  // Unlike the real desktop, a failure is not returned as a refused job: the job is painted and
  // recorded, and the failure comes up when it is handed over.
  std::optional<QString> failure;
  if (job.printer.isEmpty()) failure = NoPrinterText();
  else if (printerRefuses_) failure = NotAcceptedText(job.printer);
  return std::make_unique<RecordedJob>(
      job, JobPage(job, StandardSheet()), failure, [this] { return busyDepth_ > 0; },
      [this](const PrintRecord& record, bool busy) {
        printJobs_.push_back(record);
        busyThroughJobs_.push_back(busy);
      });
}

std::optional<QColor> ScriptedDesktop::chooseColor(const QColor& initial) {
  if (ending_) return std::nullopt;
  // open() returns nothing both for a queued cancel and for an empty queue; only the changed
  // counter tells the second, a fault, from the first.
  const int before = unanswered_;
  auto chosen = colorDialog_.open(initial, unanswered_);
  if (unanswered_ != before) fault("a colour dialog needs an answer and none was queued");
  return chosen;
}

std::optional<QString> ScriptedDesktop::setUpPrinter(const QString& current) {
  if (ending_) return std::nullopt;
  const int before = unanswered_;
  auto chosen = printerDialog_.open(current, unanswered_);
  if (unanswered_ != before) fault("a printer set-up needs an answer and none was queued");
  return chosen;
}

bool ScriptedDesktop::startDetached(const QString& program, const QStringList& arguments,
                                    const QString& workingFolder) {
  // Recorded even when the start is set to fail, so a test can check what was attempted.
  started_.push_back({program, arguments, workingFolder});
  return startsSucceed_;
}

// Only sets the state. Windows still open are closed by their runModal() calls as each step
// returns.
void ScriptedDesktop::endProgram(int code) {
  if (ending_) return;
  ending_ = true;
  exitCode_ = code;
}

QWidget* ScriptedDesktop::dragText(QWidget& source, const QString& text) {
  drags_.push_back(text);
  if (drops_.empty()) {
    ++unanswered_;
    return nullptr;
  }
  QPointer<QWidget> target = drops_.front();
  drops_.pop_front();
  // Only a ListBox is handed the text; another widget is just returned as the target. The guarded
  // pointer gives null if the widget was deleted before or during the drop.
  if (auto* list = qobject_cast<ListBox*>(target.data())) list->takeDrop(&source, text);
  return target.data();
}

// One entry for each unused item: two steps for Form3 and one colour answer give "Form3", "Form3",
// "colour dialog".
std::vector<QString> ScriptedDesktop::pendingSteps() const {
  std::vector<QString> out;
  for (const auto& s : steps_) out.push_back(s.name);
  for (size_t i = 0; i < colorDialog_.unused(); ++i) out.push_back("colour dialog");
  for (size_t i = 0; i < printerDialog_.unused(); ++i) out.push_back("printer set-up");
  for (size_t i = 0; i < drops_.size(); ++i) out.push_back("drop");
  return out;
}

QStringList ScriptedDesktop::leftOver() const {
  QStringList out;
  for (const auto& s : steps_) out << "step for " + s.name;
  for (Answer a : answers_) out << "answer " + AnswerName(a);
  for (size_t i = 0; i < colorDialog_.unused(); ++i) out << "colour dialog answer";
  for (size_t i = 0; i < printerDialog_.unused(); ++i) out << "printer set-up answer";
  return out;
}

// Queued answers and steps, faults_ and the counters stay, so leftOver() still reports what was
// queued earlier.
void ScriptedDesktop::clearRecords() {
  messages_.clear();
  modalShown_.clear();
  started_.clear();
  printJobs_.clear();
  busyThroughJobs_.clear();
  colorDialog_.clearRecords();
  printerDialog_.clearRecords();
  seen_.clear();
}

}  // namespace wv
