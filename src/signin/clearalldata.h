#pragma once
// Clearing all data: every data file of the real and the practice set goes,
// the counters start again, the staff file holds the default administrator,
// and the run ends at the exit window.
#include <string>
#include <vector>

#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

// The data files the clear deletes.  The staff file is rewritten instead;
// the settings file, the lock file and the Backup folder are not data files
// and are never touched.
const std::vector<std::string>& ClearedDataFiles();

class ClearAllData : public Window {
  Q_OBJECT
 public:
  ClearAllData();  // "Form91"

  Label* Label1;  // the warning
  CommandButton* Command1;  // "清除(&D)"
  CommandButton* Command2;  // "取消(&C)"
  ProgressBar* ProgressBar1;

  void command1Click();
  void command2Click();

 private:
  // Deletes and writes; returns what could not be done, one line each.
  QStringList clearFiles(const std::string& storedInitialPassword);
  void step();
};

}  // namespace wv
