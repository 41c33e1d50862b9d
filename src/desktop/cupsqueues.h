#pragma once
// Asking the CUPS scheduler about its queues.  Every question waits a short
// while for its answer: a scheduler that does not answer (stopped, hung) is
// given up on, and the program goes on as with no printer, rather than
// waiting a minute a question on the window's thread.
#include <cups/cups.h>

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace wv {

// How long the program waits for one answer of the scheduler.
inline constexpr int kSchedulerWaitMs = 2000;

// A connection to the scheduler whose every wait ends after
// kSchedulerWaitMs, the request then failing.
class SchedulerConnection {
 public:
  SchedulerConnection();
  ~SchedulerConnection();
  SchedulerConnection(const SchedulerConnection&) = delete;
  SchedulerConnection& operator=(const SchedulerConnection&) = delete;

  // Null when there is no scheduler to connect to.
  http_t* http() const { return http_; }
  // A wait has run out: the scheduler is there but does not answer.
  bool gaveUp() const { return gaveUp_; }
  // The scheduler's answer to the request (which it takes), or nothing:
  // no scheduler, no answer in time, or an error status.
  ipp_t* ask(ipp_t* request);

 private:
  static int KeepWaiting(http_t*, void* connection);
  http_t* http_ = nullptr;
  bool gaveUp_ = false;
};

// The queues of the system and the user's default among them.
struct CupsQueues {
  bool answered = false;  // false: the scheduler did not answer in time
  QStringList names;      // in the scheduler's order
  // The user's default printer ("queue" or "queue/instance", as the user's
  // CUPS options or the scheduler name it); empty when none is named or
  // the one named does not exist.
  QString defaultName;
};
CupsQueues AskCupsQueues();

// A queue as a job goes to it.
struct CupsQueue {
  QString media;      // the CUPS name of its default paper ("" when it names none)
  QPageLayout sheet;  // that paper, inside the margins the printer cannot print in
  std::vector<std::pair<QByteArray, QByteArray>> options;  // its options, the user's own included
};
// Nothing when the scheduler does not answer or has no such queue.
std::optional<CupsQueue> AskCupsQueue(const QString& printer);

}  // namespace wv
