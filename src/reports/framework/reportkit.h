#pragma once
// The report kit: what every report window uses to build its report.
//
//   void MyReport::command1Click() {                 // its start button
//     SetRangeNote(DateRangeNote(Text1->text(), Text5->text()));
//     TwoWidthReport out;                            // empties both lists
//     out.both(TitleLine(30, "出库报表"));
//     out.rule();
//     ProductNames names;                            // the product catalog
//     RunningTotal quantity;
//     WalkReportFile(files::kIssueLines, 15, [&](const RecordView& r) {
//       if (!passes(r)) return;                      // only the columns it needs
//       quantity.add(r[7]);
//       out.lines(portraitLine(r), landscapeLine(r));
//     });
//     out.rule();
//     out.show(*this);                               // closes this, shows the preview
//   }
//
// Classified reports file their lines with a category driver
// (categorydriver.h) instead and let it finish the report.
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "datafiles/productcatalog.h"
#include "datafiles/recordtable.h"

namespace wv {

class DetailPreview;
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
QString Rule(int width);  // hyphens
// A title: spaces, the company name, the report's name.
QString TitleLine(int spaces, const QString& title);
QString Text(std::string_view utf8);  // a field as a QString

// A sum of number texts kept as a number: a text that is not a number adds
// nothing.  Its text is the shortest form; a money text gets ".00" when whole.
class RunningTotal {
 public:
  void add(std::string_view text);
  void add(double value) { sum_ += value; }
  double value() const { return sum_; }
  QString text() const;
  QString moneyText() const;

 private:
  double sum_ = 0;
};

// The two-width preview being filled: the portrait copy (rules of 78) and
// the landscape copy (rules of 106).
class TwoWidthReport {
 public:
  TwoWidthReport();  // empties both lists
  ReportPreview& preview() { return preview_; }
  void lines(const QString& portrait, const QString& landscape);
  void both(const QString& line) { lines(line, line); }
  void rule();
  // Closes the report window and shows the preview in its place.
  void show(Window& reportWindow);

 private:
  ReportPreview& preview_;
};

// The detail preview being filled.  A detail report writes exactly its
// frame lines besides one line per record, because the print counts the
// records as the lines less the frame.
class DetailReport {
 public:
  DetailReport();  // empties the list
  DetailPreview& preview() { return preview_; }
  void line(const QString& text);
  void rule(int width) { line(Rule(width)); }
  void show(Window& reportWindow);

 private:
  DetailPreview& preview_;
};

// Each record of a report's file once, in file order, reading only the
// fields it asks for; the busy pointer shows meanwhile.  False when the
// file could not be read (the user has been told).
bool WalkReportFile(const std::string& fileName, int fieldCount, const std::function<void(const RecordView&)>& visit);

// Product names by code, from one reading of the product file: the first
// product whose code equals the text (letters without case).  An unknown
// code has no name: a report never shows another product's name for it.
class ProductNames {
 public:
  ProductNames();
  QString nameOf(std::string_view code) const;
  const ProductCatalog& catalog() const { return catalog_; }

 private:
  ProductCatalog catalog_;
  std::unordered_map<std::string, int> firstRow_;  // folded code -> row
};

}  // namespace wv
