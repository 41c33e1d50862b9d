#pragma once
// A print job painted onto a paged device: a printer of the system or a PDF
// document.  Both desktops print through it, so what a test records is laid
// out exactly as the paper is.
#include <QFont>
#include <QPainter>
#include <QPagedPaintDevice>
#include <memory>

#include "desktop/printing.h"

namespace wv {

class PainterPrintJob : public PrintJob {
 public:
  // keepPictures: also keep a copy of each drawn page in the record.
  PainterPrintJob(std::unique_ptr<QPagedPaintDevice> device, const PrintJobSettings& settings,
                  bool keepPictures = false);
  ~PainterPrintJob() override;

  void setFontSize(double points) override;
  void printLine(const QString& text, double column) override;
  void drawPage(const std::function<void(QPainter&)>& draw) override;
  bool end() override;
  QString failure() const override { return record_.failure; }

  const PrintRecord& record() const { return record_; }

 protected:
  // Closes and lets go of the device; nothing more can be printed.
  void releaseDevice();

  PrintRecord record_;

 private:
  // Begins the document or the next page.
  bool startPage();

  std::unique_ptr<QPagedPaintDevice> device_;
  QPainter painter_;
  QFont font_;
  // What the current page holds: no page begun yet, a page with nothing on
  // it, a page of lines, a drawn page.
  enum class Page { None, Blank, Lines, Drawn };
  Page page_ = Page::None;
  bool failed_ = false;
  double y_ = 0;              // where the next line goes, in device units
  bool keepPictures_;
};

// Sets the page of a device as a job asks: orientation, paper and margins.
void SetJobPage(QPagedPaintDevice& device, const PrintJobSettings& settings);

}  // namespace wv
