#pragma once
// One running copy of each program per program folder.  The first copy holds
// a lock file and listens on a local socket, both in the user's runtime
// folder; a later copy finds the lock held, asks the first copy over the
// socket to come forward, and is then expected to end.
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QWidget;

namespace wv {

class SingleInstance : public QObject {
  Q_OBJECT
 public:
  // key names the lock and the socket; InstanceKey() gives the program's.
  explicit SingleInstance(const QString& key, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Takes the lock and starts listening.  False when another copy holds it.
  bool claim();
  bool holds() const { return lockFd_ >= 0; }
  // Lets go of the lock and stops listening.
  void release();
  // From a copy that could not claim: tells the running copy to come forward.
  // False when it could not be reached.
  bool askRunningCopyForward();

  QString lockPath() const;
  QString socketPath() const;

  // Runs in the first copy when a later copy asks it to come forward.
  std::function<void()> onComeForward;

 private:
  void acceptRequest();

  QString key_;
  int lockFd_ = -1;
  QLocalServer* server_ = nullptr;
};

// The key of a running program: one per program and program folder, so
// copies of one program started from the same folder, which share the data
// files, are one instance, while the other programs of that folder (the help
// viewer beside Warevane) hold keys of their own.
QString InstanceKey(const QString& program, const QString& programFolder);

// Brings a window of the running copy forward: back from minimised, raised
// and active.  A modal window open over it comes along in front of it.
void BringForward(QWidget& window);

}  // namespace wv
