#pragma once
// The page orientation of the program's report prints.  A preview's print
// sets it and the print job takes it.  It lives in the program only and goes
// with each job: the printer's own stored settings are never rewritten.
#include "desktop/printing.h"

namespace wv {

PageOrientation PrintOrientation();
void SetPortrait();
void SetLandscape();

}  // namespace wv
