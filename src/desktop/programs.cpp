/*
 * Launches other programs through the desktop object. Companion programs are looked up by name in
 * the data folder, while tools come from a list of candidate commands, read from a setting with
 * built-in defaults. StartCompanion reports failure only by its result; StartHelp and StartTool
 * also show the user a message.
 */
#include "desktop/programs.h"

#include <QFileInfo>
#include <QStandardPaths>

#include "datafiles/datafolder.h"
#include "desktop/desktop.h"
#include "desktop/settings.h"

namespace wv {
namespace {

struct ToolEntry {
  const char* key;
  const char* caption;
  const char* defaults;
};

ToolEntry Entry(Tool tool) {
  switch (tool) {
    case Tool::Calculator: return {"tools/Calculator", "计算器", "gnome-calculator, kcalc, galculator, xcalc"};
    case Tool::TextEditor: return {"tools/TextEditor", "记事本", "gedit, kate, mousepad, xed, leafpad, xedit"};
    case Tool::DateSettings:
      return {"tools/DateSettings", "时间设置", "gnome-control-center datetime, systemsettings kcm_clock"};
    case Tool::PrinterSettings:
      return {"tools/PrinterSettings", "打印设置", "system-config-printer, gnome-control-center printers"};
    case Tool::DisplaySettings:
      return {"tools/DisplaySettings", "显示设置", "gnome-control-center display, arandr, systemsettings kcm_kscreen"};
  }
  return {"", "", ""};
}

}  // namespace

QString ProgramFolder() { return QString::fromStdString(DataFolder()); }

QString CompanionPath(const QString& name) { return QFileInfo(ProgramFolder() + "/" + name).absoluteFilePath(); }

bool CompanionExists(const QString& name) {
  QFileInfo info(CompanionPath(name));
  // A folder can also count as executable, hence the separate test for a file.
  return info.exists() && info.isFile() && info.isExecutable();
}

bool StartCompanion(const QString& name) {
  if (!CompanionExists(name)) return false;
  return TheDesktop().startDetached(CompanionPath(name), {}, ProgramFolder());
}

bool StartHelp() {
  const QString path = CompanionPath(kHelpProgram);
  if (!CompanionExists(kHelpProgram)) {
    Message(QString::fromUtf8("对不起！找不到帮助程序（%1），无法显示帮助。").arg(path), QString::fromUtf8("警告："),
            Icon::Exclamation);
    return false;
  }
  // The file was found just above, so a failure here normally means the start itself went wrong,
  // which gets its own message.
  if (!StartCompanion(kHelpProgram)) {
    Message(QString::fromUtf8("无法启动帮助程序（%1）。").arg(path), QString::fromUtf8("警告："), Icon::Exclamation);
    return false;
  }
  return true;
}

QStringList ToolCommands(Tool tool) {
  ToolEntry e = Entry(tool);
  QStringList out;
  QString value = ReadSetting(e.key, QString::fromUtf8(e.defaults));
  // Blank parts are dropped, so a stray comma, as in "kate, ,xed", gives just kate and xed.
  for (const QString& c : value.split(',', Qt::SkipEmptyParts))
    if (!c.trimmed().isEmpty()) out << c.trimmed();
  return out;
}

bool StartTool(Tool tool) {
  ToolEntry e = Entry(tool);
  QStringList candidates = ToolCommands(tool);
  for (const QString& command : candidates) {
    QStringList words = command.split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty()) continue;
    // The first word is the program and the rest are its arguments: "gnome-control-center
    // datetime" looks up gnome-control-center and passes datetime. If it is not installed the path
    // is empty and the next candidate gets its turn.
    QString program = QStandardPaths::findExecutable(words.takeFirst());
    if (program.isEmpty()) continue;
    if (TheDesktop().startDetached(program, words, ProgramFolder())) return true;
    // An installed candidate that fails to start ends the search; later ones are not tried.
    Message(QString::fromUtf8("无法启动%1（%2）。").arg(QString::fromUtf8(e.caption), program), QString::fromUtf8("警告："),
            Icon::Exclamation);
    return false;
  }
  Message(QString::fromUtf8("本机没有安装可用作%1的程序，请安装以下之一：%2")
              .arg(QString::fromUtf8(e.caption), candidates.join(QString::fromUtf8("、"))),
          QString::fromUtf8("警告："), Icon::Exclamation);
  return false;
}

}  // namespace wv
