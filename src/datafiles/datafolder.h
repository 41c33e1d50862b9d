#pragma once
// Where the data files live, the advisory lock every writer takes, and the
// two notices the data-file layer may need to give (it shows nothing itself:
// the program that links it decides how a notice reaches the user).
#include <functional>
#include <string>

namespace wv {

void SetDataFolder(const std::string& folder);
const std::string& DataFolder();
// Full path of a file of the data folder.
std::string DataPath(const std::string& fileName);

struct DataNotices {
  // A message for the user: OK button, no icon, the program title.
  std::function<void(const std::string& text)> problem;
  // The busy pointer on (true) and off (false) around a keyed rewrite.
  std::function<void(bool busy)> busy;
};
void SetDataNotices(DataNotices notices);
void ReportProblem(const std::string& text);
void ShowBusy(bool busy);

// Holds the data folder's advisory lock for the life of the object.  Nested
// holders in one process share the one lock, so a read-modify-write made of
// several calls can hold it across all of them.
class DataLock {
 public:
  DataLock();
  ~DataLock();
  DataLock(const DataLock&) = delete;
  DataLock& operator=(const DataLock&) = delete;
  bool held() const { return held_; }

 private:
  bool held_ = false;
};

inline constexpr const char* kLockFileName = "Warevane.lock";

}  // namespace wv
