#pragma once
// Booking a loss or a return against one stock record, without windows.
//
// A booking lowers the record's balance by the quantity (a return also its
// total received), keeps the running total of the product and warehouse in
// the totals file (Waste.lgr or Comebac.lgr, one line each, the latest
// booking's line at the end), appends the same line to the history file,
// and numbers it from the serial counter of the issued lines.
//
// Everything happens under one hold of the data lock, in this order: the
// totals line, the history line, the serial, then the stock record, as one
// change (commitjournal.h): a write that fails, or a program cut short
// between the writes, leaves every file as before the booking, byte for
// byte, never goods gone from stock with no record of where they went nor
// a booking without its stock change.
#include <string>

#include "datafiles/lossreturnrecord.h"
#include "datafiles/stockrecord.h"

namespace wv {

struct LossReturnBooking {
  LossOrReturn kind = LossOrReturn::Loss;
  std::string productCode, warehouse;
  std::string quantity;  // as typed: the first total of a product and warehouse keeps this text
  std::string operatorNumber;
  std::string today;  // "yy-mm-dd"
};

struct BookingResult {
  enum class Outcome {
    Booked,
    ZeroReturn,  // a return whose total rounds to 0 is not booked: nothing written
    NoRecord,    // the product has no stock record in the warehouse (told): nothing written
    NotANumber,  // the quantity, an amount of the record or the stored total is no number (told): nothing written
    Failed,      // a write failed (told): nothing is left half done
  };
  Outcome outcome = Outcome::Failed;
  LossReturnRecord line;  // the totals and history line written
  StockRecord stock;      // the stock record written
};

// The total a booking stores: the stored total of the product and warehouse
// plus the quantity, in shortest form; the quantity as typed when there is
// no stored total (or it is empty).
std::string AccumulatedTotal(const std::string& storedTotal, const std::string& quantity);

// A return is booked only when its total, rounded to a whole number (halves
// to the even one), is not 0.
bool ReturnTotalCounts(const std::string& total);

BookingResult BookLossReturn(const LossReturnBooking& booking);

}  // namespace wv
