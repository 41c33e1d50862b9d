#pragma once
// The ways out of the windows that tests pass through on their way, taken as
// a user takes them: the window's own exit button, key or close box.
#include <QStringList>

#include "desktop/scripteddesktop.h"

namespace wv::testing {

// Queues, for each window named in turn, the step that leaves it by its
// usual way out, so that a test can follow a path to its end:
//   LeaveThrough(desk_, {"Form89", "Form3", "Form2"})
// leaves the maintenance menu by Esc, the settings menu by "退出" and the
// module menu by its close box.
void LeaveThrough(ScriptedDesktop& desk, const QStringList& forms);

// The step that leaves this one window by its usual way out.
void LeaveWindow(Window& window);

// A step that runs step and then, when the window is still open, leaves it
// by its usual way out.
ScriptedDesktop::Step ThenLeave(ScriptedDesktop::Step step);

}  // namespace wv::testing
