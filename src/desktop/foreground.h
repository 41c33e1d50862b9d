#pragma once
// Giving a window of this program the keyboard focus when another program
// asked for it (a later copy that is ending), not the user's own click.
class QWidget;

namespace wv {

// On X11 the focus request carries the X server's present time, so it is not
// refused as older than the user's last change of focus (the window system's
// own activation request carries the time of the program's last input
// event, which is older).  Elsewhere it does nothing further.
void TakeKeyboardFocus(QWidget& window);

}  // namespace wv
