/*
 * Runs work that may exhaust memory and turns std::bad_alloc into false; other exceptions pass
 * through.
 */
#include "desktop/shortage.h"

#include "datafiles/toolarge.h"

namespace wv {

bool WithinMemory(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::bad_alloc& failure) {
    ReportShortage(failure);
    return false;
  }
}

}  // namespace wv
