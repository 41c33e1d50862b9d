// The print surface: lines at sizes and columns, page breaks, orientation
// per job, drawn pages at millimetre scale, and a printer that refuses.
#include <QBuffer>
#include <algorithm>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "datafiles/encoding.h"
#include "desktop/pdftextmap.h"
#include "desktop/scripteddesktop.h"
#include "desktop/tabbedtext.h"
#include "support/cupsscheduler.h"
#include "support/fixture.h"
#include "support/pdftext.h"

namespace wv::testing {
namespace {

// A4 with the test desktop's 6.35 mm margins; the list face's Latin
// characters are half an em wide.
constexpr double kMargin = 6.35;
constexpr double kMmPerPoint = 25.4 / 72.0;
double ColumnMm(double column, double points) { return kMargin + column * points / 2 * kMmPerPoint; }

const PdfWord* FindWord(const std::vector<PdfWord>& words, const QString& text) {
  for (const auto& w : words)
    if (w.text == text) return &w;
  ADD_FAILURE() << "no word " << text.toStdString();
  return nullptr;
}

TEST(PrintSurface, LinesGoOnAtTheirSizeAndColumnAndBreakOntoTheNextSheetWithoutRepeats) {
  ScriptedDesktop desk;
  desk.setPrinters({"HP LaserJet", "Epson"});
  {
    auto job = desk.startPrint({});
    job->setFontSize(13);
    for (int i = 1; i <= 150; ++i) job->printLine(QString("     line%1").arg(i));
    job->setFontSize(10);
    job->printLine(Q("【尾行】"), 60);
    EXPECT_TRUE(job->end());
  }
  ASSERT_EQ(desk.printJobs().size(), 1u);
  const PrintRecord& job = desk.printJobs()[0];
  EXPECT_EQ(job.settings.printer, "HP LaserJet");  // the default printer
  EXPECT_TRUE(job.ended);
  ASSERT_EQ(job.lines.size(), 151u);
  EXPECT_EQ(job.lines[0], (PrintedLine{1, 13, 0, "     line1"}));
  EXPECT_EQ(job.lines[150].points, 10);
  EXPECT_EQ(job.lines[150].column, 60);
  EXPECT_GT(job.pages, 2);
  EXPECT_EQ(job.lines.back().page, job.pages);

  // On paper: every line once, in order, each sheet going on where the last stopped.
  const QStringList pages = PdfPages(job.pdf);
  ASSERT_EQ(pages.size(), job.pages);
  QStringList printed;
  for (const QString& page : pages)
    for (const QString& l : page.split('\n', Qt::SkipEmptyParts))
      if (!l.trimmed().isEmpty()) printed << l.trimmed();
  QStringList expected;
  for (int i = 1; i <= 150; ++i) expected << QString("line%1").arg(i);
  expected << Q("【尾行】");
  EXPECT_EQ(printed, expected);
  int line = 0;
  for (int p = 0; p < job.pages; ++p) {
    const int onPage = static_cast<int>(pages[p].split('\n', Qt::SkipEmptyParts).size());
    for (int i = 0; i < onPage && line < 151; ++i, ++line) EXPECT_EQ(job.lines[line].page, p + 1) << line;
  }

  const auto words = PdfWords(job.pdf);
  if (const PdfWord* w = FindWord(words, "line1")) {
    EXPECT_NEAR(w->box.left(), ColumnMm(5, 13), 0.5);
  }
  if (const PdfWord* w = FindWord(words, Q("【尾行】"))) {
    EXPECT_NEAR(w->box.left(), ColumnMm(60, 10), 0.6);
    EXPECT_EQ(w->page, job.pages);
  }
}

// A long list on paper: every sheet but the last holds as many lines as
// fit in its printable area, none more, and every word printed lies inside
// that area: on the standard sheet either way round, on a paper of the
// job's own (printed to its edges) and on a queue whose sheet and margins
// are its own.
TEST(PrintSurface, EachFullSheetHoldsTheLinesThatFitInItsPrintableAreaAndNoWordOutsideIt) {
  const double letterMargin = 12 * kMmPerPoint;  // the generic PostScript driver's
  struct Case {
    const char* what;
    PageOrientation orientation;
    QSizeF paperMm;      // the job's own paper, else the printer's sheet
    bool onLetterQueue;  // printed on a CUPS queue of Letter paper, else on the test desktop's A4
    double points;
    QSizeF sheetMm;      // the sheet as it stands, and the margins it is printed inside
    double marginMm;
  };
  const Case cases[] = {
      {"A4 standing", PageOrientation::Portrait, {}, false, 10, {210, 297}, kMargin},
      {"A4 lying", PageOrientation::Landscape, {}, false, 13, {297, 210}, kMargin},
      {"a paper of the job's own", PageOrientation::Portrait, {100, 150}, false, 14, {100, 150}, 0},
      {"a Letter queue", PageOrientation::Portrait, {}, true, 11, {215.9, 279.4}, letterMargin},
  };
  constexpr int kLines = 250;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDesktop desk;
    desk.setPrinters({"P"});
    CupsPrinting cups(desk);
    if (c.onLetterQueue) {
      ASSERT_EQ(cups.start({{"Letters", {"media-default=Letter"}, "drv:///sample.drv/generic.ppd"}}), "");
    }
    {
      PrintJobSettings settings;
      settings.orientation = c.orientation;
      settings.paperMm = c.paperMm;
      auto job = desk.startPrint(settings);
      job->setFontSize(c.points);
      for (int i = 1; i <= kLines; ++i) job->printLine(QString("L%1\t%2").arg(i).arg(Q("合计")));
      ASSERT_TRUE(job->end()) << job->failure().toStdString();
    }
    const QByteArray pdf = c.onLetterQueue ? cups.scheduler().jobs().at(0).document : desk.printJobs().at(0).pdf;
    const QSizeF sheet = PdfPageSizeMm(pdf);
    ASSERT_NEAR(sheet.width(), c.sheetMm.width(), 0.4);
    ASSERT_NEAR(sheet.height(), c.sheetMm.height(), 0.4);
    const QRectF area = QRectF(QPointF(0, 0), sheet).adjusted(c.marginMm, c.marginMm, -c.marginMm, -c.marginMm);

    // Each line's first word, page by page, top to bottom.
    std::vector<std::vector<const PdfWord*>> pages;
    const std::vector<PdfWord> words = PdfWords(pdf);
    QStringList outside;
    int line = 0;
    for (const PdfWord& w : words) {
      if (!area.adjusted(-0.05, -0.05, 0.05, 0.05).contains(w.box))
        outside << QString("%1 on page %2 at %3..%4 mm").arg(w.text).arg(w.page).arg(w.box.top()).arg(w.box.bottom());
      if (!w.text.startsWith('L')) continue;
      EXPECT_EQ(w.text, QString("L%1").arg(++line)) << "every line once, in order";
      if (static_cast<int>(pages.size()) < w.page) pages.resize(w.page);
      pages[w.page - 1].push_back(&w);
    }
    EXPECT_TRUE(outside.isEmpty()) << "outside " << area.top() << ".." << area.bottom() << " mm: "
                                   << outside.join(", ").toStdString();
    ASSERT_EQ(line, kLines);
    ASSERT_GE(pages.size(), 3u);
    // The lines stand one line spacing apart from the top of the area, so as
    // many fit as whole line spacings in its height.
    const std::vector<const PdfWord*>& first = pages.front();
    EXPECT_NEAR(first.front()->box.top(), area.top(), 0.05);
    const double spacing = (first.back()->box.top() - first.front()->box.top()) / (first.size() - 1);
    const int fit = static_cast<int>(area.height() / spacing);
    for (size_t p = 0; p + 1 < pages.size(); ++p)
      EXPECT_EQ(static_cast<int>(pages[p].size()), fit) << "page " << p + 1 << " of " << pages.size();
    EXPECT_LE(static_cast<int>(pages.back().size()), fit);
    EXPECT_EQ(static_cast<int>(pages.size()), (kLines + fit - 1) / fit);
  }
}

TEST(PrintSurface, TabsMoveToTheNextStopOfEightColumns) {
  ScriptedDesktop desk;
  desk.setPrinters({"P"});
  {
    auto job = desk.startPrint({});
    job->setFontSize(10);
    job->printLine("ab\tcd\t\tef");
    job->printLine("abcdefghi\tgh");
    job->end();
  }
  const auto words = PdfWords(desk.printJobs()[0].pdf);
  if (const PdfWord* w = FindWord(words, "cd")) {
    EXPECT_NEAR(w->box.left(), ColumnMm(8, 10), 0.4);
  }
  if (const PdfWord* w = FindWord(words, "ef")) {
    EXPECT_NEAR(w->box.left(), ColumnMm(24, 10), 0.4);
  }
  if (const PdfWord* w = FindWord(words, "gh")) {
    EXPECT_NEAR(w->box.left(), ColumnMm(16, 10), 0.4);
  }
}

TEST(PrintSurface, TabStopsCountFromTheColumnALineStartsAt) {
  // Printed five columns in, as the print routines print a list, each line
  // keeps the stops a list shows it with: every eight columns from its start,
  // however long its first word.
  struct Case {
    const char* line;
    int stop;  // the column, from the line's start, where "X" stands
  };
  const Case cases[] = {{"C\tX", 8},      {"A1\tX", 8},         {"1    饮料:\tX", 16}, {"编号\tX", 8},
                        {"ABCDEFG\tX", 8}, {"出库单号\tX", 16}, {"C\t\tX", 16},         {"\tX", 8}};
  ScriptedDesktop desk;
  desk.setPrinters({"P"});
  {
    auto job = desk.startPrint({});
    job->setFontSize(13);
    for (const Case& c : cases) job->printLine(Q(c.line), 5);
    EXPECT_TRUE(job->end());
  }
  std::vector<std::pair<double, double>> placed;  // each X's line and place, top to bottom
  for (const PdfWord& w : PdfWords(desk.printJobs()[0].pdf))
    if (w.text == "X") placed.emplace_back(w.box.top(), w.box.left());
  std::sort(placed.begin(), placed.end());
  std::vector<double> xs;
  for (const auto& [top, left] : placed) xs.push_back(left);
  ASSERT_EQ(xs.size(), std::size(cases));
  for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], ColumnMm(5 + cases[i].stop, 13), 0.3) << cases[i].line;
}

TEST(PrintSurface, AWordAsWideAsAStopEndsOnItOnEveryDevice) {
  // Four Chinese characters fill a stop; where a device draws them a little
  // narrower than eight average characters, the tab after them still goes on
  // to the next stop, as on the screen.
  QBuffer buffer;
  QPdfWriter pdf(&buffer);
  pdf.setResolution(600);
  QImage screen(8, 8, QImage::Format_RGB32);
  struct Case {
    const char* line;
    int stop;  // the column where "X" stands
  };
  const Case cases[] = {{"出库单号\tX", 16}, {"采购日期\t\tX", 24}, {"AB\t出库单号\tX", 24}};
  for (QPaintDevice* device : {static_cast<QPaintDevice*>(&pdf), static_cast<QPaintDevice*>(&screen)}) {
    for (double points = 6; points <= 16; points += 0.5) {
      QFont font(QString::fromUtf8(kListFontFamily));
      font.setPointSizeF(points);
      const QFontMetricsF metrics(font, device);
      for (const Case& c : cases) {
        const double xAt = TabbedTextEnd(3, Q(c.line), metrics) - metrics.horizontalAdvance(QLatin1Char('X'));
        EXPECT_NEAR(xAt, 3 + c.stop * AverageCharWidth(metrics), 1e-6) << points << " pt, " << c.line;
      }
    }
  }
}

TEST(PrintSurface, EachJobHasItsOwnOrientationAndTheNamedPrinter) {
  ScriptedDesktop desk;
  desk.setPrinters({"A", "B"});
  for (auto o : {PageOrientation::Landscape, PageOrientation::Portrait}) {
    PrintJobSettings s;
    s.orientation = o;
    s.printer = "B";
    auto job = desk.startPrint(s);
    job->printLine("x");
    job->end();
  }
  ASSERT_EQ(desk.printJobs().size(), 2u);
  EXPECT_EQ(desk.printJobs()[0].settings.printer, "B");
  EXPECT_EQ(desk.printJobs()[0].settings.orientation, PageOrientation::Landscape);
  const QSizeF wide = PdfPageSizeMm(desk.printJobs()[0].pdf);
  EXPECT_NEAR(wide.width(), 297, 1);
  EXPECT_NEAR(wide.height(), 210, 1);
  const QSizeF tall = PdfPageSizeMm(desk.printJobs()[1].pdf);
  EXPECT_NEAR(tall.width(), 210, 1);
  EXPECT_NEAR(tall.height(), 297, 1);
}

TEST(PrintSurface, DrawnPagesAreInMillimetresFromThePaperCorner) {
  ScriptedDesktop desk;
  desk.setPrinters({"Labels"});
  PrintJobSettings s;
  s.paperMm = QSizeF(190, 130);
  {
    auto job = desk.startPrint(s);
    for (const char* text : {"A0001", "A0025"}) {
      job->drawPage([text](QPainter& p) {
        p.drawRect(QRectF(1, 1, 40, 14));
        p.setFont(PageFont(p, QString::fromUtf8(kListFontFamily), 10));
        p.drawText(QPointF(48.5, 23), QString::fromLatin1(text));
      });
    }
    EXPECT_TRUE(job->end());
  }
  const PrintRecord& job = desk.printJobs()[0];
  EXPECT_EQ(job.pages, 2);
  ASSERT_EQ(job.drawnPages.size(), 2u);
  EXPECT_NEAR(job.drawnPages[0].boundingRect().left(), 1, 1);
  const QSizeF paper = PdfPageSizeMm(job.pdf);
  EXPECT_NEAR(paper.width(), 190, 0.5);
  EXPECT_NEAR(paper.height(), 130, 0.5);
  const auto words = PdfWords(job.pdf);
  const PdfWord* first = FindWord(words, "A0001");
  const PdfWord* second = FindWord(words, "A0025");
  ASSERT_TRUE(first && second);
  EXPECT_NEAR(first->box.left(), 48.5, 0.3);
  EXPECT_NEAR(first->box.bottom(), 23, 1.5);
  EXPECT_EQ(first->page, 1);
  EXPECT_EQ(second->page, 2);
}

// Every character of code page 936's Chinese rows (the symbols of rows 1 and
// 3 and the 6763 characters of rows 16 to 87), as the program's texts hold
// them.
QString Cp936Characters() {
  std::string bytes;
  auto row = [&](int lead, int from, int to) {
    for (int trail = from; trail <= to; ++trail) {
      bytes += static_cast<char>(lead);
      bytes += static_cast<char>(trail);
    }
  };
  row(0xA1, 0xA2, 0xFE);  // the first, 0xA1A1, is the full-width space
  row(0xA3, 0xA1, 0xFE);
  for (int lead = 0xB0; lead <= 0xF7; ++lead) row(lead, 0xA1, lead == 0xD7 ? 0xF9 : 0xFE);
  return QString::fromStdString(FromCp936(bytes).value_or(""));
}

QString WithoutSpaces(const QString& text) {
  QString out;
  for (QChar c : text)
    if (!c.isSpace()) out += c;
  return out;
}

TEST(PrintSurface, PrintedChineseReadsBackAsTheCharactersPrintedNotTheirRadicals) {
  const QString all = Cp936Characters();
  ASSERT_GT(all.size(), 6763 + 150);
  ScriptedDesktop desk;
  desk.setPrinters({"P"});
  {
    auto job = desk.startPrint({});
    job->setFontSize(10);
    for (qsizetype i = 0; i < all.size(); i += 40) job->printLine(all.mid(i, 40));
    job->printLine(Q("入库验收记录表\t金额\t【共打印:2条记录!  打印时间:至】"), 10);
    EXPECT_TRUE(job->end());
  }
  const QString read = PdfPages(desk.printJobs()[0].pdf).join(QString());
  // The text copied out of the document is the text printed, character for
  // character: 入 is U+5165, never the Kangxi radical U+2F0A drawn alike.
  const QString got = WithoutSpaces(read);
  const QString printed = WithoutSpaces(all + Q("入库验收记录表金额【共打印:2条记录!打印时间:至】"));
  EXPECT_EQ(got.size(), printed.size());
  QStringList differ;
  for (qsizetype i = 0; i < std::min(got.size(), printed.size()) && differ.size() < 20; ++i)
    if (got[i] != printed[i])
      differ << QString("%1 U+%2 read as U+%3").arg(printed[i]).arg(printed[i].unicode(), 4, 16).arg(got[i].unicode(), 4, 16);
  EXPECT_TRUE(differ.isEmpty()) << differ.join(", ").toStdString();
  qsizetype radicals = 0;
  for (QChar c : read) radicals += (c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF) ? 1 : 0;
  EXPECT_EQ(radicals, 0);
}

TEST(PrintSurface, GlyphsDrawnForSeveralCharactersAreNamedAfterTheOneChineseTextHolds) {
  const QHash<char16_t, char16_t>& names = PrintedCharacterNames();
  const std::vector<std::pair<char16_t, char16_t>> expected{
      {0x2F0A, 0x5165},  // ⼊ 入
      {0x2F47, 0x65E5},  // ⽇ 日
      {0x2FA6, 0x91D1},  // ⾦ 金
      {0x3B35, 0x80F6},  // 胶, not its extension A twin
      {0x2003, 0x3000},  // the full-width space, not the em space
      {0x2215, 0xFF0F},  // ／
      {0x301C, 0xFF5E},  // ～
      {0x0009, 0x0020},  // a space, not a tab
  };
  for (const auto& [drawn, named] : expected)
    EXPECT_EQ(names.value(drawn, drawn), named) << std::hex << int(drawn);
  for (char16_t kept : {u'A', u'1', u'入', u'【', u'·', u'—'}) EXPECT_FALSE(names.contains(kept)) << int(kept);
}

TEST(PrintSurface, ARefusingPrinterFailsTheJobWithAReason) {
  ScriptedDesktop desk;
  desk.setPrinters({"Jammed"});
  desk.setPrinterRefuses(true);
  {
    auto job = desk.startPrint({});
    job->printLine("x");
    EXPECT_FALSE(job->end());
    EXPECT_TRUE(job->failure().contains("Jammed"));
  }
  EXPECT_FALSE(desk.printJobs()[0].ended);
}

TEST(PrintSurface, AnEmptyDocumentIsOneBlankSheetAndAnAbandonedJobIsNotPrinted) {
  ScriptedDesktop desk;
  desk.setPrinters({"P"});
  desk.startPrint({})->end();
  { auto abandoned = desk.startPrint({}); abandoned->printLine("never"); }
  ASSERT_EQ(desk.printJobs().size(), 2u);
  EXPECT_TRUE(desk.printJobs()[0].ended);
  EXPECT_EQ(desk.printJobs()[0].pages, 1);
  EXPECT_FALSE(desk.printJobs()[1].ended);
}

}  // namespace
}  // namespace wv::testing
