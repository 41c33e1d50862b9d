#include "reports/framework/reportkit.h"

#include "datafiles/numbers.h"
#include "desktop/desktop.h"
#include "reports/framework/detailpreview.h"
#include "reports/framework/reportpreview.h"
#include "session/sharedstate.h"
#include "session/systemsettings.h"

namespace wv {

void SetRangeNote(const QString& note) { Shared().Label24->setText(note); }
QString RangeNote() { return Shared().Label24->text(); }

QString DateRangeNote(const QString& from, const QString& to, const QString& tail) {
  if (from.isEmpty() && to.isEmpty()) return QString::fromUtf8("打印从：所有的记录!");
  return QString::fromUtf8("打印从：") + from + QString::fromUtf8("至") + to + tail;
}

QString Spaces(int count) { return QString(count, QLatin1Char(' ')); }
QString Tabs(int count) { return QString(count, QLatin1Char('\t')); }
QString Rule(int width) { return QString(width, QLatin1Char('-')); }
QString TitleLine(int spaces, const QString& title) { return Spaces(spaces) + CompanyName() + title; }
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

void RunningTotal::add(std::string_view text) { add(ParseNumber(text)); }

QString RunningTotal::text() const { return Text(NumberChars(sum_).view()); }
QString RunningTotal::moneyText() const { return Text(NumberChars(sum_, true).view()); }
QString RunningTotal::openedMoneyText() const { return added_ ? moneyText() : QStringLiteral("0"); }

TwoWidthReport::TwoWidthReport() : preview_(forms::Get<ReportPreview>()) {
  preview_.List1->clearList();
  preview_.List2->clearList();
}

void TwoWidthReport::head(const Head& head, const Columns& columns) {
  this->head(head, Text(columns.heading(Copy::Portrait)), Text(columns.heading(Copy::Landscape)));
}

void TwoWidthReport::head(const Head& head, const QString& portraitHeading, const QString& landscapeHeading) {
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
  row.columns().write(row, Copy::Portrait, preview_.List1->store());
  row.columns().write(row, Copy::Landscape, preview_.List2->store());
}

void TwoWidthReport::lines(const QString& portrait, const QString& landscape) {
  preview_.List1->addItem(portrait);
  preview_.List2->addItem(landscape);
}

void TwoWidthReport::rule() { lines(Rule(portraitRule_), Rule(landscapeRule_)); }

void TwoWidthReport::totals(const TotalRules& rules, const QString& portrait, const QString& landscape) {
  lines(Spaces(rules.portraitSpaces) + Rule(rules.portraitHyphens),
        Spaces(rules.landscapeSpaces) + Rule(rules.landscapeHyphens));
  lines(portrait, landscape);
  rule();
}

void TwoWidthReport::show(Window& reportWindow) {
  preview_.List1->publish();
  preview_.List2->publish();
  ReportPreview* preview = &preview_;
  reportWindow.closeThenShow([preview]() -> Window* { return preview; });
}

DetailReport::DetailReport() : preview_(forms::Get<DetailPreview>()) { preview_.List1->clearList(); }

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

void DetailReport::line(const QString& text) { preview_.List1->addItem(text); }

void DetailReport::show(Window& reportWindow) {
  preview_.List1->publish();
  DetailPreview* preview = &preview_;
  reportWindow.closeThenShow([preview]() -> Window* { return preview; });
}

bool WalkReportFile(const std::string& fileName, int fieldCount, const std::function<void(const RecordView&)>& visit) {
  TheDesktop().busy(true);
  const bool read = WalkRecords(fileName, fieldCount, visit);
  TheDesktop().busy(false);
  return read;
}

void WalkReportTable(const RecordTable& table, const std::function<void(const RecordView&)>& visit) {
  TheDesktop().busy(true);
  for (size_t row = 0; row < table.size(); ++row) visit(table.view(row));
  TheDesktop().busy(false);
}

ProductNames::ProductNames() { catalog_.Load(); }

std::string_view ProductNames::name(std::string_view code) const {
  const int row = catalog_.FirstRowWithCode(code);
  return row < 0 ? std::string_view() : std::string_view(catalog_.name(row));
}

}  // namespace wv
