#pragma once
// Which records a report lists, as data: its conditions, each on one field
// and one box or a pair of boxes, and the table of which filled boxes apply
// which conditions.
//
//   using L = LossReturnRecord;
//   const Filter kFilter = Filter{DateRange(L::EventDate, "Text1", "Text2"),
//                                 Equal(L::Warehouse, "Text3"),
//                                 NumberRange(L::AccumulatedQuantity, "Text4", "Text5"),
//                                 Equal(L::Category, "Text6")}
//                              .never("+-++")   // dates, quantities, category, no warehouse
//                              .allow("--<+");  // the upper quantity and the category alone
//   const FilterRun passes = kFilter.on(window);     // the boxes as they are now
//   if (passes(r)) ...
//
// The table: a condition whose box (or both boxes of its pair) is filled
// applies, one whose boxes are empty does not, and a pair with only one box
// filled lists nothing.  Exceptions are written as fill patterns, one sign
// per condition in order: '-' empty, '+' filled, '<' only the upper box of
// the pair filled, '>' only the lower one.  never(p) makes pattern p list
// nothing; allow(p) makes a pattern with a half-filled pair apply: '<'
// tests field <= upper, '>' tests lower <= field.  endsAlone() allows every
// such pattern: each box of a pair is a bound of its own.
//
// A box is filled when its text is not empty; spaces count, nothing is
// trimmed.  Equal and text ranges compare texts exactly, byte for byte
// (case counts; dates "yy-mm-dd" compare in date order as texts).  A number
// range compares as numbers: a field or a box that is no number passes no
// number test.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/recordtable.h"

namespace wv {

class Window;

// The text of a box of the window (empty when it has none).
std::string BoxText(const Window& window, const char* box);

struct Condition {
  enum class Kind { Equal, TextRange, NumberRange };
  Kind kind;
  int field;
  const char* box;       // the box, or the lower box of a pair
  const char* to = nullptr;  // the upper box of a pair
  bool pair() const { return to != nullptr; }
};

// The field equals the box's text exactly.
inline Condition Equal(int field, const char* box) { return {Condition::Kind::Equal, field, box}; }
// from <= field <= to, as texts: codes, names.
inline Condition TextRange(int field, const char* from, const char* to) {
  return {Condition::Kind::TextRange, field, from, to};
}
// Dates "yy-mm-dd" are text ranges.
inline Condition DateRange(int field, const char* from, const char* to) { return TextRange(field, from, to); }
// from <= field <= to, as numbers: quantities.
inline Condition NumberRange(int field, const char* from, const char* to) {
  return {Condition::Kind::NumberRange, field, from, to};
}

// A filter with its boxes read: the test of one record.
class FilterRun {
 public:
  bool operator()(const RecordView& r) const;
  bool listsNothing() const { return nothing_; }

 private:
  friend class Filter;
  struct Test {
    Condition::Kind kind;
    int field;
    std::string low, high;  // empty side: no bound
    bool lowBound = false, highBound = false;
    double lowNumber = 0, highNumber = 0;
    bool numbers = true;  // both bounds are numbers (a number test passes nothing otherwise)
  };
  std::vector<Test> tests_;
  bool nothing_ = false;
};

class Filter {
 public:
  Filter(std::initializer_list<Condition> conditions);
  // Exceptions to the table (see above); a pattern that does not fit the
  // conditions is a fault of the program and throws.
  Filter& never(const char* pattern);
  Filter& allow(const char* pattern);
  // Each box of a pair applies on its own: a half-filled pair tests the
  // bound that is filled (all its '<' and '>' patterns are allowed).
  Filter& endsAlone() {
    endsAlone_ = true;
    return *this;
  }

  // The filter on the boxes' texts as they are now.
  FilterRun on(const Window& window) const;
  FilterRun on(const std::function<std::string(const char* box)>& textOf) const;
  // The pattern of filled boxes, as never() and allow() write it.
  std::string pattern(const std::function<std::string(const char* box)>& textOf) const;

 private:
  std::string checked(const char* pattern) const;

  std::vector<Condition> conditions_;
  std::vector<std::string> never_, allow_;
  bool endsAlone_ = false;
};

}  // namespace wv
