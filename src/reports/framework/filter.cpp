/*
 * Turns the filled boxes of a query into a test on single records. The box texts give a fill
 * pattern with one sign per condition. The exception lists then decide whether that pattern lists
 * anything, and each filled condition becomes a test. A FilterRun holds its own copies of the
 * texts, so one run judges every record by the same values even if the boxes change meanwhile.
 */
#include "reports/framework/filter.h"

#include <algorithm>
#include <stdexcept>

#include "datafiles/numbers.h"
#include "desktop/controls.h"
#include "desktop/window.h"

namespace wv {

Filter::Filter(std::initializer_list<Condition> conditions) : conditions_(conditions) {}

// A '<' or '>' is accepted only where the condition is a pair: for a pair followed by a single
// box, "<+" fits and "+<" throws. A null pattern counts as empty and fits only a filter without
// conditions.
std::string Filter::checked(const char* pattern) const {
  const std::string p = pattern ? pattern : "";
  bool ok = p.size() == conditions_.size();
  for (size_t i = 0; ok && i < p.size(); ++i)
    ok = p[i] == '-' || p[i] == '+' || (conditions_[i].pair() && (p[i] == '<' || p[i] == '>'));
  if (!ok) throw std::invalid_argument("filter pattern " + p + " does not fit its conditions");
  return p;
}

Filter& Filter::never(const char* pattern) {
  never_.push_back(checked(pattern));
  return *this;
}

Filter& Filter::allow(const char* pattern) {
  allow_.push_back(checked(pattern));
  return *this;
}

std::string Filter::pattern(const std::function<std::string(const char* box)>& textOf) const {
  std::string p;
  for (const Condition& c : conditions_) {
    const bool low = !textOf(c.box).empty();
    const bool high = c.pair() && !textOf(c.to).empty();
    if (!c.pair()) p += low ? '+' : '-';
    else p += low && high ? '+' : low ? '>' : high ? '<' : '-';
  }
  return p;
}

FilterRun Filter::on(const std::function<std::string(const char* box)>& textOf) const {
  FilterRun run;
  const std::string p = pattern(textOf);
  const bool half = p.find_first_of("<>") != std::string::npos;
  // never() is looked up first, so it wins over allow() and endsAlone(). An allowed pattern must
  // match as a whole: allow("--<+") does not cover "+-<+", which still lists nothing.
  if (std::find(never_.begin(), never_.end(), p) != never_.end() ||
      (half && !endsAlone_ && std::find(allow_.begin(), allow_.end(), p) == allow_.end())) {
    run.nothing_ = true;
    return run;
  }
  for (size_t i = 0; i < conditions_.size(); ++i) {
    if (p[i] == '-') continue;
    const Condition& c = conditions_[i];
    FilterRun::Test t{c.kind, c.field, {}, {}};
    t.lowBound = p[i] == '+' || p[i] == '>';
    t.highBound = c.pair() && (p[i] == '+' || p[i] == '<');
    if (t.lowBound) t.low = textOf(c.box);
    if (t.highBound) t.high = textOf(c.to);
    if (c.kind == Condition::Kind::NumberRange) {
      const auto low = ParseNumber(t.low), high = ParseNumber(t.high);
      // A filled bound that is no number clears the flag, and the run then passes no record. The
      // zeros put in below for a missing number are never compared.
      t.numbers = (!t.lowBound || low) && (!t.highBound || high);
      t.lowNumber = low.value_or(0);
      t.highNumber = high.value_or(0);
    }
    run.tests_.push_back(std::move(t));
  }
  return run;
}

std::string BoxText(const Window& window, const char* box) {
  const TextBox* b = window.control<TextBox>(QString::fromLatin1(box));
  return b ? b->text().toStdString() : std::string();
}

FilterRun Filter::on(const Window& window) const {
  return on([&window](const char* box) { return BoxText(window, box); });
}

bool FilterRun::operator()(const RecordView& r) const {
  if (nothing_) return false;
  for (const Test& t : tests_) {
    // Fields count from 1. A number outside the record reads as empty text, which fails an Equal
    // test because its box is known to be filled.
    const std::string_view v = t.field >= 1 && t.field <= r.fieldCount() ? r[t.field] : std::string_view();
    switch (t.kind) {
      case Condition::Kind::Equal:
        if (v != t.low) return false;
        break;
      case Condition::Kind::TextRange:
        if ((t.lowBound && v < t.low) || (t.highBound && v > t.high)) return false;
        break;
      case Condition::Kind::NumberRange: {
        if (!t.numbers) return false;
        const auto n = ParseNumber(v);
        if (!n || (t.lowBound && *n < t.lowNumber) || (t.highBound && *n > t.highNumber)) return false;
        break;
      }
    }
  }
  return true;
}

}  // namespace wv
