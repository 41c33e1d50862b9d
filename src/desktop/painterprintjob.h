#pragma once
// A print job painted onto a paged device, and the job that paints a PDF
// document in memory and hands it on when it ends.  Both desktops print
// through it, so what a test records is laid out exactly as the paper is.
#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPagedPaintDevice>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/printing.h"
#include "desktop/tabbedtext.h"

namespace wv {

class PainterPrintJob : public PrintJob {
 public:
  // keepPictures: also keep a copy of each drawn page in the record.
  PainterPrintJob(std::unique_ptr<QPagedPaintDevice> device, const PrintJobSettings& settings,
                  bool keepPictures = false);
  ~PainterPrintJob() override;

  void setFontSize(double points) override;
  void printLine(const QString& text, double column) override;
  double lineWidth(const QString& text, double column) const override;
  double printableWidth() const override;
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

  // The widths of text in the font in force, made when first asked for.
  TextWidths& widths() const;

  std::unique_ptr<QPagedPaintDevice> device_;
  QPainter painter_;
  QFont font_;
  mutable std::unique_ptr<TextWidths> widths_;
  // What the current page holds: no page begun yet, a page with nothing on
  // it, a page of lines, a drawn page.
  enum class Page { None, Blank, Lines, Drawn };
  Page page_ = Page::None;
  bool failed_ = false;
  double y_ = 0;              // where the next line goes, in device units
  bool keepPictures_;
};

// A job painted into a PDF document kept in memory.  When it ends, the
// document, its text named after the characters printed, goes to deliver,
// which hands it to the printer: nothing when the printer took it, else what
// the user is told.  The record keeps the document.
class PdfPrintJob : public PainterPrintJob {
 public:
  using Deliver = std::function<std::optional<QString>(const QByteArray& pdf)>;
  PdfPrintJob(const PrintJobSettings& settings, const QPageLayout& page, Deliver deliver, bool keepPictures = false);
  ~PdfPrintJob() override;
  bool end() override;

 private:
  PdfPrintJob(std::unique_ptr<QBuffer> buffer, const PrintJobSettings& settings, const QPageLayout& page,
              Deliver deliver, bool keepPictures);
  std::unique_ptr<QBuffer> buffer_;  // outlives the writer, which the base owns
  Deliver deliver_;
};

// A job on a printer that cannot be printed on (there is none, or it cannot
// be reached): it lays out nothing and fails at its end with the reason.
class RefusedPrintJob : public PrintJob {
 public:
  explicit RefusedPrintJob(QString reason) : reason_(std::move(reason)) {}
  void setFontSize(double) override {}
  void printLine(const QString&, double) override {}
  double lineWidth(const QString&, double) const override { return 0; }
  double printableWidth() const override { return 0; }
  void drawPage(const std::function<void(QPainter&)>&) override {}
  bool end() override { return false; }
  QString failure() const override { return reason_; }

 private:
  QString reason_;
};

// A sheet as a printer has it when nothing says otherwise: A4 with a
// printable area inside margins of 6.35 mm.
QPageLayout StandardSheet();
// The page of a job on a printer whose own sheet is given: the job's paper
// (filled to its edges) when it names one, the job's orientation.
QPageLayout JobPage(const PrintJobSettings& settings, const QPageLayout& sheet);

}  // namespace wv
