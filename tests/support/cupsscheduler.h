#pragma once
// A CUPS scheduler of the test's own: cupsd started in a temporary folder
// with its own configuration, spool, logs and socket (no system service or
// file is touched), queues of the cups-pdf driver on it, and the jobs read
// back as the scheduler holds them.  While it runs, this process's CUPS
// client (and so Qt's printer list and the program's print jobs) talks to it.
#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

#include "desktop/qtdesktop.h"
#include "desktop/scripteddesktop.h"

namespace wv::testing {

// Gives this process's CUPS client a home folder of its own, where it reads
// the user's printer options (lpoptions, ~/.cups) from then on, so that a
// default printer the account chose never stands in for the test
// scheduler's.  CUPS takes the home folder once, at its first call, so every
// test program does this before anything else (test_main.cpp).
void GiveCupsClientAHomeOfItsOwn();
// That folder ("" before), there only while a scheduler keeps the user's
// options in it.
QString CupsClientHome();

class CupsScheduler {
 public:
  CupsScheduler() = default;
  CupsScheduler(const CupsScheduler&) = delete;
  CupsScheduler& operator=(const CupsScheduler&) = delete;
  // Stops the scheduler it started (by its process id) and lets the
  // client go back to its own server.
  ~CupsScheduler();

  // Starts cupsd; "" when it is up and answering, else why it is not.
  QString start();

  // A queue that takes jobs and keeps them spooled (it is paused, so no job
  // leaves it: the documents stay as the program sent them), of the cups-pdf
  // driver or of a model the scheduler has ("drv:///sample.drv/generic.ppd",
  // as lpadmin -m names it).  options are its defaults, as lpadmin -o takes
  // them ("orientation-requested-default=4").  "" when it was set up, else
  // what the scheduler answered.
  QString addQueue(const QString& name, const QStringList& options = {}, const QString& model = {});
  // The queue refuses every job from now on, as cupsreject does it.
  QString reject(const QString& name);
  // The queue becomes the system's default printer.
  QString makeDefault(const QString& name);
  // Runs lpoptions with the arguments as the user runs it ("-d", "queue/inst"),
  // keeping its options in the user's file that this process's CUPS client
  // reads (under CupsClientHome()); "" when done, else what it said.  The
  // user's options are dropped when the scheduler ends.
  QString userOptions(const QStringList& arguments);
  // An attribute of a queue as text ("orientation-requested-default").
  QString queueAttribute(const QString& name, const QString& attribute) const;

  struct Job {
    int id = 0;
    QString queue;
    QString state;                      // "pending", "aborted", ...
    QMap<QString, QString> attributes;  // each as text, as lpstat -l shows it
    QByteArray document;                // the spooled document, byte for byte
  };
  // Every job the scheduler holds, in the order they came.
  std::vector<Job> jobs() const;

  // What the scheduler logged, for a failure message.
  QString log() const;

  // The scheduler stops answering (its process is stopped, not ended) until
  // it is resumed; false when there is no process to stop or resume.
  bool pause();
  bool resume();

 private:
  QTemporaryDir dir_;
  QProcess cupsd_;
  QByteArray oldServer_;
  bool hadServer_ = false;
  bool pointed_ = false;
};

// The job is on the queue with that paper (its CUPS name), one-sided,
// standing as said ("portrait" or "landscape"), and the first page of its
// document is the sheet of that size in millimetres.
void ExpectJob(const CupsScheduler::Job& job, const QString& queue, const QString& media, const QString& orientation,
               QSizeF sheetMm);

// A test's scripted desktop printing through the program's own print path
// (the system desktop's printers and jobs) onto the queues of a scheduler
// of its own; all else stays scripted.
class CupsPrinting {
 public:
  explicit CupsPrinting(ScriptedDesktop& desk) : desk_(desk) {}
  ~CupsPrinting() { desk_.printOn(nullptr); }
  // A queue: its name, its defaults and its model (cups-pdf when empty;
  // CupsScheduler::addQueue).
  struct Queue {
    QString name;
    QStringList defaults;
    QString model = QString();
  };
  // Starts the scheduler with the queues named, the first of them the
  // default printer; "" when all is up, else why not.
  QString start(const std::vector<Queue>& queues);

  CupsScheduler& scheduler() { return scheduler_; }
  QtDesktop& system() { return system_; }

 private:
  ScriptedDesktop& desk_;
  CupsScheduler scheduler_;
  QtDesktop system_;
};

}  // namespace wv::testing
