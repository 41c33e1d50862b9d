#pragma once
// Printing label sheets: the printer chosen in the printer set-up, and one
// sheet printed as one page at its exact size in millimetres.
#include <QString>
#include <functional>
#include <optional>

#include "tools/barcode/labelpage.h"

namespace wv::barcode {

// The printer the sheets go to; empty for the system's default printer.
QString CurrentPrinter();
void SetCurrentPrinter(const QString& name);

// Prints the sheet as a print job of one page of its paper size, under the
// busy pointer; when the printer does not take it, the reason, else nothing.
std::optional<QString> PrintLabelPage(const LabelPage& page);

// Sees every sheet handed to the printer, as it was laid out (tests read
// the labels' settings and places from it).
using PageObserver = std::function<void(const LabelPage&)>;
void SetPageObserver(PageObserver observer);

}  // namespace wv::barcode
