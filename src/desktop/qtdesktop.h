#pragma once
#include <QEventLoop>
#include <vector>

#include "desktop/desktop.h"

namespace wv {

// The desktop of the running program.
class QtDesktop : public Desktop {
 public:
  Answer message(const MessageBoxText& box) override;
  void runModal(Window& window) override;
  bool startDetached(const QString& program, const QStringList& arguments, const QString& workingFolder) override;
  QDateTime now() const override;
  QSize screenSize() const override;
  QStringList printers() const override;
  void busy(bool on) override;
  void endProgram(int code) override;

 private:
  std::vector<QEventLoop*> loops_;
};

}  // namespace wv
