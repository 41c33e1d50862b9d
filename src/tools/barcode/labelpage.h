#pragma once
// A printed sheet of labels: where each label sits on the paper, in
// millimetres, and what it shows.
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <vector>

#include "tools/barcode/barcodesymbol.h"

class QPainter;

namespace wv::barcode {

struct PlacedLabel {
  QRectF mm;  // from the paper's top left corner
  BarcodeSettings settings;
};

struct LabelPage {
  QSizeF paperMm;
  std::vector<PlacedLabel> labels;
};

// Draws the labels on a painter whose units are millimetres from the top
// left corner of a page of pageMm; nothing is drawn outside the page.
void DrawLabelPage(QPainter& painter, const QSizeF& pageMm, const std::vector<PlacedLabel>& labels);

}  // namespace wv::barcode
