/*
 * Groups report lines by category and writes them to the preview with subtotals. The driver reads
 * the category table once and keeps one row per category plus a last one for unmatched records.
 * Lines arrive directly through add, or are gathered in CategoryPart objects and merged by join.
 * finish comes last: it moves the lines into the preview's two lists, then closes the host and
 * shows the preview.
 */
#include "reports/framework/categorydriver.h"

#include <stdexcept>

#include "datafiles/coderecord.h"
#include "datafiles/datafile.h"
#include "reports/framework/reportpreview.h"

namespace wv {
namespace {

QString SectionHead(const QString& code, const QString& name) { return code + Spaces(4) + name + QLatin1Char(':'); }

}  // namespace

CategoryList CategoryList::Read() {
  CategoryList list;
  EnsureFile(kCategoryFile);
  for (const CodeRecord& r : LoadTyped<CodeRecord>(kCategoryFile)) {
    const int row = list.count();
    list.codes_.push_back(QString::fromStdString(r.code));
    list.names_.push_back(QString::fromStdString(r.displayName));
    // emplace keeps the first row of a repeated code, while the assignment below keeps the last.
    // With code "A" in rows 0 and 2, records are filed under row 0 but the section bears the name
    // from row 2.
    list.first_.emplace(r.code, row);
    list.last_[r.code] = row;
  }
  return list;
}

// The code must come back from QString unchanged, because at() throws on a key it does not hold.
QString CategoryList::name(int row) const {
  return names_[static_cast<size_t>(last_.at(codes_[static_cast<size_t>(row)].toStdString()))];
}

int CategoryList::rowOf(std::string_view code) const {
  auto it = first_.find(code);
  return it == first_.end() ? -1 : it->second;
}

// The flags follow the order of the sums: the quantity is written as a plain number, the amount as
// money.
SectionFormat QuantityAmountSections() {
  return {Spaces(43) + Rule(35), Spaces(52) + Rule(54), {false, true},
          [](const QString& code, const QString& name, const QStringList& sums) {
            return SectionHead(code, name) + Tabs(5) + sums[0] + Tabs(2) + Spaces(3) + sums[1];
          },
          [](const QString& code, const QString& name, const QStringList& sums) {
            return SectionHead(code, name) + Tabs(7) + sums[0] + Tabs(4) + sums[1];
          }};
}

SectionFormat StockSections() {
  return {Spaces(28) + Rule(50), Spaces(29) + Rule(77), {false, false, false, false},
          [](const QString& code, const QString& name, const QStringList& sums) {
            return SectionHead(code, name) + Tabs(3) + sums[0] + Tabs(2) + sums[1] + Tabs(2) + sums[2] + Tabs(1) + sums[3];
          },
          [](const QString& code, const QString& name, const QStringList& sums) {
            return SectionHead(code, name) + Tabs(3) + sums[0] + Tabs(2) + sums[1] + Tabs(2) + sums[2] + Tabs(2) + sums[3] +
                   Tabs(2) + QLatin1Char('*');
          }};
}

// The result has one text per flag, with a fresh total standing in for a missing one, so the
// subtotal functions can index sums without a check.
QStringList CategoryRow::sumTexts(const std::vector<bool>& money) const {
  QStringList out;
  for (size_t i = 0; i < money.size(); ++i) {
    const RunningTotal total = i < totals.size() ? totals[i] : RunningTotal{};
    out << (money[i] ? total.moneyText() : total.text());
  }
  return out;
}

CategoryDriver::CategoryDriver(const char* formName, SectionFormat format)
    : formName_(QString::fromLatin1(formName)), format_(std::move(format)), categories_(CategoryList::Read()) {
  // The extra row is the closing section: with 3 categories there are 4 rows, and unmatched
  // records go to index 3.
  rows_.resize(static_cast<size_t>(categories_.count()) + 1);
  for (CategoryRow& row : rows_) row.totals.resize(format_.money.size());
}

size_t CategoryDriver::sectionOf(std::string_view category) const {
  const int k = categories_.rowOf(category);
  return k < 0 ? rows_.size() - 1 : static_cast<size_t>(k);
}

CategoryRow& CategoryDriver::rowFor(std::string_view category) { return rows_[sectionOf(category)]; }

// Lines are moved out and values cleared, so a part is used up by its join. Parts have to be
// joined in file order, or the lines within a category would change their order.
void CategoryDriver::join(CategoryPart& part) {
  const size_t totals = totalCount();
  for (size_t k = 0; k < rows_.size() && k < part.sections_.size(); ++k) {
    CategoryPart::Section& from = part.sections_[k];
    CategoryRow& into = rows_[k];
    into.portrait.take(std::move(from.portrait));
    into.landscape.take(std::move(from.landscape));
    // Values lie row after row, with two totals as q1, a1, q2, a2; the count tells where the next
    // row begins.
    AddInTurn(from.values, totals, [&into](size_t t) -> RunningTotal& { return into.totals[t]; });
    from.values.clear();
  }
}

// The part sizes its sections from the driver, so any index from sectionOf fits. It keeps a
// pointer to the driver, which must outlive it.
CategoryPart::CategoryPart(const CategoryDriver& driver)
    : driver_(&driver), sections_(static_cast<size_t>(driver.count()) + 1) {}

void CategoryPart::add(std::string_view category, const Row& row, std::initializer_list<std::optional<Addend>> values) {
  // The join adds a part's values to the totals in turn.
  if (values.size() != driver_->totalCount()) throw std::logic_error("CategoryPart: one value for each total");
  Section& section = sections_[driver_->sectionOf(category)];
  row.columns().writeBoth(row, section.portrait, section.landscape);
  // A missing value is stored as a default Addend rather than skipped; a gap would shift all later
  // values to the wrong totals.
  for (const std::optional<Addend>& v : values) section.values.push_back(v.value_or(Addend()));
}

// Values beyond the number of totals are ignored, and totals without a value stay as they are,
// unlike in CategoryPart::add, which throws on a wrong count.
void CategoryDriver::add(std::string_view category, const Row& line, std::initializer_list<std::optional<Addend>> values) {
  CategoryRow& row = rowFor(category);
  line.columns().writeBoth(line, row.portrait, row.landscape);
  size_t i = 0;
  for (const std::optional<Addend>& v : values)
    if (i < row.totals.size()) row.totals[i++].add(v);
}

void CategoryDriver::add(std::string_view category, const QString& portrait, const QString& landscape,
                         std::initializer_list<std::string_view> values) {
  CategoryRow& row = rowFor(category);
  // The byte arrays are kept in locals because the string views below point into them.
  const QByteArray p = portrait.toUtf8(), l = landscape.toUtf8();
  row.portrait.add(std::string_view(p.constData(), static_cast<size_t>(p.size())));
  row.landscape.add(std::string_view(l.constData(), static_cast<size_t>(l.size())));
  size_t i = 0;
  for (std::string_view v : values)
    if (i < row.totals.size()) row.totals[i++].add(v);
}

void CategoryDriver::writeSection(ReportPreview& preview, CategoryRow& row, const QString& code,
                                  const QString& name) const {
  // Only the portrait store is tested, which is enough because every add writes both copies. A
  // category without lines gets no rule or subtotal.
  if (row.empty()) return;
  preview.List1->store().take(std::move(row.portrait));
  preview.List2->store().take(std::move(row.landscape));
  // Taking the lines leaves the totals in place, so the sums can still be read here.
  const QStringList sums = row.sumTexts(format_.money);
  preview.List1->addItem(format_.portraitShortRule);
  preview.List1->addItem(format_.portraitSubtotal(code, name, sums));
  preview.List1->addItem(Rule(format_.portraitRule));
  preview.List2->addItem(format_.landscapeShortRule);
  preview.List2->addItem(format_.landscapeSubtotal(code, name, sums));
  preview.List2->addItem(Rule(format_.landscapeRule));
}

// A later row with a repeated code never receives lines, since sectionOf finds the first one, and
// so it writes nothing. The lists are published only after the closing section is in.
void CategoryDriver::writeSections(ReportPreview& preview) {
  for (int k = 0; k < categories_.count(); ++k)
    writeSection(preview, rows_[static_cast<size_t>(k)], categories_.code(k), categories_.name(k));
  writeSection(preview, rows_.back(), QString(), QString::fromUtf8(kUnmatchedCategoryName));
  preview.List1->publish();
  preview.List2->publish();
}

void CategoryDriver::finish(Window& host) {
  // The lambda copies this pointer, so it does not depend on a local of finish when the preview is
  // asked for.
  ReportPreview* preview = &forms::Get<ReportPreview>();
  writeSections(*preview);
  host.closeThenShow([preview]() -> Window* { return preview; });
}

}  // namespace wv
