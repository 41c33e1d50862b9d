#include "desktop/cupsqueues.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

#include <cstring>
#include <memory>

#include "desktop/painterprintjob.h"

namespace wv {
namespace {

// A queue's URI on the scheduler.
QByteArray QueueUri(const QByteArray& queue) {
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                   queue.constData());
  return uri;
}

ipp_t* Request(ipp_op_t operation, const std::vector<const char*>& attributes) {
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(attributes.size()), nullptr, attributes.data());
  return request;
}

using Response = std::unique_ptr<ipp_t, void (*)(ipp_t*)>;
Response Own(ipp_t* response) { return Response(response, ippDelete); }

using Dest = std::unique_ptr<cups_dest_t, void (*)(cups_dest_t*)>;
Dest OwnDest(cups_dest_t* dest) { return Dest(dest, [](cups_dest_t* d) { cupsFreeDests(1, d); }); }

int Integer(ipp_t* collection, const char* name) {
  ipp_attribute_t* a = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
  return a ? ippGetInteger(a, 0) : 0;
}

// The paper of that CUPS name (a PWG name, a PPD's name or an old name),
// in hundredths of a millimetre.
std::optional<QSizeF> PaperOf(const QByteArray& media) {
  pwg_media_t* pwg = pwgMediaForPWG(media.constData());
  if (!pwg) pwg = pwgMediaForPPD(media.constData());
  if (!pwg) pwg = pwgMediaForLegacy(media.constData());
  if (!pwg || pwg->width <= 0 || pwg->length <= 0) return std::nullopt;
  return QSizeF(pwg->width, pwg->length);
}

}  // namespace

SchedulerConnection::SchedulerConnection() {
  http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kSchedulerWaitMs, nullptr);
  if (http_) httpSetTimeout(http_, kSchedulerWaitMs / 1000.0, &SchedulerConnection::KeepWaiting, this);
}

SchedulerConnection::~SchedulerConnection() {
  if (http_) httpClose(http_);
}

int SchedulerConnection::KeepWaiting(http_t*, void* connection) {
  static_cast<SchedulerConnection*>(connection)->gaveUp_ = true;
  return 0;
}

ipp_t* SchedulerConnection::ask(ipp_t* request) {
  if (!http_ || gaveUp_) {
    ippDelete(request);
    return nullptr;
  }
  ipp_t* response = cupsDoRequest(http_, request, "/");
  if (gaveUp_ || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
    ippDelete(response);
    return nullptr;
  }
  return response;
}

CupsQueues AskCupsQueues() {
  CupsQueues out;
  SchedulerConnection scheduler;
  // No scheduler at all: a system without printers.
  if (!scheduler.http()) {
    out.answered = true;
    return out;
  }
  Response printers = Own(scheduler.ask(Request(IPP_OP_CUPS_GET_PRINTERS, {"printer-name"})));
  if (scheduler.gaveUp()) return out;
  out.answered = true;
  for (ipp_attribute_t* a = printers ? ippFirstAttribute(printers.get()) : nullptr; a;
       a = ippNextAttribute(printers.get())) {
    if (ippGetName(a) && !strcmp(ippGetName(a), "printer-name"))
      out.names << QString::fromUtf8(ippGetString(a, 0, nullptr));
  }
  // The user's default as CUPS finds it (LPDEST, PRINTER, lpoptions, the
  // scheduler's default); none when the one named does not exist.
  Dest dest = OwnDest(cupsGetNamedDest(scheduler.http(), nullptr, nullptr));
  if (dest && !scheduler.gaveUp()) {
    out.defaultName = QString::fromUtf8(dest->name);
    if (dest->instance) out.defaultName += QLatin1Char('/') + QString::fromUtf8(dest->instance);
  }
  return out;
}

std::optional<CupsQueue> AskCupsQueue(const QString& printer) {
  const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
  const QByteArray instance = printer.section(QLatin1Char('/'), 1).toUtf8();
  SchedulerConnection scheduler;
  ipp_t* request = Request(IPP_OP_GET_PRINTER_ATTRIBUTES, {"printer-name", "media-default", "media-col-default"});
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, QueueUri(queue).constData());
  Response attributes = Own(scheduler.ask(request));
  if (!attributes) return std::nullopt;

  CupsQueue out;
  // The queue's options as a job of the user's takes them: its own
  // defaults and the user's lpoptions, among them the default paper.
  Dest dest = OwnDest(cupsGetNamedDest(scheduler.http(), queue.constData(), instance.isEmpty() ? nullptr : instance.constData()));
  if (dest) {
    for (int i = 0; i < dest->num_options; ++i) out.options.emplace_back(dest->options[i].name, dest->options[i].value);
    out.media = QString::fromUtf8(cupsGetOption("media", dest->num_options, dest->options));
  }
  if (out.media.isEmpty()) {
    if (ipp_attribute_t* a = ippFindAttribute(attributes.get(), "media-default", IPP_TAG_ZERO))
      out.media = QString::fromUtf8(ippGetString(a, 0, nullptr));
  }

  // The paper's size from its name, the margins from the queue's default
  // media (a printer keeps the same margins on its papers).
  ipp_t* col = nullptr;
  if (ipp_attribute_t* a = ippFindAttribute(attributes.get(), "media-col-default", IPP_TAG_BEGIN_COLLECTION))
    col = ippGetCollection(a, 0);
  std::optional<QSizeF> paper = PaperOf(out.media.toUtf8());
  if (!paper && col) {
    if (ipp_attribute_t* size = ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION)) {
      ipp_t* s = ippGetCollection(size, 0);
      if (Integer(s, "x-dimension") > 0 && Integer(s, "y-dimension") > 0)
        paper = QSizeF(Integer(s, "x-dimension"), Integer(s, "y-dimension"));
    }
  }
  auto margin = [&](const char* name) { return col ? Integer(col, name) / 100.0 : 0.0; };
  QMarginsF margins(margin("media-left-margin"), margin("media-top-margin"), margin("media-right-margin"),
                    margin("media-bottom-margin"));
  // What the queue does not say is as on the standard sheet: its paper, and
  // its margins for a printer that names none (it prints to the edge, as a
  // PDF writer does, where text is lost to the sheet's trimming).
  const QPageLayout standard = StandardSheet();
  const QPageSize size = paper ? QPageSize(*paper / 100.0, QPageSize::Millimeter) : standard.pageSize();
  if (margins.isNull()) margins = standard.margins(QPageLayout::Millimeter);
  out.sheet = QPageLayout(size, QPageLayout::Portrait, margins, QPageLayout::Millimeter, margins);
  return out;
}

}  // namespace wv
