#pragma once
// The category sections of a classified report.  A report run takes one
// reading of the category table (Classes.lgr, in file order) for counting,
// looking up and writing its sections.  The report files each listed record
// under its category: its portrait and landscape line and its values, which
// add up as the category's running totals.  At the end the driver writes
// every category that has lines, in file order, each closed by a short rule,
// a subtotal line and a full rule, and then, in a closing section of their
// own, the records whose category matches no code.  Every record reaches the
// totals; an empty category table simply has no sections but the last.
//
//   StockOutCategoryDriver driver;                    // reads Classes.lgr
//   ... for each record that passes:
//   const Row row = kColumns.row(r);
//   driver.add(r[L::Category], row, {ParseAddend(r[L::Quantity]), row.amount()});
//   ... after the last record:
//   driver.finish(*this);                             // sections, then the preview
//
// A driver of another format is a small subclass: its form name and its
// SectionFormat (the short rules and the subtotal lines).
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "desktop/linestore.h"
#include "reports/framework/reportkit.h"

namespace wv {

class ReportPreview;
class Window;

// The category table as one report run reads it.
class CategoryList {
 public:
  // Reads Classes.lgr (creating it empty when missing).
  static CategoryList Read();

  int count() const { return static_cast<int>(codes_.size()); }
  const QString& code(int row) const { return codes_[static_cast<size_t>(row)]; }
  // The name shown for a row: that of the last record with the row's code.
  QString name(int row) const;
  // The first row whose code equals the text exactly (case counts); -1 when
  // none.  The hosts list a record under a row only when this finds one.
  int rowOf(std::string_view code) const;

 private:
  // Finds a string_view without making a string of it.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<QString> codes_, names_;
  std::unordered_map<std::string, int, Hash, std::equal_to<>> first_, last_;
};

// How a driver closes a category: the short rules, the subtotal lines and
// the full rules of the two copies; sums are the category's totals as
// texts, in order.
struct SectionFormat {
  QString portraitShortRule, landscapeShortRule;
  std::vector<bool> money;  // per total: a money text (".00" when whole)
  QString (*portraitSubtotal)(const QString& code, const QString& name, const QStringList& sums);
  QString (*landscapeSubtotal)(const QString& code, const QString& name, const QStringList& sums);
  int portraitRule = 78, landscapeRule = 106;
};
SectionFormat QuantityAmountSections();  // quantity and amount
SectionFormat StockSections();           // balance, issued, received and loss

// One category's part of a report: its lines in each copy, as bytes, and
// its running totals.
struct CategoryRow {
  LineStore portrait, landscape;
  std::vector<RunningTotal> totals;
  bool empty() const { return portrait.empty(); }
  QStringList sumTexts(const std::vector<bool>& money) const;
};

inline constexpr const char* kUnmatchedCategoryName = "未分类";

class CategoryDriver;

// The rows of one part of a walk in parts (reportkit.h), filed by category
// on the part's own thread: each category's lines and the values of its
// rows, in file order.  The driver joins the parts in file order.
class CategoryPart {
 public:
  explicit CategoryPart(const CategoryDriver& driver);
  // As CategoryDriver::add: the row under its category or the closing
  // section, and its values for that category's totals.
  void add(std::string_view category, const Row& row, std::initializer_list<std::optional<Addend>> values);

 private:
  friend class CategoryDriver;
  struct Section {
    LineStore portrait, landscape;
    AddendList values;  // per row, one for each total
  };
  const CategoryDriver* driver_;
  std::vector<Section> sections_;  // one per category, then the closing section
};

class CategoryDriver {
 public:
  CategoryDriver(const char* formName, SectionFormat format);
  virtual ~CategoryDriver() = default;

  const QString& formName() const { return formName_; }
  const CategoryList& categories() const { return categories_; }
  int count() const { return categories_.count(); }
  // Files a record's row under its category, or under the closing section
  // when its category matches no code, and adds its values to the
  // category's totals, in the order of the format's sums.  A value that is
  // no number adds nothing.
  void add(std::string_view category, const Row& row, std::initializer_list<std::optional<Addend>> values);
  // The same with lines and values as texts.
  void add(std::string_view category, const QString& portrait, const QString& landscape,
           std::initializer_list<std::string_view> values);
  CategoryRow& row(int k) { return rows_[static_cast<size_t>(k)]; }
  CategoryRow& unmatched() { return rows_.back(); }
  // A part's rows after those filed so far, each under its category, and
  // their values added to the categories' totals in order.
  void join(CategoryPart& part);
  // The row of a record's category: its place in the category table, or
  // that of the closing section.
  size_t sectionOf(std::string_view category) const;
  size_t totalCount() const { return format_.money.size(); }

  // Moves the sections into the preview's two lists (the driver's rows are
  // empty afterwards).
  void writeSections(ReportPreview& preview);
  // Writes the sections, closes the host and shows the preview in its place.
  void finish(Window& host);

 private:
  CategoryRow& rowFor(std::string_view category);
  void writeSection(ReportPreview& preview, CategoryRow& row, const QString& code, const QString& name) const;

  QString formName_;
  SectionFormat format_;
  CategoryList categories_;
  std::vector<CategoryRow> rows_;  // one per category, then the closing section
};

// The drivers of the classified reports, by the report they serve.
class StockOutCategoryDriver : public CategoryDriver {  // the classified stock-out report
 public:
  StockOutCategoryDriver() : CategoryDriver("Form54", QuantityAmountSections()) {}
};
class PurchaseCategoryDriver : public CategoryDriver {  // the purchase report by category
 public:
  PurchaseCategoryDriver() : CategoryDriver("Form56", QuantityAmountSections()) {}
};
class PendingCategoryDriver : public CategoryDriver {  // the pending purchase report by category
 public:
  PendingCategoryDriver() : CategoryDriver("Form57", QuantityAmountSections()) {}
};
class StockCategoryDriver : public CategoryDriver {  // the stock report over all categories
 public:
  StockCategoryDriver() : CategoryDriver("Form59", StockSections()) {}
};

}  // namespace wv
