/*
 * Compares what a window's controls display with expected texts. ShownText finds a control by
 * object name, reads one aspect of it (text, tool tip, items or shortcut) and returns it as a
 * string; ExpectTexts checks a caption and a list of such strings. Lookups that fail return a
 * bracketed description instead of stopping, so the mismatch itself tells what went wrong.
 */
#include "support/windowtexts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

#include "desktop/linelist.h"

namespace wv::testing {
namespace {

// Tries the control types in turn and takes the property that carries each one's visible text.
// Check boxes and radio buttons are covered by QAbstractButton, and a combo box gives its current
// entry only; its whole list is read by ItemsOf.
QString TextOf(QObject* control) {
  if (auto* action = qobject_cast<QAction*>(control)) return action->text();
  if (auto* menu = qobject_cast<QMenu*>(control)) return menu->title();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->title();
  if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) return memo->toPlainText();
  if (auto* lines = qobject_cast<LineList*>(control)) return lines->text();
  if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
  return QStringLiteral("<%1 shows no text>").arg(QString::fromLatin1(control->metaObject()->className()));
}

QString ToolTipOf(QObject* control) {
  // For an action without a tool tip of its own Qt derives one from its text, so this is not empty
  // just because none was set.
  if (auto* action = qobject_cast<QAction*>(control)) return action->toolTip();
  if (auto* widget = qobject_cast<QWidget*>(control)) return widget->toolTip();
  return QStringLiteral("<no tool tip>");
}

// The entries of a list or drop-down list, one per line.
QString ItemsOf(QObject* control) {
  QStringList items;
  if (auto* combo = qobject_cast<QComboBox*>(control)) {
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
  } else {
    return QStringLiteral("<no list>");
  }
  // Entries "A" and "B" give "A\nB"; an empty list gives an empty string, distinct from the "<no
  // list>" of other controls.
  return items.join('\n');
}

QString ShortcutOf(QObject* control) {
  // The portable form does not vary with the language or platform; an action without a shortcut
  // gives an empty string.
  if (auto* action = qobject_cast<QAction*>(control))
    return action->shortcut().toString(QKeySequence::PortableText);
  return QStringLiteral("<no shortcut>");
}

}  // namespace

QString ShownText(QWidget& window, const QString& name) {
  static const QStringList kAspects = {QStringLiteral(".toolTip"), QStringLiteral(".items"),
                                       QStringLiteral(".shortcut")};
  QString objectName = name, aspect;
  for (const QString& a : kAspects)
    if (name.endsWith(a)) {
      // "Combo1.items" ends with the six characters of ".items", leaving the object name "Combo1"
      // and the aspect ".items". A name without a known suffix stays whole and its text is read.
      objectName = name.chopped(a.size());
      aspect = a;
    }
  const QList<QObject*> found = window.findChildren<QObject*>(objectName);
  if (found.isEmpty()) return QStringLiteral("<no control %1>").arg(objectName);
  // Picking one of several controls of the same name could check the wrong one, so the count is
  // reported instead.
  if (found.size() > 1) return QStringLiteral("<%1 controls named %2>").arg(found.size()).arg(objectName);
  if (aspect == kAspects[0]) return ToolTipOf(found.front());
  if (aspect == kAspects[1]) return ItemsOf(found.front());
  if (aspect == kAspects[2]) return ShortcutOf(found.front());
  return TextOf(found.front());
}

void ExpectTexts(QWidget& window, const char* caption, const std::vector<ControlText>& controls) {
  const std::string form = window.objectName().toStdString();
  // A null caption skips the title check, whereas "" demands an empty title.
  if (caption) {
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(caption)) << form << " caption";
  }
  for (const ControlText& c : controls)
    EXPECT_EQ(ShownText(window, QString::fromUtf8(c.name)), QString::fromUtf8(c.text)) << form << " " << c.name;
}

void ExpectTexts(const WindowTextTable& texts) {
  Window& window = texts.open();
  ExpectTexts(window, texts.caption, texts.controls);
  // The window is closed only after its texts are read, because the controls are looked up in the
  // live window.
  window.closeWindow();
  forms::FlushClosed();
}

}  // namespace wv::testing
