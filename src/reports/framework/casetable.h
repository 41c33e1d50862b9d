#pragma once
// Which records a report lists when its boxes decide the tests case by
// case, as a table: each case names the state of every box and which of
// the boxes' tests it applies.  A record is listed when at least one case
// that fits the boxes passes it (every test that case applies holds), and
// once however many pass it; boxes that no case fits list nothing.
//
//   using P = ProductRecord;
//   const CaseTable kCases{
//       {From(P::ProductCode, "Text1"), UpTo(P::ProductCode, "Text2"), Is(P::Unit, "Text3"),
//        IsAnyOf({P::Location1, P::Location2}, "Text4")},
//       "0000",                 // the marked text of the states '0' and '~'
//       {{"--+-", "--+-"},      // the unit alone: its test
//        {"++--", "++--"},      // both codes: from the one up to the other
//        {"0~--", "----"}}};    // the marked text and no upper code: every record
//   const CaseRun passes = kCases.on(window);   // the boxes as they are now
//   if (passes(r)) ...
//
// The states of the boxes, one sign per box in the order of the tests:
// '-' empty, '+' filled (the marked text too), '0' the marked text, '~'
// empty or the marked text.  The tests a case applies, one sign per box:
// '+' the box's test, '-' none.  Tests compare the box's text and the
// fields exactly, byte for byte, as they stand (case and spaces count;
// "999" sorts after "1000").
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "datafiles/recordtable.h"

namespace wv {

class Window;

struct BoxTest {
  enum class Kind { Equal, AnyEqual, From, UpTo };
  Kind kind;
  std::vector<int> fields;
  const char* box;
};

// The field equals the box's text.
inline BoxTest Is(int field, const char* box) { return {BoxTest::Kind::Equal, {field}, box}; }
// At least one of the fields equals the box's text.
inline BoxTest IsAnyOf(std::initializer_list<int> fields, const char* box) {
  return {BoxTest::Kind::AnyEqual, fields, box};
}
// The box's text sorts at or before the field.
inline BoxTest From(int field, const char* box) { return {BoxTest::Kind::From, {field}, box}; }
// The field sorts at or before the box's text.
inline BoxTest UpTo(int field, const char* box) { return {BoxTest::Kind::UpTo, {field}, box}; }

struct Case {
  const char* boxes;  // the state of each box
  const char* tests;  // the tests applied
};

// A case table with its boxes read: the test of one record.
class CaseRun {
 public:
  bool operator()(const RecordView& r) const;
  bool listsNothing() const { return applied_.empty(); }

 private:
  friend class CaseTable;
  bool holds(size_t test, const RecordView& r) const;
  std::vector<BoxTest> tests_;
  std::vector<std::string> texts_;  // the boxes' texts, in the order of the tests
  std::vector<uint32_t> applied_;   // the test sets of the cases that fit, each once
};

class CaseTable {
 public:
  // A case that does not fit the tests (a sign too many or too few, or one
  // unknown) is a fault of the program and throws.
  CaseTable(std::vector<BoxTest> tests, std::string marked, std::vector<Case> cases);

  CaseRun on(const Window& window) const;
  CaseRun on(const std::function<std::string(const char* box)>& textOf) const;

 private:
  bool fits(const Case& c, const std::vector<std::string>& texts) const;

  std::vector<BoxTest> tests_;
  std::string marked_;
  std::vector<Case> cases_;
};

}  // namespace wv
