#pragma once
// The plan of a label print: the checks of the label window's texts, the
// number of pages, and for each page the place, settings and value of every
// label cell.  No widgets: the label window reads its controls into a
// SheetForm and applies the plan to the preview.
#include <QColor>
#include <QString>
#include <optional>
#include <vector>

#include "tools/barcode/barcodesymbol.h"

namespace wv::barcode {

// Page units: 56.64 make one millimetre of paper.
inline constexpr double kUnitsPerMm = 56.64;

// The label window's texts and choices at the moment of the print.
struct SheetForm {
  QString labelWidth = "40", labelHeight = "14", gapX = "1", gapY = "1";
  QString paperWidth = "190", paperHeight = "130", rows = "6", columns = "4";
  QString prefix = "A", start, end;
  bool sameNumber = false;
  QString style, subStyle, validation, direction, lineWeight;
  bool showData = true;
  QColor backColor = Qt::white, barColor = Qt::black;
};

// The number at the start of a text (blanks skipped, "." the point); 0 when
// the text does not start with one.
double LenientNumber(const QString& text);
// The whole text, blanks around it aside, as a number; nothing otherwise.
std::optional<double> StrictNumber(const QString& text);
// The number before the dash of a list entry ("10-JP POST" is 10); nothing
// for an empty choice.
std::optional<int> EntryNumber(const QString& entry);
// A label number in decimal, zero-padded to width digits; a longer number
// keeps all its digits.
QString LabelNumber(qint64 number, int width);

// True when the print must be refused: the labels do not fit the paper, or
// a field it needs is empty or not a number.
bool SheetRefused(const SheetForm& form);

// One cell of a page: its element, place and size in page units, and what
// it is given.  Sub-style and validation are given only when chosen; an
// invisible cell keeps the value it had.
struct CellPlan {
  int element = 0;
  double left = 0, top = 0, width = 0, height = 0;
  int style = 0;
  std::optional<int> subStyle, validation;
  int direction = 0, lineWeight = 3;
  bool showData = true;
  QColor backColor, barColor;
  bool visible = true;
  std::optional<QString> value;
};

class SheetPlan {
 public:
  // The form must have passed SheetRefused.
  explicit SheetPlan(const SheetForm& form);

  // Whole pages that hold every number from start to end; 0 for none.
  qint64 pages() const { return pages_; }
  // The cells of page p (1 to pages()), row by row, left to right.
  std::vector<CellPlan> page(qint64 p) const;
  double paperWidthMm() const { return paperWidth_; }
  double paperHeightMm() const { return paperHeight_; }

 private:
  SheetForm form_;
  qint64 pages_ = 0;
  int rows_ = 0, columns_ = 0;
  double paperWidth_ = 0, paperHeight_ = 0;
};

}  // namespace wv::barcode
