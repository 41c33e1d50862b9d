/*
 * Keeps the program's one Desktop behind a plain pointer that does not own it. InstallDesktop must
 * come before TheDesktop, Message or Now, and the object must outlive their use.
 */
#include "desktop/desktop.h"

#include <cassert>

namespace wv {
namespace {
Desktop* installed = nullptr;
}

Desktop& TheDesktop() {
  assert(installed && "no desktop installed");
  return *installed;
}

void InstallDesktop(Desktop* desktop) { installed = desktop; }

bool DesktopInstalled() { return installed != nullptr; }

Answer Message(const QString& text, const QString& title, Icon icon, Buttons buttons) {
  return TheDesktop().message({text, title, icon, buttons});
}

Stamp ToStamp(const QDateTime& when) {
  QDate d = when.date();
  QTime t = when.time();
  // Milliseconds are dropped.
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

Stamp Now() { return ToStamp(TheDesktop().now()); }

}  // namespace wv
