/*
 * Shows a sheet of label barcodes at paper size and hands the same layout to the printer. Each
 * element keeps its place in twips and its settings; page() turns the shown ones back into
 * millimetres, so what prints comes from those stored values and not from the widgets' pixels. The
 * window's position is likewise held in twips, and keys bring other parts of the sheet into view
 * by moving the whole window.
 */
#include "tools/barcode/labelpreview.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "desktop/desktop.h"
#include "tools/barcode/barcodedraw.h"
#include "tools/barcode/labelprint.h"
#include "tools/barcode/labelsheet.h"

namespace wv::barcode {
namespace {

// The window's frame: its inner area is this much narrower and lower than
// the window (twips).
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 405;
constexpr int kStep = 100;
constexpr int kPageStep = 2000;

}  // namespace

BarcodeElement::BarcodeElement(QWidget* parent) : QWidget(parent) { hide(); }

// Whole pixels are for the screen only; place_ keeps the unrounded values that printing reads.
void BarcodeElement::setPlace(double left, double top, double width, double height) {
  place_ = QRectF(left, top, width, height);
  const double px = kTwipsPerPixel;
  setGeometry(static_cast<int>(std::lround(left / px)), static_cast<int>(std::lround(top / px)),
              static_cast<int>(std::lround(width / px)), static_cast<int>(std::lround(height / px)));
}

void BarcodeElement::setSettings(const BarcodeSettings& settings) {
  settings_ = settings;
  update();
}

// Kept in a flag of its own because a child widget's isVisible() is false while its window is
// hidden, and page() must still find the element then.
void BarcodeElement::setShown(bool shown) {
  shown_ = shown;
  setVisible(shown);
}

void BarcodeElement::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DrawBarcode(painter, QRectF(rect()), settings_);
}

LabelPreview::LabelPreview() : Window("tmprint") {
  setWindowTitle(QString::fromUtf8("打印预览窗口"));
  setBackColor(Qt::white);
  auto* first = new BarcodeElement(this);
  first->setObjectName("tm(0)");
  tm.push_back(first);
  sizeToPaper(190, 130);
}

BarcodeElement* LabelPreview::element(int index) const {
  return index >= 0 && index < elementCount() ? tm[static_cast<size_t>(index)] : nullptr;
}

// Fills the gap up to the index as well: with one element present, index 3 creates 1, 2 and 3, so
// that position and object name agree. A negative index creates nothing and returns null.
BarcodeElement* LabelPreview::createElement(int index) {
  while (elementCount() <= index) {
    auto* e = new BarcodeElement(this);
    e->setObjectName(QString("tm(%1)").arg(elementCount()));
    tm.push_back(e);
  }
  return element(index);
}

// Element 0 keeps its place, settings and shown state. Pointers to the others are dead after this.
void LabelPreview::removeElements() {
  for (size_t i = 1; i < tm.size(); ++i) delete tm[i];
  tm.resize(1);
}

void LabelPreview::sizeToPaper(double widthMm, double heightMm) {
  paperMm_ = QSizeF(widthMm, heightMm);
  outerWidth_ = static_cast<int>(std::floor(widthMm * kUnitsPerMm));
  outerHeight_ = static_cast<int>(std::floor(heightMm * kUnitsPerMm));
  setFixedSize(std::max(1, Px(outerWidth_ - kFrameWidth)), std::max(1, Px(outerHeight_ - kFrameHeight)));
  const QSize screen = TheDesktop().screenSize() * kTwipsPerPixel;
  // Centres a side that fits the screen and puts a larger one at 0, so that the sheet's top left
  // corner is in view.
  moveTo(outerWidth_ < screen.width() ? (screen.width() - outerWidth_) / 2 : 0,
         outerHeight_ < screen.height() ? (screen.height() - outerHeight_) / 2 : 0);
}

void LabelPreview::moveTo(int left, int top) {
  left_ = left;
  top_ = top;
  move(Px(left), Px(top));
}

LabelPage LabelPreview::page() const {
  LabelPage out{paperMm_, {}};
  for (const BarcodeElement* e : tm) {
    if (!e->shown()) continue;
    const QRectF units = e->place();
    const QRectF mm(units.left() / kUnitsPerMm, units.top() / kUnitsPerMm, units.width() / kUnitsPerMm,
                    units.height() / kUnitsPerMm);
    out.labels.push_back({mm, e->settings()});
  }
  return out;
}

bool LabelPreview::printPage() {
  const std::optional<QString> failure = PrintLabelPage(page());
  if (!failure) return true;
  Message(QString::fromUtf8("打印机无法打印这一页：%1").arg(failure->trimmed()), QString::fromUtf8("信息提示"),
          Icon::Exclamation);
  return false;
}

bool LabelPreview::formKey(QKeyEvent* event) {
  const QSize screen = TheDesktop().screenSize() * kTwipsPerPixel;
  switch (event->key()) {
    // The keys move the view, so the window goes the opposite way: Up lowers it to bring the upper
    // part of the sheet into sight.
    case Qt::Key_Up: moveTo(left_, top_ + kStep); return true;
    case Qt::Key_Down: moveTo(left_, top_ - kStep); return true;
    case Qt::Key_Left: moveTo(left_ + kStep, top_); return true;
    case Qt::Key_Right: moveTo(left_ - kStep, top_); return true;
    case Qt::Key_PageUp: moveTo(left_, top_ + kPageStep); return true;
    case Qt::Key_PageDown: moveTo(left_, top_ - kPageStep); return true;
    case Qt::Key_Home: moveTo(0, top_); return true;
    // Negative for a window wider than the screen: 15000 - 20000 gives -5000, which puts the right
    // edges together.
    case Qt::Key_End: moveTo(screen.width() - outerWidth_, top_); return true;
    case Qt::Key_Insert: moveTo(left_, 0); return true;
    case Qt::Key_Delete: moveTo(left_, screen.height() - outerHeight_); return true;
    case Qt::Key_F9: printPage(); return true;
    case Qt::Key_Escape: closeWindow(); return true;
    default: return true;
  }
}

}  // namespace wv::barcode
