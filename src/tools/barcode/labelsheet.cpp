/*
 * Checks the typed sheet form and turns it into the cells of each page: place, number and look. A
 * form must pass SheetRefused before page() is called, as page() dereferences the strictly parsed
 * sizes and divides by rows and columns. Numbers are read in two ways: leniently, taking a leading
 * number or else 0, and strictly, giving nothing for text that does not parse.
 */
#include "tools/barcode/labelsheet.h"

#include <cmath>

#include "datafiles/numbers.h"

namespace wv::barcode {
namespace {

// Numbers beyond this are not counted exactly in a double.
constexpr double kLargestNumber = 9007199254740992.0;

// The clamp keeps the cast to qint64 in range when a huge number is typed.
qint64 WholeNumber(double value) {
  return static_cast<qint64>(std::nearbyint(std::clamp(value, -kLargestNumber, kLargestNumber)));
}

bool IsCount(const QString& text) {
  std::optional<double> n = StrictNumber(text);
  return n && *n >= 1 && *n == std::floor(*n) && *n <= 100000;
}

// Reads a single digit: "2-x" gives 2 and "12" gives 1. Text that is empty or starts otherwise
// gives 0.
int FirstDigit(const QString& text) {
  const QString t = text.trimmed();
  return !t.isEmpty() && t[0].isDigit() ? t[0].digitValue() : 0;
}

}  // namespace

// Stops at the first character that cannot continue the number: " 12.5mm" gives 12.5, "-3x" gives
// -3 and "abc" gives 0.
double LenientNumber(const QString& text) {
  int i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  const int begin = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  int digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return 0;
  QString number = text.mid(begin, i - begin);
  // "5." goes to the parser as "5".
  if (number.endsWith('.')) number.chop(1);
  return ParseNumber(number.toStdString()).value_or(0);
}

std::optional<double> StrictNumber(const QString& text) { return ParseNumber(text.trimmed().toStdString()); }

std::optional<int> EntryNumber(const QString& entry) {
  const QString t = entry.trimmed();
  const int dash = t.indexOf('-');
  // The dash must follow at least one character: "10-x" gives 10, while "10" and "-x" give
  // nothing.
  if (dash <= 0) return std::nullopt;
  bool ok = false;
  const int n = t.left(dash).toInt(&ok);
  return ok ? std::optional<int>(n) : std::nullopt;
}

QString LabelNumber(qint64 number, int width) {
  // Negated as unsigned, since the lowest qint64 has no positive counterpart.
  const QString digits = QString::number(number < 0 ? -static_cast<quint64>(number) : static_cast<quint64>(number));
  const QString sign = number < 0 ? "-" : "";
  // The sign counts towards the width: -5 at width 4 gives "-005". Longer numbers are not cut:
  // 12345 at width 4 stays whole.
  const int room = std::max<int>(0, width - static_cast<int>(sign.size()));
  return sign + digits.rightJustified(room, '0');
}

bool SheetRefused(const SheetForm& f) {
  const double gapX = LenientNumber(f.gapX), columns = LenientNumber(f.columns);
  const double paperWidth = LenientNumber(f.paperWidth), gapY = LenientNumber(f.gapY);
  const double rows = LenientNumber(f.rows), paperHeight = LenientNumber(f.paperHeight);
  const double labelWidth = LenientNumber(f.labelWidth), labelHeight = LenientNumber(f.labelHeight);
  // Three labels of 50 with gaps of 5 need 165, so paper of 160 is refused. Passing also means
  // that label plus gap fits the column pitch used by page().
  if ((labelWidth + gapX) * columns > paperWidth) return true;
  if ((labelHeight + gapY) * rows > paperHeight) return true;
  if (f.style.trimmed().isEmpty() || f.gapX.trimmed().isEmpty() || f.start.trimmed().isEmpty()) return true;
  // Beyond the checks above: every size must be a number, rows and columns
  // whole counts of at least one, and a line weight chosen.
  for (const QString* size : {&f.labelWidth, &f.labelHeight, &f.gapX, &f.gapY, &f.paperWidth, &f.paperHeight})
    if (!StrictNumber(*size)) return true;
  if (!IsCount(f.rows) || !IsCount(f.columns)) return true;
  if (f.lineWeight.trimmed().isEmpty() || !EntryNumber(f.style)) return true;
  return false;
}

SheetPlan::SheetPlan(const SheetForm& form) : form_(form) {
  rows_ = static_cast<int>(StrictNumber(form.rows).value_or(0));
  columns_ = static_cast<int>(StrictNumber(form.columns).value_or(0));
  paperWidth_ = LenientNumber(form.paperWidth);
  paperHeight_ = LenientNumber(form.paperHeight);
  // Start 1, end 25 and 10 cells a page: 25 / 10 rounds up to 3 pages. The range decides this even
  // when all labels show the same number.
  const double cells = LenientNumber(form.rows) * LenientNumber(form.columns);
  const double span = LenientNumber(form.end) - LenientNumber(form.start) + 1;
  if (cells > 0 && span > 0) pages_ = WholeNumber(std::ceil(span / cells));
}

std::vector<CellPlan> SheetPlan::page(qint64 p) const {
  const SheetForm& f = form_;
  const double cells = LenientNumber(f.rows) * LenientNumber(f.columns);
  // Pages count from 1: with start 1 and 10 cells, page 2 begins at 11.
  qint64 running = WholeNumber(LenientNumber(f.start) + static_cast<double>(p - 1) * cells);
  // The start as typed sets the zero padding: after "0001", number 11 becomes "0011".
  const int width = static_cast<int>(f.start.trimmed().size());
  const double end = LenientNumber(f.end);
  // The pitch shares the paper out evenly and is not label plus gap; the gap only offsets a label
  // inside its cell. Paper 210 wide with 3 columns and a gap of 5 puts the left edges at 5, 75 and
  // 145 mm.
  const double rowPitch = *StrictNumber(f.paperHeight) / rows_ * kUnitsPerMm;
  const double columnPitch = *StrictNumber(f.paperWidth) / columns_ * kUnitsPerMm;

  CellPlan common;
  common.width = *StrictNumber(f.labelWidth) * kUnitsPerMm;
  common.height = *StrictNumber(f.labelHeight) * kUnitsPerMm;
  common.style = EntryNumber(f.style).value_or(0);
  if (!f.subStyle.trimmed().isEmpty()) common.subStyle = FirstDigit(f.subStyle);
  common.direction = FirstDigit(f.direction);
  common.showData = f.showData;
  if (!f.validation.trimmed().isEmpty()) common.validation = FirstDigit(f.validation);
  common.lineWeight = FirstDigit(f.lineWeight);
  common.backColor = f.backColor;
  common.barColor = f.barColor;

  std::vector<CellPlan> out;
  out.reserve(static_cast<size_t>(rows_) * static_cast<size_t>(columns_));
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < columns_; ++c) {
      CellPlan cell = common;
      cell.element = columns_ * r + c;
      cell.top = *StrictNumber(f.gapY) * kUnitsPerMm + r * rowPitch;
      cell.left = *StrictNumber(f.gapX) * kUnitsPerMm + c * columnPitch;
      if (f.sameNumber) {
        // Takes the start text as typed, without padding or trimming, and ignores the end number.
        cell.value = f.prefix.trimmed() + f.start;
      } else if (end >= static_cast<double>(running)) {
        cell.value = f.prefix.trimmed() + LabelNumber(running, width);
      } else {
        // Cells past the end number stay in the list, hidden, so a page has rows times columns
        // entries and its element numbers run without gaps.
        cell.visible = false;
      }
      ++running;
      out.push_back(std::move(cell));
    }
  }
  return out;
}

}  // namespace wv::barcode
