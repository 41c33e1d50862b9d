/*
 * Puts text lines and drawn pages on a paged device and records them as it goes. page_ tells
 * whether the current page is missing, blank, holding lines or drawn on, and printLine and
 * drawPage go by it to decide whether a new page must start. A failure sets failed_, after which
 * nothing more is printed and end() returns false. The PDF job runs the same steps on a writer
 * into a memory buffer, then passes the finished bytes to its deliver function.
 */
#include "desktop/painterprintjob.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPdfWriter>

#include "desktop/pdftextmap.h"
#include "desktop/tabbedtext.h"

namespace wv {

QPageLayout StandardSheet() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                     QPageLayout::Millimeter);
}

QPageLayout JobPage(const PrintJobSettings& settings, const QPageLayout& sheet) {
  QPageLayout page = sheet;
  // Paper without a positive width and height keeps the sheet's size and margins. The minimum
  // margins go first because a layout in standard mode refuses margins below its minimum.
  if (settings.paperMm.isValid() && !settings.paperMm.isEmpty()) {
    page.setPageSize(QPageSize(settings.paperMm, QPageSize::Millimeter));
    page.setMinimumMargins(QMarginsF());
    page.setMargins(QMarginsF());
  }
  page.setOrientation(settings.orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
  return page;
}

PainterPrintJob::PainterPrintJob(std::unique_ptr<QPagedPaintDevice> device, const PrintJobSettings& settings,
                                 bool keepPictures)
    : device_(std::move(device)), font_(QString::fromUtf8(kListFontFamily)), keepPictures_(keepPictures) {
  record_.settings = settings;
  font_.setPointSizeF(10);
}

PainterPrintJob::~PainterPrintJob() { releaseDevice(); }

void PainterPrintJob::releaseDevice() {
  // A job dropped without end() is abandoned: whatever the device holds is
  // closed, but it is not reported as printed.
  if (painter_.isActive()) painter_.end();
  // The text widths were measured on the device, so they go before it; failed_ then keeps later
  // calls from using the null device.
  widths_.reset();
  device_.reset();
  failed_ = true;
}

bool PainterPrintJob::startPage() {
  if (failed_) return false;
  y_ = 0;
  // Beginning the painter opens the first page by itself, so newPage() is called only from the
  // second page on.
  if (page_ == Page::None) {
    page_ = Page::Blank;
    if (!painter_.begin(device_.get())) {
      failed_ = true;
      record_.failure = QString::fromUtf8("打印机“%1”无法打印。").arg(record_.settings.printer);
      return false;
    }
    record_.pages = 1;
    return true;
  }
  if (!device_->newPage()) {
    failed_ = true;
    record_.failure = QString::fromUtf8("打印机“%1”无法换页。").arg(record_.settings.printer);
    return false;
  }
  ++record_.pages;
  page_ = Page::Blank;
  return true;
}

void PainterPrintJob::setFontSize(double points) {
  if (font_.pointSizeF() == points) return;
  font_.setPointSizeF(points);
  widths_.reset();
}

TextWidths& PainterPrintJob::widths() const {
  if (!widths_) widths_ = std::make_unique<TextWidths>(QFontMetricsF(font_, device_.get()));
  return *widths_;
}

void PainterPrintJob::printLine(const QString& text, double column) {
  if (failed_) return;
  TextWidths& measure = widths();
  const QFontMetricsF& metrics = measure.metrics();
  const double height = metrics.lineSpacing();
  const double pageHeight =
      device_->pageLayout().paintRectPixels(device_->logicalDpiY()).height();
  // On a page 100 high, lines of 30 land at 0, 30 and 60; a fourth would end at 120 and starts a
  // new page. A line taller than the page still prints at the top, as y_ is 0 there.
  const bool full = page_ == Page::Lines && y_ > 0 && y_ + height > pageHeight;
  if (page_ == Page::None || page_ == Page::Drawn || full) {
    if (!startPage()) return;
  }
  page_ = Page::Lines;
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
  DrawTabbedText(painter_, column * measure.column(), y_ + metrics.ascent(), text, measure);
  record_.lines.push_back({record_.pages, font_.pointSizeF(), column, text});
  y_ += height;
}

double PainterPrintJob::lineWidth(const QString& text, double column) const {
  if (!device_) return 0;
  TextWidths& measure = widths();
  // Device pixels become points: 1200 pixels at 600 dots per inch are 144 points.
  return TabbedTextEnd(column * measure.column(), text, measure) * 72.0 / device_->logicalDpiX();
}

double PainterPrintJob::printableWidth() const {
  return device_ ? device_->pageLayout().paintRect(QPageLayout::Point).width() : 0;
}

void PainterPrintJob::drawPage(const std::function<void(QPainter&)>& draw) {
  if (failed_) return;
  // A drawn page is a page of its own: the first page when nothing is on it
  // yet, otherwise the next.
  if (page_ != Page::Blank) {
    if (!startPage()) return;
  }
  page_ = Page::Drawn;
  const QRectF area = device_->pageLayout().paintRectPixels(device_->logicalDpiX());
  painter_.save();
  painter_.resetTransform();
  // Moves the origin from the printable area's corner to the sheet's, in pixels and so before the
  // scaling. After it one unit is a millimetre, about 23.6 pixels at 600 dots per inch.
  painter_.translate(-area.topLeft());
  painter_.scale(device_->logicalDpiX() / 25.4, device_->logicalDpiY() / 25.4);
  draw(painter_);
  painter_.restore();
  // Runs draw a second time to keep the picture, so the function must draw the same thing on each
  // call.
  if (keepPictures_) {
    QPicture picture;
    QPainter copy(&picture);
    draw(copy);
    copy.end();
    record_.drawnPages.push_back(picture);
  }
}

bool PainterPrintJob::end() {
  if (page_ == Page::None) startPage();  // an empty document is one empty sheet
  if (failed_) {
    if (painter_.isActive()) painter_.end();
    return false;
  }
  if (!painter_.end()) {
    record_.failure = NotAcceptedText(record_.settings.printer);
    return false;
  }
  record_.ended = true;
  return true;
}

namespace {
std::unique_ptr<QPdfWriter> PdfWriter(QBuffer& buffer, const PrintJobSettings& settings, const QPageLayout& page) {
  buffer.open(QIODevice::WriteOnly);
  auto writer = std::make_unique<QPdfWriter>(&buffer);
  writer->setResolution(600);
  writer->setPageLayout(page);
  writer->setTitle(settings.documentName);
  writer->setCreator(QStringLiteral("Warevane"));
  return writer;
}
}  // namespace

PdfPrintJob::PdfPrintJob(const PrintJobSettings& settings, const QPageLayout& page, Deliver deliver,
                         bool keepPictures)
    : PdfPrintJob(std::make_unique<QBuffer>(), settings, page, std::move(deliver), keepPictures) {}

// The base is built first, while buffer still owns the QBuffer; moving the pointer afterwards
// leaves the object in place for the writer.
PdfPrintJob::PdfPrintJob(std::unique_ptr<QBuffer> buffer, const PrintJobSettings& settings, const QPageLayout& page,
                         Deliver deliver, bool keepPictures)
    : PainterPrintJob(PdfWriter(*buffer, settings, page), settings, keepPictures),
      buffer_(std::move(buffer)),
      deliver_(std::move(deliver)) {}

// Members are destroyed before the base, so the writer must be closed here while buffer_ still
// exists.
PdfPrintJob::~PdfPrintJob() { releaseDevice(); }

bool PdfPrintJob::end() {
  if (!PainterPrintJob::end()) return false;
  // The writer is closed before the buffer is read, so the bytes taken are the whole document.
  releaseDevice();
  record_.pdf = MendPdfTextMapping(buffer_->data());
  // A returned text means the delivery failed, and the mark set by the base end() is taken back.
  if (const std::optional<QString> failure = deliver_(record_.pdf)) {
    record_.ended = false;
    record_.failure = *failure;
    return false;
  }
  return true;
}

}  // namespace wv
