// Warevane: the stock-keeping program.  It starts with the sign-in window and
// keeps its data files in its own folder.

#include "desktop/application.h"
#include "desktop/qtdesktop.h"
#include "signin/signinwindow.h"

int main(int argc, char** argv) {
  wv::Application app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  wv::QtDesktop desktop;
  wv::SetUpApplication(&desktop, QCoreApplication::applicationDirPath());
  wv::forms::Get<wv::SignInWindow>().showModeless();
  if (desktop.ending()) return desktop.exitCode();
  return app.exec();
}
