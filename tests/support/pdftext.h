#pragma once
// Reading printed documents back: the text of a PDF through pdftotext, page
// by page, and the place of each word on its page.  The text is exactly
// what a user copying it out of the document would get.
#include <QByteArray>
#include <QRectF>
#include <QStringList>
#include <vector>

namespace wv::testing {

// The text of each page, in reading order (pdftotext -layout).
QStringList PdfPages(const QByteArray& pdf);

struct PdfWord {
  int page;     // from 1
  QRectF box;   // in millimetres from the top left corner of the page
  QString text;
};
std::vector<PdfWord> PdfWords(const QByteArray& pdf);
// The size of the first page, in millimetres.
QSizeF PdfPageSizeMm(const QByteArray& pdf);

// A printed line as a reader takes it: its runs of blanks and tabs (the tab
// stops and spaces of the line) folded into single blanks.
QString Folded(const QString& line);
// The lines a list printed, folded, without the empty ones ...
QStringList FoldedLines(const QStringList& lines);
// ... and the non-empty lines of a document, page after page, folded.
QStringList PdfLines(const QByteArray& pdf);

}  // namespace wv::testing
