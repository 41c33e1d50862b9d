#include "desktop/application.h"

#include <QApplication>
#include <QFont>

#include "datafiles/datafolder.h"
#include "desktop/desktop.h"

namespace wv {

void SetUpApplication(Desktop* desktop, const QString& dataFolder) {
  InstallDesktop(desktop);
  SetDataFolder(dataFolder.toStdString());
  QFont font(QStringLiteral("Noto Sans CJK SC"));
  font.setPointSize(9);
  QApplication::setFont(font);
  DataNotices notices;
  notices.problem = [](const std::string& text) { Message(QString::fromStdString(text)); };
  notices.busy = [](bool on) { TheDesktop().busy(on); };
  SetDataNotices(notices);
}

}  // namespace wv
