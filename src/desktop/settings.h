#pragma once
// The settings of the program, kept in Warevane.ini in the program folder.
#include <QString>

namespace wv {

inline constexpr const char* kSettingsFile = "Warevane.ini";

QString SettingsPath();
// key is "group/name".
QString ReadSetting(const QString& key, const QString& fallback = {});
bool HasSetting(const QString& key);
void WriteSetting(const QString& key, const QString& value);

}  // namespace wv
