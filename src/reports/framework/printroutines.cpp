#include "reports/framework/printroutines.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "desktop/desktop.h"
#include "reports/framework/printingnotice.h"
#include "reports/framework/printorientation.h"
#include "session/sharedstate.h"
#include "session/systemsettings.h"

namespace wv {
namespace {

const QString kAcceptanceRule(106, QLatin1Char('-'));

// A printed document: the lines above the list (the acceptance title block),
// the list, the lines below it, each line with its column, and the trailer.
// The list and the lines around it print at one size: the routine's, or
// smaller when the widest of them would run past the printable width; the
// trailer at 10 points, or smaller when it alone would.
struct Document {
  struct Line {
    QString text;
    double column;
  };
  // Calls each(text, column) for every line above, in and below the list.
  using Lines = std::function<void(const std::function<void(const QString&, double)>& each)>;
  Lines lines;
  double bodyPoints;
  QString trailer;
  double trailerColumn;
  bool notice;  // the printing notice before the document ends
};

// The size, `points` or smaller, at which every line fits across the sheet.
double FittingSize(PrintJob& job, double points, const Document::Lines& lines) {
  job.setFontSize(points);
  const double room = job.printableWidth();
  double widest = 0;
  Document::Line widestLine;
  lines([&](const QString& text, double column) {
    const double end = job.lineWidth(text, column);
    if (end > widest) {
      widest = end;
      widestLine = {text, column};
    }
  });
  if (widest <= room) return points;
  // The width of a line grows with its size; a tenth of a point less until
  // the widest line fits, whatever the rounding of the device's metrics.
  double fitted = std::floor(points * room / widest * 10) / 10;
  while (fitted > 0.5) {
    job.setFontSize(fitted);
    if (job.lineWidth(widestLine.text, widestLine.column) <= room) break;
    fitted -= 0.1;
  }
  return fitted;
}

// A job on the default printer, standing as asked; nothing when there is
// no default printer to print on.
std::unique_ptr<PrintJob> StartJob(PageOrientation orientation) {
  PrintJobSettings settings;
  settings.printer = TheDesktop().defaultPrinter();
  if (settings.printer.isEmpty()) return nullptr;
  settings.orientation = orientation;
  return TheDesktop().startPrint(settings);
}

// Prints the document: every line, the trailer, the notice when asked, and
// hands it to the printer.  Without a printer, or when the printer does
// not take it, the user is told and nothing counts as printed.
bool PrintDocument(PageOrientation orientation, const Document& document) {
  std::unique_ptr<PrintJob> job;
  bool printed = false;
  {
    // From the asking for the printer (which can take a moment) until the
    // pages are made and sent.
    BusyPointer busy;
    job = StartJob(orientation);
    if (job) {
      job->setFontSize(FittingSize(*job, document.bodyPoints, document.lines));
      document.lines([&](const QString& text, double column) { job->printLine(text, column); });
      const Document::Lines trailer = [&](const auto& each) { each(document.trailer, document.trailerColumn); };
      job->setFontSize(FittingSize(*job, 10, trailer));
      job->printLine(document.trailer, document.trailerColumn);
      if (document.notice) forms::Get<PrintingNotice>().showModal();
      printed = job->end();
    }
  }
  if (!job)
    Message(NoPrinterText(), {}, Icon::Information);
  else if (!printed)
    Message(job->failure(), {}, Icon::Exclamation);
  return printed;
}

// The lines of a list, each after the body indent.
Document::Lines ListLines(const Lines& lines) {
  return [&lines](const auto& each) {
    for (const QString& line : lines) each(line, kBodyIndent);
  };
}

// The report prints: the list in the orientation in force.
bool PrintList(const Lines& lines, double bodyPoints, const QString& trailer, double trailerColumn, bool notice) {
  return PrintDocument(PrintOrientation(), {ListLines(lines), bodyPoints, trailer, trailerColumn, notice});
}

QString RecordCount(const Lines& lines, int frameLines) {
  // A list shorter than its frame counts no record, never fewer than none.
  return QString::number(std::max<long long>(0, static_cast<long long>(lines.size()) - frameLines));
}

}  // namespace

QString PrintTimeText() {
  return TheDesktop().now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

QString RangeTrailer() {
  SharedState& shared = Shared();
  return QString::fromUtf8("【") + shared.Label24->text() + QString::fromUtf8("   打印时间:") + PrintTimeText() +
         QString::fromUtf8("   打印人员:") + shared.employeeNumber() + QString::fromUtf8("】");
}

QString CountTrailer(const QString& count) {
  return QString::fromUtf8("【共打印:") + count + QString::fromUtf8("条记录!  打印时间:") + PrintTimeText() +
         QString::fromUtf8("   打印人员:") + Shared().employeeName() + QString::fromUtf8("】");
}

bool PrintPortraitList(const Lines& lines) {
  return PrintList(lines, 13, QString(27, QLatin1Char(' ')) + RangeTrailer(), 0, false);
}

bool PrintLandscapeList(const Lines& lines) { return PrintList(lines, 14, RangeTrailer(), 60, false); }

bool PrintDetailList(const Lines& lines) {
  return PrintList(lines, 11, CountTrailer(RecordCount(lines, kDetailFrameLines)), 83, true);
}

bool PrintEditReportList(const Lines& lines) {
  return PrintList(lines, 11, CountTrailer(RecordCount(lines, kEditReportFrameLines)), 83, true);
}

bool PrintAcceptanceList(const QStringList& lines, const QString& heading, const QString& countText) {
  // Its lines run as wide as the landscape rule: on a portrait sheet the
  // last columns and the trailer would be cut off.
  const QString title = CompanyName() + QString::fromUtf8("入库验收记录表");
  const Document::Lines all = [&](const auto& each) {
    each(QString(), 0);
    each(title, 35);
    each(QString(), 0);
    each(kAcceptanceRule, kBodyIndent);
    each(heading, kBodyIndent);
    each(kAcceptanceRule, kBodyIndent);
    for (const QString& line : lines) each(line, kBodyIndent);
    each(kAcceptanceRule, kBodyIndent);
  };
  return PrintDocument(PageOrientation::Landscape, {all, 14, CountTrailer(countText), 83, true});
}

}  // namespace wv
