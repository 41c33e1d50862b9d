/*
 * Sends one PDF over a single scheduler connection: it creates the job with its options, writes
 * and finishes the document, then asks for the job's state. A failed step ends in NotAcceptedText.
 * gaveUp() stays true once a wait has run out, and is checked after the job is created and after
 * the document is sent.
 */
#include "desktop/cupsjob.h"

#include <QSizeF>

#include "desktop/printing.h"

namespace wv {
namespace {

// The options of a job: the queue's own first, then what this job sets.
class Options {
 public:
  ~Options() { cupsFreeOptions(count_, options_); }
  // A name added again replaces the earlier value, so what the job sets later wins over the
  // queue's own option. The array may move, hence the pointer is passed by address.
  void add(const char* name, const QByteArray& value) { count_ = cupsAddOption(name, value.constData(), count_, &options_); }
  int count() const { return count_; }
  cups_option_t* options() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// What CUPS says became of a job it took; IPP_JSTATE_PENDING when it
// cannot say.
ipp_jstate_t JobState(SchedulerConnection& scheduler, int job) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
  ipp_t* response = scheduler.ask(request);
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  if (ipp_attribute_t* a = response ? ippFindAttribute(response, "job-state", IPP_TAG_ENUM) : nullptr)
    state = static_cast<ipp_jstate_t>(ippGetInteger(a, 0));
  // ask() has taken the request, so only the response is freed here; ippDelete accepts null.
  ippDelete(response);
  return state;
}

}  // namespace

QString CupsMedia(const QPageSize& paper) {
  if (paper.id() != QPageSize::Custom) return paper.key();
  const QSizeF mm = paper.size(QPageSize::Millimeter);
  // A custom paper of 100 by 150 mm becomes Custom.100x150mm.
  return QStringLiteral("Custom.%1x%2mm").arg(mm.width()).arg(mm.height());
}

std::optional<QString> SubmitCupsJob(const QString& printer, const CupsQueue& queue, const QString& media,
                                     const QString& title, const QByteArray& pdf, const QPageLayout& page) {
  // CUPS takes jobs by queue name alone, so "office/draft" is sent to "office".
  const QByteArray name = printer.section('/', 0, 0).toUtf8();
  SchedulerConnection scheduler;
  http_t* http = scheduler.http();
  if (!http) return NotAcceptedText(printer);
  Options options;
  for (const auto& [option, value] : queue.options) options.add(option.constData(), value);
  options.add("media", media.toUtf8());
  options.add("sides", "one-sided");
  // The document's pages already stand as the job wants them on the sheet.
  options.add("orientation-requested", page.orientation() == QPageLayout::Landscape ? "4" : "3");
  const QByteArray documentName = title.toUtf8();
  const int job = cupsCreateJob(http, name.constData(), documentName.constData(), options.count(), options.options());
  // CUPS numbers its jobs from 1; 0 means none was created.
  if (job == 0 || scheduler.gaveUp()) return NotAcceptedText(printer);
  bool sent = cupsStartDocument(http, name.constData(), job, documentName.constData(), CUPS_FORMAT_PDF, 1) ==
              HTTP_STATUS_CONTINUE;
  if (sent) {
    sent = cupsWriteRequestData(http, pdf.constData(), static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE;
    // The call stands before "&& sent" so that the document is finished even after a failed write.
    sent = cupsFinishDocument(http, name.constData()) == IPP_STATUS_OK && sent;
  }
  if (!sent || scheduler.gaveUp()) {
    // The job already exists, so it is cancelled rather than left incomplete, unless the scheduler
    // has stopped answering and would cost another wait.
    if (!scheduler.gaveUp()) cupsCancelJob2(http, name.constData(), job, 0);
    return NotAcceptedText(printer);
  }
  const ipp_jstate_t state = JobState(scheduler, job);
  if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) return NotAcceptedText(printer);
  return std::nullopt;
}

}  // namespace wv
