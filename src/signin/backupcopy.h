#pragma once
// The files the backup window copies, the folders of the backup days, and a
// copy that never leaves a half-written file under the real name.
#include <string>
#include <vector>

#include "datafiles/dates.h"

namespace wv {

struct BackupEntry {
  const char* displayName;
  const char* fileName;
};
// The seven data files that can be backed up and restored, in list order.
const std::vector<BackupEntry>& BackupFiles();

// The name of a backup day: yymmdd, 15 August 2003 is "030815".
std::string BackupDayName(const Stamp& day);
// Exactly six digits.  Nothing else may name a backup folder, so no path can
// be built from what the user typed.
bool IsBackupDayName(const std::string& text);
// <data folder>/Backup/<day>; the day must pass IsBackupDayName.
std::string BackupDayFolder(const std::string& day);

// Makes the folder and any missing parents.  "" when it exists afterwards,
// otherwise why not.
std::string MakeFolders(const std::string& path);
// Why the file cannot be copied from, or "" when it looks copyable.
std::string SourceProblem(const std::string& path);
bool PathExists(const std::string& path);
// Copies sourcePath to folder/name: the bytes go to a temporary file in the
// folder, are flushed, and the temporary file is then renamed to the name, so
// folder/name is at every moment either the old file or the whole new one.
// Returns "" on success, otherwise why the copy failed (the old file, if any,
// is left as it was).
std::string CopyFileInto(const std::string& sourcePath, const std::string& folder, const std::string& name);

}  // namespace wv
