// The case table: which cases fit the boxes (empty, filled, the marked
// text, empty or the marked text), the tests each applies, a record listed
// when any fitting case passes it, and texts compared as they stand.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "reports/framework/casetable.h"
#include "framework_testing.h"

namespace wv {
namespace {

// A record of four fields: code, unit, and two places.
class Fields : public testing::ViewOf {
 public:
  Fields(std::string code, std::string unit, std::string place1 = "", std::string place2 = "")
      : ViewOf({code, unit, place1, place2}) {}
};

const CaseTable kCases{{From(1, "L"), UpTo(1, "U"), Is(2, "N"), IsAnyOf({3, 4}, "W")},
                       "00",
                       {{"----", "----"},    // nothing filled: every record
                        {"00--", "----"},    // the marked text twice: every record
                        {"++--", "++--"},    // a code range
                        {"+0+-", "+-+-"},    // from a code, the marked upper code: no upper bound
                        {"~~-+", "---+"},    // a place alone
                        {"+0+-", "--+-"},    // a second case for the same boxes
                        {"++-+", "++--"},    // a range and a place: two cases, either passes
                        {"++-+", "---+"}}};

std::vector<std::string> Passing(const std::map<std::string, std::string>& boxes) {
  static const std::vector<Fields> records = {{"1000", "01", "A"}, {"10000", "02", "", "B"}, {"1500", "01"},
                                              {"2000", "02", "B"}, {"2001", "01"},          {"999", "01", "C", "A"},
                                              {"00", "01 "}};
  return testing::FirstFieldsPassing(kCases.on(testing::BoxTexts(boxes)), records);
}

TEST(ReportCaseTableTest, TheCasesThatFitTheBoxesDecideWhichRecordsPass) {
  struct Case {
    std::map<std::string, std::string> boxes;
    std::vector<std::string> passing;
  };
  const std::vector<std::string> all = {"1000", "10000", "1500", "2000", "2001", "999", "00"};
  const Case cases[] = {
      {{}, all},
      {{{"L", "00"}, {"U", "00"}}, all},
      {{{"L", "1000"}, {"U", "2000"}}, {"1000", "10000", "1500", "2000"}},  // texts: "999" after "2000"
      {{{"L", "00"}, {"U", "0"}}, {}},                                      // "0" is no marked text: a range up to "0"
      {{{"L", "1000"}, {"U", "00"}, {"N", "01"}}, {"1000", "1500", "2001", "999"}},  // either case: the unit alone
      {{{"L", "1000"}, {"U", "00"}, {"N", "02"}}, {"10000", "2000"}},
      {{{"W", "B"}}, {"10000", "2000"}},                                    // in either place
      {{{"L", "00"}, {"W", "A"}}, {"1000", "999"}},
      {{{"L", "1000"}, {"U", "1500"}, {"W", "A"}}, {"1000", "10000", "1500", "999"}},  // in the range, or in A
      {{{"N", "01"}}, {}},                                                  // no case fits
      {{{"L", "1000"}}, {}},
      {{{"L", "00"}, {"U", "00"}, {"N", "01"}}, {"1000", "1500", "2001", "999"}},  // filled: the marked text too
      {{{"L", " 00"}, {"U", "00"}}, {"00"}},                                // spaces count: a range up to "00"
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const auto& [box, text] : c.boxes) trace += box + "=" + text + " ";
    SCOPED_TRACE(trace);
    EXPECT_EQ(Passing(c.boxes), c.passing);
  }
}

TEST(ReportCaseTableTest, ARecordPassesOnceAndNoFittingCaseListsNothing) {
  const CaseRun some = kCases.on([](const char* box) { return std::string(box) == "W" ? "A" : ""; });
  EXPECT_FALSE(some.listsNothing());
  const CaseRun none = kCases.on([](const char* box) { return std::string(box) == "N" ? "01" : ""; });
  EXPECT_TRUE(none.listsNothing());
  EXPECT_FALSE(none(Fields("1000", "01").view()));
  const Fields shorter("1000", "01");  // a test of a field the record does not have compares the empty text
  EXPECT_TRUE(CaseTable({Is(9, "N")}, "", {{"-", "+"}}).on([](const char*) { return std::string(); })(shorter.view()));
}

TEST(ReportCaseTableTest, ACaseThatDoesNotFitItsTestsIsRefused) {
  EXPECT_THROW(CaseTable({Is(1, "N")}, "0", {{"--", "-"}}), std::invalid_argument);
  EXPECT_THROW(CaseTable({Is(1, "N")}, "0", {{"-", "++"}}), std::invalid_argument);
  EXPECT_THROW(CaseTable({Is(1, "N")}, "0", {{"x", "-"}}), std::invalid_argument);
  EXPECT_THROW(CaseTable({Is(1, "N")}, "0", {{"-", "0"}}), std::invalid_argument);
  EXPECT_NO_THROW(CaseTable({Is(1, "N")}, "0", {{"~", "+"}}));
}

}  // namespace
}  // namespace wv
