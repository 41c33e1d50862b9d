/*
 * Gives report windows with a date range and three more boxes their layout, data and listings.
 * Conditions turns the short spec into the rows and keys QueryWindow builds from, load reads the
 * table, and a start by click or key goes through begin, which sets the range note and calls
 * report(). listDetail and listByCategory share one pattern: the filter is bound to the window,
 * passing records become rows in parts, and the parts are joined before the closing step.
 */
#include "reports/framework/datedquery.h"

#include <QKeyEvent>

#include "desktop/texts.h"
#include "reports/framework/categorydriver.h"
#include "reports/framework/reportkit.h"

namespace wv {
namespace {

ConditionSpec Conditions(const DatedQuerySpec& spec) {
  ConditionRow last = Box("Label4", spec.lastLabel, "Text4");
  if (spec.lastButton.name) last = last.withButton(spec.lastButton.name, spec.lastButton.caption);
  return {
      .caption = spec.caption,
      .rows = {Pair("Label1(0)", "日期：", "Text1", "Label5", "至", "Text5").withButton("Command1", ".."),
               Box("Label2", spec.clerkLabel, "Text2"), Box("Label3", spec.productLabel, "Text3"), last},
      .start = {"Command2", "开始(&E)"},
      .cancel = {"Command3", "取消(&C)"},
      .dates = {"Text1", "Text5", "Command1"},
      .notes = {{"Text1", "Text5", "打印从："}},
      .halfRangeNote = true,
      // The start button's keys are the window's own (startByKey).
      .keys = {{"Text1", {"Text5", kSelect}, {kCancel}},
               {"Text5", {"Text2"}, {"Text1"}},
               {"Text2", {"Text3", kSelect}, {"Text1", kSelect}},
               {"Text3", {"Text4", kSelect}, {"Text2", kSelect}},
               {"Text4", {"Command2"}, {"Text1", kSelect}}},
  };
}

}  // namespace

// The names must be those Conditions gives its boxes, because the filter meets the window only
// later, in filter.on.
Filter DatedFilter(int dateField, int text2Field, int text3Field, int text4Field) {
  return Filter{DateRange(dateField, "Text1", "Text5"), Equal(text2Field, "Text2"), Equal(text3Field, "Text3"),
                Equal(text4Field, "Text4")};
}

DatedQueryWindow::DatedQueryWindow(const QString& formName, const DatedQuerySpec& spec)
    : QueryWindow(formName, Conditions(spec)), spec_(spec) {
  // The base constructor has made these controls by now, so the lookups find them.
  Text1 = box("Text1");
  Text5 = box("Text5");
  Text2 = box("Text2");
  Text3 = box("Text3");
  Text4 = box("Text4");
  Command1 = button("Command1");
  Command2 = button("Command2");
  Command3 = button("Command3");
  Label8 = add<Label>("Label8", 0, 0, 0, 0);
  Label8->hide();
  // Enter here ends in startByKey, with the key's note tail, where a click ends in start().
  Command2->onKey = [this](QKeyEvent* e) {
    if (IsEnter(e)) {
      // Enter in Text4 moves the focus to this button, so a key held down would go on to start the
      // report; its repeats are taken but do nothing.
      if (!e->isAutoRepeat()) ReportClick(*this, [this] { startByKey(); });
      return true;
    }
    if (IsEsc(e)) {
      Text1->setFocus();
      return true;
    }
    return false;
  };
}

void DatedQueryWindow::load() {
  QueryWindow::load();
  records_.load(spec_.file, spec_.fieldCount);
}

QString DatedQueryWindow::mode() const { return Label8->text(); }

void DatedQueryWindow::start() { begin(spec_.clickNoteTail); }
void DatedQueryWindow::startByKey() { begin(spec_.keyNoteTail); }

void DatedQueryWindow::begin(const char* noteTail) {
  // Set before the empty check, so the note follows the boxes even when there are no records to
  // report.
  SetRangeNote(DateRangeNote(Text1->text(), Text5->text(), U(noteTail)));
  if (records_.empty()) return;
  report();
}

void DatedQueryWindow::walk(const std::function<void(const RecordView&)>& visit) const {
  WalkReportTable(records_, visit);
}

void DatedQueryWindow::listDetail(const Filter& filter, const char* title, int titleSpaces, int rule,
                                   const Columns& columns) {
  const FilterRun passes = filter.on(*this);
  DetailReport out;
  out.head(U(title), titleSpaces, rule, columns);
  WalkReportTableInParts<RowsPart>(
      records_,
      [&](RowsPart& part, const RecordView& r) {
        // No texts are given with the row, so a Given column would show empty here.
        if (passes(r)) part.addPortrait(columns.row(r));
      },
      [&](RowsPart& part) { out.join(part); });
  out.rule(rule);
  out.show(*this);
}

void DatedQueryWindow::listByCategory(const Filter& filter, const Head& head, const Columns& columns,
                                      CategoryDriver& driver, int categoryField, int quantityField) {
  const FilterRun passes = filter.on(*this);
  TwoWidthReport out;
  out.head(head, columns);
  WalkReportTableInParts<CategoryPart>(
      records_, [&] { return CategoryPart(driver); },
      [&](CategoryPart& part, const RecordView& r) {
        if (!passes(r)) return;
        // Built only for a passing record; the one row serves both the line and the amount, which
        // has no value when, for example, the quantity is no number.
        const Row row = columns.row(r);
        part.add(r[categoryField], row, {ParseAddend(r[quantityField]), row.amount()});
      },
      [&](CategoryPart& part) { driver.join(part); });
  driver.finish(*this);
}

}  // namespace wv
