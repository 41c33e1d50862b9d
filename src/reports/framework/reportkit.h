#pragma once
// The report kit: a report is a condition description (ConditionSpec), a filter and its columns;
// the kit does the rest in one walk of the report's file.
//
// The pieces (each header has its own notes and an example):
//   conditions.h  ConditionSpec and QueryWindow: the condition window built
//                 from its rows of boxes, its start and cancel buttons, the
//                 date boxes with their ".." reset, the Enter and Esc keys,
//                 and the range note rule (writeRangeNote()).
//   filter.h      Filter: Equal, TextRange/DateRange and NumberRange
//                 conditions on record fields, and the table of which filled
//                 boxes apply which (never()/allow() patterns).  on(window)
//                 reads the boxes once; the result tests a record.
//   casetable.h   CaseTable: for boxes that decide the tests case by case
//                 (a marked text such as "0000" told apart from others),
//                 the table of cases as data; on(window) as a filter's.
//   columns.h     Columns: heading, value and what stands before it in the
//                 portrait and landscape lines; a value is a field, a text
//                 the report gives with the row (Given(k)), or the Amount.
//                 columns.row(r, {given...}) makes a record's Row.
//   this file     the writers: TwoWidthReport and DetailReport (head, rows,
//                 total lines, show), RunningTotal, the walks, ProductNames.
//   categorydriver.h  the sections of a classified report.
//   datedquery.h  DatedQueryWindow: the condition window of the dated
//                 reports (dates, clerk, product, a last box, the mode label).
//   headerlisting.h   ListHeaders: a file of document headers, unfiltered.
//   reportwindows.h   ReportEntry: a family registers its windows with the
//                 report menus from its own folder.
//
// Records are read by field name: r[IssueLineRecord::Quantity] (record.h).
// Report lines go to the previews as UTF-8 bytes and become QStrings only
// where they are drawn, printed or exported; a row is written once into
// each copy, so a report of a million records fills its preview in well
// under a second.  Totals add number texts (RunningTotal::add(r[field])) or
// a row's amount (add(row.amount())).
//
// A whole report window (the loss and return report in
// corrections/lossreturnreport.cpp is the model):
//
//   using L = IssueLineRecord;
//   const ConditionSpec kConditions{.caption = "分类查询", .rows = {...}, .dates = {...}, .notes = {...}};
//   const Filter kFilter{DateRange(L::IssueDate, "Text1", "Text5"), Equal(L::IssueClerk, "Text2")};
//   const Columns kColumns{{"编号", L::ProductCode, "", ""}, ...,
//                          {"合计", Amount(L::Quantity, L::UnitPrice), "\t   ", "\t\t"}};
//
//   void MyReport::start() {
//     writeRangeNote();
//     const FilterRun passes = kFilter.on(*this);
//     TwoWidthReport out;                                   // empties both lists
//     out.head({"出库报表", 24, 36}, kColumns);               // seven head lines in each copy
//     RunningTotal quantity, amount;
//     WalkReportFile<L>(files::kIssueLines, [&](const RecordView& r) {
//       if (!passes(r)) return;
//       const Row row = kColumns.row(r);
//       quantity.add(r[L::Quantity]);
//       amount.add(row.amount());
//       out.add(row);
//     });
//     out.totals({43, 35, 43, 63}, U("出库合计：") + Spaces(41) + quantity.text() + ..., ...);
//     out.show(*this);                                      // closes this, shows the preview
//   }
//   const ReportEntry kEntry{"Form34", Opens<MyReport>};    // the menus find it
//
// Classified reports file each row with a category driver instead of
// out.add(row), and let it finish the report (driver.finish(*this)):
//   driver.add(r[L::Category], row, {ParseAddend(r[L::Quantity]), row.amount()});
//
// A report of a table read before walks it in parts on several threads:
// each part writes its rows and values into a RowsPart (or a CategoryPart),
// and the parts are joined in file order into the preview and the totals:
//
//   WalkReportTableInParts<RowsPart>(records_, [&](RowsPart& part, const RecordView& r) {
//     if (!passes(r)) return;
//     const Row row = kColumns.row(r);
//     part.value(r[L::Quantity]);
//     part.value(row.amount());
//     part.add(row);
//   }, [&](RowsPart& part) { out.join(part, {&quantity, &amount}); });
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/numbersum.h"
#include "datafiles/productcatalog.h"
#include "datafiles/record.h"
#include "datafiles/recordtable.h"
#include "datafiles/toolarge.h"
#include "desktop/linestore.h"
#include "reports/framework/columns.h"
#include "reports/framework/conditions.h"
#include "reports/framework/filter.h"
#include "reports/framework/reportwindows.h"

namespace wv {

class DetailPreview;
class LineList;
class ReportPreview;
class Window;

// The range sentence that the two-width prints put into their trailer.
void SetRangeNote(const QString& note);
QString RangeNote();
// "打印从：所有的记录!" when both ends are empty, else
// "打印从：" from "至" to and the tail ("记录!" unless given).
QString DateRangeNote(const QString& from, const QString& to, const QString& tail = QString::fromUtf8("记录!"));

// Pieces of report lines.
QString Spaces(int count);
QString Tabs(int count);
QString Rule(int width);  // hyphens
// A title: spaces, the company name, the report's name.
QString TitleLine(int spaces, const QString& title);
QString Text(std::string_view utf8);  // a field as a QString

// A sum of numbers, added as the total's text is added to: after each
// number the sum is written as its shortest text and read back (NumberSum),
// so it has no error built up over many lines, in one walk or in parts.  A
// text or a value that is not a finite number adds nothing.  Its text is
// the shortest form; a money text gets ".00" when whole.
// openedMoneyText() is the money text once anything was added (a value that
// is no number too), and "0" before: a report's amount total that no record
// reached.
class RunningTotal {
 public:
  void add(std::string_view text) { add(ParseAddend(text)); }
  void add(const Addend& number) {
    sum_.add(number);
    added_ = true;
  }
  void add(const std::optional<Addend>& number) {
    if (number) sum_.add(*number);
    added_ = true;
  }
  // A value worked out: it adds as its text would.
  void add(double value) { add(AddendOf(value)); }
  void add(std::optional<double> value) { add(value ? AddendOf(*value) : std::nullopt); }
  double value() const { return sum_.value(); }
  bool added() const { return added_; }
  QString text() const;
  QString moneyText() const;
  QString openedMoneyText() const;

 private:
  NumberSum sum_;
  bool added_ = false;
};

// Adds the numbers of a part to `count` totals in turn, in file order: the
// first number to total(0), the next to total(1), and after the last total
// the first again.  The numbers must be whole turns: a part that gave a
// total no number for a row would shift every later number to another
// total.
template <class Total>
void AddInTurn(const AddendList& numbers, size_t count, Total total) {
  if (count == 0) return;
  if (numbers.size() % count != 0) throw std::logic_error("AddInTurn: the values are not whole turns of the totals");
  size_t k = 0;
  numbers.forEach([&](const Addend& n) {
    total(k).add(n);
    if (++k == count) k = 0;  // a counter that wraps: cheaper than a remainder per value
  });
}

// The head of a report: two empty lines, the title (spaces, the company
// name, the title), an empty line, a rule, the column headings and the rule
// again.  The rules are also the report's own: rule() and the total lines
// use their widths.
struct Head {
  QString title;
  int portraitSpaces, landscapeSpaces;
  int portraitRule = 78, landscapeRule = 106;
};

// The closing lines of a plain report: a short rule (spaces, then hyphens)
// and the total line in each copy, then the full rule.
struct TotalRules {
  int portraitSpaces, portraitHyphens, landscapeSpaces, landscapeHyphens;
};

// The rows of one part of a walk in parts: their lines in each copy and
// their values for the report's totals, in file order.
struct RowsPart {
  LineStore portrait, landscape;
  AddendList values;  // per row, one for each total, as the row adds them
  void add(const Row& row);           // the row's two lines
  void addPortrait(const Row& row);   // its portrait line alone: a detail report's
  // A value that is no number adds nothing but still counts as added.
  void value(const std::optional<Addend>& number) { values.push_back(number.value_or(Addend())); }
  void value(std::string_view text) { value(ParseAddend(text)); }
};

// The two-width preview being filled: the portrait copy (List1) and the
// landscape copy (List2).
class TwoWidthReport {
 public:
  TwoWidthReport();  // empties both lists
  // A report that ends in a failure (it ran out of memory) drops the
  // preview it was filling: the preview is emptied and closed, never shown
  // half filled.
  ~TwoWidthReport();
  TwoWidthReport(const TwoWidthReport&) = delete;
  TwoWidthReport& operator=(const TwoWidthReport&) = delete;
  ReportPreview& preview() { return preview_; }
  void head(const Head& head, const Columns& columns);
  void head(const Head& head, const QString& portraitHeading, const QString& landscapeHeading);
  // A record's two lines.
  void add(const Row& row);
  // A part's rows after those written so far, and its values added to the
  // totals in turn (each row gives one value to each total, in order).
  void join(RowsPart& part, std::initializer_list<RunningTotal*> totals = {});
  void lines(const QString& portrait, const QString& landscape);
  void both(const QString& line) { lines(line, line); }
  void rule();
  void totals(const TotalRules& rules, const QString& portrait, const QString& landscape);
  // Closes the report window and shows the preview in its place.
  void show(Window& reportWindow);

 private:
  ReportPreview& preview_;
  int portraitRule_ = 78, landscapeRule_ = 106;
  int failures_;  // the exceptions in flight when the report started
};

// The detail preview being filled.  A detail report writes exactly its
// frame lines besides one line per record, because the print counts the
// records as the lines less the frame: head() writes seven of them and
// rule() the eighth.
class DetailReport {
 public:
  DetailReport();  // empties the list
  ~DetailReport();  // as ~TwoWidthReport
  DetailReport(const DetailReport&) = delete;
  DetailReport& operator=(const DetailReport&) = delete;
  DetailPreview& preview() { return preview_; }
  // Two empty lines, the title, an empty line, a rule, the headings (the
  // portrait places of the columns) and the rule again.
  void head(const QString& title, int spaces, int rule, const Columns& columns);
  void head(const QString& title, int spaces, int rule, const QString& heading);
  void add(const Row& row);  // the row's portrait line
  void join(RowsPart& part);  // a part's portrait lines
  void line(const QString& text);
  void rule(int width) { line(Rule(width)); }
  void show(Window& reportWindow);

 private:
  DetailPreview& preview_;
  int failures_;
};

// A click that makes a report (the start of a condition window, a menu's
// own listing).  The busy pointer shows from the click until the preview it
// hands over to is on the screen, or until the click ends when it shows
// none.  A report that runs out of memory is told (the file too large),
// its half-filled preview dropped, and the window stays as it was.
void ReportClick(Window& window, const std::function<void()>& make);

// The walks below end a walk that runs out of memory, in a visit or a
// join, with FileTooLarge naming the report's file (toolarge.h).

// Each record of a report's file once, in file order, reading only the
// fields it asks for; the busy pointer shows meanwhile.  False when the
// file could not be read (the user has been told).
bool WalkReportFile(const std::string& fileName, int fieldCount, const std::function<void(const RecordView&)>& visit);
template <class R>
bool WalkReportFile(const std::string& fileName, const std::function<void(const RecordView&)>& visit) {
  return WalkReportFile(fileName, FieldCount<R>(), visit);
}
// Each record of a table read before (the file as it was when the window
// opened), in file order; the busy pointer shows meanwhile.
void WalkReportTable(const RecordTable& table, const std::function<void(const RecordView&)>& visit);

// Each row of a table read before, visited in parts on several threads
// (one part, on the calling thread, for a small table): part k is a run of
// rows in file order that only visit(parts[k], row) sees, and join then
// takes the parts in file order on the calling thread.  The visit may only
// read what the parts share; the busy pointer shows meanwhile.  It is told
// the row's place in the table too, for what a report keeps beside the
// table row by row.
void VisitInParts(const RecordTable& table, size_t parts,
                  const std::function<void(size_t part, size_t row, const RecordView&)>& visit);
// How many parts a table of that many rows is cut into: a few to each
// thread, which takes the next part left when it has done one.
size_t ReportParts(size_t rows);
// How many threads at most walk the parts.
size_t ReportThreads();
// The fewest rows a part is given (tests set a few, to cut small tables).
void SetReportPartRows(size_t rows);
size_t ReportPartRows();

namespace detail {
// The walk in parts: visit(part, row, record) for each row, then the joins.
template <class Part, class Visit>
void WalkInParts(const RecordTable& table, const std::function<Part()>& make, const Visit& visit,
                 const std::function<void(Part&)>& join) {
  ReadingFile(table.fileName(), [&] {
    const size_t count = ReportParts(table.size());
    std::vector<Part> parts;
    parts.reserve(count);
    for (size_t k = 0; k < count; ++k) parts.push_back(make());
    VisitInParts(table, count, [&](size_t k, size_t row, const RecordView& r) { visit(parts[k], row, r); });
    for (Part& part : parts) join(part);
  });
}
}  // namespace detail

// The visits: visit(part, record), called for each row without a further
// indirection (a report calls it a million times).
template <class Part, class Visit>
void WalkReportTableInParts(const RecordTable& table, const std::function<Part()>& make, const Visit& visit,
                            const std::function<void(Part&)>& join) {
  detail::WalkInParts<Part>(
      table, make, [&visit](Part& part, size_t, const RecordView& r) { visit(part, r); }, join);
}
// The same, visit(part, row, record) told the row's place in the table.
template <class Part, class Visit>
void WalkReportRowsInParts(const RecordTable& table, const std::function<Part()>& make, const Visit& visit,
                           const std::function<void(Part&)>& join) {
  detail::WalkInParts<Part>(table, make, visit, join);
}
template <class Part, class Visit>
void WalkReportTableInParts(const RecordTable& table, const Visit& visit, const std::function<void(Part&)>& join) {
  WalkReportTableInParts<Part>(table, [] { return Part(); }, visit, join);
}

// Product names by code, from one reading of the product file: the first
// product whose code is the text itself, else the first whose code equals
// it in other letter case (ProductCatalog::FirstRowWithCode).  An unknown
// code has no name: a report never shows another product's name for it.
class ProductNames {
 public:
  ProductNames();
  QString nameOf(std::string_view code) const { return Text(name(code)); }
  // The same, UTF-8, as long as this lives; empty for an unknown code.
  std::string_view name(std::string_view code) const;
  const ProductCatalog& catalog() const { return catalog_; }
  // The catalog row of each record's product (the field `codeField`), in
  // the table's order, found in parts on several threads; -1 for an
  // unknown code.  A report that reads its file and the names when its
  // window opens finds them then, and looks nothing up when it runs.
  std::vector<int> rowsOf(const RecordTable& table, int codeField) const;
  // The name of a row rowsOf gave; empty for -1.
  std::string_view nameAt(int row) const { return row < 0 ? std::string_view() : catalog_.name(row); }

 private:
  ProductCatalog catalog_;
};

}  // namespace wv
