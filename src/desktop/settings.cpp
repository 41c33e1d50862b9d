#include "desktop/settings.h"

#include <QFile>
#include <QHash>
#include <QSaveFile>
#include <QSettings>

#include "datafiles/datafolder.h"

namespace wv {
namespace {

// The comment lines a person wrote into the settings file, each block kept
// with the line it stands in front of: "[group]" or "group/key"; "" for the
// blocks at the end of the file.
using CommentBlocks = QHash<QByteArray, QList<QByteArray>>;

bool IsComment(const QByteArray& line) { return line.startsWith(';') || line.startsWith('#'); }

// The anchor a line gives the comments above it, and the group it opens.
QByteArray Anchor(const QByteArray& line, QByteArray& group) {
  if (line.startsWith('[') && line.endsWith(']')) {
    group = line.mid(1, line.size() - 2).trimmed();
    return line;
  }
  const qsizetype eq = line.indexOf('=');
  if (eq <= 0) return {};
  return group + '/' + line.left(eq).trimmed();
}

CommentBlocks ReadComments(const QByteArray& text) {
  CommentBlocks blocks;
  QList<QByteArray> pending;
  QByteArray group = "General";
  for (const QByteArray& raw : text.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (line.isEmpty()) continue;
    if (IsComment(line)) {
      pending << raw;
      continue;
    }
    const QByteArray anchor = Anchor(line, group);
    if (!anchor.isEmpty() && !pending.isEmpty()) blocks[anchor] << pending;
    pending.clear();
  }
  if (!pending.isEmpty()) blocks[QByteArray()] << pending;
  return blocks;
}

// Puts the comments back into the file QSettings wrote; a block whose line
// is gone goes to the end, so no explanation is lost.
QByteArray WithComments(const QByteArray& written, CommentBlocks blocks) {
  QByteArray out, group = "General";
  for (const QByteArray& raw : written.split('\n')) {
    const QByteArray line = raw.trimmed();
    if (!line.isEmpty() && !IsComment(line)) {
      const QByteArray anchor = Anchor(line, group);
      if (blocks.contains(anchor))
        for (const QByteArray& comment : blocks.take(anchor)) out += comment + '\n';
    }
    out += raw + '\n';
  }
  while (out.endsWith("\n\n")) out.chop(1);
  for (const QList<QByteArray>& rest : blocks)
    for (const QByteArray& comment : rest) out += comment + '\n';
  return out;
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

QString SettingsPath() { return QString::fromStdString(DataPath(kSettingsFile)); }

QString ReadSetting(const QString& key, const QString& fallback) {
  QSettings s(SettingsPath(), QSettings::IniFormat);
  const QVariant value = s.value(key, fallback);
  // A value with commas written without quotes reads as a list: it is still
  // the one text that was written.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(", ");
  return value.toString();
}

bool HasSetting(const QString& key) {
  QSettings s(SettingsPath(), QSettings::IniFormat);
  return s.contains(key);
}

void WriteSetting(const QString& key, const QString& value) { WriteSettings({{key, value}}); }

bool WriteSettings(const std::vector<std::pair<QString, QString>>& values) {
  const QString path = SettingsPath();
  const CommentBlocks comments = ReadComments(ReadAll(path));
  {
    QSettings s(path, QSettings::IniFormat);
    if (!s.isWritable()) return false;
    for (const auto& [key, value] : values) s.setValue(key, value);
    s.sync();
    if (s.status() != QSettings::NoError) return false;
  }
  if (comments.isEmpty()) return true;
  // The settings are saved; should the comments not go back in, only the
  // explanations are missing.
  QSaveFile out(path);
  if (out.open(QIODevice::WriteOnly)) {
    out.write(WithComments(ReadAll(path), comments));
    out.commit();
  }
  return true;
}

}  // namespace wv
