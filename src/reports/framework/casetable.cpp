/*
 * Turns the state of a window's boxes into a test for records. The constructor checks the table,
 * on reads each box once and keeps the test sets of the cases that fit, and the resulting CaseRun
 * is then called per record. A run holds its own copies of tests and texts, so later changes to
 * the boxes do not affect it.
 */
#include "reports/framework/casetable.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "reports/framework/filter.h"

namespace wv {
namespace {

// A field number outside the record reads as empty text, which equals an empty box and sorts
// before any other text.
std::string_view FieldOf(const RecordView& r, int field) {
  return field >= 1 && field <= r.fieldCount() ? r[field] : std::string_view();
}

}  // namespace

CaseTable::CaseTable(std::vector<BoxTest> tests, std::string marked, std::vector<Case> cases)
    : tests_(std::move(tests)), marked_(std::move(marked)), cases_(std::move(cases)) {
  // A case's tests are packed into the bits of a uint32_t, one bit per box.
  if (tests_.size() > 32) throw std::invalid_argument("a case table has at most 32 boxes");
  for (const Case& c : cases_) {
    // A null sign string counts as empty, so it is accepted only in a table without tests.
    const std::string boxes = c.boxes ? c.boxes : "", applied = c.tests ? c.tests : "";
    if (boxes.size() != tests_.size() || applied.size() != tests_.size() ||
        boxes.find_first_not_of("-+0~") != std::string::npos || applied.find_first_not_of("-+") != std::string::npos)
      throw std::invalid_argument("case " + boxes + " / " + applied + " does not fit its tests");
  }
}

bool CaseTable::fits(const Case& c, const std::vector<std::string>& texts) const {
  for (size_t i = 0; i < texts.size(); ++i) {
    const std::string& t = texts[i];
    // The last branch can only be '~', since the constructor refuses other signs.
    const bool ok = c.boxes[i] == '-'   ? t.empty()
                    : c.boxes[i] == '+' ? !t.empty()
                    : c.boxes[i] == '0' ? t == marked_
                                        : t.empty() || t == marked_;
    if (!ok) return false;
  }
  return true;
}

CaseRun CaseTable::on(const std::function<std::string(const char* box)>& textOf) const {
  CaseRun run;
  run.tests_ = tests_;
  for (const BoxTest& t : tests_) run.texts_.push_back(textOf(t.box));
  for (const Case& c : cases_) {
    if (!fits(c, run.texts_)) continue;
    // Test i becomes bit i: "+-+" gives 1 + 4 = 5.
    uint32_t set = 0;
    for (size_t i = 0; i < tests_.size(); ++i)
      if (c.tests[i] == '+') set |= uint32_t{1} << i;
    // Cases with equal test sets would give the same answer for every record, so a set is kept
    // once.
    if (std::find(run.applied_.begin(), run.applied_.end(), set) == run.applied_.end()) run.applied_.push_back(set);
  }
  return run;
}

CaseRun CaseTable::on(const Window& window) const {
  return on([&window](const char* box) { return BoxText(window, box); });
}

bool CaseRun::holds(size_t test, const RecordView& r) const {
  const BoxTest& t = tests_[test];
  const std::string_view box = texts_[test];
  switch (t.kind) {
    case BoxTest::Kind::Equal:
    case BoxTest::Kind::AnyEqual:
      return std::any_of(t.fields.begin(), t.fields.end(), [&](int f) { return FieldOf(r, f) == box; });
    case BoxTest::Kind::From:
      // Texts are compared, not numbers: a box of "1000" passes the field "999", but a box of
      // "999" does not pass "1000".
      return box <= FieldOf(r, t.fields.front());
    case BoxTest::Kind::UpTo:
      return FieldOf(r, t.fields.front()) <= box;
  }
  return false;
}

// Set 0 has no test to fail and passes every record, whereas an empty applied_ passes none.
bool CaseRun::operator()(const RecordView& r) const {
  return std::any_of(applied_.begin(), applied_.end(), [&](uint32_t set) {
    for (size_t i = 0; i < tests_.size(); ++i)
      if ((set >> i & 1) && !holds(i, r)) return false;
    return true;
  });
}

}  // namespace wv
