/*
 * Clips the painter to the page and draws the labels in list order, so a later label covers an
 * earlier one.
 */
#include "tools/barcode/labelpage.h"

#include <QPainter>

#include "tools/barcode/barcodedraw.h"

namespace wv::barcode {

void DrawLabelPage(QPainter& painter, const QSizeF& pageMm, const std::vector<PlacedLabel>& labels) {
  painter.save();
  painter.setClipRect(QRectF(QPointF(0, 0), pageMm));
  for (const PlacedLabel& label : labels) DrawBarcode(painter, label.mm, label.settings);
  painter.restore();
}

}  // namespace wv::barcode
