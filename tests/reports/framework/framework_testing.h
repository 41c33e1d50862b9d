#pragma once
// What the report-framework tests share: a window test with a printer and a
// signed-in operator, and the preview filled with lines.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "datafiles/recordtable.h"
#include "reports/framework/detailpreview.h"
#include "reports/framework/reportkit.h"
#include "reports/framework/reportpreview.h"
#include "session/sharedstate.h"
#include "support/fixture.h"

namespace wv::testing {

// While it lives, the tables reports walk in parts are cut into parts of
// this many rows, so that a small fixture is walked on several threads.
class PartsOf {
 public:
  explicit PartsOf(size_t rows) : was_(ReportPartRows()) { SetReportPartRows(rows); }
  ~PartsOf() { SetReportPartRows(was_); }
  PartsOf(const PartsOf&) = delete;
  PartsOf& operator=(const PartsOf&) = delete;

 private:
  size_t was_;
};

class ReportTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    desk_.setPrinters({"HP LaserJet"});
    Shared().Label9->setText("0042");
    Shared().Label4->setText(Q("张三"));
  }
  // The two-width preview holding these lines (portrait, landscape).
  ReportPreview& fillPreview(const QStringList& portrait, const QStringList& landscape) {
    ReportPreview& p = forms::Get<ReportPreview>();
    for (const QString& l : portrait) p.List1->addItem(l);
    for (const QString& l : landscape) p.List2->addItem(l);
    return p;
  }
  DetailPreview& fillDetail(const QStringList& lines) {
    DetailPreview& p = forms::Get<DetailPreview>();
    for (const QString& l : lines) p.List1->addItem(l);
    return p;
  }
  // The seven head lines of a copy of a report: two empty lines, the
  // company name and `title` after `spaces` spaces, an empty line, then
  // `heading` between two rules of `rule` dashes.
  static QStringList Head(int spaces, const char* title, int rule, const char* heading) {
    return {"", "", QString(spaces, ' ') + Q("澄岚库存管理系统") + Q(title), "", QString(rule, '-'), Q(heading),
            QString(rule, '-')};
  }
  const PrintRecord& lastJob() const { return desk_.printJobs().back(); }
  // The texts a job printed, in order.
  static QStringList Texts(const PrintRecord& job) {
    QStringList out;
    for (const auto& l : job.lines) out << l.text;
    return out;
  }
};

// A record as a walk hands it over, made of its fields.
class ViewOf {
 public:
  explicit ViewOf(const std::vector<std::string>& fields) : count_(static_cast<int>(fields.size())) {
    for (const std::string& f : fields) {
      text_ += f;
      ends_.push_back(static_cast<uint32_t>(text_.size()));
    }
  }
  RecordView view() const { return RecordView(text_.data(), ends_.data(), count_, 1); }

 private:
  std::string text_;
  std::vector<uint32_t> ends_;
  int count_;
};

// The boxes of a condition window as a filter reads them: the texts of the
// map, the others empty.
inline std::function<std::string(const char*)> BoxTexts(const std::map<std::string, std::string>& boxes) {
  return [&boxes](const char* box) {
    auto it = boxes.find(box);
    return it == boxes.end() ? std::string() : it->second;
  };
}

// The first field of each record that the run passes, in order.
template <class Run, class Records>
std::vector<std::string> FirstFieldsPassing(const Run& run, const Records& records) {
  std::vector<std::string> out;
  for (const auto& r : records)
    if (run(r.view())) out.emplace_back(r.view()[1]);
  return out;
}

inline QStringList LinesOf(const LineList* list) {
  QStringList out;
  for (const QString& l : list->lines()) out << l;
  return out;
}

inline QStringList Numbered(const char* stem, int count) {
  QStringList out;
  for (int i = 1; i <= count; ++i) out << QString("%1%2").arg(stem).arg(i);
  return out;
}

}  // namespace wv::testing
