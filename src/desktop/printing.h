#pragma once
// Print jobs.  A job is either pages of text lines (a font size in points,
// each line from a column position counted in average character widths,
// running on to the next sheet when a sheet is full) or pages drawn with a
// painter whose unit is one millimetre of paper, or both.  The orientation
// and the paper belong to the job: nothing of the printer's own stored
// settings is changed.
#include <QByteArray>
#include <QFont>
#include <QPicture>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace wv {

enum class PageOrientation { Portrait, Landscape };

struct PrintJobSettings {
  QString printer;  // empty: the default printer
  PageOrientation orientation = PageOrientation::Portrait;
  QSizeF paperMm;  // empty: the printer's own paper
  QString documentName;
};

// The face of printed text and of the report lists: half-width Latin and
// full-width Chinese characters, like the lists' 宋体 on the old desktop.
inline constexpr const char* kListFontFamily = "Noto Sans Mono CJK SC";
// Tab stops every eight average character widths, as in the lists.
inline constexpr int kTabStopColumns = 8;

// A line as it went onto a page.
struct PrintedLine {
  int page = 0;  // from 1
  double points = 0;
  double column = 0;
  QString text;
  bool operator==(const PrintedLine&) const = default;
};

// What a job put on paper.
struct PrintRecord {
  PrintJobSettings settings;
  std::vector<PrintedLine> lines;
  // The drawn pages, in millimetres from the paper's top left corner.
  std::vector<QPicture> drawnPages;
  int pages = 0;
  bool ended = false;  // handed to the printer
  QString failure;     // why it was not, when it was not
  QByteArray pdf;      // the document, where the desktop kept it
};

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // The size of the lines printed from now on (starts at 10 points).
  virtual void setFontSize(double points) = 0;
  // Prints a line below the previous one, from the column given.  Tabs move
  // on to the next tab stop, counted from that column as a list counts them
  // from the start of its line.  A line that does not fit on the sheet
  // starts the next one.
  virtual void printLine(const QString& text, double column = 0) = 0;
  // Where, in points from the left edge of the printable area, the last
  // character of the line would end if printed from the column at the size
  // in force, and how wide that area is.
  virtual double lineWidth(const QString& text, double column = 0) const = 0;
  virtual double printableWidth() const = 0;
  // A page of its own, drawn by draw with one painter unit to the millimetre,
  // the origin at the top left corner of the paper.  draw may be called more
  // than once for the same page (a test desktop keeps a copy), so it should
  // only paint.
  // Text on such a page takes its size from PageFont.
  virtual void drawPage(const std::function<void(QPainter&)>& draw) = 0;
  // Ends the document and hands the pages to the printer; false when the
  // printer refused the job, with failure() saying why.
  virtual bool end() = 0;
  virtual QString failure() const = 0;
};

// What the user is told when a printer does not take a document, and when
// there is no printer to print on (none is installed, or the default printer
// the system names cannot be found or does not answer).
QString NotAcceptedText(const QString& printer);
QString NoPrinterText();

// A font that measures the given points on paper when drawn by the painter
// of a drawn page (whose unit is the millimetre, not the device's dot).
QFont PageFont(const QPainter& painter, const QString& family, double points);

}  // namespace wv
