#pragma once
// The application object the windows of a benchmark need; nothing is drawn.
#include <stdlib.h>

#include <QApplication>

namespace wv::bench {

inline void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static int argc = 1;
  static char name[] = "warevane_bench";
  static char* argv[] = {name, nullptr};
  // Kept to the end of the program: Qt's own statics are gone by the time
  // static objects are destroyed.
  new QApplication(argc, argv);
}

}  // namespace wv::bench
