#pragma once
// What every program of the system sets up before its first window.
#include <QApplication>
#include <QString>

namespace wv {

class Desktop;

// The application object of every program.  A failed allocation that no
// window has caught on its way (the windows catch their own, shortage.h)
// is told to the user here, and the program goes on with its next event
// rather than ending.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};

// Installs the desktop, the data folder, the font that renders Chinese and
// Qt's own translations into Simplified Chinese, and routes the data-file
// layer's notices to message boxes (a long wait for the data lock to the
// question whether to wait on).
void SetUpApplication(Desktop* desktop, const QString& dataFolder);

}  // namespace wv
