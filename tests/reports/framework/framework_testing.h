#pragma once
// What the report tests share: a window test with a printer and a signed-in
// operator, the preview filled with lines, and the steps a user takes in a
// preview: its copies read, its lines exported, a report window run to it.
#include <QDir>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "datafiles/recordtable.h"
#include "reports/framework/detailpreview.h"
#include "reports/framework/reportexport.h"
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

inline QStringList Numbered(const char* stem, int count) {
  QStringList out;
  for (int i = 1; i <= count; ++i) out << QString("%1%2").arg(stem).arg(i);
  return out;
}

// The copies a preview shows: the two-width preview's portrait (List1) and
// landscape (List2); the detail preview's one copy stands as the portrait.
struct Copies {
  QStringList portrait, landscape;
  void readFrom(Window& preview) {
    if (auto* p = dynamic_cast<ReportPreview*>(&preview)) {
      portrait = LinesOf(p->List1);
      landscape = LinesOf(p->List2);
    } else if (auto* d = dynamic_cast<DetailPreview*>(&preview)) {
      portrait = LinesOf(d->List1);
    }
  }
};

// A word of a line as a preview or a print lays it out: its column (tabs to
// the next stop of eight, a Chinese character two columns wide).
struct PlacedWord {
  QString text;
  int column;
};

inline std::vector<PlacedWord> PreviewWords(const QString& line) {
  std::vector<PlacedWord> out;
  int column = 0;
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line[i];
    if (c == '\t') {
      column = (column / 8 + 1) * 8;
    } else if (c == ' ') {
      ++column;
    } else {
      if (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t') out.push_back({QString(), column});
      out.back().text += c;
      column += c.unicode() < 0x80 ? 1 : 2;
    }
  }
  return out;
}

// The first field of each line between the seven head lines and the three
// closing lines of a plain report.
inline QStringList Listed(const Copies& o) {
  QStringList firsts;
  for (qsizetype i = 7; i + 3 < o.portrait.size(); ++i) firsts << o.portrait[i].section('\t', 0, 0);
  return firsts;
}

// A preview as a report run from its menu saw it: whether it showed, the
// range note while it showed, its copies.
struct PreviewSeen : Copies {
  bool shown = false;
  QString note;
};

// The two-width preview's next showing: it is read into `seen`, `more` runs
// in it (an export, a print), and it is left by "关闭(&C)".
inline void ReadPreview(ScriptedDesktop& desk, PreviewSeen& seen, std::function<void(ReportPreview&)> more = {}) {
  desk.onModal("Form35", [&seen, more](Window& w) {
    auto& p = static_cast<ReportPreview&>(w);
    seen.shown = true;
    seen.note = RangeNote();
    seen.readFrom(p);
    if (more) more(p);
    Click(p.Command3);
  });
}

// In a preview: the folder is made, the export button clicked, and in the
// export dialog that shows the folder typed over its path and 导出 clicked.
inline void ExportFrom(ScriptedDesktop& desk, CommandButton* exportButton, const QString& folder) {
  QDir().mkpath(folder);
  desk.onModal("Form36", [folder](Window& w) {
    auto& e = static_cast<ReportExport&>(w);
    e.Text1->selectAll();
    Type(e.Text1, folder);
    Click(e.Command1);
  });
  Click(exportButton);
}

// The lines as readLines reads them back from an exported file.
inline std::vector<std::string> Utf8Lines(const QStringList& lines) {
  std::vector<std::string> out;
  for (const QString& l : lines) out.push_back(l.toStdString());
  return out;
}

// What a run of a report window to its preview saw.
struct ReportRun : Copies {
  QString note;          // the range note after the start
  QString shown;         // the preview shown ("" when none)
  bool stayed = false;   // the report window stayed open after the start
};

// Opens window W and runs `start` in it (the user's typing and the start);
// the range note is read and the window closed when it stayed open.  The
// preview named (none: "") is then read and closed by its close box.  The
// windows are unloaded after.
template <class W>
ReportRun RunReport(ScriptedDesktop& desk, const std::function<void(W&)>& start, const QString& preview) {
  ReportRun out;
  W& window = forms::Get<W>();
  desk.onModal(window.objectName(), [&](Window& w) {
    start(static_cast<W&>(w));
    out.note = RangeNote();
    out.stayed = !w.isClosed();
    if (out.stayed) w.close();
  });
  if (!preview.isEmpty()) {
    desk.onModal(preview, [&out](Window& w) {
      out.shown = w.objectName();
      out.readFrom(w);
      w.close();
    });
  }
  window.showModal();
  desk.clearRecords();
  forms::UnloadAll();
  return out;
}

}  // namespace wv::testing
