#pragma once
// What every program of the system sets up before its first window.
#include <QString>

class QApplication;

namespace wv {

class Desktop;

// Installs the desktop, the data folder, the font that renders Chinese and
// Qt's own translations into Simplified Chinese, and routes the data-file
// layer's notices to message boxes (a long wait for the data lock to the
// question whether to wait on).
void SetUpApplication(Desktop* desktop, const QString& dataFolder);

}  // namespace wv
