#include "desktop/shortage.h"

#include <QString>
#include <cstdio>
#include <string>

#include "datafiles/toolarge.h"
#include "desktop/desktop.h"

namespace wv {

bool WithinMemory(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::bad_alloc& failure) {
    TellShortage(failure);
    return false;
  }
}

void TellShortage(const std::bad_alloc& failure) {
  const std::string text = ShortageProblem(failure);
  if (DesktopInstalled())
    Message(QString::fromStdString(text));
  else
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace wv
