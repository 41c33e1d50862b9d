/*
 * Turns PDF bytes into page texts, word boxes or a page size by running pdftotext in a child
 * process and parsing its output. PdfPages, PdfWords and PdfPageSizeMm each make their own run
 * through RunPdfToText, so no state is kept between calls. PdfLines builds on PdfPages and folds
 * the result.
 */
#include "support/pdftext.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace wv::testing {
namespace {

// A point is 1/72 inch and an inch 25.4 mm, so a width of 595 points becomes about 209.9 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;

// Runs pdftotext on the document with the options given; its output, as
// the document gives it (nothing mapped or normalised).
QString RunPdfToText(const QByteArray& pdf, const QStringList& options) {
  QTemporaryFile file;
  EXPECT_TRUE(file.open());
  file.write(pdf);
  // pdftotext opens the file by name, so the buffered bytes must reach it before the tool starts.
  file.flush();
  QProcess tool;
  tool.start("/usr/bin/pdftotext", QStringList(options) << file.fileName() << "-");
  EXPECT_TRUE(tool.waitForFinished(60000)) << "pdftotext did not finish";
  EXPECT_EQ(tool.exitCode(), 0);
  // A document the reader has to mend (a wrong cross-reference table, a
  // stream of the wrong length) is a fault of the writer.
  EXPECT_EQ(tool.readAllStandardError().toStdString(), "");
  return QString::fromUtf8(tool.readAllStandardOutput());
}

}  // namespace

QStringList PdfPages(const QByteArray& pdf) {
  QStringList pages = RunPdfToText(pdf, {"-layout", "-enc", "UTF-8"}).split(QChar('\f'));
  // pdftotext ends every page with a form feed, so "A\fB\f" splits into "A", "B" and an empty
  // rest, dropped here. One piece at most goes: a blank last page after "A" still counts as a
  // page.
  if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
  return pages;
}

std::vector<PdfWord> PdfWords(const QByteArray& pdf) {
  std::vector<PdfWord> words;
  QXmlStreamReader xml(RunPdfToText(pdf, {"-bbox", "-enc", "UTF-8"}));
  int page = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    // Words are nested in their page element, so counting at its start tag numbers them from 1.
    if (xml.name() == QLatin1String("page")) ++page;
    if (xml.name() != QLatin1String("word")) continue;
    const auto a = xml.attributes();
    const double x0 = a.value("xMin").toDouble(), y0 = a.value("yMin").toDouble();
    const double x1 = a.value("xMax").toDouble(), y1 = a.value("yMax").toDouble();
    QRectF box(QPointF(x0 * kMmPerPoint, y0 * kMmPerPoint), QPointF(x1 * kMmPerPoint, y1 * kMmPerPoint));
    words.push_back({page, box, xml.readElementText()});
  }
  return words;
}

QSizeF PdfPageSizeMm(const QByteArray& pdf) {
  QXmlStreamReader xml(RunPdfToText(pdf, {"-bbox", "-enc", "UTF-8", "-l", "1"}));
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("page")) {
      const auto a = xml.attributes();
      return {a.value("width").toDouble() * kMmPerPoint, a.value("height").toDouble() * kMmPerPoint};
    }
  }
  // Without a page element the result is a default QSizeF, which is invalid (-1 by -1), not zero.
  return {};
}

QString Folded(const QString& line) {
  static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
  return QString(line).replace(blanks, QStringLiteral(" ")).trimmed();
}

QStringList FoldedLines(const QStringList& lines) {
  QStringList out;
  for (const QString& line : lines)
    if (!Folded(line).isEmpty()) out << Folded(line);
  return out;
}

// The newline between pages keeps the last line of one from running into the first of the next.
QStringList PdfLines(const QByteArray& pdf) { return FoldedLines(PdfPages(pdf).join('\n').split('\n')); }

}  // namespace wv::testing
