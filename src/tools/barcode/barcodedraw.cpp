/*
 * Encodes a label's value and paints the result as filled rectangles and texts, mapped onto the
 * target rectangle by separate x and y scales. Turning is done by the painter's transform, so bars
 * and texts are laid out as if upright. The painter's state is saved and restored around this,
 * leaving the caller's transform intact.
 */
#include "tools/barcode/barcodedraw.h"

#include <QFontMetricsF>
#include <QPainter>

namespace wv::barcode {
namespace {

// zint's fixed colours 1 to 8: cyan, blue, magenta, red, yellow, green,
// black, white.
QColor FixedColour(int colour, const BarcodeSettings& s) {
  switch (colour) {
    case 1: return Qt::cyan;
    case 2: return Qt::blue;
    case 3: return Qt::magenta;
    case 4: return Qt::red;
    case 5: return Qt::yellow;
    case 6: return Qt::green;
    case 8: return s.backColor;
    // Covers both -1 and zint's black (7), so black parts follow the label's own bar colour.
    default: return s.barColor;
  }
}

// Texts are drawn at a fixed font size under a scale, so that sizes far
// below one unit (millimetres on paper) keep their precision.
void DrawText(QPainter& p, const SymbolText& t, double sx, double sy, const BarcodeSettings& s) {
  constexpr double kBase = 100.0;
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(static_cast<int>(kBase));
  const QFontMetricsF metrics(font);
  double size = t.size * sy;
  const double room = (t.width > 0 ? t.width : t.size * t.text.size()) * sx;
  const double natural = metrics.horizontalAdvance(t.text) * size / kBase;
  // A text too wide for its room shrinks in proportion: a natural width of 50 in a room of 40
  // draws at 0.8 of its size.
  if (natural > room && natural > 0) size *= room / natural;
  if (size <= 0) return;
  const double k = size / kBase;
  const double advance = metrics.horizontalAdvance(t.text);
  double x = t.x * sx / k;
  if (t.halign == 0) x -= advance / 2;
  if (t.halign == 2) x -= advance;
  p.save();
  p.scale(k, k);
  p.setFont(font);
  p.setPen(s.barColor);
  p.drawText(QPointF(x, t.y * sy / k), t.text);
  p.restore();
}

}  // namespace

void DrawBarcode(QPainter& p, const QRectF& rect, const BarcodeSettings& s) {
  p.fillRect(rect, s.backColor);
  const std::optional<Symbol> symbol = EncodeSymbol(s);
  if (!symbol || rect.isEmpty()) return;
  const int quarter = ((s.direction % 4) + 4) % 4;
  const bool across = quarter % 2 == 1;
  // A quarter or three-quarter turn swaps the sides: in a rectangle of 200 by 100 the symbol is
  // laid out 100 wide and 200 high.
  const double width = across ? rect.height() : rect.width();
  const double height = across ? rect.width() : rect.height();
  const double sx = width / symbol->width;
  const double sy = height / symbol->height;

  p.save();
  p.translate(rect.center());
  p.rotate(-90.0 * quarter);
  p.translate(-width / 2, -height / 2);
  p.setPen(Qt::NoPen);
  const double weight = LineWeightFactor(s.lineWeight);
  for (const SymbolBar& b : symbol->bars) {
    const double w = b.width * sx;
    const double drawn = w * weight;
    // Half the change in width goes to each side, keeping the bar's centre: width 2 at factor 0.8
    // gives 1.6, shifted by 0.2.
    p.fillRect(QRectF(b.x * sx + (w - drawn) / 2, b.y * sy, drawn, b.height * sy), FixedColour(b.colour, s));
  }
  for (const SymbolText& t : symbol->texts) DrawText(p, t, sx, sy, s);
  p.restore();
}

}  // namespace wv::barcode
