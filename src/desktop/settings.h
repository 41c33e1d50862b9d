#pragma once
// The settings of the program, kept in Warevane.ini in the program folder.
#include <QString>
#include <utility>
#include <vector>

namespace wv {

inline constexpr const char* kSettingsFile = "Warevane.ini";

QString SettingsPath();
// key is "group/name".
QString ReadSetting(const QString& key, const QString& fallback = {});
bool HasSetting(const QString& key);
void WriteSetting(const QString& key, const QString& value);
// Writes several settings at once; false when the file could not be written.
bool WriteSettings(const std::vector<std::pair<QString, QString>>& values);

}  // namespace wv
