/*
 * Catches failed allocations at event dispatch and wires desktop, data folder, font and notice
 * handlers together at start-up; the QApplication must exist before SetUpApplication runs, since
 * the translator is made a child of its instance.
 */
#include "desktop/application.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "datafiles/datafolder.h"
#include "datafiles/toolarge.h"
#include "desktop/desktop.h"
#include "desktop/lockwaitquestion.h"

namespace wv {
namespace {

// Qt's own dialogs (the colour dialog, the standard buttons, the edit
// menus) in Simplified Chinese, like every other text of the program.
void InstallQtTranslations() {
  static QTranslator* installed = nullptr;
  if (installed) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qt_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
    // Set only after a successful load, so a later call tries again after a failure but does not
    // install a second translator.
    installed = translator;
  } else {
    delete translator;
  }
}

}  // namespace

bool Application::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::bad_alloc& failure) {
    ReportShortage(failure);
    // True marks the event as handled; an exception let through here would travel into Qt's event
    // loop, which does not support that.
    return true;
  }
}

void SetUpApplication(Desktop* desktop, const QString& dataFolder) {
  InstallQtTranslations();
  InstallDesktop(desktop);
  SetDataFolder(dataFolder.toStdString());
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPointSize(9);
  QApplication::setFont(font);
  DataNotices notices;
  notices.problem = [](const std::string& text) { Message(QString::fromStdString(text)); };
  notices.busy = [](bool on) { TheDesktop().busy(on); };
  InstallLockWaitQuestion(notices);
  SetDataNotices(notices);
}

}  // namespace wv
