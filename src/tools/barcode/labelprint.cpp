/*
 * Keeps the chosen printer and the page observer for the whole program and prints one sheet as a
 * single-page job. An empty result means success; a text is the reason for failure.
 */
#include "tools/barcode/labelprint.h"

#include <QPainter>

#include "desktop/desktop.h"

namespace wv::barcode {
namespace {

QString& Printer() {
  static QString name;
  return name;
}

PageObserver& Observer() {
  static PageObserver observer;
  return observer;
}

}  // namespace

QString CurrentPrinter() { return Printer(); }
void SetCurrentPrinter(const QString& name) { Printer() = name; }
void SetPageObserver(PageObserver observer) { Observer() = std::move(observer); }

std::optional<QString> PrintLabelPage(const LabelPage& page) {
  // Runs before the job starts, so the observer sees the sheet even when printing then fails.
  if (Observer()) Observer()(page);
  BusyPointer busy;  // asking the system for the printer and sending the sheet can take seconds
  PrintJobSettings settings;
  settings.printer = Printer();
  settings.orientation = PageOrientation::Portrait;
  settings.paperMm = page.paperMm;
  settings.documentName = QStringLiteral("Barcode");
  std::unique_ptr<PrintJob> job = TheDesktop().startPrint(settings);
  job->drawPage([&page](QPainter& painter) { DrawLabelPage(painter, page.paperMm, page.labels); });
  // The job is ended first; only then is its failure text asked for.
  if (job->end()) return std::nullopt;
  return job->failure();
}

}  // namespace wv::barcode
