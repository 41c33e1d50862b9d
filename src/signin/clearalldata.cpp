/*
 * Resets the data folder to an empty start once the user confirms. command1Click() first makes
 * sure that an initial password exists, then clearFiles() deletes the data files, writes each
 * counter's start value and rewrites the staff file, moving the progress bar on through step().
 * Full success leads to the exit window; otherwise the problems are listed and this window stays
 * open for another try.
 */
#include "signin/clearalldata.h"

#include <unistd.h>

#include <QApplication>
#include <cerrno>

#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/employee.h"
#include "datafiles/filenames.h"
#include "datafiles/passwords.h"
#include "datafiles/systemcause.h"
#include "desktop/desktop.h"
#include "desktop/texts.h"
#include "session/initialpassword.h"
#include "signin/exitwindow.h"
#include "signin/maintenancemenu.h"

namespace wv {

const std::vector<std::string>& ClearedDataFiles() { return files::ClearedFiles(); }

ClearAllData::ClearAllData() : Window("Form91") {
  setWindowTitle(U("清除文件"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  setClientTwips(5880, 2880);
  Label1 = add<Label>("Label1", 240, 240, 5400, 855);
  Label1->setText(U("警告！这操作将清空所有记录，在操作此功能之前建议您预先备份好数据，否则后果自负！！"));
  Label1->setWordWrap(true);
  Label1->setForeColor(Qt::red);
  ProgressBar1 = add<ProgressBar>("ProgressBar1", 240, 1260, 5400, 300);
  ProgressBar1->hide();
  Command1 = add<CommandButton>("Command1", 840, 1920, 1695, 555);
  Command1->setText(U("清除(&D)"));
  Command2 = add<CommandButton>("Command2", 3345, 1920, 1695, 555);
  Command2->setText(U("取消(&C)"));

  Command1->onClick = [this] { command1Click(); };
  Command2->onClick = [this] { command2Click(); };
}

void ClearAllData::command2Click() { closeThenShow<MaintenanceMenu>(); }

void ClearAllData::command1Click() {
  if (Message(U("   确定要清除所有记录吗？确定将是一个新的数据库，需要重新建立资料！！     "), {}, Icon::Exclamation,
              Buttons::YesNo) != Answer::Yes)
    return;
  // The default administrator signs in with the initial password, so without
  // one nobody could sign in after the clear.
  std::string stored = InitialPasswordStored();
  if (stored.empty()) {
    Message(U("设置文件 Warevane.ini 中没有初始密码，清除后将无人能够进入系统。没有清除任何文件。"), {},
            Icon::Critical);
    return;
  }
  // A setting still in plain form is hashed here, so the staff file receives only the hashed form.
  if (!IsHashedPassword(stored)) stored = MakeStoredPassword(stored);

  // One step for each data file and each counter, and one more for the staff file, matching the
  // step() calls in clearFiles().
  ProgressBar1->setRange(0, static_cast<int>(ClearedDataFiles().size() + Counters().size()) + 1);
  ProgressBar1->setValue(0);
  ProgressBar1->show();
  QStringList problems = clearFiles(stored);
  if (!problems.isEmpty()) {
    ProgressBar1->hide();
    Message(U("清除所有记录没有完成：\n") + problems.join('\n') + U("\n请排除问题后再清除一次。"), {},
            Icon::Critical);
    return;
  }
  closeThenShow<ExitWindow>();
  QApplication::beep();
  ProgressBar1->hide();
}

// Goes on after a single failure, so one run does as much as it can and reports each item left
// over. Running it again is possible: files already gone (ENOENT) are no error, and the counters
// and the staff file are simply written anew.
QStringList ClearAllData::clearFiles(const std::string& storedInitialPassword) {
  QStringList problems;
  // One lock for the whole clear: no other program writes in between.
  DataLock lock;
  // Without the lock nothing is touched, and this one line is the whole answer.
  if (!lock.held()) {
    problems << U("无法锁定数据文件夹（") + QString::fromStdString(lock.error()) + U("），没有清除任何文件");
    return problems;
  }
  // With each file go the temporary files its cut-short rewrites left.
  RemoveStaleTemporaries(ClearedDataFiles());
  for (const std::string& name : ClearedDataFiles()) {
    if (::unlink(DataPath(name).c_str()) != 0 && errno != ENOENT) {
      // Saved before the string work below, which may change errno.
      const int err = errno;
      problems << QString::fromStdString(name) + U("：无法删除（") + QString::fromStdString(SystemCause(err)) + U("）");
    }
    step();
  }
  for (const CounterFile& counter : Counters()) {
    if (!WriteCounter(counter.fileName, counter.startValue))
      problems << QString::fromUtf8(counter.fileName) + U("：无法写入");
    step();
  }
  const std::string staff = QuotedLine(ToFields(DefaultEmployee(storedInitialPassword)));
  if (RewriteFile(kStaffFile, {staff}) != RewriteStatus::Ok)
    problems << QString::fromUtf8(kStaffFile) + U("：无法写入");
  step();
  return problems;
}

void ClearAllData::step() {
  ProgressBar1->setValue(ProgressBar1->value() + 1);
  // Painted at once, because the click handler does not return to the event loop until the clear
  // is over.
  ProgressBar1->repaint();
}

}  // namespace wv
