/*
 * Carries out the program's desktop requests with real Qt windows and the system's printers. Modal
 * windows run in nested event loops whose addresses are stacked in loops_, so endProgram() can
 * release them together; message() and the dialogs check ending_ first and open nothing once the
 * program is ending. Busy calls are counted in busyDepth_, which message() reads to show a normal
 * pointer over its box. Printing asks the scheduler for queues and paper, then returns a job that
 * carries its own way of delivering the finished PDF: a file in the PDF folder or a submission to
 * a queue.
 */
#include "desktop/qtdesktop.h"

#include <QApplication>
#include <QColorDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QDir>
#include <QDrag>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "datafiles/textexport.h"
#include "desktop/cupsjob.h"
#include "desktop/cupsqueues.h"
#include "desktop/painterprintjob.h"
#include "desktop/printersetup.h"
#include "desktop/settings.h"
#include "desktop/window.h"

namespace wv {

// Blocks in exec() until the button is let go. The drag owns the mime data and Qt disposes of the
// drag itself, so neither is deleted here. The result is null when the drop lands outside this
// program's widgets.
QWidget* QtDesktop::dragText(QWidget& source, const QString& text) {
  auto* drag = new QDrag(&source);
  auto* data = new QMimeData;
  data->setText(text);
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
  return qobject_cast<QWidget*>(drag->target());
}

namespace {

// The normal pointer over a box shown in the middle of long work (a line
// that is no record, told while the file is read), the busy one again after.
class ArrowWhileBusy {
 public:
  // Qt keeps override pointers on a stack. The flag is remembered so that the destructor pops
  // exactly what was pushed here; a copy would pop twice, hence no copying.
  explicit ArrowWhileBusy(bool busy) : busy_(busy) {
    if (busy_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowWhileBusy() {
    if (busy_) QApplication::restoreOverrideCursor();
  }
  ArrowWhileBusy(const ArrowWhileBusy&) = delete;
  ArrowWhileBusy& operator=(const ArrowWhileBusy&) = delete;

 private:
  bool busy_;
};

// Takes the busy pointers held for a window away once the window has been
// drawn on the screen: after the first exposure of it has been handled.
class ReleaseWhenExposed : public QObject {
 public:
  // The window is the parent, so a window destroyed before it is exposed takes the filter with it.
  explicit ReleaseWhenExposed(QWindow* window) : QObject(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      // The filter runs before the window handles the event. A zero timer waits until control is
      // back in the event loop, and the desktop is looked up again because it may be gone by then.
      QTimer::singleShot(0, [] {
        if (DesktopInstalled()) TheDesktop().releaseHeldBusy();
      });
      // Deletion is deferred because this object is still inside its own event filter.
      deleteLater();
    }
    // The event is passed on; swallowing it would keep the window from painting.
    return false;
  }
};

}  // namespace

Answer QtDesktop::message(const MessageBoxText& box) {
  if (ending_) return Answer::Cancel;
  const ArrowWhileBusy arrow(busyDepth_ > 0);
  QMessageBox mb;
  mb.setWindowTitle(box.title.isEmpty() ? QString::fromUtf8(kProgramTitle) : box.title);
  mb.setText(box.text);
  switch (box.icon) {
    case Icon::None: mb.setIcon(QMessageBox::NoIcon); break;
    case Icon::Critical: mb.setIcon(QMessageBox::Critical); break;
    case Icon::Question: mb.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: mb.setIcon(QMessageBox::Warning); break;
    case Icon::Information: mb.setIcon(QMessageBox::Information); break;
  }
  // Maps each button back to its answer, since custom buttons have no standard result code that
  // exec() could return.
  std::vector<std::pair<QPushButton*, Answer>> buttons;
  auto add = [&](const char* caption, QMessageBox::ButtonRole role, Answer a) {
    buttons.emplace_back(mb.addButton(QString::fromUtf8(caption), role), a);
  };
  switch (box.buttons) {
    case Buttons::Ok: add("确定", QMessageBox::AcceptRole, Answer::Ok); break;
    case Buttons::OkCancel:
      add("确定", QMessageBox::AcceptRole, Answer::Ok);
      add("取消", QMessageBox::RejectRole, Answer::Cancel);
      break;
    case Buttons::YesNo:
      add("是(&Y)", QMessageBox::YesRole, Answer::Yes);
      add("否(&N)", QMessageBox::NoRole, Answer::No);
      break;
    case Buttons::YesNoCancel:
      add("是(&Y)", QMessageBox::YesRole, Answer::Yes);
      add("否(&N)", QMessageBox::NoRole, Answer::No);
      add("取消", QMessageBox::RejectRole, Answer::Cancel);
      break;
    case Buttons::RetryCancel:
      add("重试(&R)", QMessageBox::AcceptRole, Answer::Retry);
      add("取消", QMessageBox::RejectRole, Answer::Cancel);
      break;
    case Buttons::AbortRetryIgnore:
      add("终止(&A)", QMessageBox::RejectRole, Answer::Abort);
      add("重试(&R)", QMessageBox::AcceptRole, Answer::Retry);
      add("忽略(&I)", QMessageBox::AcceptRole, Answer::Ignore);
      break;
    case Buttons::CancelTryContinue:
      add("取消", QMessageBox::RejectRole, Answer::Cancel);
      add("重试(&T)", QMessageBox::AcceptRole, Answer::TryAgain);
      add("继续(&C)", QMessageBox::AcceptRole, Answer::Continue);
      break;
    case Buttons::WaitCancel:
      add("等待(&W)", QMessageBox::AcceptRole, Answer::Wait);
      add("取消", QMessageBox::RejectRole, Answer::Cancel);
      break;
  }
  // The first button added is the default, so Enter means Yes for YesNo, Abort for
  // AbortRetryIgnore and Cancel for CancelTryContinue. Reordering the add() calls changes what
  // Enter does.
  mb.setDefaultButton(buttons.front().first);
  mb.exec();
  for (auto& [button, answer] : buttons)
    if (mb.clickedButton() == button) return answer;
  // Closed with Esc or the close box: the box's own way out.
  switch (box.buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::YesNo: return Answer::No;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
    default: return Answer::Cancel;
  }
}

// Returns only when the window is closed or destroyed, or the program ends. Calls nest: a window
// opened from a modal one adds a loop on top of its caller's.
void QtDesktop::runModal(Window& window) {
  if (ending_ || window.isClosed()) return;
  QPointer<Window> guard(&window);
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  window.raise();
  window.activateWindow();
  if (heldBusy_ > 0) {
    // An exposed window, or one without a native handle, gives no first exposure to wait for, so
    // the held pointers go at once.
    QWindow* shown = window.windowHandle();
    if (shown && !shown->isExposed())
      new ReleaseWhenExposed(shown);
    else
      releaseHeldBusy();
  }
  // Showing can run code that closes or deletes the window. Its signal would then have fired
  // before the loop was connected, and exec() would wait forever.
  if (!guard || guard->isClosed()) return;
  QEventLoop loop;
  QObject::connect(&window, &Window::windowClosed, &loop, &QEventLoop::quit);
  QObject::connect(&window, &QObject::destroyed, &loop, &QEventLoop::quit);
  // Pushed and popped around exec(), so loops_ holds the running loops with the innermost last.
  loops_.push_back(&loop);
  loop.exec();
  loops_.pop_back();
}

bool QtDesktop::startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) {
  return QProcess::startDetached(program, arguments, workingFolder);
}

QDateTime QtDesktop::now() const { return QDateTime::currentDateTime(); }

QSize QtDesktop::screenSize() const {
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->size() : QSize(1024, 768);
}

namespace {

QString PdfFolder() { return ReadSetting(QString::fromUtf8(kPdfFolderKey)).trimmed(); }

// The printers of the scheduler's answer, the PDF printer after them when
// its folder is set.
QStringList PrinterNames(const CupsQueues& queues) {
  QStringList names = queues.names;
  if (!PdfFolder().isEmpty()) names << QString::fromUtf8(kPdfPrinterName);
  return names;
}

// The default printer of the scheduler's answer.
QString DefaultPrinterOf(const CupsQueues& queues) {
  // A default named by the scheduler wins even when the PDF folder is set.
  if (!queues.defaultName.isEmpty()) return queues.defaultName;
  // The PDF printer stands in for a system without printers, not for a
  // default printer that is gone or a scheduler that does not answer.
  if (queues.answered && queues.names.isEmpty() && !PdfFolder().isEmpty()) return QString::fromUtf8(kPdfPrinterName);
  return {};
}

}  // namespace

QStringList QtDesktop::printers() const { return PrinterNames(AskCupsQueues()); }

QString QtDesktop::defaultPrinter() const { return DefaultPrinterOf(AskCupsQueues()); }

namespace {

// Writes the document into the PDF folder under a name of its own.
std::optional<QString> WritePdfFile(const QString& folder, const QByteArray& pdf) {
  // Milliseconds keep jobs printed in quick succession apart: 5 March 2024, 14:07:09.042 gives
  // Warevane-20240305-140709-042.pdf.
  const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-hhmmss-zzz");
  const QString path = QDir(folder).filePath(QString("Warevane-%1.pdf").arg(stamp));
  const std::string why = WriteBytesFile(path.toStdString(), std::string_view(pdf.constData(), pdf.size()));
  // An empty text means the file was written; the job expects nothing for success and the reason
  // for a failure.
  if (why.empty()) return std::nullopt;
  return QString::fromStdString(why);
}

}  // namespace

// Problems known beforehand still give a job, a refused one, so the caller gets no null pointer.
// Settings are copied because the printer and document name may be filled in.
std::unique_ptr<PrintJob> QtDesktop::startPrint(const PrintJobSettings& settings) {
  PrintJobSettings job = settings;
  if (job.printer.isEmpty()) job.printer = defaultPrinter();
  if (job.printer.isEmpty()) return std::make_unique<RefusedPrintJob>(NoPrinterText());
  if (job.documentName.isEmpty()) job.documentName = QString::fromUtf8(kProgramTitle);
  const QString pdfFolder = PdfFolder();
  // With no folder set, the name "PDF" is treated as an ordinary queue and looked up at the
  // scheduler.
  if (job.printer == QString::fromUtf8(kPdfPrinterName) && !pdfFolder.isEmpty()) {
    return std::make_unique<PdfPrintJob>(job, JobPage(job, StandardSheet()),
                                         [pdfFolder](const QByteArray& pdf) { return WritePdfFile(pdfFolder, pdf); });
  }
  // The job's own paper when it names one, else the queue's default paper.
  const std::optional<CupsQueue> queue = AskCupsQueue(job.printer);
  if (!queue) return std::make_unique<RefusedPrintJob>(NotAcceptedText(job.printer));
  const QPageLayout page = JobPage(job, queue->sheet);
  // A paper with a zero side, such as 210 by 0, does not count as the job's own; the queue's media
  // name is then used if it has one.
  const bool ownPaper = job.paperMm.isValid() && !job.paperMm.isEmpty();
  const QString media = ownPaper || queue->media.isEmpty() ? CupsMedia(page.pageSize()) : queue->media;
  // Everything is captured by value because the function runs when the job is delivered, after
  // these locals are gone.
  return std::make_unique<PdfPrintJob>(job, page, [job, queue = *queue, media, page](const QByteArray& pdf) {
    return SubmitCupsJob(job.printer, queue, media, job.documentName, pdf, page);
  });
}

std::optional<QColor> QtDesktop::chooseColor(const QColor& initial) {
  if (ending_) return std::nullopt;
  QColor chosen = QColorDialog::getColor(initial, QApplication::activeWindow());
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

std::optional<QString> QtDesktop::setUpPrinter(const QString& current) {
  if (ending_) return std::nullopt;
  // One question to the scheduler gives both the list and its default; it
  // may be slow to answer, so the busy pointer shows while it is asked.
  busy(true);
  const CupsQueues queues = AskCupsQueues();
  busy(false);
  // The list opens on the caller's current printer, and on the scheduler's default only when there
  // is none.
  PrinterSetupDialog dialog(PrinterNames(queues), current.isEmpty() ? DefaultPrinterOf(queues) : current,
                            QApplication::activeWindow());
  if (dialog.exec() != QDialog::Accepted || dialog.chosen().isEmpty()) return std::nullopt;
  return dialog.chosen();
}

// Each on needs one off, since both the count and Qt's pointer stack nest.
void QtDesktop::busy(bool on) {
  busyDepth_ += on ? 1 : -1;
  if (on) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lets the pointer and pending repaints appear before the long work starts. Clicks and keys
    // stay queued, so they cannot start another action in the middle of it.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  } else {
    QApplication::restoreOverrideCursor();
  }
}

void QtDesktop::endProgram(int code) {
  if (ending_) return;
  // Set before anything is closed, so code that runs while windows go away cannot open another box
  // or modal window. A second call keeps the first exit code.
  ending_ = true;
  exitCode_ = code;
  for (QEventLoop* loop : loops_) loop->quit();
  // Hiding a message box ends its exec(), which loops_ does not cover; message() then finds no
  // clicked button and falls back to the box's way out.
  for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
  QCoreApplication::exit(code);
}

}  // namespace wv
