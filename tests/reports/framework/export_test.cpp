// Export: the file name from the folder, the preview's word, the date and
// the extension; the content in code page 936 with CR LF, flushed before it
// takes its name; failures told.
#include <QDir>

#include "datafiles/largepages.h"
#include "desktop/settings.h"
#include "reports/framework/reportexport.h"
#include "session/systemsettings.h"
#include "framework_testing.h"
#include "support/allocationlimit.h"
#include "support/flushwatch.h"

namespace wv::testing {
namespace {

class ExportTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    desk_.setNow(QDateTime(QDate(2003, 8, 9), QTime(10, 0)));
    folder_ = dir_.path() + "/out/";
    QDir().mkpath(folder_);
  }
  // Exports with the folder typed and the step's choices.
  void exportWith(const QString& folder, std::function<void(ReportExport&)> choose = {}) {
    runInside<ReportExport>([&](ReportExport& e) {
      e.Text1->selectAll();
      Type(e.Text1, folder);
      if (choose) choose(e);
      Click(e.Command1);
      EXPECT_TRUE(e.isClosed());
    });
  }
  std::string file(const QString& name) const { return "out/" + name.toStdString(); }
  QString folder_;
};

TEST_F(ExportTest, TheDialogStartsWithTheDesktopFolderAndTxt) {
  runInside<ReportExport>([&](ReportExport& e) {
    EXPECT_EQ(e.Text1->text(), DefaultExportFolder());
    EXPECT_TRUE(e.Text1->text().endsWith('/'));
    EXPECT_TRUE(e.Option1->value());
    EXPECT_EQ(e.Label2->text(), ".txt");
    EXPECT_EQ(e.Label3->text(), "");
    Click(e.Command2);
  });
  EXPECT_TRUE(QDir(folder_).entryList(QDir::Files).isEmpty());
}

// HOME and the settings folder pointed at a folder of the test's own for
// as long as it lives.
class OwnHome {
 public:
  explicit OwnHome(const QString& home) : home_(qgetenv("HOME")), config_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toLocal8Bit());
  }
  ~OwnHome() {
    qputenv("HOME", home_);
    if (config_.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", config_);
  }

 private:
  QByteArray home_, config_;
};

TEST_F(ExportTest, TheProposedFolderExistsTheDesktopWhereThereIsOneElseHome) {
  const QString home = dir_.path() + "/home";
  QDir().mkpath(home);
  OwnHome own(home);
  fillPreview({"a"}, {"a"});
  runInside<ReportExport>([&](ReportExport& e) {
    EXPECT_EQ(e.Text1->text(), home + "/") << "a fresh account has no desktop folder";
    Click(e.Command1);
  });
  EXPECT_EQ(readBytes("home/Pre030809.txt"), "a\r\n");
  QDir().mkpath(home + "/Desktop");
  runInside<ReportExport>([&](ReportExport& e) {
    EXPECT_EQ(e.Text1->text(), home + "/Desktop/");
    Click(e.Command1);
  });
  EXPECT_EQ(readBytes("home/Desktop/Pre030809.txt"), "a\r\n");
  EXPECT_TRUE(desk_.messages().empty());
}

TEST_F(ExportTest, ThePortraitCopyGoesToPreAndTheDetailListToFull) {
  fillPreview({Q("螺丝\t12"), "", "------"}, {"landscape only"});
  exportWith(folder_);
  EXPECT_EQ(readBytes(file("Pre030809.txt")), "\xC2\xDD\xCB\xBF\t12\r\n\r\n------\r\n");

  fillDetail({"d1", "d2"});
  forms::Get<ReportExport>().Label3->setText("1");
  exportWith(folder_);
  EXPECT_EQ(readLines(file("Full030809.txt")), (std::vector<std::string>{"d1", "d2"}));
  EXPECT_TRUE(messageTexts().empty());
}

TEST_F(ExportTest, TheExtensionChosenLastNamesTheFileAndTheContentStaysPlain) {
  fillPreview({"a"}, {"a"});
  exportWith(folder_, [](ReportExport& e) { Click(e.Option3); });
  exportWith(folder_, [](ReportExport& e) { Click(e.Option2); });
  exportWith(folder_, [](ReportExport& e) {
    Click(e.Option3);
    Click(e.Option1);
  });
  for (const char* name : {"Pre030809.xls", "Pre030809.doc", "Pre030809.txt"}) EXPECT_EQ(readBytes(file(name)), "a\r\n");
}

TEST_F(ExportTest, AFolderWithoutItsSeparatorPutsTheWordIntoTheName) {
  fillPreview({"a"}, {"a"});
  exportWith(dir_.path() + "/out");
  EXPECT_EQ(readBytes("outPre030809.txt"), "a\r\n");
}

TEST_F(ExportTest, AnExportReplacesAnEarlierFileAndAnEmptyListEmptiesIt) {
  writeBytes("out/Pre030809.txt", "old old old\r\n");
  fillPreview({}, {});
  exportWith(folder_);
  EXPECT_TRUE(exists("out/Pre030809.txt"));
  EXPECT_EQ(readBytes(file("Pre030809.txt")), "");
}

// The file is on the disk before it takes its name, and the name with it,
// so that a power cut never leaves the export empty or cut short.
TEST_F(ExportTest, AnExportIsFlushedBeforeItTakesItsNameAndItsFolderAfter) {
  writeBytes("out/Pre030809.txt", "old old old\r\n");
  fillPreview({Q("螺丝\t12"), "------"}, {"landscape only"});
  {
    const FlushWatch watch(path("out"));
    exportWith(folder_);
    ExpectFlushedBeforeItsName(watch, "Pre030809.txt", "\xC2\xDD\xCB\xBF\t12\r\n------\r\n", "old old old\r\n");
  }
  EXPECT_TRUE(messageTexts().empty());
}

TEST_F(ExportTest, AFolderThatDoesNotExistIsReportedAndNothingIsCreated) {
  fillPreview({"a"}, {"a"});
  exportWith(dir_.path() + "/missing/");
  EXPECT_FALSE(QDir(dir_.path() + "/missing").exists());
  EXPECT_EQ(messageTexts(), std::vector<QString>{Q("导出失败：无法写入文件 ") + dir_.path() +
                                                 Q("/missing/Pre030809.txt：文件或文件夹不存在")});
}

TEST_F(ExportTest, ALineThatCodePage936CannotHoldIsReportedAndTheOldFileKept) {
  writeBytes("out/Pre030809.txt", "kept\r\n");
  fillPreview({"a", QString::fromUtf8("\xF0\x9F\x98\x80")}, {"a"});
  exportWith(folder_);
  EXPECT_EQ(readBytes(file("Pre030809.txt")), "kept\r\n");
  EXPECT_EQ(messageTexts().size(), 1u);
}

// A company name saved before the settings refused what a file cannot hold
// heads every report: the export names it and where to put it right, and
// writes nothing; once it is put right, the same preview exports.
TEST_F(ExportTest, ACompanyNameCodePage936CannotHoldIsNamedWithWhereToChangeIt) {
  WriteSetting(SystemSettingKey(0), Q("新光™公司"));
  fillPreview({"", "", TitleLine(21, Q("入库报表")), Q("螺丝\t12")}, {"a"});
  exportWith(folder_);
  EXPECT_FALSE(exists(file("Pre030809.txt")));
  EXPECT_EQ(messageTexts(),
            (std::vector<QString>{Q("导出失败：公司名称“新光™公司”中有不能保存的字符“™”，请在“系统设置”中改正公司名称。")}));

  WriteSetting(SystemSettingKey(0), Q("新光公司"));
  forms::Get<ReportPreview>().List1->clearList();
  fillPreview({"", "", TitleLine(21, Q("入库报表"))}, {"a"});
  exportWith(folder_);
  EXPECT_EQ(readLines(file("Pre030809.txt")), (std::vector<std::string>{"", "", std::string(21, ' ') + "新光公司入库报表"}));
}

// An export runs under the busy pointer.  One too large for the memory
// there is writes nothing, keeps an earlier file and says why, and the
// pointer goes before the message; the memory kept for reuse goes back to
// the system, as after any shortage.
TEST_F(ExportTest, AnExportShowsTheBusyPointerAndOneTooLargeForMemoryWritesNothing) {
  QStringList lines;
  for (int i = 0; i < 3000; ++i) lines << QString("line %1\t%2").arg(i).arg(i * 3);
  fillPreview(lines, lines);
  // What the user sees from the click on 导出, with new allocations of
  // `noRoom` bytes or more refused (0: none).
  const auto exportSeen = [&](size_t noRoom) {
    QStringList seen;
    runInside<ReportExport>([&](ReportExport& e) {
      e.Text1->selectAll();
      Type(e.Text1, folder_);
      desk_.clearRecords();
      if (noRoom) {
        const LargeAllocationsFail limit(noRoom);
        Click(e.Command1);
        EXPECT_GT(limit.refused(), 0);
      } else {
        Click(e.Command1);
      }
      seen = desk_.seen();
      EXPECT_TRUE(e.isClosed());
    });
    return seen;
  };
  EXPECT_EQ(exportSeen(0), QStringList({"pointer on", "pointer off"}));
  EXPECT_EQ(readLines(file("Pre030809.txt")).size(), 3000u);

  writeBytes("out/Pre030809.txt", "kept\r\n");
  size_t kept = kLargePage;  // a block given back earlier, kept for reuse
  UnmapLargePages(MapLargePages(kept), kept);
  ASSERT_GE(KeptLargePageBytes(), kept);
  EXPECT_EQ(exportSeen(16 << 10),
            QStringList({"pointer on", "pointer off",
                         Q("message 导出失败：无法写入文件 ") + folder_ + Q("Pre030809.txt：文件太大，内存不足。")}));
  EXPECT_EQ(readBytes(file("Pre030809.txt")), "kept\r\n");
  EXPECT_EQ(QDir(folder_).entryList(QDir::Files), QStringList{"Pre030809.txt"}) << "no file half written beside it";
  EXPECT_EQ(KeptLargePageBytes(), 0u) << "the memory kept for reuse went back to the system before the message";
  EXPECT_EQ(desk_.busyDepth(), 0);
}

// An export takes the room of its file and no more: it writes the lines
// from the bytes the preview keeps, with no copy of each line beside them.
TEST_F(ExportTest, AnExportNeedsRoomForItsFileNotForACopyOfEveryLine) {
  fillPreview(QStringList(20000, "a"), {});
  runInside<ReportExport>([&](ReportExport& e) {
    e.Text1->selectAll();
    Type(e.Text1, folder_);
    const LargeAllocationsFail noRoom(256 << 10);  // 20000 lines of "a\r\n" take 60 KB
    Click(e.Command1);
  });
  EXPECT_TRUE(messageTexts().empty());
  EXPECT_EQ(readBytes(file("Pre030809.txt")).size(), 60000u);
}

}  // namespace
}  // namespace wv::testing
