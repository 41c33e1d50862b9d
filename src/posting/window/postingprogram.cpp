#include "posting/window/postingprogram.h"

#include "desktop/application.h"
#include "desktop/qtdesktop.h"
#include "posting/window/postingwindow.h"

namespace wv {
namespace {

// W: the posting window of the program's set.
template <class W>
int RunPostingProgram(int argc, char** argv) {
  Application app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  QtDesktop desktop;
  SetUpApplication(&desktop, QCoreApplication::applicationDirPath());
  PostingWindow* window = forms::TryGet<W>();  // nullptr, the user told, when memory ran out as it loaded
  if (desktop.ending()) return desktop.exitCode();
  if (!window) return 1;
  window->showModeless();
  window->activateWindow();
  return app.exec();
}

}  // namespace

int RunQuillpost(int argc, char** argv) { return RunPostingProgram<QuillpostWindow>(argc, argv); }

int RunLedgerpost(int argc, char** argv) { return RunPostingProgram<LedgerpostWindow>(argc, argv); }

}  // namespace wv
