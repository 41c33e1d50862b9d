/*
 * Fills the two previews with report lines and walks the records those lines come from. A writer
 * empties its preview when it is made, takes the head first, then rows singly or as joined parts,
 * then the closing lines, and show() last, which publishes the lists and hands the screen over.
 * The previews are shared forms, so one report at a time can fill each. A walk in parts lets
 * several threads visit rows, while the joins into preview and totals stay on the calling thread.
 */
#include "reports/framework/reportkit.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

#include "datafiles/numbers.h"
#include "datafiles/together.h"
#include "desktop/desktop.h"
#include "desktop/shortage.h"
#include "reports/framework/detailpreview.h"
#include "reports/framework/reportpreview.h"
#include "session/sharedstate.h"
#include "session/systemsettings.h"

namespace wv {
namespace {

// A part of a walk in parts has at least this many rows, and a walk has
// at most a few parts to each of its threads.
constexpr size_t kPartRows = 4096;
constexpr size_t kPartsToAThread = 4;
constexpr size_t kMostThreads = 16;
std::atomic<size_t> partRows{kPartRows};

// Empties the lists of a preview a report did not finish and closes it.
void DropPreview(Window& preview, std::initializer_list<LineList*> lists) noexcept {
  // A preview already on the screen is left as it stands, lines included.
  if (preview.isModalShown()) return;
  // This runs from destructors while another exception is unwinding, where a second one escaping
  // would end the program.
  try {
    for (LineList* list : lists) list->clearList();
    preview.closeWindow();
  } catch (...) {  // nothing more to drop
  }
}

}  // namespace

void SetRangeNote(const QString& note) { Shared().Label24->setText(note); }
QString RangeNote() { return Shared().Label24->text(); }

// With one end empty the sentence is still built from both, leaving a gap on that side; the tail
// is used in this form only.
QString DateRangeNote(const QString& from, const QString& to, const QString& tail) {
  if (from.isEmpty() && to.isEmpty()) return QString::fromUtf8("打印从：所有的记录!");
  return QString::fromUtf8("打印从：") + from + QString::fromUtf8("至") + to + tail;
}

QString Spaces(int count) { return QString(count, QLatin1Char(' ')); }
QString Tabs(int count) { return QString(count, QLatin1Char('\t')); }
QString Rule(int width) { return QString(width, QLatin1Char('-')); }
QString TitleLine(int spaces, const QString& title) { return Spaces(spaces) + CompanyName() + title; }
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QString RunningTotal::text() const { return Text(NumberChars(sum_.value()).view()); }
QString RunningTotal::moneyText() const { return Text(NumberChars(sum_.value(), true).view()); }
QString RunningTotal::openedMoneyText() const { return added_ ? moneyText() : QStringLiteral("0"); }

// The count of exceptions in flight is kept, not a yes or no, so that a report made during some
// other unwinding is not taken for a failed one. Started at 0, the destructor sees 1 only when an
// exception is leaving the report.
TwoWidthReport::TwoWidthReport() : preview_(forms::Get<ReportPreview>()), failures_(std::uncaught_exceptions()) {
  preview_.List1->clearList();
  preview_.List2->clearList();
}

TwoWidthReport::~TwoWidthReport() {
  if (std::uncaught_exceptions() > failures_) DropPreview(preview_, {preview_.List1, preview_.List2});
}

void TwoWidthReport::head(const Head& head, const Columns& columns) {
  this->head(head, Text(columns.heading(Copy::Portrait)), Text(columns.heading(Copy::Landscape)));
}

void TwoWidthReport::head(const Head& head, const QString& portraitHeading, const QString& landscapeHeading) {
  // The widths are stored before any line is written because rule() reads them, here and later in
  // totals().
  portraitRule_ = head.portraitRule;
  landscapeRule_ = head.landscapeRule;
  both({});
  both({});
  lines(TitleLine(head.portraitSpaces, head.title), TitleLine(head.landscapeSpaces, head.title));
  both({});
  rule();
  lines(portraitHeading, landscapeHeading);
  rule();
}

void TwoWidthReport::add(const Row& row) {
  row.columns().writeBoth(row, preview_.List1->store(), preview_.List2->store());
}

void RowsPart::add(const Row& row) {
  row.columns().writeBoth(row, portrait, landscape);
}

void RowsPart::addPortrait(const Row& row) { row.columns().write(row, Copy::Portrait, portrait); }

// The part's lines are moved out, so a part can be joined once. With two totals the values q1, a1,
// q2, a2 give q1 and q2 to the first and a1 and a2 to the second; with no totals the values are
// ignored.
void TwoWidthReport::join(RowsPart& part, std::initializer_list<RunningTotal*> totals) {
  preview_.List1->store().take(std::move(part.portrait));
  preview_.List2->store().take(std::move(part.landscape));
  AddInTurn(part.values, totals.size(), [&](size_t k) -> RunningTotal& { return *totals.begin()[k]; });
}

void TwoWidthReport::lines(const QString& portrait, const QString& landscape) {
  preview_.List1->addItem(portrait);
  preview_.List2->addItem(landscape);
}

void TwoWidthReport::rule() { lines(Rule(portraitRule_), Rule(landscapeRule_)); }

// Spaces and hyphens together normally reach the full rule: {43, 35, 43, 63} gives 43 + 35 = 78
// and 43 + 63 = 106, the default widths.
void TwoWidthReport::totals(const TotalRules& rules, const QString& portrait, const QString& landscape) {
  lines(Spaces(rules.portraitSpaces) + Rule(rules.portraitHyphens),
        Spaces(rules.landscapeSpaces) + Rule(rules.landscapeHyphens));
  lines(portrait, landscape);
  rule();
}

void TwoWidthReport::show(Window& reportWindow) {
  preview_.List1->publish();
  preview_.List2->publish();
  // The lambda holds the preview itself and not this, so it does not depend on how long the report
  // object lives.
  ReportPreview* preview = &preview_;
  reportWindow.closeThenShow([preview]() -> Window* { return preview; });
}

DetailReport::DetailReport() : preview_(forms::Get<DetailPreview>()), failures_(std::uncaught_exceptions()) {
  preview_.List1->clearList();
}

DetailReport::~DetailReport() {
  if (std::uncaught_exceptions() > failures_) DropPreview(preview_, {preview_.List1});
}

void DetailReport::head(const QString& title, int spaces, int rule, const Columns& columns) {
  head(title, spaces, rule, Text(columns.heading(Copy::Portrait)));
}

void DetailReport::head(const QString& title, int spaces, int rule, const QString& heading) {
  line({});
  line({});
  line(TitleLine(spaces, title));
  line({});
  this->rule(rule);
  line(heading);
  this->rule(rule);
}

void DetailReport::add(const Row& row) { row.columns().write(row, Copy::Portrait, preview_.List1->store()); }

// Only the portrait lines are taken; values gathered in the part stay there, and the caller must
// add them to its totals.
void DetailReport::join(RowsPart& part) { preview_.List1->store().take(std::move(part.portrait)); }

void DetailReport::line(const QString& text) { preview_.List1->addItem(text); }

void DetailReport::show(Window& reportWindow) {
  preview_.List1->publish();
  DetailPreview* preview = &preview_;
  reportWindow.closeThenShow([preview]() -> Window* { return preview; });
}

void ReportClick(Window& window, const std::function<void()>& make) {
  WithinMemory([&] {
    BusyPointer busy;
    make();
    // A closed window is the sign that show() was reached; a make() that returns early leaves it
    // open and the pointer ends with the click.
    if (window.isClosed()) busy.untilShown();  // handed over to its preview
  });
}

bool WalkReportFile(const std::string& fileName, int fieldCount, const std::function<void(const RecordView&)>& visit) {
  const BusyPointer busy;
  return WalkRecords(fileName, fieldCount, visit);
}

void WalkReportTable(const RecordTable& table, const std::function<void(const RecordView&)>& visit) {
  const BusyPointer busy;
  ReadingFile(table.fileName(), [&] {
    for (size_t row = 0; row < table.size(); ++row) visit(table.view(row));
  });
}

void VisitInParts(const RecordTable& table, size_t parts,
                  const std::function<void(size_t part, size_t row, const RecordView&)>& visit) {
  // No part is empty unless the table is: an empty table still gives one part, whose loop runs
  // zero times.
  parts = std::max<size_t>(1, std::min(parts, table.size()));
  // Each thread takes the next part not yet taken until none is left, so a
  // thread that runs slower (its processor shared with other work) takes
  // fewer of them, and the walk ends when the last part does.
  std::atomic<size_t> next{0};
  const auto work = [&table, &visit, &next, parts] {
    // fetch_add hands each part number to one thread only, which is why a visit may write to its
    // part without a lock.
    for (size_t k = next.fetch_add(1); k < parts; k = next.fetch_add(1)) {
      // Neighbouring parts share a boundary, so no row is missed or visited twice: 10 rows in 3
      // parts give 0-3, 3-6 and 6-10, the end excluded.
      const size_t first = table.size() * k / parts, end = table.size() * (k + 1) / parts;
      for (size_t row = first; row < end; ++row) visit(k, row, table.view(row));
    }
  };
  const BusyPointer busy;
  ReadingFile(table.fileName(), [&] {
    const std::vector<std::function<void()>> jobs(std::min(parts, ReportThreads()), work);
    RunTogether(jobs);
  });
}

// With 4096 rows to a part, 8191 rows stay one part and 100000 make 24, if the threads allow that
// many; 16 threads cap it at 64.
size_t ReportParts(size_t rows) {
  // A few parts to a thread, so that the threads end together.
  return std::clamp<size_t>(rows / ReportPartRows(), 1, kPartsToAThread * ReportThreads());
}

size_t ReportThreads() {
  // A thread for each processor, and two at the least: a machine of one
  // processor walks a large table on two threads as well.
  return std::min<size_t>(kMostThreads, std::max(2u, std::thread::hardware_concurrency()));
}

// Zero becomes 1 because ReportParts() divides by this number.
void SetReportPartRows(size_t rows) { partRows = std::max<size_t>(1, rows); }
size_t ReportPartRows() { return partRows; }

ProductNames::ProductNames() { catalog_.Load(); }

std::string_view ProductNames::name(std::string_view code) const { return nameAt(catalog_.FirstRowWithCode(code)); }

std::vector<int> ProductNames::rowsOf(const RecordTable& table, int codeField) const {
  return ReadingFile(table.fileName(), [&] {
    // Sized in full before the walk, so the threads write to separate elements and the vector
    // never moves under them.
    std::vector<int> rows(table.size(), -1);
    VisitInParts(table, ReportParts(table.size()), [&](size_t, size_t row, const RecordView& r) {
      rows[row] = catalog_.FirstRowWithCode(r[codeField]);
    });
    return rows;
  });
}

}  // namespace wv
