// help: the help viewer.  Started from Warevane's folder without arguments;
// a second start brings the running copy forward and ends.

#include "desktop/application.h"
#include "desktop/qtdesktop.h"
#include "tools/help/helpviewer.h"

int main(int argc, char** argv) {
  wv::Application app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  wv::QtDesktop desktop;
  wv::SetUpApplication(&desktop, QCoreApplication::applicationDirPath());
  wv::HelpViewer& viewer = wv::forms::Get<wv::HelpViewer>();
  if (desktop.ending()) return desktop.exitCode();
  viewer.showModeless();
  return app.exec();
}
