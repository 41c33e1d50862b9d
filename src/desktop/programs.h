#pragma once
// Starting other programs: the companion programs of the program folder, and
// the desktop tools, which map to whichever Linux command is installed.
#include <QString>
#include <QStringList>

namespace wv {

enum class Tool { Calculator, TextEditor, DateSettings, PrinterSettings, DisplaySettings };

// The programs of the system, by their names in the program folder.
inline constexpr const char* kMainProgram = "Warevane";
inline constexpr const char* kHelpProgram = "help";

QString ProgramFolder();
QString CompanionPath(const QString& name);
bool CompanionExists(const QString& name);
// Starts a companion program by its absolute path, without arguments and
// without waiting; false when it is missing or could not start.
bool StartCompanion(const QString& name);
// Starts the help program of the program folder; when it is missing or
// cannot start, tells the user and returns false.
bool StartHelp();

// The candidate commands of a tool, first choice first (setting "tools/...").
QStringList ToolCommands(Tool tool);
// Starts the first installed candidate; when none is installed or it cannot
// start, tells the user and returns false.
bool StartTool(Tool tool);

}  // namespace wv
