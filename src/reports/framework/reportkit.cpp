#include "reports/framework/reportkit.h"

#include "datafiles/lookup.h"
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
QString Rule(int width) { return QString(width, QLatin1Char('-')); }
QString TitleLine(int spaces, const QString& title) { return Spaces(spaces) + CompanyName() + title; }
QString Text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

void RunningTotal::add(std::string_view text) {
  if (auto value = ParseNumber(text)) sum_ += *value;
}

QString RunningTotal::text() const { return QString::fromStdString(NumberText(sum_)); }
QString RunningTotal::moneyText() const { return QString::fromStdString(MoneyText(NumberText(sum_))); }

TwoWidthReport::TwoWidthReport() : preview_(forms::Get<ReportPreview>()) {
  preview_.List1->clearList();
  preview_.List2->clearList();
}

void TwoWidthReport::lines(const QString& portrait, const QString& landscape) {
  preview_.List1->addItem(portrait);
  preview_.List2->addItem(landscape);
}

void TwoWidthReport::rule() { lines(Rule(kPortraitRuleWidth), Rule(kLandscapeRuleWidth)); }

void TwoWidthReport::show(Window& reportWindow) {
  ReportPreview* preview = &preview_;
  reportWindow.closeThenShow([preview]() -> Window* { return preview; });
}

DetailReport::DetailReport() : preview_(forms::Get<DetailPreview>()) { preview_.List1->clearList(); }

void DetailReport::line(const QString& text) { preview_.List1->addItem(text); }

void DetailReport::show(Window& reportWindow) {
  DetailPreview* preview = &preview_;
  reportWindow.closeThenShow([preview]() -> Window* { return preview; });
}

bool WalkReportFile(const std::string& fileName, int fieldCount, const std::function<void(const RecordView&)>& visit) {
  TheDesktop().busy(true);
  const bool read = WalkRecords(fileName, fieldCount, visit);
  TheDesktop().busy(false);
  return read;
}

ProductNames::ProductNames() {
  catalog_.Load();
  for (int i = 0; i < catalog_.size(); ++i) firstRow_.emplace(FoldCase(catalog_.code(i)), i);
}

QString ProductNames::nameOf(std::string_view code) const {
  auto it = firstRow_.find(FoldCase(code));
  return it == firstRow_.end() ? QString() : QString::fromStdString(catalog_.name(it->second));
}

}  // namespace wv
