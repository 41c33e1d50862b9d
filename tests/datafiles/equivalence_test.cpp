// The walk, the table, LoadRecords and the fast keyed rewrite against the
// plain string-splitting forms they replaced, on files with every kind of
// awkward line: the same records, the same report of bad lines, the same
// bytes after a rewrite.
#include <fcntl.h>
#include <unistd.h>

#include <set>
#include <thread>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/lines.h"
#include "datafiles/pieces.h"
#include "datafiles/recordtable.h"
#include "reference_paths.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;
// Passed to each reader and each rewrite below. Key fields count from 1, so a key on field 4 lies
// past the last field.
constexpr int kFields = 3;

// One test input: the name labels failures through SCOPED_TRACE, and the bytes go to disk as they
// stand, line ends and broken characters included.
struct AwkwardFile {
  const char* name;
  std::string bytes;
};

std::vector<AwkwardFile> AwkwardFiles() {
  // Three characters that take two bytes each in code page 936, so six bytes. The dereference
  // needs the conversion to succeed.
  const std::string gbk = *ToCp936("螺丝钉");
  // 10,485,760 bytes. Tests that would repeat work over this length either skip the two files that
  // hold it or use fewer keys on them.
  const std::string tenMegabytes(10 * 1024 * 1024, 'x');
  return {
      {"empty", ""},
      {"plain", "\"1\",\"A\",\"5\"\r\n\"2\",\"B\",\"6\"\r\n"},
      {"blank lines", "\r\n\"1\",\"A\",\"5\"\r\n   \r\n\t\r\n\r\n\"2\",\"B\",\"6\"\r\n\r\n"},
      {"bare and padded fields", "1 , A ,5\r\n  \"1\" ,  \"A\"  , \" 5 \"  \r\n\"\",\"\",\"\"\r\n1,,\r\n"},
      {"stray quotes", "\"1\",\"A\"x,\"5\"\r\n\"1\",\"A,\"5\"\r\n1\"2,A,5\r\n\"1\",\"A\",\"5\r\n\"1\",\"A\",\"5\"\r\n"},
      {"wrong field counts", "\"1\",\"A\"\r\n\"1\",\"A\",\"5\",\"x\"\r\n\"1\",\"A\",\"5\"\r\n\"1\"\r\n"},
      {"bytes outside code page 936",
       "\"1\",\"\xFF\xFE\",\"5\"\r\n\"1\",\"A\",\"\x81\"\r\n\"1\",\"A\",\"\x81\x20\"\r\n\"" + gbk + "\",\"A\",\"5\"\r\n" +
           "\"1\",\"\x80\",\"5\"\r\n"},
      {"CR CR LF", "\"1\",\"A\",\"5\"\r\r\n\"2\",\"B\",\"6\"\r\r\n\"1\",\"A\",\"7\"\r\n"},
      {"LF only", "\"1\",\"A\",\"5\"\n\"2\",\"B\",\"6\"\n\"1\",\"A\",\"7\"\r\n\"3\",\"C\",\"8\"\n"},
      {"no final line end", "\"1\",\"A\",\"5\"\r\n\"2\",\"B\",\"6\""},
      {"final CR alone", "\"1\",\"A\",\"5\"\r\n\"2\",\"B\",\"6\"\r"},
      {"Chinese keys", "\"" + gbk + "\",\"" + gbk + "\",\"1\"\r\n\"" + gbk + "\",\"A\",\"2\"\r\n\"" + gbk + "\",\"" +
                           gbk + "\",\"3\"\r\n"},
      {"fields across the scan width",
       "\"" + std::string(15, 'a') + "\",\"" + std::string(16, 'b') + "\",\"" + std::string(17, 'c') + "\"\r\n\"" +
           std::string(31, 'd') + "\",\"" + std::string(14, 'e') + gbk + "\",\"" + std::string(33, 'f') + "\"\r\n\"" +
           std::string(15, 'g') + "\",\"" + std::string(32, 'h') + "\r\n\"" + std::string(40, 'i') + "\"\r\n"},
      {"quotes, commas and line ends in odd places",
       "\"a\",\"c\",\"d\rb\"\r\n\"a\nb\",\"c\",\"d\"\r\n\"1\",\"A\",\"5\",\r\n\"1\",\"A\"\"5\"\r\n\"1\",\"A\",\"5\"x\r\n"
       "\"1\",\"A\",\"5\" \r\n\"1\",  \"A\",\"5\"\r\n\"1\",\"A\",\"1,2\"\r\n\"1\",\"A\",\"5\"\n\r\n\"\",\"\",\"\"\r\r\r\n"
       "\"1\",\"A\"\r\n,\"5\"\r\n\"1\",\"A\",\"5\"\"\r\n\"1\",\"A\",\"5"},
      {"other bytes in every field",
       "\"" + gbk + "\",\"" + gbk + gbk + "\",\"" + gbk + "1\"\r\n\"\x80\",\"" + gbk + "\x80\",\"x\"\r\n\"" + gbk +
           "\",\"\xCF\",\"" + gbk + "\"\r\n\"\xA1\xA1\",\"\xCF\x22\",\"5\"\r\n"},
      {"longer keys among odd line ends",
       "\"10\",\"AB\",\"5\"\n\"20\",\"BC\",\"6\"\r\r\n 10 , AB ,7\r\n\"30\",\"10\",\"10\"\r\n\"10\",\"AB\",\"8\"\n\r\n"
       "\"10\",\"AB\"x,\"9\"\r\n\n\"10\",\"" + gbk + "\",\"1\"\r\n\"210\",\"AB\",\"2\"\r\n\"10\",\"AB\",\"9\"\r"},
      {"a 10 MB line", "\"1\",\"A\",\"5\"\r\n\"2\",\"" + tenMegabytes + "\",\"6\"\r\n\"3\",\"C\",\"7\"\r\n"},
      {"a 10 MB bad line", "\"1\",\"A\",\"5\"\r\n\"" + tenMegabytes + "\r\n\"3\",\"C\",\"7\"\r\n"},
  };
}

// Drops values[0], so that field 1 comes first, as at r[0] in the plain read's records. The values
// must hold at least four entries, or the range runs past their end.
Lines Fields(const TextRecord& r) { return Lines(r.values.begin() + 1, r.values.begin() + 1 + kFields); }

class EquivalenceTest : public DataFolderTest {
 protected:
  EquivalenceTest() : DataFolderTest(InMemory{}) {}
  // Either no message or exactly one that covers the bad lines together. A reader that reports
  // line by line, or reports the same read twice, fails the comparison.
  Lines expectedReport(const reference::Read& ref) const {
    if (ref.badLines.empty()) return {};
    return {BadLinesMessage("F.lgr", ref.badLines)};
  }
  // The walk (with each record's line number), the table and LoadRecords
  // read F.lgr, which holds `bytes`, as the plain read does.
  void expectEveryReaderGivesThePlainRead(const std::string& bytes) {
    const reference::Read ref = reference::ReadRecords(bytes, kFields);
    std::vector<std::string_view> lines;  // the file's lines, from 1, cut at LF
    // The views point into `bytes` and keep their line ends, so that a line read again by itself
    // ends just as it does in the file.
    ForEachLine(bytes, [&](int, std::string_view, std::string_view withEnd) { lines.push_back(withEnd); });
    // Messages pile up in problems_, so it is emptied before each reader; otherwise one reader's
    // report would count against the next.
    problems_.clear();
    std::vector<Lines> walked;
    size_t misnumbered = 0;
    WalkRecords("F.lgr", kFields, [&](const RecordView& r) {
      walked.push_back(r.fields());
      const auto own = reference::ReadRecords(lines.at(static_cast<size_t>(r.lineNumber() - 1)), kFields);
      if (own.records != std::vector<Lines>{walked.back()}) ++misnumbered;
    });
    EXPECT_EQ(walked.size(), ref.records.size());
    // EXPECT_TRUE on a comparison prints no operands when it fails, where EXPECT_EQ would print
    // the records, 10 MB fields among them. The size check before it gives the counts.
    EXPECT_TRUE(walked == ref.records);
    EXPECT_EQ(misnumbered, 0u);
    EXPECT_EQ(problems_, expectedReport(ref));
    problems_.clear();
    RecordTable table;
    // A failure here leaves this helper but not the calling test: LoadRecords goes unchecked for
    // this input and the caller carries on with its next one.
    ASSERT_TRUE(table.load("F.lgr", kFields));
    std::vector<Lines> tabled;
    for (size_t r = 0; r < table.size(); ++r) tabled.push_back(table.view(r).fields());
    EXPECT_TRUE(tabled == ref.records);
    EXPECT_EQ(problems_, expectedReport(ref));
    problems_.clear();
    std::vector<Lines> loaded;
    for (const TextRecord& r : LoadRecords("F.lgr", kFields)) loaded.push_back(Fields(r));
    EXPECT_TRUE(loaded == ref.records);
    EXPECT_EQ(problems_, expectedReport(ref));
  }
};

TEST_F(EquivalenceTest, EveryReaderGivesTheRecordsAndReportsOfThePlainRead) {
  for (const AwkwardFile& f : AwkwardFiles()) {
    SCOPED_TRACE(f.name);
    writeBytes("F.lgr", f.bytes);
    expectEveryReaderGivesThePlainRead(f.bytes);
    EXPECT_EQ(readBytes("F.lgr"), f.bytes) << "reading changes nothing";
  }
}

// A file of several pieces, with line ends, two-byte characters, bad and
// blank lines falling on, just before and just after the edges of the
// pieces a large file is parsed in.
std::string ManyPieces() {
  // Joined with nothing between the files, so one without a final line end runs into the next: the
  // last line of "no final line end" and the first of "final CR alone" become a single line.
  std::string awkward;
  for (const AwkwardFile& f : AwkwardFiles())
    if (f.bytes.size() < 4096) awkward += f.bytes;
  const std::string gbk = *ToCp936("螺丝钉");
  const size_t piece = kParsePieceBytes;
  std::string bytes;
  // A record line that ends the file's bytes at `target`, ending in `end`.
  auto padTo = [&](size_t target, const std::string& end) {
    while (bytes.size() + 4096 < target) bytes += awkward;
    // The bytes of the record besides its x's. The quotes, commas, 9 and P take 10, and CR LF
    // makes it 12, so a gap of 100 bytes is filled with 88 x's.
    const size_t frame = std::string("\"9\",\"P\",\"\"").size() + end.size();
    // Below this size the unsigned subtraction in the next statement would wrap to a huge length.
    // The loop above may add one whole copy of the awkward text when just over 4096 bytes are
    // left, so that text and the frame must together stay within about 4096 bytes; keep this in
    // mind when adding cases.
    ASSERT_GE(target, bytes.size() + frame);
    bytes += "\"9\",\"P\",\"" + std::string(target - bytes.size() - frame, 'x') + "\"" + end;
  };
  size_t edge = 0;
  // Three line ends at five offsets use up edges 1 to 15. With CR LF and offset 1, the CR is the
  // last byte before the edge and the LF the first after it. A negative offset wraps when cast to
  // size_t, and the unsigned addition brings it back to the intended position.
  for (const std::string end : {"\r\n", "\n", "\r\r\n"})
    for (int offset : {-2, -1, 0, 1, 2}) padTo(++edge * piece + static_cast<size_t>(offset), end);
  padTo(++edge * piece - 3, "\r\n");  // a two-byte character across the edge
  bytes += "\"" + gbk + gbk + "\",\"A\",\"1\"\r\n";
  padTo(++edge * piece - 2, "\r\n");  // a bad line across the edge
  // Starts two bytes before the edge, so its first quote and the 1 fall in one piece and the rest
  // in the next. It is bad because the quote of its second field never closes.
  bytes += "\"1\",\"A\r\n";
  padTo(++edge * piece - 1, "\r\n");  // blank lines across the edge
  // The first space is the last byte before the edge, the second the first byte after it.
  bytes += "  \r\n\r\n";
  padTo(++edge * piece + 7, "\r\n");
  bytes += awkward + "\"1\",\"A\",\"no line end\"";
  return bytes;
}

TEST_F(EquivalenceTest, AFileOfManyPiecesReadsAsTheLinesOfThePlainRead) {
  const std::string bytes = ManyPieces();
  ASSERT_GT(bytes.size(), 18 * kParsePieceBytes);
  writeBytes("F.lgr", bytes);
  // Guards the comparison of reports: with few or no bad lines it would say little about how
  // pieces add up their line numbers.
  ASSERT_GT(reference::ReadRecords(bytes, kFields).badLines.size(), 100u);
  expectEveryReaderGivesThePlainRead(bytes);
}

TEST_F(EquivalenceTest, AVisitThatThrowsEndsTheWalkOfALargeFile) {
  writeBytes("F.lgr", ManyPieces());
  // Stops at the very first record, and then well into the file.
  for (int stopAt : {1, 20000, 60000}) {
    int seen = 0;
    EXPECT_THROW(WalkRecords("F.lgr", kFields,
                             [&](const RecordView&) {
                               if (++seen == stopAt) throw std::runtime_error("stop");
                             }),
                 std::runtime_error);
    // Equality shows that no record was visited after the throw, even if later pieces had been
    // parsed by then.
    EXPECT_EQ(seen, stopAt);
  }
  int all = 0;
  WalkRecords("F.lgr", kFields, [&](const RecordView&) { ++all; });
  // Shows that the last stop above lies inside the file. ManyPieces grows with kParsePieceBytes,
  // so a smaller piece size can bring the count below this and calls for smaller stops.
  EXPECT_GT(all, 60000);
}

// Pieces of a few bytes put nearly every line, line end and two-byte
// character on the edge of a piece.
class TinyPieces {
 public:
  explicit TinyPieces(size_t bytes) { SetParsePieceBytes(bytes); }
  // Puts back kParsePieceBytes, not the size set before, so these objects must not be nested: the
  // end of the inner one would undo the size of the outer one.
  ~TinyPieces() { SetParsePieceBytes(kParsePieceBytes); }
};

TEST_F(EquivalenceTest, InTinyPiecesEveryReaderGivesTheRecordsLinesAndReportsOfThePlainRead) {
  for (const AwkwardFile& f : AwkwardFiles()) {
    // In pieces of one byte, a 10 MB file would come to more than ten million pieces.
    if (f.bytes.size() > 4096) continue;
    writeBytes("F.lgr", f.bytes);
    // Size 1 parts every CR LF and every two-byte character. Size 2 cuts at even offsets only; the
    // odd sizes reach the others.
    for (size_t piece : {1, 2, 3, 5, 16, 17, 64}) {
      SCOPED_TRACE(std::string(f.name) + ", pieces of " + std::to_string(piece));
      TinyPieces tiny(piece);
      expectEveryReaderGivesThePlainRead(f.bytes);
    }
  }
}

// A file cut short after its length was taken (a torn line cut back by the
// next posting run, say) gives the lines it still has.
TEST_F(EquivalenceTest, AFileShorterThanItsLengthGivesTheLinesItStillHas) {
  const std::string bytes = "\"1\",\"A\",\"5\"\r\n\"2\",\"B\",\"6\"\r\n";
  writeBytes("F.lgr", bytes);
  const reference::Read ref = reference::ReadRecords(bytes, kFields);
  // The file has 26 bytes. The lengths claim 5 bytes more, several whole pieces, and several
  // pieces plus a last one of a single byte.
  for (size_t length : {bytes.size() + 5, 3 * kParsePieceBytes, 5 * kParsePieceBytes + 1}) {
    const int fd = ::open(DataPath("F.lgr").c_str(), O_RDONLY | O_CLOEXEC);
    // Checked before the thread starts: returning from the test with an unjoined thread would end
    // the whole program.
    ASSERT_GE(fd, 0);
    std::vector<Lines> got;
    std::vector<int> bad;
    bool read = false;
    // On a thread of its own, which has no room kept from other reads.
    std::thread reader([&] {
      // Must come back true, since reaching the end of the file early does not count as a failed
      // read.
      read = ParseFileLines(fd, length, kFields, [&](ParsedPiece& piece) {
        for (size_t r = 0; r < piece.records(); ++r)
          got.push_back(RecordView(piece.recordText(r), piece.recordEnds(r, kFields), kFields, 0).fields());
        // Must stay empty: the bytes that are not there may not turn up as a bad line.
        bad.insert(bad.end(), piece.bad.begin(), piece.bad.end());
      });
    });
    // The results belong to the thread until it is joined, and it still reads from fd, so both the
    // close and the checks wait for this.
    reader.join();
    ::close(fd);
    EXPECT_TRUE(read) << length;
    EXPECT_EQ(got, ref.records) << length;
    EXPECT_TRUE(bad.empty()) << length;
  }
}

TEST_F(EquivalenceTest, KeyedRewritesLeaveTheBytesOfThePlainRewrite) {
  for (const AwkwardFile& f : AwkwardFiles()) {
    SCOPED_TRACE(f.name);
    const reference::Read ref = reference::ReadRecords(f.bytes, kFields);
    // Keys from every record (one field and two), and keys found nowhere.
    std::set<RecordKey> keys{{{1, "nowhere"}}, {{1, "1"}, {2, "nowhere"}}, {{2, "A"}}, {{4, "1"}}};
    for (const Lines& r : ref.records) {
      // The set drops keys that several records share, so each is tried once.
      keys.insert({{1, r[0]}});
      keys.insert({{1, r[0]}, {2, r[1]}});
    }
    // Each key costs two rewrites of the whole file, so the 10 MB files get four short keys. The
    // last one names the record after the long line.
    if (f.bytes.size() > (1 << 20)) keys = {{{1, "1"}}, {{1, "2"}}, {{1, "nowhere"}}, {{1, "3"}, {2, "C"}}};
    for (const RecordKey& key : keys) {
      for (bool replace : {false, true}) {
        // Written afresh each time, as the rewrite before may have changed it.
        writeBytes("F.lgr", f.bytes);
        problems_.clear();
        const Lines record{key[0].second, "新", "9"};
        // An empty new line asks the plain rewrite for a removal alone.
        const std::string newLine = replace ? *ToCp936(QuotedLine(record)) + "\r\n" : "";
        const auto want = reference::Rewrite(f.bytes, kFields, {key}, newLine);
        const RewriteStatus status = replace ? ReplaceKeyedRecord("F.lgr", kFields, key, record)
                                             : RemoveKeyedLines("F.lgr", kFields, key);
        // A key that matches nothing is still Ok, not a failure.
        EXPECT_EQ(status, RewriteStatus::Ok);
        // Holds for files with bad lines too: a rewrite passes over them without the report a
        // reader makes.
        EXPECT_TRUE(problems_.empty());
        // When the plain rewrite gives no value, the file must keep its earlier bytes.
        EXPECT_TRUE(readBytes("F.lgr") == want.value_or(f.bytes))
            << "key " << key[0].first << "=" << key[0].second << (replace ? " replaced" : " removed");
      }
    }
  }
}

TEST_F(EquivalenceTest, ReplacingTheRecordsOfSeveralKeysLeavesTheBytesOfThePlainRewrite) {
  const std::string gbk = *ToCp936("螺丝钉");
  const std::string bytes = "\"10\",\"AB\",\"5\"\n\"20\",\"BC\",\"6\"\r\n\"30\",\"10\",\"20\"\r\n\"" + gbk +
                            "\",\"CD\",\"7\"\r\n\"20\",\"AB\",\"8\"\n\"10\",\"AB\",\"9\"";
  const std::vector<std::vector<RecordKey>> keySets{
      {{{1, "10"}}, {{1, "20"}}},
      {{{1, "20"}, {2, "BC"}}, {{2, "AB"}}},
      {{{1, "10"}}, {{1, "10"}, {2, "AB"}}},
      {{{1, "螺丝钉"}, {2, "CD"}}, {{1, "30"}}},
      {{{1, "nowhere"}}, {{2, "AB"}, {1, "20"}}},
      {{{1, "nowhere"}}, {{1, "\n"}}},
  };
  for (const auto& keys : keySets) {
    writeBytes("F.lgr", bytes);
    problems_.clear();
    const Lines record{"40", "新", "9"};
    const std::string newLine = *ToCp936(QuotedLine(record)) + "\r\n";
    EXPECT_EQ(ReplaceKeyedRecords("F.lgr", kFields, keys, record), RewriteStatus::Ok);
    EXPECT_TRUE(problems_.empty());
    EXPECT_TRUE(readBytes("F.lgr") == reference::Rewrite(bytes, kFields, keys, newLine).value_or(bytes))
        << keys[0][0].second << " and " << keys[1][0].second;
  }
}

TEST_F(EquivalenceTest, AReadModifyWriteLeavesTheBytesOfTheRemoveAndAppend) {
  for (const AwkwardFile& f : AwkwardFiles()) {
    SCOPED_TRACE(f.name);
    const reference::Read ref = reference::ReadRecords(f.bytes, kFields);
    // Without a record there is no last one to build the key from.
    if (ref.records.empty()) continue;
    const Lines& last = ref.records.back();
    const RecordKey key{{1, last[0]}, {2, last[1]}};
    writeBytes("F.lgr", f.bytes);
    std::optional<TextRecord> seen;
    ASSERT_EQ(ModifyRecord("F.lgr", kFields, key,
                           [&](const std::optional<TextRecord>& cur) {
                             // Copied out so that it can be checked after the call.
                             seen = cur;
                             return RecordChange::Write({last[0], last[1], "changed"});
                           }),
              RewriteStatus::Ok);
    ASSERT_TRUE(seen);
    // Where several records share the key, the callback must get the last. In "Chinese keys" the
    // first and third records match, and the one seen must hold 3.
    EXPECT_EQ(Fields(*seen), last);
    const std::string newLine = *ToCp936(QuotedLine({last[0], last[1], "changed"})) + "\r\n";
    // Dereferenced without a fallback, because the key comes from a record of this file and so
    // matches at least that one.
    EXPECT_TRUE(readBytes("F.lgr") == *reference::Rewrite(f.bytes, kFields, {key}, newLine));
  }
}

}  // namespace
}  // namespace wv::testing
