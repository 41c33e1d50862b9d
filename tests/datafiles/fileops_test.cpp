// The file sets of the real and practice files, deleting a data file under
// the lock, and writing a text file outside the data folder.
#include <sys/stat.h>

#include <set>

#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/filenames.h"
#include "datafiles/textexport.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;

TEST(FileSetTest, ThePracticeSetIsTheRealSetWithYBeforeTheExtension) {
  const FileSet& real = Files(false);
  const FileSet& practice = Files(true);
  EXPECT_FALSE(real.practice);
  EXPECT_TRUE(practice.practice);
  // Listed by hand: a file added to FileSet goes unchecked here until its pair is added, along
  // with its name in the list below.
  const std::vector<std::pair<const char*, const char*>> pairs = {
      {real.pendingLines, practice.pendingLines},       {real.orderHeaders, practice.orderHeaders},
      {real.openOrders, practice.openOrders},           {real.orderCounter, practice.orderCounter},
      {real.purchaseSerials, practice.purchaseSerials}, {real.acceptedLines, practice.acceptedLines},
      {real.stock, practice.stock},                     {real.issueLines, practice.issueLines},
      {real.voucherHeaders, practice.voucherHeaders},   {real.openVouchers, practice.openVouchers},
      {real.voucherCounter, practice.voucherCounter},   {real.issueSerials, practice.issueSerials},
      {real.postingJournal, practice.postingJournal}};
  Lines names;
  for (const auto& [r, p] : pairs) {
    std::string twin = r;
    // Counts back over the four characters of ".lgr", so Stodata.lgr becomes StodataY.lgr. A name
    // with an extension of another length would get its Y in the wrong place.
    twin.insert(twin.size() - 4, "Y");
    EXPECT_EQ(p, twin);
    names.push_back(r);
  }
  // Pins the names themselves, in the order of the pairs above, since the twin check alone would
  // let both names of a pair change together.
  EXPECT_EQ(names, (Lines{"Stodata.lgr", "StockCode.lgr", "TempCode.lgr", "Stochecks.lgr", "StoLined.lgr",
                          "Stofull.lgr", "Stackdata.lgr", "Stackfull.lgr", "ShickCode.lgr", "ShickTemp.lgr",
                          "Shichecks.lgr", "ShiLined.lgr", "Postlog.lgr"}));
  // Every file of both sets and every counter is among those cleared.
  const std::set<std::string> cleared(files::ClearedFiles().begin(), files::ClearedFiles().end());
  // A set drops repeats, so equal sizes mean that no name is listed twice.
  EXPECT_EQ(cleared.size(), files::ClearedFiles().size());
  for (const auto& [r, p] : pairs) {
    EXPECT_TRUE(cleared.count(r)) << r;
    EXPECT_TRUE(cleared.count(p)) << p;
  }
  for (const CounterFile& c : Counters()) EXPECT_TRUE(cleared.count(c.fileName)) << c.fileName;
  // Clearing the data must leave the staff file alone.
  EXPECT_FALSE(cleared.count(files::kStaff));
}

class FileOpsTest : public DataFolderTest {};

TEST_F(FileOpsTest, DeletingADataFileTakesItAwayAndAMissingOneIsAlreadyGone) {
  writeLines("StodataY.lgr", {R"("1","A")"});
  EXPECT_TRUE(DeleteDataFile("StodataY.lgr"));
  EXPECT_FALSE(exists("StodataY.lgr"));
  // The second call finds nothing to delete, and still succeeds without a message.
  EXPECT_TRUE(DeleteDataFile("StodataY.lgr"));
  EXPECT_TRUE(problems_.empty());
}

// A rewrite killed before its rename leaves "<name>.tmpXXXXXX": it goes with
// the file, and with a file already gone; other names stay.
TEST_F(FileOpsTest, DeletingADataFileTakesTheTemporaryFilesItsCutRewritesLeft) {
  // The second pass has no data file, only the temporary ones, which must be cleared all the same.
  for (bool fileThere : {true, false}) {
    SCOPED_TRACE(fileThere);
    if (fileThere) writeLines("PostlogY.lgr", {R"("post","begun","0")"});
    writeBytes("PostlogY.lgr.tmpAb12Cd", "\"post\",\"sto");
    writeBytes("PostlogY.lgr.tmp", "not a temporary name of ours");
    writeBytes("Postlog.lgr.tmpAb12Cd", "the other set's");
    EXPECT_TRUE(DeleteDataFile("PostlogY.lgr"));
    EXPECT_FALSE(exists("PostlogY.lgr"));
    EXPECT_FALSE(exists("PostlogY.lgr.tmpAb12Cd"));
    // Stays because nothing follows ".tmp", where a rewrite's temporary name has six more
    // characters.
    EXPECT_TRUE(exists("PostlogY.lgr.tmp"));
    EXPECT_TRUE(exists("Postlog.lgr.tmpAb12Cd"));
  }
  // Clears by the names given, without deleting a data file. Stodata.lgr has neither a file nor
  // temporaries here, which must raise no problem.
  RemoveStaleTemporaries({"Stodata.lgr", "Postlog.lgr"});
  EXPECT_FALSE(exists("Postlog.lgr.tmpAb12Cd"));
  EXPECT_TRUE(exists("PostlogY.lgr.tmp"));
  EXPECT_TRUE(problems_.empty());
}

TEST_F(FileOpsTest, ADataFileThatCannotBeDeletedIsReported) {
  ASSERT_EQ(::mkdir(path("TempCodeY.lgr").c_str(), 0755), 0);
  // A folder with something in it can be removed neither by unlink nor by rmdir, not even by root,
  // so the failure does not hang on who runs the test.
  writeBytes("TempCodeY.lgr/inside", "x");
  EXPECT_FALSE(DeleteDataFile("TempCodeY.lgr"));
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("TempCodeY.lgr"), std::string::npos) << problems_[0];
  EXPECT_TRUE(exists("TempCodeY.lgr/inside"));
}

TEST_F(FileOpsTest, ATextFileIsWrittenInCodePage936WithCrLfEnds) {
  const std::string target = path("export/report.txt");
  ASSERT_EQ(::mkdir(path("export").c_str(), 0755), 0);
  // An empty string means success; otherwise the return value is the message.
  EXPECT_EQ(WriteTextFile(target, {"商品\t数量", "", "螺丝\t12.00"}), "");
  // Each Chinese character becomes two bytes, the tab and digits stay one byte each, and the empty
  // line is a bare CR LF.
  EXPECT_EQ(readBytes("export/report.txt"), "\xC9\xCC\xC6\xB7\t\xCA\xFD\xC1\xBF\r\n\r\n\xC2\xDD\xCB\xBF\t12.00\r\n");
  // No lines still replaces the earlier file, with an empty one.
  EXPECT_EQ(WriteTextFile(target, {}), "");
  EXPECT_EQ(readBytes("export/report.txt"), "");
  EXPECT_TRUE(problems_.empty()) << "failures are returned, not shown";
}

TEST_F(FileOpsTest, ATextFileThatCannotBeWrittenSaysWhyAndKeepsTheEarlierFile) {
  const std::string target = path("report.txt");
  writeBytes("report.txt", "earlier");
  // The snowman has no code in code page 936. The first line could be written, yet it must not
  // reach the file once the second fails.
  std::string why = WriteTextFile(target, {"ok", "雪人☃"});
  EXPECT_NE(why.find("report.txt"), std::string::npos) << why;
  // Lines are counted from 1 in the message.
  EXPECT_NE(why.find("第 2 行"), std::string::npos) << why;
  // Text with a line end inside would read back as two lines, so it is refused.
  why = WriteTextFile(target, {"two\r\nlines"});
  EXPECT_FALSE(why.empty());
  EXPECT_EQ(readBytes("report.txt"), "earlier");
  why = WriteTextFile(path("no-such-folder/report.txt"), {"x"});
  EXPECT_EQ(why, "无法写入文件 " + path("no-such-folder/report.txt") + "：文件或文件夹不存在");
  // The missing folder is reported and not created.
  EXPECT_FALSE(exists("no-such-folder"));
  EXPECT_TRUE(problems_.empty());
}

}  // namespace
}  // namespace wv::testing
