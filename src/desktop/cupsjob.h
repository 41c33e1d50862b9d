#pragma once
// Handing a finished document to a CUPS queue.  The job carries its paper,
// one-sided printing and its orientation, so that the queue's stored
// defaults never decide how a page stands, and the queue is asked about the
// job afterwards: a job it refused or threw away is never taken for printed.
// The scheduler is asked with the short waits of cupsqueues.h.
#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <optional>

#include "desktop/cupsqueues.h"

namespace wv {

// Prints the PDF document on the queue of that name ("queue" or
// "queue/instance") as one job, with the queue's options and on the paper of
// that CUPS name; the page stands as the document's.  Nothing when the
// queue took the job, else what the user is told.
std::optional<QString> SubmitCupsJob(const QString& printer, const CupsQueue& queue, const QString& media,
                                     const QString& title, const QByteArray& pdf, const QPageLayout& page);

// The CUPS name of a paper: its standard name, or Custom.WxHmm.
QString CupsMedia(const QPageSize& paper);

}  // namespace wv
