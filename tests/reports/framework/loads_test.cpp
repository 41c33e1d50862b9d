// Report windows and long work: a report window reads its file under the
// busy pointer when it opens, and a click that makes a report keeps it on
// until the preview is on the screen.  A file too large for the memory
// there is leaves the user where they were, told which file, with no
// preview and nothing written.
#include <QDir>
#include <map>

#include "corrections/lossreturnreport.h"
#include "datafiles/acceptedlines.h"
#include "datafiles/datafolder.h"
#include "datafiles/filenames.h"
#include "datafiles/issuerecords.h"
#include "framework_testing.h"
#include "reports/framework/datedquery.h"
#include "reports/framework/reportmenu.h"
#include "reports/listings/masterlistings.h"
#include "reports/purchase/purchasemenu.h"
#include "reports/status/stockinreport.h"
#include "reports/stockout/classifiedstockout.h"
#include "reports/stockout/stockoutmenu.h"
#include "reports/stockout/stockoutreport.h"
#include "support/allocationlimit.h"

namespace wv::testing {
namespace {

const char* const kTooLarge = "message 无法读取数据文件 Stofull.lgr：文件太大，内存不足。";

// The files of the data folder, by name, as bytes.
using Folder = std::map<QString, QByteArray>;

class LoadsTest : public ReportTest {
 protected:
  void TearDown() override {
    SetLockReleaseHook({});
    ReportTest::TearDown();
  }
  Folder folder() const {
    Folder files;
    const QDir dir(dir_.path());
    for (const QString& name : dir.entryList(QDir::Files)) {
      QFile file(dir.filePath(name));
      file.open(QIODevice::ReadOnly);
      files[name] = file.readAll();
    }
    return files;
  }
  // The stock-in lines: `count` accepted lines of today.
  void writeAccepted(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
      lines.push_back(QuotedLine({"3001", "101", "04-03-01", "A1", "商品" + std::to_string(i), "01", "2", "个", "1.5",
                                  "王五", "S" + std::to_string(i), "08:15", "04-03-01", "16:40", "G7", "C1"}));
    writeLines(files::kAcceptedLines, lines);
  }
  // Clicks the button with every allocation of `bytes` or more refused;
  // how many were refused.
  static int ClickWithNoRoom(size_t bytes, CommandButton* button) {
    const LargeAllocationsFail noRoom(bytes);
    Click(button);
    return noRoom.refused();
  }
  // The two-width preview's next showing is read into `seen` and closed.
  void readPreview(PreviewSeen& seen) {
    desk_.onModal("Form35", [&seen](Window& w) {
      seen.shown = true;
      seen.readFrom(w);
      w.close();
    });
  }
};

// A menu, one of its buttons and the report window it opens.
struct Opening {
  std::function<Window&()> menu;
  const char* menuName;
  const char* button;
  const char* opens;
};

template <class M>
std::function<Window&()> Menu() {
  return []() -> Window& { return forms::Get<M>(); };
}

// Every release of the data lock while a report window opens (its file
// read) comes with the busy pointer on, and the pointer is gone before the
// window shows.
TEST_F(LoadsTest, EachReportWindowReadsItsFileUnderTheBusyPointer) {
  const Opening openings[] = {
      {Menu<ReportMenu>(), "Form31", "Command3", "Form44"},
      {Menu<ReportMenu>(), "Form31", "Command7", "Form43"},
      {Menu<ReportMenu>(), "Form31", "Command8", "Form78"},
      {Menu<StockQueryMenu>(), "Form58", "Command1", "Form45"},
      {Menu<StockQueryMenu>(), "Form58", "Command2", "Form45"},
      {Menu<StockQueryMenu>(), "Form58", "Command3", "Form60"},
      {Menu<StockAlarmMenu>(), "Form72", "Command1", "Form73"},
      {Menu<StockAlarmMenu>(), "Form72", "Command2", "Form75"},
      {Menu<StockOutReportMenu>(), "Form37", "Command1", "Form34"},
      {Menu<StockOutReportMenu>(), "Form37", "Command4", "Form53"},
      {Menu<PurchaseReportMenu>(), "Form41", "Command1", "Form42"},
      {Menu<PurchaseReportMenu>(), "Form41", "Command2", "Form22"},
      {Menu<LossReturnChooser>(), "Form71", "Command1", "Form65"},
      {Menu<LossReturnChooser>(), "Form71", "Command2", "Form65"},
      {Menu<MasterListings>(), "Form38", "Command10", "Form39"},
  };
  for (const Opening& o : openings) {
    SCOPED_TRACE(std::string(o.menuName) + " " + o.button);
    Window& menu = o.menu();
    Shared();  // loaded since the sign-in
    desk_.clearRecords();
    std::vector<int> depths;
    desk_.onModal(o.menuName, [&](Window& w) {
      SetLockReleaseHook([&] { depths.push_back(desk_.busyDepth()); });
      Click(Ctl<CommandButton>(w, o.button));
      SetLockReleaseHook({});
      EXPECT_TRUE(w.isClosed());
    });
    desk_.onModal(o.opens, [](Window& w) { w.close(); });
    menu.showModal();
    EXPECT_FALSE(depths.empty()) << "the window read its file";
    EXPECT_EQ(std::count(depths.begin(), depths.end(), 0), 0) << "read without the busy pointer";
    EXPECT_EQ(desk_.seen(), QStringList({QString("show ") + o.menuName, "pointer on", "pointer off",
                                         QString("show ") + o.opens}));
    forms::UnloadAll();
  }
}

// A report window run to its preview: opened, its start clicked or Enter
// pressed on it.
struct Start {
  const char* what;
  std::function<Window&()> open;
  const char* file;
  int fields;
  std::function<void(Window&)> start;
  const char* preview;
};

// From the click (or the key) that starts a report until its preview is on
// the screen the pointer stays on, and it is off while the preview shows.
TEST_F(LoadsTest, FromTheStartUntilThePreviewShowsThePointerStaysOn) {
  const auto click = [](Window& w) { Click(Ctl<CommandButton>(w, "Command2")); };
  const auto enter = [](Window& w) {
    auto* start = Ctl<CommandButton>(w, "Command2");
    start->setFocus();
    Press(start, Qt::Key_Return);
  };
  const auto dated = [](const char* mode) {
    return [mode]() -> Window& {
      StockOutReport& w = forms::Get<StockOutReport>();
      w.Label8->setText(mode);
      return w;
    };
  };
  const Start starts[] = {
      {"the stock-in report", Menu<StockInReport>(), files::kAcceptedLines, FieldCount<AcceptedLineRecord>(), click,
       "Form35"},
      {"the stock-out report by Enter", dated(""), files::kIssueLines, FieldCount<IssueLineRecord>(), enter, "Form35"},
      {"the stock-out detail", dated("1"), files::kIssueLines, FieldCount<IssueLineRecord>(), click, "Form40"},
      {"the classified stock-out report", Menu<ClassifiedStockOutReport>(), files::kIssueLines,
       FieldCount<IssueLineRecord>(), click, "Form35"},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.what);
    writeLines(s.file, {QuotedLine(std::vector<std::string>(static_cast<size_t>(s.fields), "1"))});
    desk_.clearRecords();
    Window& window = s.open();
    qsizetype clicked = -1;
    int depthInPreview = -1;
    desk_.onModal(window.objectName(), [&](Window& w) {
      clicked = desk_.seen().size();
      s.start(w);
    });
    desk_.onModal(s.preview, [&](Window& w) {
      depthInPreview = desk_.busyDepth();
      w.close();
    });
    window.showModal();
    EXPECT_EQ(desk_.seen().mid(clicked), QStringList({"pointer on", QString("show ") + s.preview, "pointer off"}));
    EXPECT_EQ(depthInPreview, 0);
    forms::UnloadAll();
  }
}

// 入库报表 over a file too large for memory: the report menu stays, the
// user is told which file, the window is not left half open and nothing is
// written.  With memory to spare the same click opens it.
TEST_F(LoadsTest, AReportWindowWhoseFileIsTooLargeForMemoryLeavesTheUserInTheMenu) {
  writeAccepted(6000);
  // Once with memory to spare, so that what the program makes once (its
  // fonts) is made.
  desk_.onModal("Form31", [](Window& w) { Click(static_cast<ReportMenuWindow&>(w).button(3)); });
  desk_.onModal("Form44", [](Window& w) { w.close(); });
  forms::Get<ReportMenu>().showModal();
  forms::UnloadAll();

  ReportMenu& reportMenu = forms::Get<ReportMenu>();
  const Folder before = folder();
  desk_.clearRecords();
  int refused = 0;
  bool stayed = false, halfOpen = true;
  Folder after;
  desk_.onModal("Form31", [&](Window& w) {
    auto& menu = static_cast<ReportMenuWindow&>(w);
    refused = ClickWithNoRoom(64 << 10, menu.button(3));
    stayed = !menu.isClosed();
    halfOpen = forms::Loaded<StockInReport>();
    after = folder();
    Click(menu.button(3));
  });
  desk_.onModal("Form44", [](Window& w) { w.close(); });
  reportMenu.showModal();
  EXPECT_GT(refused, 0);
  EXPECT_TRUE(stayed) << "the user is still in the report menu";
  EXPECT_FALSE(halfOpen);
  EXPECT_EQ(after, before) << "nothing written";
  EXPECT_EQ(desk_.seen(), QStringList({"show Form31", "pointer on", "pointer off", Q(kTooLarge), "pointer on",
                                       "pointer off", "show Form44"}));
  EXPECT_EQ(desk_.busyDepth(), 0);
}

// A report whose walk runs out of memory (on the threads of a walk in
// parts): the window stays with its boxes, no preview shows, the pointer
// goes, and nothing is written; the next start reports in full.
TEST_F(LoadsTest, AReportThatRunsOutOfMemoryInItsWalkShowsNoPreview) {
  writeAccepted(6000);
  const PartsOf parts(1000);
  PreviewSeen first, last;
  readPreview(first);
  desk_.onModal("Form44", [](Window& w) { Click(static_cast<StockInReport&>(w).Command2); });
  forms::Get<StockInReport>().showModal();
  ASSERT_TRUE(first.shown);

  StockInReport& report = forms::Get<StockInReport>();
  const Folder before = folder();
  desk_.clearRecords();
  int refused = 0;
  bool stayed = false, previewLoaded = true;
  Folder after;
  QStringList seen;
  readPreview(last);
  desk_.onModal("Form44", [&](Window&) {
    refused = ClickWithNoRoom(32 << 10, report.Command2);
    stayed = !report.isClosed();
    previewLoaded = forms::Loaded<ReportPreview>();
    after = folder();
    seen = desk_.seen();
    Click(report.Command2);
  });
  report.showModal();
  EXPECT_GT(refused, 0);
  EXPECT_TRUE(stayed);
  EXPECT_FALSE(previewLoaded) << "the half-filled preview is dropped";
  EXPECT_EQ(after, before);
  EXPECT_EQ(seen, QStringList({"show Form44", "pointer on", "pointer off", Q(kTooLarge)}));
  ASSERT_TRUE(last.shown);
  EXPECT_EQ(last.portrait, first.portrait) << "the next start reports in full";
  EXPECT_EQ(last.landscape, first.landscape);
  EXPECT_EQ(desk_.busyDepth(), 0);
}

}  // namespace
}  // namespace wv::testing
