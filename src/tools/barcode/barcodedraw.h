#pragma once
// Draws the barcode of a label into a rectangle of any painter (the preview
// on the screen, a printed page, an image), from zint's vector output.
#include <QRectF>

#include "tools/barcode/barcodesymbol.h"

class QPainter;

namespace wv::barcode {

// Fills the rectangle with the back colour and draws the barcode turned by
// the direction and stretched to fill it; a blanked value leaves the
// rectangle empty.
void DrawBarcode(QPainter& painter, const QRectF& rect, const BarcodeSettings& settings);

}  // namespace wv::barcode
