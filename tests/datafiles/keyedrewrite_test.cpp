// Removing and replacing records by key: only the lines whose key fields
// equal the key go, every other line stays as it was, and a failed rewrite
// leaves the file byte for byte.
#include <dirent.h>
#include <sys/stat.h>

#include <QDir>
#include <algorithm>
#include <climits>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/employee.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;

// Each test writes a data file as lines or raw bytes, removes or replaces records by key, and
// compares the whole file afterwards. A key is a list of field number and value pairs, with fields
// counted from 1, and all of its pairs must match. The number passed after the file name is how
// many fields a line must have to be a record; a line that is none is kept, whatever its key looks
// like. Messages for the user collect in problems_, which some tests clear to count those of a
// single step.
class KeyedRewriteTest : public DataFolderTest {
 protected:
  // Names in the data folder that a rewrite may have left behind.
  std::vector<std::string> leftovers() const {
    std::vector<std::string> out;
    // Temporary names are the data file's name with ".tmp" and six characters added, so looking
    // for "tmp" finds them. The filter lists plain files and leaves out directories.
    QDir dir(dir_.path());
    for (const QString& name : dir.entryList(QDir::Files))
      if (name.contains("tmp")) out.push_back(name.toStdString());
    return out;
  }
};

// The other lines hold 1000 as the start or end of a longer code, or in a stock limit, and must
// stay. One raw string needs its own delimiter because its text contains a bracket followed by a
// quote, which would end a plain one.
TEST_F(KeyedRewriteTest, ProductCodeMatchesOnlyTheWholeKeyField) {
  // code, name, minStock, maxStock
  writeLines("Stockpile.lgr", {
                                  R"("1000","螺丝","10","50")",
                                  R"("10000","垫片","5","20")",
                                  R"("2000","扳手","1","1000")",
                                  R"r("1000","螺丝(旧)","1","1")r",
                                  R"("01000","螺母","1000","1000")",
                              });
  // Both lines with the code 1000 go, although they differ in every other field.
  EXPECT_EQ(RemoveKeyedLines("Stockpile.lgr", 4, {{1, "1000"}}), RewriteStatus::Ok);
  EXPECT_EQ(readLines("Stockpile.lgr"), (Lines{
                                            R"("10000","垫片","5","20")",
                                            R"("2000","扳手","1","1000")",
                                            R"("01000","螺母","1000","1000")",
                                        }));
  EXPECT_TRUE(problems_.empty());
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(KeyedRewriteTest, TwoFieldKeyComparesEachFieldOnItsOwn) {
  // product, warehouse, then seven more stock fields
  writeLines("Stackdata.lgr", {
                                  R"("1001","A","5","04-02-01","0","5","1001","五金","01")",
                                  R"("1001","B","7","04-02-01","0","7","1002","五金","01")",
                                  R"("1002","A","1","04-02-01","0","1","1003","五金","01")",
                                  R"("100","1A","2","04-02-01","0","2","1004","五金","01")",
                                  R"("1001A","","3","04-02-01","0","3","1005","五金","01")",
                                  R"("1001","a","4","04-02-01","0","4","1006","五金","01")",
                              });
  // Three lines are near misses: "100" with "1A" and "1001A" with an empty field join to the same
  // text as the key, and "a" differs only in case. Just the first line goes.
  EXPECT_EQ(RemoveKeyedLines("Stackdata.lgr", 9, {{1, "1001"}, {2, "A"}}), RewriteStatus::Ok);
  EXPECT_EQ(readLines("Stackdata.lgr"), (Lines{
                                            R"("1001","B","7","04-02-01","0","7","1002","五金","01")",
                                            R"("1002","A","1","04-02-01","0","1","1003","五金","01")",
                                            R"("100","1A","2","04-02-01","0","2","1004","五金","01")",
                                            R"("1001A","","3","04-02-01","0","3","1005","五金","01")",
                                            R"("1001","a","4","04-02-01","0","4","1006","五金","01")",
                                        }));
}

TEST_F(KeyedRewriteTest, RemovingEmployeeOneKeepsEveryOtherNumberAndPhone) {
  // The line has ten fields, and FieldCount must give the same number, or the lines would not
  // count as records and none would be removed.
  auto employee = [](const std::string& number, const std::string& phone) {
    return QuotedLine({number, "张三", "北京1号", phone, "V", "", "N", "N", "N", "N"});
  };
  // Each kept line has a 1 somewhere: inside a longer number, in the phone or in the address. "1 "
  // is a number of its own, because a space inside the quotes belongs to the value.
  Lines kept = {employee("11", "000"), employee("21", "000"), employee("2", "13911111111"),
                employee("3", "1"), employee("1 ", "000")};
  // The two lines numbered 1 stand apart and have different phones, so the removal cannot stop at
  // the first match.
  writeLines(kStaffFile, {employee("1", "000"), kept[0], kept[1], kept[2], employee("1", "111"), kept[3],
                          kept[4]});
  EXPECT_EQ(RemoveKeyedLines(kStaffFile, FieldCount<EmployeeRecord>(), {{1, "1"}}), RewriteStatus::Ok);
  EXPECT_EQ(readLines(kStaffFile), kept);
}

TEST_F(KeyedRewriteTest, EmptyOrMissingFileStaysEmpty) {
  writeBytes("Provider.lgr", "");
  EXPECT_EQ(RemoveKeyedLines("Provider.lgr", 6, {{1, "1"}}), RewriteStatus::Ok);
  EXPECT_EQ(readBytes("Provider.lgr"), "");
  EXPECT_FALSE(exists("Units.lgr"));
  // Removing from a missing file succeeds and leaves an empty file behind.
  EXPECT_EQ(RemoveKeyedLines("Units.lgr", 2, {{1, "01"}}), RewriteStatus::Ok);
  EXPECT_TRUE(exists("Units.lgr"));
  EXPECT_EQ(readBytes("Units.lgr"), "");
  EXPECT_TRUE(problems_.empty());
}

TEST_F(KeyedRewriteTest, NoMatchLeavesTheFileByteForByte) {
  // LF-only line ends and a last line without any: nothing is rewritten.
  const std::string bytes = "\"2\",\"b\"\n\"1\",\"a\"\r\n\"3\",\"c\"";
  writeBytes("Units.lgr", bytes);
  EXPECT_EQ(RemoveKeyedLines("Units.lgr", 2, {{1, "4"}}), RewriteStatus::Ok);
  // The value 1 does occur, but in the first field and not in the second, so this is no match
  // either.
  EXPECT_EQ(RemoveKeyedLines("Units.lgr", 2, {{2, "1"}}), RewriteStatus::Ok);
  // A rewrite would have turned the bare line feeds into CR LF, so equal bytes show that the file
  // was left alone.
  EXPECT_EQ(readBytes("Units.lgr"), bytes);
}

TEST_F(KeyedRewriteTest, RemovalWritesEveryKeptLineWithCrLf) {
  writeBytes("Units.lgr", "\"2\",\"b\"\n\"1\",\"a\"\n\"3\",\"c\"");
  EXPECT_EQ(RemoveKeyedLines("Units.lgr", 2, {{1, "1"}}), RewriteStatus::Ok);
  // Once a line is removed, the kept ones are written anew with CR LF, including the last, which
  // had no line end.
  EXPECT_EQ(readBytes("Units.lgr"), "\"2\",\"b\"\r\n\"3\",\"c\"\r\n");
}

TEST_F(KeyedRewriteTest, ReplacedRecordGoesLastAndIsThereOnce) {
  writeLines("Units.lgr", {R"("01","箱")", R"("02","个")", R"("01","盒")", R"("03","件")"});
  // Both old 01 lines make way for one new line at the end; the record does not keep its former
  // place.
  EXPECT_EQ(ReplaceKeyedRecord("Units.lgr", 2, {{1, "01"}}, {"01", "大箱"}), RewriteStatus::Ok);
  EXPECT_EQ(readLines("Units.lgr"), (Lines{R"("02","个")", R"("03","件")", R"("01","大箱")"}));
  // A record that was not there yet is simply added last.
  EXPECT_EQ(ReplaceKeyedRecord("Units.lgr", 2, {{1, "04"}}, {"04", "包"}), RewriteStatus::Ok);
  EXPECT_EQ(readLines("Units.lgr"), (Lines{R"("02","个")", R"("03","件")", R"("01","大箱")", R"("04","包")"}));
  auto rows = LoadRecords("Units.lgr", 2);
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const TextRecord& r) { return r[1] == "01"; }), 1);
  EXPECT_TRUE(leftovers().empty());
}

TEST_F(KeyedRewriteTest, RecordThatCannotBeStoredIsRefusedAndNothingChanges) {
  // The two high bytes form one character of code page 936, so both lines are proper records and
  // the key 01 does match.
  const std::string bytes = "\"01\",\"\xCF\xE4\"\r\n\"02\",\"a\"\r\n";
  writeBytes("Units.lgr", bytes);
  // In turn: the comma, the quote and the line break that the format cannot hold inside a field, a
  // character code page 936 lacks, one field too few and one too many.
  const Lines refused[] = {{"01", "a,b"}, {"01", "a\"b"}, {"01", "a\r\nb"}, {"01", "\xF0\x9F\x93\xA6"}, {"01"},
                           {"01", "a", "b"}};
  for (const Lines& fields : refused) {
    // Cleared each time, so the count below shows one message for each refusal.
    problems_.clear();
    EXPECT_EQ(ReplaceKeyedRecord("Units.lgr", 2, {{1, "01"}}, fields), RewriteStatus::Refused) << fields.size();
    EXPECT_EQ(problems_.size(), 1u);
    EXPECT_EQ(readBytes("Units.lgr"), bytes);
  }
}

TEST_F(KeyedRewriteTest, BadLinesSurviveRewritesAndAreReportedOncePerRead) {
  writeLines("Units.lgr", {
                              R"("01","箱")",
                              R"("02","个","多余")",
                              R"("03","件"")",
                              R"("04","包")",
                          });
  auto rows = LoadRecords("Units.lgr", 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][2], "箱");
  EXPECT_EQ(rows[1][1], "04");
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("Units.lgr"), std::string::npos) << problems_[0];
  EXPECT_NE(problems_[0].find("第 2、3 行"), std::string::npos) << problems_[0];

  EXPECT_EQ(ReplaceKeyedRecord("Units.lgr", 2, {{1, "01"}}, {"01", "大箱"}), RewriteStatus::Ok);
  EXPECT_EQ(RemoveKeyedLines("Units.lgr", 2, {{1, "04"}}), RewriteStatus::Ok);
  // A bad line is kept even when its key looks like the one removed.
  EXPECT_EQ(RemoveKeyedLines("Units.lgr", 2, {{1, "02"}}), RewriteStatus::Ok);
  EXPECT_EQ(RemoveKeyedLines("Units.lgr", 2, {{1, "03"}}), RewriteStatus::Ok);
  // The replaced 01 has moved behind the bad lines, which keep their order and their exact text.
  EXPECT_EQ(readLines("Units.lgr"), (Lines{R"("02","个","多余")", R"("03","件"")", R"("01","大箱")"}));

  problems_.clear();
  EXPECT_EQ(LoadRecords("Units.lgr", 2).size(), 1u);
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("第 1、2 行"), std::string::npos) << problems_[0];
}

TEST_F(KeyedRewriteTest, LineThatIsNotCodePage936IsKeptEvenWhenItsKeyMatches) {
  // 0xFF never starts a character of code page 936.
  const std::string bad = "\"01\",\"\xFF\xFF\"\r\n";
  // The first line has the right key and two fields, but its text cannot be decoded, so it is no
  // record. Only the second line loads and is removed.
  writeBytes("Units.lgr", bad + "\"01\",\"\xCF\xE4\"\r\n");
  EXPECT_EQ(LoadRecords("Units.lgr", 2).size(), 1u);
  EXPECT_EQ(problems_.size(), 1u);
  EXPECT_EQ(RemoveKeyedLines("Units.lgr", 2, {{1, "01"}}), RewriteStatus::Ok);
  EXPECT_EQ(readBytes("Units.lgr"), bad);
}

// The keyed read finds, in file order, exactly the lines the keyed rewrite
// of the same key takes away: whole fields compared on their own, case
// counting, spaces around a field, never a line that is no record.
TEST_F(KeyedRewriteTest, AKeyedReadFindsTheLinesTheRewriteOfTheKeyTakes) {
  // The third field tells the lines apart in the results. The line with spaces around its fields
  // counts as a record of A1 and 201, while "a1" does not.
  const Lines file = {
      R"("A1","201","1")",
      R"("A12","01","2")",
      R"("a1","201","3")",
      R"(  "A1" ,"201","4" )",
      R"("A1","201","5","extra")",  // four fields: no record
      R"("A1","201,"6")",           // a stray quote: no record
      R"("甲","一仓","7")",
      R"("B","1","8")",
      R"("B","12","9")",
      R"("A1","201","10")",
  };
  // A with 1201 joins to the same text as A1 with 201 and must still find nothing. B with 1 must
  // not take the line of B with 12.
  const struct {
    RecordKey key;
    Lines found;  // the third fields of the records read
  } cases[] = {
      {{{1, "A1"}, {2, "201"}}, {"1", "4", "10"}},
      {{{1, "A12"}, {2, "01"}}, {"2"}},
      {{{1, "a1"}, {2, "201"}}, {"3"}},
      {{{1, "A"}, {2, "1201"}}, {}},
      {{{1, "甲"}, {2, "一仓"}}, {"7"}},  // no ASCII text to look for: every line is looked at
      {{{1, "B"}, {2, "1"}}, {"8"}},      // nor in texts of one letter
  };
  for (const auto& c : cases) {
    // The removal at the end of each turn changes the file, so it is written afresh for every key.
    writeLines("Keys.lgr", file);
    Lines found;
    for (const TextRecord& r : ReadKeyedRecords("Keys.lgr", 3, c.key)) found.push_back(r[3]);
    EXPECT_EQ(found, c.found) << c.key[0].second;
    EXPECT_TRUE(problems_.empty()) << "lines that are no record pass in silence";
    ASSERT_EQ(RemoveKeyedLines("Keys.lgr", 3, c.key), RewriteStatus::Ok);
    // The number of lines gone must equal the number read, which ties the two functions to the
    // same idea of a match.
    EXPECT_EQ(file.size() - readLines("Keys.lgr").size(), c.found.size()) << c.key[0].second;
  }
  // A missing file reads as one without records.
  EXPECT_TRUE(ReadKeyedRecords("Missing.lgr", 3, {{1, "A1"}}).empty());
}

TEST_F(KeyedRewriteTest, DataFolderThatIsNotAFolderGivesTheTemporaryPathMessage) {
  const std::string notAFolder = path("plain-file");
  writeBytes("plain-file", "keep me");
  // The data folder now points at a plain file, so there is no folder in which to place a
  // temporary file.
  SetDataFolder(notAFolder);
  EXPECT_EQ(RemoveKeyedLines("Units.lgr", 2, {{1, "01"}}), RewriteStatus::NoTempPath);
  EXPECT_EQ(ReplaceKeyedRecord("Units.lgr", 2, {{1, "01"}}, {"01", "箱"}), RewriteStatus::NoTempPath);
  EXPECT_EQ(problems_, (Lines{"Error getting temporary file path.\n数据文件 Units.lgr：这是一个文件，不是文件夹",
                              "Error getting temporary file path.\n数据文件 Units.lgr：这是一个文件，不是文件夹"}));
  EXPECT_EQ(readBytes("plain-file"), "keep me");

  problems_.clear();
  // A folder that does not exist gives the same status, but the second line of the message names
  // the other cause. The rewrite must not create the folder.
  SetDataFolder(path("vanished"));
  EXPECT_EQ(RemoveKeyedLines("Units.lgr", 2, {{1, "01"}}), RewriteStatus::NoTempPath);
  EXPECT_EQ(problems_, (Lines{"Error getting temporary file path.\n数据文件 Units.lgr：文件或文件夹不存在"}));
  EXPECT_FALSE(exists("vanished"));
}

// A data folder whose path is so long that its files and its lock file
// still open but no temporary name ("Pr.lgr.tmpXXXXXX", longer than both
// names) fits under PATH_MAX: the system cannot make the temporary file.
TEST_F(KeyedRewriteTest, NoTemporaryFileLeavesTheDataFileByteForByte) {
  const std::string fileName = "Pr.lgr";
  std::string folder = dir_.path().toStdString();
  // PATH_MAX includes the closing zero byte, hence the 1 taken off. The folder, a slash and the
  // lock file's name then fill the limit exactly.
  const size_t want = PATH_MAX - 1 - std::string("/").size() - std::string(kLockFileName).size();
  while (folder.size() < want) {
    // The slash takes one character of what is missing, and a name is kept to 200 because file
    // systems commonly stop at 255. With 450 missing, the steps add 201, 201 and 48.
    size_t room = want - folder.size() - 1;
    folder += "/" + std::string(std::min<size_t>(room, 200), 'd');
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0) << folder.size();
  }
  ASSERT_LE(folder.size() + 1 + fileName.size(), size_t(PATH_MAX - 1));
  SetDataFolder(folder);
  const std::string bytes = "\"1\",\"a\"\r\n\"2\",\"b\"\r\n";
  // Appending needs no temporary file, so it still works in this folder and can set up the data.
  ASSERT_TRUE(AppendRecord(fileName, {"1", "a"}));
  ASSERT_TRUE(AppendRecord(fileName, {"2", "b"}));

  EXPECT_EQ(RemoveKeyedLines(fileName, 2, {{1, "1"}}), RewriteStatus::NoTempName);
  EXPECT_EQ(ReplaceKeyedRecord(fileName, 2, {{1, "2"}}, {"2", "c"}), RewriteStatus::NoTempName);
  EXPECT_EQ(problems_, (Lines{"Error getting temporary file name.\n数据文件 Pr.lgr：文件名太长",
                              "Error getting temporary file name.\n数据文件 Pr.lgr：文件名太长"}));
  auto rows = LoadRecords(fileName, 2);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][1] + rows[0][2] + rows[1][1] + rows[1][2], "1a2b");
  std::string onDisk;
  {
    // The file lies in the long folder, so it is opened by its full path. The buffer is far larger
    // than the 18 bytes expected, so anything added would show.
    FILE* f = std::fopen((folder + "/" + fileName).c_str(), "rb");
    ASSERT_NE(f, nullptr);
    char buf[256];
    size_t n = std::fread(buf, 1, sizeof buf, f);
    std::fclose(f);
    onDisk.assign(buf, n);
  }
  EXPECT_EQ(onDisk, bytes);
}

}  // namespace
}  // namespace wv::testing

namespace wv::testing {
namespace {

// Here a record is named by all its fields instead of a key, and several records are removed or
// appended in one call.
class RecordLinesTest : public DataFolderTest {};

TEST_F(RecordLinesTest, EachRecordGivenTakesOneLineHoldingExactlyItsFields) {
  writeLines("L.lgr", {R"("1","甲")", R"("1","甲")", R"(broken"line)", R"("2","乙")", R"( "1" , "甲" )", R"("3","丙")"});
  // Starts at a value the call must overwrite, so a count that was never set would be noticed.
  size_t removed = 9;
  // Two of three equal lines go; a record with no line removes nothing.
  EXPECT_EQ(RemoveRecordLines("L.lgr", 2, {{"1", "甲"}, {"3", "丙"}, {"1", "甲"}, {"4", "丁"}}, &removed),
            RewriteStatus::Ok);
  EXPECT_EQ(removed, 3u);
  // Records 1, 3 and 1 again take one line each, the first ones that fit in file order. The spaced
  // line holds the same record as the first two, but both requests are used up before it is
  // reached.
  EXPECT_EQ(readLines("L.lgr"), (Lines{R"(broken"line)", R"("2","乙")", R"( "1" , "甲" )"}));
  const std::string before = readBytes("L.lgr");
  // A record with too few fields matches no line and is no error. The count is set back to 0 from
  // the 3 of the call before.
  EXPECT_EQ(RemoveRecordLines("L.lgr", 2, {{"9", "甲"}, {"broken"}}, &removed), RewriteStatus::Ok);
  EXPECT_EQ(removed, 0u);
  EXPECT_EQ(readBytes("L.lgr"), before);
  EXPECT_TRUE(problems_.empty());
}

TEST_F(RecordLinesTest, SeveralRecordsAreAppendedInOneWriteOrNotAtAll) {
  // The append has to supply the missing line end first, or the new record would run on in the
  // same line.
  writeBytes("A.lgr", "\"0\",\"zero\"");  // a last line without its line end
  EXPECT_TRUE(AppendRecords("A.lgr", {{"1", "甲"}, {"2", "乙"}}));
  EXPECT_EQ(readLines("A.lgr"), (Lines{R"("0","zero")", R"("1","甲")", R"("2","乙")"}));
  const std::string before = readBytes("A.lgr");
  // The first record could be stored, but the comma in the second refuses the whole call, so
  // neither is written.
  EXPECT_FALSE(AppendRecords("A.lgr", {{"3", "丙"}, {"4", "a,b"}}));
  EXPECT_EQ(readBytes("A.lgr"), before);
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("A.lgr"), std::string::npos);
}

}  // namespace
}  // namespace wv::testing
