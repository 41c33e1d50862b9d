#include "desktop/shortage.h"

#include <QString>
#include <cstdio>
#include <string>

#include "datafiles/largepages.h"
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
  // What the failed work gave back is kept for reuse: the next try, or any
  // other work, should have all the memory there is.
  GiveBackKeptLargePages();
  const std::string text = ShortageProblem(failure);
  if (DesktopInstalled())
    Message(QString::fromStdString(text));
  else
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace wv
