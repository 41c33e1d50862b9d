#pragma once
// Handing a finished document to a CUPS queue.  The job carries its own
// paper, one-sided printing and orientation, so that the queue's stored
// defaults never decide how a page comes out, and the queue is asked about
// the job afterwards: a job it refused or threw away is never taken for
// printed.
#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <optional>

namespace wv {

// The text the user is told when a printer does not take a document.
QString NotAcceptedText(const QString& printer);

// Prints the PDF document on the queue of that name ("queue" or
// "queue/instance") as one job; the page is the document's.  Nothing when the
// queue took the job, else what the user is told.
std::optional<QString> SubmitCupsJob(const QString& printer, const QString& title, const QByteArray& pdf,
                                     const QPageLayout& page);

// The CUPS name of a paper: its standard name, or Custom.WxHmm.
QString CupsMedia(const QPageSize& paper);

}  // namespace wv
