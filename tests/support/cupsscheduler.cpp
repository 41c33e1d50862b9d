/*
 * Runs a private cupsd in a temporary folder and points the CUPS client at it, so that tests can
 * create queues, print to them and read back what arrived. start() writes the configuration,
 * launches the scheduler and waits for it to answer; the requests about queues and jobs rely on
 * that. jobs() joins the attributes the scheduler reports with the documents left in its spool,
 * and ExpectJob checks one such result. The client's home folder is shared by the whole process
 * and is chosen apart from any scheduler, before the thread's first CUPS call.
 */
#include "support/cupsscheduler.h"

#include "support/pdftext.h"

#include <cups/cups.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>

namespace wv::testing {
namespace {

constexpr const char* kDriver = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";

bool WriteFile(const QString& path, const QString& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) >= 0;
}

// Empty until a home has been chosen, which the other functions take as the sign that there is
// none.
QString& ClientHome() {
  static QString home;
  return home;
}

}  // namespace

void GiveCupsClientAHomeOfItsOwn() {
  // A later call could not move the client, which has already read its home.
  if (!ClientHome().isEmpty()) return;
  // A name no other folder has; the folder itself is there only while a
  // scheduler keeps the user's options in it, so a test program that ends
  // without its cleanup (a death test's) leaves nothing behind.
  {
    // The folder is deleted again at the end of this block and just its name is kept;
    // userOptions() creates it anew when needed.
    QTemporaryDir unique(QDir::tempPath() + "/cups-client-XXXXXX");
    if (!unique.isValid()) return;
    ClientHome() = unique.path();
  }
  // The CUPS client reads HOME at its first call on a thread and keeps
  // pointing at that text (which the C library keeps when HOME changes), so
  // the program's own HOME is put back at once.
  const bool had = qEnvironmentVariableIsSet("HOME");
  // qgetenv gives an empty value for an unset variable as well as an empty one, so the flag above
  // decides between restoring and unsetting.
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", ClientHome().toLocal8Bit());
  // Called for its side effect: it makes the client set up its state for this thread while HOME
  // holds the new path. The result is of no interest.
  cupsLastError();
  if (had) qputenv("HOME", home);
  else qunsetenv("HOME");
}

QString CupsClientHome() { return ClientHome(); }

// Takes back what start() and userOptions() changed outside the object. Removing the client's home
// keeps saved options from reaching the next scheduler, while its name stays valid for later use.
CupsScheduler::~CupsScheduler() {
  if (!ClientHome().isEmpty()) QDir(ClientHome()).removeRecursively();
  if (pointed_) {
    cupsSetServer(nullptr);
    if (hadServer_) qputenv("CUPS_SERVER", oldServer_);
    else qunsetenv("CUPS_SERVER");
  }
  // The process gets ten seconds to end in order and is then killed. Waiting here means it is
  // dealt with before the members are destroyed.
  if (cupsd_.state() != QProcess::NotRunning) {
    resume();  // a stopped scheduler would not hear that it is to end
    cupsd_.terminate();
    if (!cupsd_.waitForFinished(10000)) {
      cupsd_.kill();
      cupsd_.waitForFinished(5000);
    }
  }
}

// Returns an empty string once the scheduler answers, otherwise the reason it could not be used.
// The other calls that return a QString follow the same convention.
QString CupsScheduler::start() {
  if (!dir_.isValid()) return "no temporary folder";
  const QString root = dir_.path();
  const QString socket = root + "/cups.sock";
  // A Unix socket address holds little more than 100 bytes on Linux. The length is taken in UTF-8
  // bytes, since a path with non-ASCII letters is longer than its character count.
  if (socket.toUtf8().size() >= 100) return "the socket path is too long: " + socket;
  for (const char* sub : {"etc", "etc/ppd", "spool", "tmp", "state", "cache", "log"})
    if (!QDir().mkpath(root + "/" + sub)) return QString("cannot make %1").arg(sub);
  // Everything the scheduler writes stays in the folder: no printcap, no
  // system spool, no logs or certificates elsewhere, no network.
  const QString files = QString(
      "ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/tmp\nStateDir %1/state\nCacheDir %1/cache\n"
      "ServerKeychain %1/state/ssl\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
      "PageLog %1/log/page_log\nPrintcap %1/printcap\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
      "DocumentRoot /usr/share/cups/doc-root\nFileDevice No\nSandboxing Relaxed\n").arg(root);
  // PreserveJobFiles and PreserveJobHistory matter to jobs(): without them a finished job's
  // document and record could be gone before a test reads them.
  const QString conf = QString(
      "Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\nPreserveJobFiles Yes\nPreserveJobHistory Yes\n"
      "DefaultAuthType None\n<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
      "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n").arg(socket);
  if (!WriteFile(root + "/etc/cups-files.conf", files) || !WriteFile(root + "/etc/cupsd.conf", conf))
    return "cannot write the configuration";
  if (!QFile::exists("/usr/sbin/cupsd")) return "/usr/sbin/cupsd is not installed (scripts/install-deps.sh)";
  cupsd_.setProcessChannelMode(QProcess::MergedChannels);
  // The -f option keeps cupsd in the foreground. If it detached, QProcess would see its child end,
  // and pause() and resume() would have no process to signal.
  cupsd_.start("/usr/sbin/cupsd", {"-f", "-c", root + "/etc/cupsd.conf", "-s", root + "/etc/cups-files.conf"});
  if (!cupsd_.waitForStarted(10000)) return "cupsd did not start: " + cupsd_.errorString();

  // The old value is saved before it is overwritten. The variable reaches child programs such as
  // lpoptions, while cupsSetServer redirects the library inside this process.
  hadServer_ = qEnvironmentVariableIsSet("CUPS_SERVER");
  oldServer_ = qgetenv("CUPS_SERVER");
  qputenv("CUPS_SERVER", socket.toUtf8());
  cupsSetServer(socket.toUtf8().constData());
  // Set before the wait, so that the destructor restores the server setting even when start()
  // fails below.
  pointed_ = true;
  // Up once it answers a request on its socket.
  QElapsedTimer waited;
  waited.start();
  // Tries for up to 20 seconds. A cupsd that has ended is reported at once with its output and
  // log. The socket file alone is not proof of readiness, so a connection must succeed too.
  while (waited.elapsed() < 20000) {
    if (cupsd_.state() == QProcess::NotRunning)
      return "cupsd ended: " + QString::fromLocal8Bit(cupsd_.readAll()) + log();
    if (QFile::exists(socket)) {
      http_t* http = httpConnect2(socket.toUtf8().constData(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1,
                                  1000, nullptr);
      if (http) {
        httpClose(http);
        return {};
      }
    }
    QThread::msleep(20);
  }
  return "cupsd did not answer on " + socket + "\n" + log();
}

namespace {

// Sends an administrative request about a queue; "" when it was done, else
// what the scheduler answered.
QString Administer(ipp_op_t operation, const QString& queue, int options = 0, cups_option_t* values = nullptr,
                   const char* driver = nullptr, const char* device = nullptr, const char* model = nullptr) {
  // The request is handed over to cupsDoFileRequest, which frees it, so just the response is
  // deleted here. A driver file, if given, is sent as the body of the request.
  ipp_t* request = ippNewRequest(operation);
  const QByteArray uri = "ipp://localhost/printers/" + queue.toUtf8();
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  if (model) ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "ppd-name", nullptr, model);
  if (options > 0) cupsEncodeOptions2(request, options, values, IPP_TAG_PRINTER);
  if (operation == IPP_OP_CUPS_ADD_MODIFY_PRINTER) {
    ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, device);
    ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
    // The queue accepts jobs but is stopped, so they stay in the spool to be examined and are not
    // sent to the device.
    ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_STOPPED);
  }
  ippDelete(cupsDoFileRequest(CUPS_HTTP_DEFAULT, request, "/admin/", driver));
  // Statuses up to this one mean the request was carried out, if perhaps with some attributes
  // ignored or replaced.
  if (cupsLastError() > IPP_STATUS_OK_CONFLICTING) return QString::fromUtf8(cupsLastErrorString());
  return {};
}

}  // namespace

// Without a model the queue uses the cups-pdf driver file; with one, the scheduler looks the
// driver up by that name and no file is sent.
QString CupsScheduler::addQueue(const QString& name, const QStringList& options, const QString& model) {
  if (model.isEmpty() && !QFile::exists(kDriver))
    return QString("%1 is not installed (scripts/install-deps.sh)").arg(kDriver);
  int count = 0;
  cups_option_t* values = nullptr;
  // cupsParseOptions adds to the array it is given, so the count and the pointer are carried from
  // one string to the next.
  for (const QString& option : options) count = cupsParseOptions(option.toUtf8().constData(), count, &values);
  // Kept in a variable because the pointer named below refers to its bytes until the request is
  // sent.
  const QByteArray modelName = model.toUtf8();
  const char* driver = model.isEmpty() ? kDriver : nullptr;
  const char* named = model.isEmpty() ? nullptr : modelName.constData();
  // The cups-pdf backend runs only under a scheduler started by root; under
  // another user's the queue gets a network device instead (the queue is
  // paused, so no job ever reaches its device).
  QString failed = Administer(IPP_OP_CUPS_ADD_MODIFY_PRINTER, name, count, values, driver,
                              model.isEmpty() ? "cups-pdf:/" : "socket://localhost:9100", named);
  if (!failed.isEmpty() && geteuid() != 0 && model.isEmpty())
    failed = Administer(IPP_OP_CUPS_ADD_MODIFY_PRINTER, name, count, values, driver, "socket://localhost:9100");
  // Freed after the second attempt, which sends the same options again.
  cupsFreeOptions(count, values);
  return failed;
}

QString CupsScheduler::reject(const QString& name) { return Administer(IPP_OP_CUPS_REJECT_JOBS, name); }

QString CupsScheduler::makeDefault(const QString& name) { return Administer(IPP_OP_CUPS_SET_DEFAULT, name); }

// Saves options as a user would, by running lpoptions with the home this process's CUPS client
// reads. Both that home and a started scheduler are required first.
QString CupsScheduler::userOptions(const QStringList& arguments) {
  const QString home = ClientHome();
  if (home.isEmpty()) return "the CUPS client has no home of its own (GiveCupsClientAHomeOfItsOwn)";
  if (!pointed_) return "the scheduler is not started";
  if (!QDir().mkpath(home + "/.cups")) return "cannot make " + home + "/.cups";
  // Run by root, lpoptions keeps the system's file under its server root
  // instead of the user's: that is pointed at the user's folder.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", home);
  environment.insert("CUPS_SERVERROOT", home + "/.cups");
  QProcess tool;
  tool.setProcessEnvironment(environment);
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start("/usr/bin/lpoptions", arguments);
  // Also false when the program could not be started, so this message covers a missing lpoptions.
  if (!tool.waitForFinished(20000)) return "lpoptions did not finish";
  if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
    return "lpoptions " + arguments.join(' ') + ": " + QString::fromLocal8Bit(tool.readAll());
  return {};
}

// Gives the attribute as text, or an empty string when the request fails or the queue lacks it.
// Text beyond the 2048-byte buffer is cut off.
QString CupsScheduler::queueAttribute(const QString& name, const QString& attribute) const {
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  const QByteArray uri = "ipp://localhost/printers/" + name.toUtf8();
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  QString value;
  if (ipp_attribute_t* a = response ? ippFindAttribute(response, attribute.toUtf8().constData(), IPP_TAG_ZERO) : nullptr) {
    char text[2048];
    ippAttributeString(a, text, sizeof text);
    value = QString::fromUtf8(text);
  }
  ippDelete(response);
  return value;
}

std::vector<CupsScheduler::Job> CupsScheduler::jobs() const {
  std::vector<Job> out;
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "all");
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  if (!response) return out;
  // The response is one flat run of attributes, so a job is gathered here until finish() stores it
  // and starts an empty one. An id of 0 means nothing was gathered.
  Job job;
  auto finish = [&] {
    if (job.id == 0) return;
    // Job 7 has its first document in spool/d00007-001. If the file cannot be opened, the job is
    // still listed, with an empty document.
    QFile doc(QString("%1/spool/d%2-001").arg(dir_.path()).arg(job.id, 5, 10, QChar('0')));
    if (doc.open(QIODevice::ReadOnly)) job.document = doc.readAll();
    out.push_back(job);
    job = Job();
  };
  for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response)) {
    const char* name = ippGetName(a);
    if (!name) {  // the separator between two jobs
      finish();
      continue;
    }
    if (ippGetGroupTag(a) != IPP_TAG_JOB) continue;
    char text[2048];
    ippAttributeString(a, text, sizeof text);
    job.attributes.insert(QString::fromUtf8(name), QString::fromUtf8(text));
    if (!strcmp(name, "job-id")) job.id = ippGetInteger(a, 0);
    if (!strcmp(name, "job-state")) job.state = QString::fromUtf8(text);
    if (!strcmp(name, "job-printer-uri")) job.queue = QString::fromUtf8(text).section('/', -1);
  }
  // No separator follows the last job, so it is stored here.
  finish();
  ippDelete(response);
  std::sort(out.begin(), out.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
  return out;
}

void ExpectJob(const CupsScheduler::Job& job, const QString& queue, const QString& media, const QString& orientation,
               QSizeF sheetMm) {
  EXPECT_EQ(job.queue, queue);
  EXPECT_EQ(job.attributes.value("media"), media);
  EXPECT_EQ(job.attributes.value("sides"), "one-sided");
  EXPECT_EQ(job.attributes.value("orientation-requested"), orientation);
  EXPECT_EQ(job.attributes.value("document-format"), "application/pdf");
  // PDF page sizes are whole points.
  const QSizeF sheet = PdfPageSizeMm(job.document);
  // A point is 25.4 / 72 = 0.353 mm, so the tolerance allows about one point. A4 is 595.28 points
  // wide; 595 points are 209.90 mm, well within it of 210.
  EXPECT_NEAR(sheet.width(), sheetMm.width(), 0.36);
  EXPECT_NEAR(sheet.height(), sheetMm.height(), 0.36);
}

// The first failure skips the steps after it and is returned. The first queue in the list becomes
// the default, and the desk is switched to this system once all queues exist.
QString CupsPrinting::start(const std::vector<Queue>& queues) {
  QString failed = scheduler_.start();
  for (const Queue& q : queues)
    if (failed.isEmpty()) failed = scheduler_.addQueue(q.name, q.defaults, q.model);
  if (failed.isEmpty() && !queues.empty()) failed = scheduler_.makeDefault(queues.front().name);
  if (failed.isEmpty()) desk_.printOn(&system_);
  return failed;
}

// SIGSTOP freezes the scheduler without ending it, so requests sent meanwhile wait for an answer
// until resume(). False means that it is not running or the signal failed.
bool CupsScheduler::pause() {
  return cupsd_.state() == QProcess::Running && kill(static_cast<pid_t>(cupsd_.processId()), SIGSTOP) == 0;
}

bool CupsScheduler::resume() {
  return cupsd_.state() == QProcess::Running && kill(static_cast<pid_t>(cupsd_.processId()), SIGCONT) == 0;
}

// Empty when there is no log to read, so start() can append it to its messages without a check.
QString CupsScheduler::log() const {
  QFile file(dir_.path() + "/log/error_log");
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace wv::testing
