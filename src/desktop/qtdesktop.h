#pragma once
#include <QEventLoop>
#include <vector>

#include "desktop/desktop.h"

namespace wv {

// The printer that writes PDF files into the folder of the setting
// printing/PdfFolder, offered beside the system's printers when that setting
// is filled in.
inline constexpr const char* kPdfPrinterName = "PDF";
inline constexpr const char* kPdfFolderKey = "printing/PdfFolder";

// The desktop of the running program.
class QtDesktop : public Desktop {
 public:
  Answer message(const MessageBoxText& box) override;
  void runModal(Window& window) override;
  bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
  QDateTime now() const override;
  QSize screenSize() const override;
  QStringList printers() const override;
  QString defaultPrinter() const override;
  std::unique_ptr<PrintJob> startPrint(const PrintJobSettings& settings) override;
  std::optional<QColor> chooseColor(const QColor& initial) override;
  std::optional<QString> setUpPrinter(const QString& current) override;
  QWidget* dragText(QWidget& source, const QString& text) override;
  void busy(bool on) override;
  void endProgram(int code) override;

 private:
  std::vector<QEventLoop*> loops_;
  int busyDepth_ = 0;
};

}  // namespace wv
