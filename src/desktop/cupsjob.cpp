#include "desktop/cupsjob.h"

#include <cups/cups.h>

#include <QSizeF>

#include <memory>

namespace wv {
namespace {

// The options of a job: the destination's own (from lpoptions) first, then
// what this job sets.
class Options {
 public:
  ~Options() { cupsFreeOptions(count_, options_); }
  void add(const char* name, const QByteArray& value) { count_ = cupsAddOption(name, value.constData(), count_, &options_); }
  int count() const { return count_; }
  cups_option_t* options() const { return options_; }

 private:
  int count_ = 0;
  cups_option_t* options_ = nullptr;
};

// What CUPS says became of a job it took; IPP_JSTATE_PENDING when it
// cannot say.
ipp_jstate_t JobState(int job) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  ipp_jstate_t state = IPP_JSTATE_PENDING;
  if (ipp_attribute_t* a = response ? ippFindAttribute(response, "job-state", IPP_TAG_ENUM) : nullptr)
    state = static_cast<ipp_jstate_t>(ippGetInteger(a, 0));
  ippDelete(response);
  return state;
}

}  // namespace

QString NotAcceptedText(const QString& printer) {
  return QString::fromUtf8("打印机“%1”没有接受打印的文档。").arg(printer);
}

QString CupsMedia(const QPageSize& paper) {
  if (paper.id() != QPageSize::Custom) return paper.key();
  const QSizeF mm = paper.size(QPageSize::Millimeter);
  return QStringLiteral("Custom.%1x%2mm").arg(mm.width()).arg(mm.height());
}

std::optional<QString> SubmitCupsJob(const QString& printer, const QString& title, const QByteArray& pdf,
                                     const QPageLayout& page) {
  const QByteArray queue = printer.section('/', 0, 0).toUtf8();
  const QByteArray instance = printer.section('/', 1).toUtf8();
  std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)> dest(
      cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData()),
      [](cups_dest_t* d) { cupsFreeDests(1, d); });
  if (!dest) return NotAcceptedText(printer);
  Options options;
  for (int i = 0; i < dest->num_options; ++i) options.add(dest->options[i].name, dest->options[i].value);
  options.add("media", CupsMedia(page.pageSize()).toUtf8());
  options.add("sides", "one-sided");
  // The document's pages already stand as the job wants them on the sheet.
  options.add("orientation-requested", page.orientation() == QPageLayout::Landscape ? "4" : "3");
  const QByteArray name = title.toUtf8();
  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), name.constData(), options.count(),
                                options.options());
  if (job == 0) return NotAcceptedText(printer);
  bool sent = cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, name.constData(), CUPS_FORMAT_PDF, 1) ==
              HTTP_STATUS_CONTINUE;
  if (sent) {
    sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.constData(), static_cast<size_t>(pdf.size())) ==
           HTTP_STATUS_CONTINUE;
    sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) == IPP_STATUS_OK && sent;
  }
  if (!sent) {
    cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
    return NotAcceptedText(printer);
  }
  const ipp_jstate_t state = JobState(job);
  if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) return NotAcceptedText(printer);
  return std::nullopt;
}

}  // namespace wv
