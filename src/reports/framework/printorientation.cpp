/*
 * Keeps one orientation for the whole program, portrait until a setter changes it; the last value
 * set stays in force for later prints.
 */
#include "reports/framework/printorientation.h"

namespace wv {
namespace {
PageOrientation& Current() {
  static PageOrientation orientation = PageOrientation::Portrait;
  return orientation;
}
}  // namespace

PageOrientation PrintOrientation() { return Current(); }
void SetPortrait() { Current() = PageOrientation::Portrait; }
void SetLandscape() { Current() = PageOrientation::Landscape; }

}  // namespace wv
