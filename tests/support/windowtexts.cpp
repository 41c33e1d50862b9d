#include "support/windowtexts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace wv::testing {
namespace {

QString TextOf(QObject* control) {
  if (auto* action = qobject_cast<QAction*>(control)) return action->text();
  if (auto* menu = qobject_cast<QMenu*>(control)) return menu->title();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->title();
  if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return memo->toPlainText();
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
  return QStringLiteral("<%1 shows no text>").arg(QString::fromLatin1(control->metaObject()->className()));
}

QString ToolTipOf(QObject* control) {
  if (auto* action = qobject_cast<QAction*>(control)) return action->toolTip();
  if (auto* widget = qobject_cast<QWidget*>(control)) return widget->toolTip();
  return QStringLiteral("<no tool tip>");
}

}  // namespace

QString ShownText(QWidget& window, const QString& name) {
  const bool toolTip = name.endsWith(QStringLiteral(".toolTip"));
  const QString objectName = toolTip ? name.chopped(8) : name;
  const QList<QObject*> found = window.findChildren<QObject*>(objectName);
  if (found.isEmpty()) return QStringLiteral("<no control %1>").arg(objectName);
  if (found.size() > 1) return QStringLiteral("<%1 controls named %2>").arg(found.size()).arg(objectName);
  return toolTip ? ToolTipOf(found.front()) : TextOf(found.front());
}

void ExpectTexts(QWidget& window, const char* caption, const std::vector<ControlText>& controls) {
  const std::string form = window.objectName().toStdString();
  if (caption) {
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(caption)) << form << " caption";
  }
  for (const ControlText& c : controls)
    EXPECT_EQ(ShownText(window, QString::fromUtf8(c.name)), QString::fromUtf8(c.text)) << form << " " << c.name;
}

void ExpectTexts(const WindowTexts& texts) {
  Window& window = texts.open();
  ExpectTexts(window, texts.caption, texts.controls);
  window.closeWindow();
  forms::FlushClosed();
}

}  // namespace wv::testing
