#include "desktop/settings.h"

#include <QSettings>

#include "datafiles/datafolder.h"

namespace wv {

QString SettingsPath() { return QString::fromStdString(DataPath(kSettingsFile)); }

QString ReadSetting(const QString& key, const QString& fallback) {
  QSettings s(SettingsPath(), QSettings::IniFormat);
  return s.value(key, fallback).toString();
}

bool HasSetting(const QString& key) {
  QSettings s(SettingsPath(), QSettings::IniFormat);
  return s.contains(key);
}

void WriteSetting(const QString& key, const QString& value) {
  QSettings s(SettingsPath(), QSettings::IniFormat);
  s.setValue(key, value);
  s.sync();
}

bool WriteSettings(const std::vector<std::pair<QString, QString>>& values) {
  QSettings s(SettingsPath(), QSettings::IniFormat);
  if (!s.isWritable()) return false;
  for (const auto& [key, value] : values) s.setValue(key, value);
  s.sync();
  return s.status() == QSettings::NoError;
}

}  // namespace wv
