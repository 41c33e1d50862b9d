// Barcode: prints sheets of numbered barcode labels.  It reads and writes no
// data file and starts from its defaults every time.

#include "desktop/application.h"
#include "desktop/qtdesktop.h"
#include "tools/barcode/labelwindow.h"

int main(int argc, char** argv) {
  wv::Application app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  wv::QtDesktop desktop;
  wv::SetUpApplication(&desktop, QCoreApplication::applicationDirPath());
  wv::forms::Get<wv::barcode::LabelWindow>().showModeless();
  if (desktop.ending()) return desktop.exitCode();
  return app.exec();
}
