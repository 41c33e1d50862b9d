#pragma once
// A menu entry whose window this build does not have yet says so and opens
// nothing.
#include <QString>

namespace wv {

void NotYetAvailable(const QString& windowName);
// The text of that notice.
QString NotYetText(const QString& windowName);

}  // namespace wv
