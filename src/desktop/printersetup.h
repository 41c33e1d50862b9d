#pragma once
// The printer set-up of the system desktop: the printers the program prints
// to (the system's and, when a PDF folder is set, the "PDF" printer), with
// the current one chosen.  "选择(&S)", Enter or a double-click takes the
// printer chosen; "取消(&C)" or Esc leaves everything as it was.
#include <QDialog>
#include <QString>
#include <QStringList>

class QListWidget;
class QPushButton;

namespace wv {

class PrinterSetupDialog : public QDialog {
 public:
  PrinterSetupDialog(const QStringList& printers, const QString& current, QWidget* parent = nullptr);

  // The printer chosen in the list (empty when there is none).
  QString chosen() const;

  QListWidget* List1;
  QPushButton* Command1;  // 选择(&S)
  QPushButton* Command2;  // 取消(&C)
};

}  // namespace wv
