// The filter as data: which filled boxes apply which conditions, the
// patterns written as exceptions, and how each kind of condition compares.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "datafiles/record.h"
#include "datafiles/recordtable.h"
#include "reports/framework/filter.h"
#include "framework_testing.h"

namespace wv {
namespace {

// A record of three fields: code, quantity, category.
class Fields : public testing::ViewOf {
 public:
  Fields(std::string code, std::string quantity, std::string category) : ViewOf({code, quantity, category}) {}
};

// Code range (A, B), quantity range (Q1, Q2), category (K), with the
// exceptions of the stock reports.
const Filter kFilter = Filter{TextRange(1, "A", "B"), NumberRange(2, "Q1", "Q2"), Equal(3, "K")}
                           .never("+++")
                           .allow("-<+");

std::vector<std::string> Passing(const Filter& filter, const std::map<std::string, std::string>& boxes,
                                 const std::vector<Fields>& records) {
  return testing::FirstFieldsPassing(filter.on(testing::BoxTexts(boxes)), records);
}

const std::vector<Fields> kRecords = {{"A1", "5", "01"}, {"AZ", "10", "02"}, {"B", "100", "01"},
                                      {"B1", "7", "01"}, {"a", "x", "01"},   {"C", "", "02"}};

TEST(ReportFilterTest, FilledBoxesApplyTheirConditionsAndHalfPairsListNothing) {
  struct Case {
    std::map<std::string, std::string> boxes;
    std::vector<std::string> passing;
  };
  const Case cases[] = {
      {{}, {"A1", "AZ", "B", "B1", "a", "C"}},
      {{{"A", "A"}, {"B", "B"}}, {"A1", "AZ", "B"}},               // text order: "B1" after "B", "a" after "B"
      {{{"Q1", "5"}, {"Q2", "10"}}, {"A1", "AZ", "B1"}},           // as numbers; "x" and "" are none
      {{{"Q1", "10"}, {"Q2", "5"}}, {}},                           // an empty range
      {{{"K", "01"}}, {"A1", "B", "B1", "a"}},
      {{{"A", "A"}, {"B", "B"}, {"K", "01"}}, {"A1", "B"}},
      {{{"A", "A"}}, {}},                                          // a half code range
      {{{"Q1", "5"}}, {}},                                         // a half quantity range
      {{{"Q2", "7"}}, {}},                                         // the upper quantity alone
      {{{"Q2", "7"}, {"K", "01"}}, {"A1", "B1"}},                  // allowed: up to it
      {{{"A", "A"}, {"B", "B"}, {"Q1", "1"}, {"Q2", "9"}, {"K", "01"}}, {}},  // never
      {{{"K", "0"}}, {}},                                          // equality is whole
      {{{"K", " 01"}}, {}},                                        // spaces count
      {{{"Q1", "a"}, {"Q2", "9"}}, {}},                            // a box that is no number
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const auto& [box, text] : c.boxes) trace += box + "=" + text + " ";
    SCOPED_TRACE(trace);
    EXPECT_EQ(Passing(kFilter, c.boxes, kRecords), c.passing);
  }
}

TEST(ReportFilterTest, PatternsNameTheFilledBoxesAndAreCheckedAgainstTheConditions) {
  auto pattern = [](std::map<std::string, std::string> boxes) {
    return kFilter.pattern([&](const char* box) { return boxes[box]; });
  };
  EXPECT_EQ(pattern({}), "---");
  EXPECT_EQ(pattern({{"A", "x"}, {"Q2", "1"}, {"K", " "}}), "><+");
  EXPECT_EQ(pattern({{"B", "x"}, {"Q1", "1"}}), "<>-");
  EXPECT_THROW(Filter({Equal(1, "K")}).never("--"), std::invalid_argument);
  EXPECT_THROW(Filter({Equal(1, "K")}).allow("<"), std::invalid_argument);  // a single box has no half
  EXPECT_TRUE(kFilter.on([](const char* box) { return std::string(box) == "A" ? "x" : ""; }).listsNothing());
}

TEST(ReportFilterTest, WithEndsAloneEachBoxOfAPairIsABoundOfItsOwn) {
  const Filter filter = Filter{TextRange(1, "A", "B"), Equal(3, "K")}.endsAlone();
  struct Case {
    std::map<std::string, std::string> boxes;
    std::vector<std::string> passing;
  };
  const Case cases[] = {
      {{{"A", "AZ"}}, {"AZ", "B", "B1", "a", "C"}},
      {{{"B", "AZ"}}, {"A1", "AZ"}},
      {{{"B", "B"}, {"K", "01"}}, {"A1", "B"}},
      {{{"A", "B"}, {"K", "02"}}, {"C"}},
      {{{"A", "B"}, {"B", "A"}}, {}},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const auto& [box, text] : c.boxes) trace += box + "=" + text + " ";
    SCOPED_TRACE(trace);
    EXPECT_EQ(Passing(filter, c.boxes, kRecords), c.passing);
  }
}

TEST(ReportFilterTest, AFieldTheRecordDoesNotHaveIsEmpty) {
  const Filter filter{Equal(7, "K")};
  const Fields f{"A1", "5", "01"};
  EXPECT_TRUE(filter.on([](const char*) { return std::string(); })(f.view()));
  EXPECT_FALSE(filter.on([](const char*) { return std::string("x"); })(f.view()));
}

}  // namespace
}  // namespace wv
