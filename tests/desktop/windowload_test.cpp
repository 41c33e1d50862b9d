// Opening a window that reads a file: its load runs under the busy pointer,
// and a load that runs out of memory leaves no window and tells the user
// which file was too large.  A busy pointer handed over to the next window
// stays until that window shows.  A failed allocation that no window caught
// is told, and the program goes on.
#include "datafiles/largepages.h"
#include "datafiles/recordtable.h"
#include "datafiles/toolarge.h"
#include "desktop/desktop.h"
#include "support/allocationlimit.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

int BusyDepth() { return dynamic_cast<ScriptedDesktop&>(TheDesktop()).busyDepth(); }

// Reads Big.lgr when it opens, noting the busy pointer as it reads.
class Reader : public Window {
 public:
  Reader() : Window("Form90") {}
  void load() override {
    depthWhileReading = BusyDepth();
    rows.load("Big.lgr", 3);
  }
  void unload() override { ++unloads; }
  RecordTable rows;
  inline static int depthWhileReading = -1;
  inline static int unloads = 0;
};

// A window whose button hands over to the next window, or closes it alone.
class Handing : public Window {
 public:
  Handing() : Window("Form91") { Command1 = addButton("Command1", "go", 0, 0, 1200, 400); }
  CommandButton* Command1;
};
class Next : public Window {
 public:
  Next() : Window("Form92") {}
};

class WindowLoadTest : public WindowTest {
 protected:
  void writeBig(int records) {
    std::vector<std::string> lines;
    for (int i = 0; i < records; ++i) lines.push_back("\"R" + std::to_string(i) + "\",\"A\",\"5\"");
    writeLines("Big.lgr", lines);
  }
};

TEST_F(WindowLoadTest, AWindowReadsItsFileUnderTheBusyPointerAndOneTooLargeForMemoryDoesNotOpen) {
  writeBig(6000);
  const std::string bytes = readBytes("Big.lgr");
  Reader* reader = forms::TryGet<Reader>();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->rows.size(), 6000u);
  EXPECT_EQ(Reader::depthWhileReading, 1) << "the file was read under the busy pointer";
  EXPECT_EQ(desk_.seen(), QStringList({"pointer on", "pointer off"}));
  reader->closeWindow();
  forms::FlushClosed();

  desk_.clearRecords();
  Reader::unloads = 0;
  size_t kept = kLargePage;  // a block given back earlier, kept for reuse
  void* block = MapLargePages(kept);
  UnmapLargePages(block, kept);
  ASSERT_GE(KeptLargePageBytes(), kept);
  {
    const LargeAllocationsFail noRoom(64 << 10);
    EXPECT_EQ(forms::TryGet<Reader>(), nullptr);
    EXPECT_GT(noRoom.refused(), 0);
  }
  EXPECT_EQ(KeptLargePageBytes(), 0u) << "the memory kept for reuse went back to the system";
  EXPECT_FALSE(forms::Loaded<Reader>()) << "no window is left half loaded";
  EXPECT_EQ(Reader::unloads, 0) << "a window that did not load does not unload";
  EXPECT_EQ(desk_.busyDepth(), 0);
  EXPECT_EQ(desk_.seen(),
            QStringList({"pointer on", "pointer off", Q("message 无法读取数据文件 Big.lgr：文件太大，内存不足。")}))
      << "the pointer goes before the message shows";
  EXPECT_EQ(readBytes("Big.lgr"), bytes);

  // With memory to spare the same window opens afresh.
  reader = forms::TryGet<Reader>();
  ASSERT_NE(reader, nullptr);
  EXPECT_EQ(reader->rows.size(), 6000u);
}

// The pointer handed over stays on until the next window is shown, and
// goes then; handed over to no window, it goes when the show it ran in ends.
TEST_F(WindowLoadTest, APointerHandedOverGoesWhenTheNextWindowShows) {
  for (const bool next : {true, false}) {
    SCOPED_TRACE(next);
    desk_.clearRecords();
    int depthInNext = -1;
    desk_.onModal("Form91", [next](Window& w) {
      auto& h = static_cast<Handing&>(w);
      h.Command1->onClick = [&h, next] {
        BusyPointer busy;
        if (next)
          h.closeThenShow<Next>();
        else
          h.closeWindow();
        busy.untilShown();
      };
      Click(h.Command1);
    });
    if (next) {
      desk_.onModal("Form92", [&depthInNext](Window& w) {
        depthInNext = BusyDepth();
        w.close();
      });
    }
    forms::Get<Handing>().showModal();
    EXPECT_EQ(desk_.busyDepth(), 0);
    // The first on and off are the window's own opening.
    if (next) {
      EXPECT_EQ(depthInNext, 0);
      EXPECT_EQ(desk_.seen(), QStringList({"pointer on", "pointer off", "show Form91", "pointer on", "show Form92",
                                           "pointer off"}));
    } else {
      EXPECT_EQ(desk_.seen(), QStringList({"pointer on", "pointer off", "show Form91", "pointer on", "pointer off"}));
    }
  }
}

// The program's application object tells of a failed allocation that
// reaches it, and the program goes on to its next event.
TEST_F(WindowLoadTest, AFailedAllocationNoWindowCaughtIsToldAndTheProgramGoesOn) {
  struct Case {
    std::function<void()> fail;
    const char* told;
  };
  const Case cases[] = {
      {[] { throw FileTooLarge("Stock.lgr"); }, "无法读取数据文件 Stock.lgr：文件太大，内存不足。"},
      {[] { throw std::bad_alloc(); }, "内存不足，无法完成。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    desk_.clearRecords();
    int clicks = 0;
    desk_.onModal("Form91", [&](Window& w) {
      auto& h = static_cast<Handing&>(w);
      h.Command1->onClick = [&] {
        if (++clicks == 1) c.fail();
      };
      Click(h.Command1);
      Click(h.Command1);
      w.close();
    });
    forms::Get<Handing>().showModal();
    EXPECT_EQ(messageTexts(), std::vector<QString>{Q(c.told)});
    EXPECT_EQ(clicks, 2) << "the next click was handled";
  }
}

}  // namespace
}  // namespace wv::testing
