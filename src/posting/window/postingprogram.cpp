#include "posting/window/postingprogram.h"

#include <QApplication>

#include "desktop/application.h"
#include "desktop/qtdesktop.h"
#include "posting/window/postingwindow.h"

namespace wv {

int RunPostingProgram(int argc, char** argv, bool practice) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  QtDesktop desktop;
  SetUpApplication(&desktop, QCoreApplication::applicationDirPath());
  PostingWindow::UseSet(Files(practice));
  PostingWindow& window = forms::Get<PostingWindow>();
  if (desktop.ending()) return desktop.exitCode();
  window.showModeless();
  window.activateWindow();
  return app.exec();
}

}  // namespace wv
