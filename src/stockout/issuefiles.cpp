/*
 * Fills the file names by position, so each list must follow the member order of StockOutFiles
 * exactly.
 */
#include "stockout/issuefiles.h"

namespace wv {

StockOutFiles StockOutFiles::Real() {
  return {"Shichecks.lgr", "ShickCode.lgr", "ShickTemp.lgr", "ShiLined.lgr", "Stackdata.lgr", "Stackfull.lgr"};
}

StockOutFiles StockOutFiles::Practice() {
  return {"ShichecksY.lgr", "ShickCodeY.lgr", "ShickTempY.lgr", "ShiLinedY.lgr", "StackdataY.lgr", "StackfullY.lgr"};
}

}  // namespace wv
