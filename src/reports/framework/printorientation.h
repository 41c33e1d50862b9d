#pragma once
// The page orientation of the program's prints.  A preview's print sets it
// and the print job takes it; the acceptance list prints in whatever the last
// preview print left.  It lives in the program only: the printer's own stored
// settings are never rewritten.
#include "desktop/printing.h"

namespace wv {

PageOrientation PrintOrientation();
void SetPortrait();
void SetLandscape();

}  // namespace wv
