#include "reports/framework/printroutines.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "desktop/desktop.h"
#include "reports/framework/printingnotice.h"
#include "reports/framework/printorientation.h"
#include "session/sharedstate.h"
#include "session/systemsettings.h"

namespace wv {
namespace {

const QString kIndent(kBodyIndent, QLatin1Char(' '));
const QString kAcceptanceRule(106, QLatin1Char('-'));

// The parts in which the routines differ.
struct Layout {
  double bodyPoints;
  QString trailer;
  double trailerColumn;
  bool notice;  // the printing notice before the document ends
};

std::unique_ptr<PrintJob> StartJob(PageOrientation orientation) {
  if (TheDesktop().printers().isEmpty()) {
    Message(NoPrinterText(), {}, Icon::Information);
    return nullptr;
  }
  PrintJobSettings settings;
  settings.orientation = orientation;
  return TheDesktop().startPrint(settings);
}

// Prints the trailer, shows the notice when asked, and ends the document.
bool Finish(PrintJob& job, const Layout& layout) {
  job.setFontSize(10);
  job.printLine(layout.trailer, layout.trailerColumn);
  if (layout.notice) forms::Get<PrintingNotice>().showModal();
  if (job.end()) return true;
  Message(job.failure(), {}, Icon::Exclamation);
  return false;
}

template <class List>
bool PrintBody(const List& lines, const Layout& layout) {
  auto job = StartJob(PrintOrientation());
  if (!job) return false;
  job->setFontSize(layout.bodyPoints);
  for (const QString& line : lines) job->printLine(kIndent + line);
  return Finish(*job, layout);
}

// The body size of the acceptance list: its own, or smaller when its widest
// line would not fit across the sheet at that size (a long product name
// moves the columns after it one tab stop on).
double FittingSize(PrintJob& job, const QStringList& lines, double points) {
  job.setFontSize(points);
  double widest = 0;
  for (const QString& line : lines) widest = std::max(widest, job.lineWidth(line));
  if (widest <= job.printableWidth()) return points;
  return std::floor(points * job.printableWidth() / widest * 10) / 10;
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
  return PrintBody(lines, {13, QString(27, QLatin1Char(' ')) + RangeTrailer(), 0, false});
}

bool PrintLandscapeList(const Lines& lines) { return PrintBody(lines, {14, RangeTrailer(), 60, false}); }

bool PrintDetailList(const Lines& lines) {
  return PrintBody(lines, {11, CountTrailer(RecordCount(lines, kDetailFrameLines)), 83, true});
}

bool PrintEditReportList(const Lines& lines) {
  return PrintBody(lines, {11, CountTrailer(RecordCount(lines, kEditReportFrameLines)), 83, true});
}

bool PrintAcceptanceList(const QStringList& lines, const QString& heading, const QString& countText) {
  // Its lines run as wide as the landscape rule: on a portrait sheet the
  // last columns and the trailer would be cut off.
  auto job = StartJob(PageOrientation::Landscape);
  if (!job) return false;
  QStringList body{kIndent + kAcceptanceRule, kIndent + heading};
  for (const QString& line : lines) body << kIndent + line;
  const double points = FittingSize(*job, body, 14);
  job->setFontSize(points);
  job->printLine(QString());
  job->printLine(CompanyName() + QString::fromUtf8("入库验收记录表"), 35);
  job->printLine(QString());
  job->printLine(kIndent + kAcceptanceRule);
  job->printLine(kIndent + heading);
  job->printLine(kIndent + kAcceptanceRule);
  for (const QString& line : lines) job->printLine(kIndent + line);
  job->printLine(kIndent + kAcceptanceRule);
  return Finish(*job, {points, CountTrailer(countText), 83, true});
}

}  // namespace wv
