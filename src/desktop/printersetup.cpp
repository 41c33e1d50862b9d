/*
 * Builds the printer selection dialog, a list above two buttons, and reports the outcome through
 * QDialog's own accept and reject. The dialog stores no setting: chosen() just reads the list's
 * current row, so its answer counts only after acceptance.
 */
#include "desktop/printersetup.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace wv {

PrinterSetupDialog::PrinterSetupDialog(const QStringList& printers, const QString& current, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QString::fromUtf8("打印机设置"));
  auto* label = new QLabel(QString::fromUtf8("打印机(&N):"), this);
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  List1->addItems(printers);
  label->setBuddy(List1);
  Command1 = new QPushButton(QString::fromUtf8("选择(&S)"), this);
  Command1->setObjectName("Command1");
  Command1->setDefault(true);
  Command2 = new QPushButton(QString::fromUtf8("取消(&C)"), this);
  Command2->setObjectName("Command2");
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addWidget(List1);
  layout->addLayout(buttons);
  resize(360, 240);

  const QList<QListWidgetItem*> found = List1->findItems(current, Qt::MatchExactly);
  // A current printer that is not in the list falls back to the first row. On an empty list row 0
  // does not exist, so no item becomes current.
  List1->setCurrentRow(found.isEmpty() ? 0 : List1->row(found.front()));
  List1->setFocus();
  // With no printers there is nothing to accept, so only cancelling remains.
  Command1->setEnabled(List1->count() > 0);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
  connect(List1, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
}

QString PrinterSetupDialog::chosen() const {
  const QListWidgetItem* item = List1->currentItem();
  return item ? item->text() : QString();
}

}  // namespace wv
