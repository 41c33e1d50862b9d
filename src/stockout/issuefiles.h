#pragma once
// The files one stock-out window works on: the real set, or the practice set
// whose names end in "Y".
#include <string>

namespace wv {

struct StockOutFiles {
  std::string voucherCounter;  // Shichecks.lgr: the last voucher number
  std::string voucherHeaders;  // ShickCode.lgr: every header saved
  std::string pickerHeaders;   // ShickTemp.lgr: the same headers, for the voucher picker
  std::string lineCounter;     // ShiLined.lgr: the last line serial
  std::string stock;           // Stackdata.lgr: one record per product and warehouse
  std::string issuedLines;     // Stackfull.lgr: one line per issued line

  static StockOutFiles Real();
  static StockOutFiles Practice();
};

}  // namespace wv
