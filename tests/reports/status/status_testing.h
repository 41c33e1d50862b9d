#pragma once
// What the purchase status report tests share: record lines of the three
// files, and a run of a report window from its opening to its preview.
#include <QDateTime>
#include <array>
#include <functional>
#include <string>

#include "datafiles/record.h"
#include "reports/framework/framework_testing.h"
#include "reports/framework/reportkit.h"
#include "support/actions.h"
#include "support/fixture.h"

namespace wv::testing {

// A pending purchase line: code, warehouse, date, order, name, purchaser,
// quantity, price, category; the others fixed (serial from the code).
inline std::string Pending(const std::string& code, const std::string& date, const std::string& order,
                           const std::string& name, const std::string& purchaser, const std::string& quantity,
                           const std::string& price, const std::string& category, const std::string& warehouse = "01") {
  return QuotedLine({code, warehouse, date, order, name, purchaser, quantity, "个", price, "王五", "S" + code, "10:30",
                     "G7", category});
}

// An accepted line: name, purchaser, order date, warehouse, quantity,
// price, operator, acceptance date.
inline std::string Accepted(const std::string& name, const std::string& purchaser, const std::string& orderDate,
                            const std::string& warehouse, const std::string& quantity, const std::string& price,
                            const std::string& operatorName, const std::string& acceptDate) {
  return QuotedLine({"3001", purchaser, orderDate, "A1", name, warehouse, quantity, "个", price, operatorName,
                     "S" + name + acceptDate, "08:15", acceptDate, "16:40", "G7", "C1"});
}

// A line of the edit log: marker, order, purchase date, name, quantity,
// edit date, editor, edit serial.
inline std::string Edit(const std::string& marker, const std::string& order, const std::string& date,
                        const std::string& name, const std::string& quantity, const std::string& editDate,
                        const std::string& editor, const std::string& serial) {
  return QuotedLine({marker, order, "101", date, "A1", name, "01", quantity, "个", "2.5", "王五", "88", "09:10", "G7",
                     editDate, editor, serial});
}

class StatusReportTest : public ReportTest {
 protected:
  // Every status test runs on 05-01-31.
  void SetUp() override {
    ReportTest::SetUp();
    desk_.setNow(QDateTime(QDate(2005, 1, 31), QTime(9, 0)));
  }
  // The note of a run over every record.
  static constexpr const char* kAll = "打印从：所有的记录!";
  // A case of ExpectListed: the boxes, the first fields listed, the note.
  template <class Boxes>
  struct ListedCase {
    Boxes boxes;
    QStringList listed;
    const char* note;
  };
  // The boxes of a run and the quantity and amount its total line adds.
  template <class Boxes>
  struct TotalsCase {
    Boxes boxes;
    const char *quantity, *amount;
  };
  // The preview shown stands in `shown`; the detail preview's lines in the portrait.
  using Outcome = ReportRun;
  // Opens window F, runs fill in it (the user's typing and the start), and
  // takes what the preview named shows (none: the window is to stay open,
  // and is closed); the preview is closed by its close box.
  template <class F>
  Outcome run(const std::function<void(F&)>& fill, const char* preview = "Form35") {
    const Outcome out = RunReport<F>(desk_, fill, QString::fromLatin1(preview));
    if (*preview == '\0') {
      EXPECT_TRUE(out.stayed) << "the window stays open";
    }
    return out;
  }
  // Opens window F, runs `first` in it (a mode chosen), retypes its boxes
  // (the members named, in order) with `texts` and clicks its start button;
  // what the preview named shows.
  template <class F, size_t N>
  Outcome fillAndStart(const std::array<TextBox* F::*, N>& boxes, const std::array<const char*, N>& texts,
                       const char* preview, const std::function<void(F&)>& first = {}) {
    return run<F>(
        [&](F& w) {
          if (first) first(w);
          for (size_t i = 0; i < N; ++i) Retype(w.*boxes[i], texts[i]);
          Click(w.Command2);
        },
        preview);
  }
  static QString Company() { return Q("澄岚库存管理系统"); }
  // Runs the report on each case's boxes: the range note and the first
  // fields of the lines listed are the case's (note, listed).
  template <class Case, size_t N, class Report>
  static void ExpectListed(const Case (&cases)[N], Report report) {
    for (const Case& c : cases) {
      QStringList boxes;
      for (const char* b : c.boxes) boxes << Q(b);
      SCOPED_TRACE(boxes.join('|').toStdString());
      const Outcome o = report(c.boxes);
      EXPECT_EQ(o.note, Q(c.note));
      EXPECT_EQ(Listed(o), c.listed);
    }
  }
};

}  // namespace wv::testing
