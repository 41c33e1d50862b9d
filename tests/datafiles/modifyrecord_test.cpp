// The locked read-modify-write of one record and "replace only if still
// there": the callback sees the record as the file holds it, and what it
// returns is written in one rewrite.
#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;

// Changes records of P.lgr through a callback and checks what the callback was given and what the
// file holds afterwards. A call names the file, its number of fields and one or more keys, each a
// list of field numbers and texts. The callback gets the current record of each key, or nothing,
// and answers with a change to write, remove or leave alone. The status tells whether the answer
// was carried out. SetUp writes the same five lines before every test, so the expected files
// follow from them.
class ModifyRecordTest : public DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Key 1, A stands here twice, with 5 and with 7, to show which line counts. The fourth line is
    // no record and must come through every rewrite as it is.
    writeLines("P.lgr", {R"("1","A","5")", R"("2","A","1")", R"("1","A","7")", R"(not"a record)", R"("1","B","3")"});
  }
};

TEST_F(ModifyRecordTest, TheLastRecordOfTheKeyIsHandedOverAndTheChangeGoesLast) {
  std::optional<TextRecord> seen;
  EXPECT_EQ(ModifyRecord("P.lgr", 3, {{1, "1"}, {2, "A"}},
                         [&](const std::optional<TextRecord>& current) {
                           seen = current;
                           // Fields are numbered from 1, as in the keys, so [3] is the quantity: 7
                           // + 1 = 8.
                           return RecordChange::Write({"1", "A", std::to_string(std::stoi((*current)[3]) + 1)});
                         }),
            RewriteStatus::Ok);
  // Guards the access below: seen is still empty if the callback was not called or was given no
  // record.
  ASSERT_TRUE(seen);
  EXPECT_EQ((*seen)[3], "7");
  // Both old lines of the key give way to the single new one, so the duplicate with 5 is gone. The
  // other lines keep their order.
  EXPECT_EQ(readLines("P.lgr"), (Lines{R"("2","A","1")", R"(not"a record)", R"("1","B","3")", R"("1","A","8")"}));
  // The text after the check is evaluated only when it fails, so problems_[0] is not touched on an
  // empty list.
  EXPECT_TRUE(problems_.empty()) << problems_[0];
}

TEST_F(ModifyRecordTest, AnAbsentRecordIsHandedOverAsNothingAndANewOneIsAdded) {
  bool absent = false;
  EXPECT_EQ(ModifyRecord("P.lgr", 3, {{1, "3"}, {2, "A"}},
                         [&](const std::optional<TextRecord>& current) {
                           absent = !current;
                           return RecordChange::Write({"3", "A", "1"});
                         }),
            RewriteStatus::Ok);
  EXPECT_TRUE(absent);
  EXPECT_EQ(readLines("P.lgr").back(), R"("3","A","1")");
  EXPECT_EQ(readLines("P.lgr").size(), 6u);
}

TEST_F(ModifyRecordTest, NothingLeavesTheFileByteForByteAndRemoveTakesEveryLineOfTheKey) {
  const std::string before = readBytes("P.lgr");
  // Leaving a record alone counts as success, and the duplicate lines of the key are not tidied up
  // on the way.
  EXPECT_EQ(ModifyRecord("P.lgr", 3, {{1, "1"}, {2, "A"}}, [](const auto&) { return RecordChange::Nothing(); }),
            RewriteStatus::Ok);
  EXPECT_EQ(readBytes("P.lgr"), before);
  EXPECT_EQ(ModifyRecord("P.lgr", 3, {{1, "1"}, {2, "A"}}, [](const auto&) { return RecordChange::Remove(); }),
            RewriteStatus::Ok);
  // The callback is shown one record for the key, yet removing takes both lines, 5 and 7.
  EXPECT_EQ(readLines("P.lgr"), (Lines{R"("2","A","1")", R"(not"a record)", R"("1","B","3")"}));
}

TEST_F(ModifyRecordTest, TheCallbackMayDrawACounterUnderTheSameLock) {
  writeLines("C.lgr", {"41"});
  EXPECT_EQ(ModifyRecord("P.lgr", 3, {{1, "2"}, {2, "A"}},
                         [&](const std::optional<TextRecord>&) {
                           // The number is drawn inside the callback, so the counter moves from 41
                           // to 42 as part of the same change that stores 42 in the record.
                           return RecordChange::Write({"2", "A", TakeNextNumber("C.lgr")});
                         }),
            RewriteStatus::Ok);
  EXPECT_EQ(readLines("C.lgr"), Lines{"42"});
  EXPECT_EQ(readLines("P.lgr").back(), R"("2","A","42")");
}

TEST_F(ModifyRecordTest, AChangeThatCannotBeStoredIsRefusedAndChangesNothing) {
  const std::string before = readBytes("P.lgr");
  // The new record has two fields where the file has three.
  EXPECT_EQ(ModifyRecord("P.lgr", 3, {{1, "1"}, {2, "A"}}, [](const auto&) { return RecordChange::Write({"1", "A,"}); }),
            RewriteStatus::Refused);
  EXPECT_EQ(ModifyRecord("P.lgr", 3, {{1, "1"}, {2, "A"}},
                         [](const auto&) { return RecordChange::Write({"1", "A", "x\"y"}); }),
            RewriteStatus::Refused);
  EXPECT_EQ(ModifyRecords("P.lgr", 3, {{{1, "1"}}, {{1, "2"}}}, [](const auto&) {
              // Changes are matched to keys by position, so one change for two keys is refused as
              // a whole rather than applied to the first.
              return std::vector<RecordChange>{RecordChange::Remove()};
            }),
            RewriteStatus::Refused);
  EXPECT_EQ(readBytes("P.lgr"), before);
  EXPECT_EQ(problems_.size(), 3u);
}

TEST_F(ModifyRecordTest, SeveralKeysChangeInOneRewriteInTheOrderOfTheKeys) {
  std::vector<std::optional<TextRecord>> seen;
  // The keys are deliberately not in file order, and 9, A is absent, so positions in the answer
  // can be checked against the keys.
  EXPECT_EQ(ModifyRecords("P.lgr", 3, {{{1, "1"}, {2, "B"}}, {{1, "9"}, {2, "A"}}, {{1, "2"}, {2, "A"}}},
                          [&](const std::vector<std::optional<TextRecord>>& current) {
                            seen = current;
                            return std::vector<RecordChange>{RecordChange::Write({"1", "B", "0"}),
                                                             RecordChange::Write({"9", "A", "1"}),
                                                             RecordChange::Remove()};
                          }),
            RewriteStatus::Ok);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ((*seen[0])[3], "3");
  EXPECT_FALSE(seen[1]);
  EXPECT_EQ((*seen[2])[3], "1");
  // Written records go to the end in the order of the keys, 1, B before 9, A, whether they were
  // there before or not. The two lines of 1, A were not asked for and both stay.
  EXPECT_EQ(readLines("P.lgr"), (Lines{R"("1","A","5")", R"("1","A","7")", R"(not"a record)", R"("1","B","0")",
                                       R"("9","A","1")"}));
}

TEST_F(ModifyRecordTest, AKeyLeftUnchangedKeepsItsLinesWhereTheyAreWhileOthersChange) {
  EXPECT_EQ(ModifyRecords("P.lgr", 3, {{{1, "1"}, {2, "A"}}, {{1, "2"}, {2, "A"}}},
                          [&](const std::vector<std::optional<TextRecord>>&) {
                            return std::vector<RecordChange>{RecordChange::Nothing(),
                                                             RecordChange::Write({"2", "A", "4"})};
                          }),
            RewriteStatus::Ok);
  // The file is rewritten for 2, A, but the duplicates of 1, A stay where they were: leaving a key
  // alone does not merge its lines.
  EXPECT_EQ(readLines("P.lgr"), (Lines{R"("1","A","5")", R"("1","A","7")", R"(not"a record)", R"("1","B","3")",
                                       R"("2","A","4")"}));
}

TEST_F(ModifyRecordTest, ManyKeysAtOnceAreFoundAsOneKeyAtATimeWouldFindThem) {
  // Enough keys for the matcher to look them up by their texts; code page
  // 936 fields and keys that differ only across the field boundary among them.
  std::vector<std::string> lines;
  std::vector<RecordKey> keys;
  for (int i = 0; i < 40; ++i) {
    const std::string code = i % 3 ? "A" + std::to_string(i) : "螺" + std::to_string(i);
    lines.push_back(QuotedLine({code, "0" + std::to_string(i % 4), std::to_string(i)}));
    if (i % 2 == 0) keys.push_back({{1, code}, {2, "0" + std::to_string(i % 4)}});
  }
  lines.push_back(QuotedLine({"A1", "201", "x"}));  // not the key "A12" "01"
  // 12 divides by three, so its line has the code 螺12 and A12 is absent. Only the joined text
  // A1201 of the line above would match this key.
  keys.push_back({{1, "A12"}, {2, "01"}});
  keys.push_back({{1, "none"}, {2, "00"}});
  writeLines("Q.lgr", lines);
  std::vector<std::optional<TextRecord>> seen;
  EXPECT_EQ(ModifyRecords("Q.lgr", 3, keys,
                          [&](const std::vector<std::optional<TextRecord>>& current) {
                            seen = current;
                            // One change is returned per key, including the two absent ones, where
                            // removing has nothing to do and still ends in Ok.
                            return std::vector<RecordChange>(current.size(), RecordChange::Remove());
                          }),
            RewriteStatus::Ok);
  ASSERT_EQ(seen.size(), keys.size());
  // The last two keys are the absent ones and are checked after the loop.
  for (size_t k = 0; k + 2 < keys.size(); ++k) {
    ASSERT_TRUE(seen[k]) << k;
    EXPECT_EQ((*seen[k])[1], keys[k][0].second);
    EXPECT_EQ((*seen[k])[3], std::to_string(2 * k));
  }
  EXPECT_FALSE(seen[keys.size() - 2]);
  EXPECT_FALSE(seen.back());
  Lines left;
  for (int i = 1; i < 40; i += 2) left.push_back(lines[static_cast<size_t>(i)]);
  left.push_back(QuotedLine({"A1", "201", "x"}));
  EXPECT_EQ(readLines("Q.lgr"), left);
}

TEST_F(ModifyRecordTest, ReplaceIfPresentNeverBringsBackARemovedRecord) {
  EXPECT_EQ(ReplaceIfPresent("P.lgr", 3, {{1, "2"}, {2, "A"}}, {"2", "A", "6"}), RewriteStatus::Ok);
  EXPECT_EQ(readLines("P.lgr").back(), R"("2","A","6")");
  // The key names the first field only, which is enough to match the record whatever its other
  // fields hold.
  ASSERT_EQ(RemoveKeyedLines("P.lgr", 3, {{1, "2"}}), RewriteStatus::Ok);  // another program posted it
  const std::string before = readBytes("P.lgr");
  // A vanished record has a status of its own, and the check on problems_ below shows it is not
  // reported as a problem.
  EXPECT_EQ(ReplaceIfPresent("P.lgr", 3, {{1, "2"}, {2, "A"}}, {"2", "A", "9"}), RewriteStatus::Missing);
  EXPECT_EQ(readBytes("P.lgr"), before);
  EXPECT_TRUE(problems_.empty());
}

}  // namespace
}  // namespace wv::testing
