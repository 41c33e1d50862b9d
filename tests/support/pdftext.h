#pragma once
// Reading printed documents back: the text of a PDF through pdftotext, page
// by page, and the place of each word on its page.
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

}  // namespace wv::testing
