#pragma once
// The built programs as real processes, for the tests that run them end to
// end: started by absolute path from a folder of their own, watched on an X
// server, and ended by the test when it is done with them.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "support/xserver.h"

namespace wv::testing {

// Waits, handling events, until done() holds or ms have passed.
inline bool WaitFor(const std::function<bool()>& done, int ms = 15000) {
  for (int waited = 0; waited < ms; waited += 50) {
    if (done()) return true;
    QTest::qWait(50);
  }
  return done();
}

// The programs started by the test, killed by it at the end if still running.
class StartedPrograms {
 public:
  StartedPrograms(const QString& folder, const QProcessEnvironment& env) : folder_(folder), env_(env) {}
  ~StartedPrograms() {
    for (auto& p : processes_)
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
  }
  QProcess& start(const QString& program) {
    processes_.push_back(std::make_unique<QProcess>());
    QProcess& p = *processes_.back();
    p.setProcessEnvironment(env_);
    p.setWorkingDirectory(folder_);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(folder_ + "/" + program, {});
    return p;
  }

 private:
  QString folder_;
  QProcessEnvironment env_;
  std::vector<std::unique_ptr<QProcess>> processes_;
};

// The viewable window of a process, with the title given when there is one,
// other than the window left out; 0 when there is none.
inline uint32_t WindowOf(XDisplay& x, const QProcess& process, const QString& title = {}, uint32_t leftOut = 0) {
  for (const XDisplay::TopWindow& w : x.topWindows())
    if (w.viewable && w.pid == process.processId() && (title.isEmpty() || w.title == title) && w.id != leftOut)
      return w.id;
  return 0;
}

}  // namespace wv::testing
