/*
 * Keeps a program to one running copy per folder with a flock on a file and a local socket, both
 * named by the instance key. The copy that gets the lock in claim clears any old socket and
 * listens. A copy that does not can call askRunningCopyForward, whose message reaches
 * acceptRequest in the holder and ends in onComeForward. The lock alone decides who is first, so
 * the socket opens after it is taken and closes before it is given up.
 */
#include "desktop/singleinstance.h"

#include "desktop/foreground.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace wv {
namespace {

constexpr char kForwardRequest[] = "forward\n";

// The user's runtime folder; without one, a private folder of the user's own
// under the temporary folder.
QString RuntimeFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) return runtime;
  const QString folder = QDir::tempPath() + QString("/warevane-runtime-%1").arg(getuid());
  if (QDir().mkpath(folder)) QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return folder;
}

// Compares device and inode. A name that is already gone gives false as well, which sends claim
// round to open the path again.
bool SameFile(int fd, const QByteArray& path) {
  struct stat open {}, named {};
  if (fstat(fd, &open) != 0 || stat(path.constData(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

}  // namespace

QString InstanceKey(const QString& program, const QString& programFolder) {
  QString canonical = QFileInfo(programFolder).canonicalFilePath();
  if (canonical.isEmpty()) canonical = QFileInfo(programFolder).absoluteFilePath();
  // The zero byte keeps the two parts apart: without it "ab" with "c" would hash the same as "a"
  // with "bc".
  const QByteArray named = program.toUtf8() + '\0' + canonical.toUtf8();
  QByteArray hash = QCryptographicHash::hash(named, QCryptographicHash::Sha256).toHex();
  return QString::fromLatin1(hash.left(16));
}

void BringForward(QWidget& window) {
  if (window.isMinimized()) window.showNormal();
  window.raise();
  QWidget* front = QApplication::activeModalWidget();
  if (front && front != &window) front->raise();
  QWidget* active = front ? front : &window;
  active->activateWindow();
  TakeKeyboardFocus(*active);
}

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), key_(key) {}

SingleInstance::~SingleInstance() { release(); }

QString SingleInstance::lockPath() const { return RuntimeFolder() + "/warevane-" + key_ + ".lock"; }

QString SingleInstance::socketPath() const { return RuntimeFolder() + "/warevane-" + key_ + ".socket"; }

bool SingleInstance::claim() {
  if (holds()) return true;
  const QByteArray path = QFile::encodeName(lockPath());
  // The lock belongs to an open file, so it goes with the process that held
  // it.  A file unlinked by a copy that was just releasing it does not count:
  // the lock must be on the file the path names now.
  for (int attempt = 0; attempt < 5; ++attempt) {
    // Close-on-exec matters because flock belongs to the open file: a child program that inherited
    // the descriptor would keep the lock held after this process ended.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      return false;
    }
    if (!SameFile(fd, path)) {
      ::close(fd);
      continue;
    }
    lockFd_ = fd;
    QByteArray pid = QByteArray::number(static_cast<qint64>(getpid())) + "\n";
    if (ftruncate(fd, 0) == 0) (void)!::write(fd, pid.constData(), pid.size());
    break;
  }
  if (!holds()) return false;
  // Holding the lock, any socket file left behind is stale.
  QLocalServer::removeServer(socketPath());
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_, &QLocalServer::newConnection, this, &SingleInstance::acceptRequest);
  if (!server_->listen(socketPath())) {
    // Still the one copy; later copies just cannot bring it forward.
    delete server_;
    server_ = nullptr;
  }
  return true;
}

// The file is unlinked while the lock is still held. Closed first, the lock could go to another
// copy, whose file would then be unlinked, and a third copy could create and lock a new one beside
// it.
void SingleInstance::release() {
  if (server_) {
    server_->close();
    delete server_;
    server_ = nullptr;
  }
  if (lockFd_ >= 0) {
    ::unlink(QFile::encodeName(lockPath()).constData());
    ::close(lockFd_);
    lockFd_ = -1;
  }
}

bool SingleInstance::askRunningCopyForward() {
  QLocalSocket socket;
  socket.connectToServer(socketPath());
  if (!socket.waitForConnected(1000)) return false;
  socket.write(kForwardRequest);
  bool sent = socket.waitForBytesWritten(1000);
  socket.disconnectFromServer();
  return sent;
}

void SingleInstance::acceptRequest() {
  while (QLocalSocket* peer = server_ ? server_->nextPendingConnection() : nullptr) {
    auto handle = [this, peer] {
      // The socket is a stream, so the request may arrive as "forw" and then "ard\n"; what came
      // earlier is kept on the peer until the whole text is there.
      QByteArray seen = peer->property("wvSeen").toByteArray() + peer->readAll();
      peer->setProperty("wvSeen", seen);
      if (!peer->property("wvAnswered").toBool() && seen.contains(kForwardRequest)) {
        peer->setProperty("wvAnswered", true);
        if (onComeForward) onComeForward();
      }
    };
    connect(peer, &QLocalSocket::readyRead, this, handle);
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    // Bytes that came before readyRead was connected raise no further signal, so they are handled
    // here.
    if (peer->bytesAvailable() > 0) handle();
  }
}

}  // namespace wv
