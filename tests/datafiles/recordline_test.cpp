// Record lines: quoting, splitting, code page 936 on disk, the entry check,
// and reading and appending files whatever their line ends.
#include "datafiles/datafile.h"
#include "datafiles/employee.h"
#include "datafiles/encoding.h"
#include "datafiles/entrycheck.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;
const std::string kBox = "箱";                        // 0xCF 0xE4 in code page 936
// This is well-formed UTF-8, so a refusal of it comes from the code page and not from broken text.
const std::string kParcel = "\xF0\x9F\x93\xA6";       // an emoji: no code in code page 936

// Blanks around a field are dropped outside quotes and kept inside them. Bare fields are accepted,
// and a comma at the end adds one empty field. A quote must be closed and may be followed only by
// blanks before the next comma. A doubled quote is no escape, so "a""b" refuses the whole line.
TEST(SplitLineTest, TableOfLines) {
  struct Case {
    std::string line;
    bool ok;
    Lines fields;
  } cases[] = {
      {R"("","")", true, {"", ""}},
      {R"("")", true, {""}},
      {R"("  a  ","b")", true, {"  a  ", "b"}},
      {R"(  "a" , "b"  )", true, {"a", "b"}},
      {"  2005  ", true, {"2005"}},
      {" 12 , 3 ,x", true, {"12", "3", "x"}},
      {"\"01\",\"" + kBox + "\"", true, {"01", kBox}},
      {R"("a",)", true, {"a", ""}},
      {R"("a"b)", false, {}},
      {R"("a)", false, {}},
      {R"(a"b)", false, {}},
      {R"("a","b)", false, {}},
      {R"("a""b")", false, {}},
      {R"("a" "b")", false, {}},
  };
  for (const Case& c : cases) {
    Lines fields;
    EXPECT_EQ(SplitLine(c.line, fields), c.ok) << c.line;
    // Only an accepted line has its fields compared; what a refused line leaves in them is not
    // pinned here.
    if (c.ok) {
      EXPECT_EQ(fields, c.fields) << c.line;
    }
  }
}

// The samples hold no quote, because the line format has no way to escape one; the entry check has
// to keep quotes out before a line is built.
TEST(SplitLineTest, QuotedLineReadsBackAsTheSameFields) {
  const Lines samples[] = {{""}, {"", ""}, {"01", kBox}, {" lead", "trail ", "  "}, {"a b", "1.5", "04-03-01"}};
  for (const Lines& fields : samples) {
    Lines back;
    ASSERT_TRUE(SplitLine(QuotedLine(fields), back)) << QuotedLine(fields);
    EXPECT_EQ(back, fields);
  }
  EXPECT_EQ(QuotedLine({"01", kBox}), "\"01\",\"" + kBox + "\"");
  EXPECT_EQ(QuotedLine({""}), R"("")");
}

// The comma wins wherever it stands: in "a,b with a leading quote the quote comes first, yet Comma
// is reported. A single scan that stops at the first bad character would answer Quote.
TEST(EntryCheckTest, CommaIsTestedBeforeTheQuote) {
  struct Case {
    std::string text;
    FieldProblem problem;
  } cases[] = {
      {"螺丝 M8", FieldProblem::None},
      {"", FieldProblem::None},
      {"a,b", FieldProblem::Comma},
      {"a\"b", FieldProblem::Quote},
      {"a,\"b", FieldProblem::Comma},
      {"\"a,b", FieldProblem::Comma},
      {"a\r\nb", FieldProblem::LineBreak},
      {"a\nb", FieldProblem::LineBreak},
      {"box " + kParcel, FieldProblem::NotInCodePage},
      {"\xFF", FieldProblem::NotInCodePage},  // not UTF-8 at all
  };
  for (const Case& c : cases) EXPECT_EQ(CheckEntryField(c.text), c.problem) << c.text;
  EXPECT_STREQ(kCommaRefusal, "这项目之中有特殊字符<,>,请删除。");
  EXPECT_STREQ(kCommaRefusalTitle, "警告：");
  EXPECT_STREQ(kQuoteRefusal, "这项目之中不能有特殊字符<“>,请删除。");
  EXPECT_STREQ(kQuoteRefusalTitle, "提示：");
}

TEST(EncodingTest, ConvertsBothWaysAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(ToCp936(kBox), "\xCF\xE4");
  EXPECT_EQ(FromCp936("\xCF\xE4"), kBox);
  EXPECT_EQ(ToCp936("plain"), "plain");
  EXPECT_EQ(ToCp936(""), "");
  EXPECT_FALSE(ToCp936(kParcel).has_value());
  // These are the first two of the three UTF-8 bytes of kBox.
  EXPECT_FALSE(ToCp936("\xE7\xAE").has_value());     // a cut UTF-8 character
  EXPECT_FALSE(FromCp936("ab\xCF").has_value());      // a cut double-byte character
  EXPECT_FALSE(FromCp936("\xFF\xFF").has_value());
  // A failure leaves nothing behind for the next conversion.
  EXPECT_EQ(FromCp936("\xCF\xE4"), kBox);
  EXPECT_TRUE(StorableInCp936("仓库 A-01"));
  // What cannot be stored is named, each character once, in order.
  EXPECT_EQ(UnstorableInCp936("仓库 A-01"), "");
  EXPECT_EQ(UnstorableInCp936("新光™公司™한😀"), "™한😀");
  // Text that grows threefold on the way to UTF-8 (0x80 is the euro sign).
  const std::string euros(300, '\x80');
  auto utf8 = FromCp936(euros);
  ASSERT_TRUE(utf8.has_value());
  // Each of the 300 bytes becomes the three bytes of the euro sign, so an output buffer sized by
  // the input or by twice its length would be too small.
  EXPECT_EQ(utf8->size(), 900u);
  EXPECT_EQ(ToCp936(*utf8), euros);
  std::string longText;
  // The loop builds 8890 bytes of UTF-8: 6000 for the Chinese text and 2890 digits. In code page
  // 936 that is 6890 bytes.
  for (int i = 0; i < 1000; ++i) longText += "库存" + std::to_string(i);
  EXPECT_EQ(FromCp936(ToCp936(longText).value_or("")), longText);
}

// The readers convert through a table of the converter's answers; every
// two-byte sequence, alone and among others, must read as the converter
// itself reads it, or fail where it fails.
TEST(EncodingTest, EveryByteSequenceReadsAsTheConverterReadsIt) {
  size_t differences = 0;
  for (int lead = 0x80; lead <= 0xFF; ++lead)
    for (int trail = 0; trail <= 0xFF; ++trail) {
      const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
      // The surroundings test where one character ends and the next begins. With 0xCF in front,
      // the pair 0xCF 0xE4 has to be taken as 0xCF 0xCF and then a lone 0xE4.
      for (const std::string& bytes : {pair, "a" + pair + "b", pair + pair, pair + "\xCF\xE4", "\xCF" + pair}) {
        std::string read = "kept ";
        const bool ok = AppendFromCp936(bytes, read);
        const auto want = FromCp936(bytes);
        // The text already in read must survive, and a failed conversion must add nothing to it,
        // not even the part that was good.
        if (ok != want.has_value() || read != "kept " + want.value_or("")) {
          // There are 128 x 256 pairs in five settings, 163840 comparisons, so only the first five
          // differences are printed while all are counted.
          if (++differences <= 5) ADD_FAILURE() << "bytes " << std::hex << lead << " " << trail;
        }
      }
    }
  EXPECT_EQ(differences, 0u);
}

class RecordFileTest : public DataFolderTest {};

TEST_F(RecordFileTest, ChineseTextIsCodePage936OnDiskAndUtf8InMemory) {
  ASSERT_TRUE(AppendRecord("Unit.lgr", {"01", kBox}));
  EXPECT_EQ(readBytes("Unit.lgr"), "\"01\",\"\xCF\xE4\"\r\n");
  auto rows = LoadRecords("Unit.lgr", 2);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0][1], "01");
  EXPECT_EQ(rows[0][2], kBox);
  EXPECT_EQ(rows[0][3], "");  // positions above the field count stay empty
  EXPECT_TRUE(problems_.empty());
}

// The check comes before the file is touched: a refused first record does not even create the
// file, and a later refusal leaves its bytes unchanged. Comma, quote and line break are refused
// because each would change how the line splits when read. Log lines must fit the code page too.
TEST_F(RecordFileTest, TextOutsideTheCodePageIsRefusedAndNothingIsWritten) {
  EXPECT_FALSE(AppendRecord("Unit.lgr", {"01", "box" + kParcel}));
  EXPECT_FALSE(exists("Unit.lgr"));
  ASSERT_EQ(problems_.size(), 1u);
  EXPECT_NE(problems_[0].find("Unit.lgr"), std::string::npos);

  ASSERT_TRUE(AppendRecord("Unit.lgr", {"01", kBox}));
  const std::string before = readBytes("Unit.lgr");
  EXPECT_FALSE(AppendRecord("Unit.lgr", {"02", "a,b"}));
  EXPECT_FALSE(AppendRecord("Unit.lgr", {"02", "a\"b"}));
  EXPECT_FALSE(AppendRecord("Unit.lgr", {"02", "a\nb"}));
  EXPECT_FALSE(AppendLogLine("Operate.lgr", "logged " + kParcel));
  EXPECT_EQ(readBytes("Unit.lgr"), before);
  EXPECT_FALSE(exists("Operate.lgr"));
}

// The blank third line is skipped without a report, and the last record counts although no line
// end follows it.
TEST_F(RecordFileTest, LfOnlyFilesAreReadToo) {
  writeBytes("Unit.lgr", "\"01\",\"\xCF\xE4\"\n\"02\",\"b\"\n\n\"03\",\"c\"");
  auto rows = LoadRecords("Unit.lgr", 2);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][2], kBox);
  EXPECT_EQ(rows[1][1], "02");
  EXPECT_EQ(rows[2][2], "c");
  EXPECT_TRUE(problems_.empty());
}

// A last line without an end is first closed with CR LF. One that ends in a bare LF counts as
// finished, so no blank line is added and the old bytes stay as they were.
TEST_F(RecordFileTest, AppendingNeverGluesOntoAnUnfinishedLastLine) {
  struct Case {
    std::string before, after;
  } cases[] = {
      {"\"01\",\"a\"", "\"01\",\"a\"\r\n\"02\",\"b\"\r\n"},
      {"\"01\",\"a\"\n", "\"01\",\"a\"\n\"02\",\"b\"\r\n"},
      {"\"01\",\"a\"\r\n", "\"01\",\"a\"\r\n\"02\",\"b\"\r\n"},
      {"", "\"02\",\"b\"\r\n"},
  };
  for (const Case& c : cases) {
    writeBytes("Unit.lgr", c.before);
    ASSERT_TRUE(AppendRecord("Unit.lgr", {"02", "b"}));
    EXPECT_EQ(readBytes("Unit.lgr"), c.after);
    auto rows = LoadRecords("Unit.lgr", 2);
    ASSERT_EQ(rows.size(), c.before.empty() ? 1u : 2u) << c.before;
    EXPECT_EQ(rows.back()[1], "02");
  }
  writeBytes("Operate.lgr", "old line");
  ASSERT_TRUE(AppendLogLine("Operate.lgr", "新行"));
  EXPECT_EQ(readLines("Operate.lgr"), (Lines{"old line", "新行"}));
  EXPECT_TRUE(problems_.empty());
}

TEST_F(RecordFileTest, EnsureFileCreatesOnlyWhatIsMissing) {
  EXPECT_TRUE(EnsureFile("Unit.lgr"));
  EXPECT_EQ(readBytes("Unit.lgr"), "");
  writeBytes("Unit.lgr", "\"01\",\"a\"\r\n");
  EXPECT_TRUE(EnsureFile("Unit.lgr"));
  EXPECT_EQ(readBytes("Unit.lgr"), "\"01\",\"a\"\r\n");
  // Loading a missing file gives no records and creates it empty, as EnsureFile does.
  EXPECT_TRUE(LoadRecords("Grade.lgr", 2).empty());
  EXPECT_TRUE(exists("Grade.lgr"));
}

TEST_F(RecordFileTest, TypedRecordsFollowTheirFieldOrder) {
  EmployeeRecord e = DefaultEmployee("stored");
  ASSERT_TRUE(AppendRecord(kStaffFile, ToFields(e)));
  EXPECT_EQ(readLines(kStaffFile),
            (Lines{R"("1","管理员","xxxxxxx","000000","A","stored","Y","N","Y","Y")"}));
  auto staff = LoadTyped<EmployeeRecord>(kStaffFile);
  ASSERT_EQ(staff.size(), 1u);
  EXPECT_EQ(ToFields(staff[0]), ToFields(e));
  // Comparing ToFields on both sides would still pass if two members had changed places in both
  // directions, so these members are also checked by name.
  EXPECT_EQ(staff[0].phone, "000000");
  EXPECT_EQ(staff[0].address, "xxxxxxx");
  EXPECT_EQ(FromRecord<EmployeeRecord>(ToRecord(e)).modifySystemRight, "Y");
}

}  // namespace
}  // namespace wv::testing
