// The record walk, the compact table and the exact index: the same records
// and the same report of bad lines as LoadRecords, keys compared field by
// field, and every record visited once in file order.
#include <optional>

#include "datafiles/datafile.h"
#include "datafiles/largepages.h"
#include "datafiles/productcatalog.h"
#include "datafiles/productrecord.h"
#include "datafiles/recordtable.h"
#include "datafiles/toolarge.h"
#include "support/allocationlimit.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

using Lines = std::vector<std::string>;

class RecordTableTest : public DataFolderTest {
 protected:
  // "code","warehouse","balance" lines, with one bad line and one blank.
  void writeStock() {
    writeLines("S.lgr", {
                            R"("1001","A","5")",
                            R"("1001","B","7")",
                            R"(bad"line)",
                            "",
                            R"("100","1A","2")",
                            R"("1001","A","9")",
                            R"("五金","仓库","x")",
                        });
  }
};

std::vector<Lines> AsRows(const std::vector<TextRecord>& rows, int n) {
  std::vector<Lines> out;
  for (const TextRecord& r : rows) out.emplace_back(r.values.begin() + 1, r.values.begin() + 1 + n);
  return out;
}

TEST_F(RecordTableTest, WalkTableAndLoadRecordsReadTheSameRecordsAndReportTheSameBadLines) {
  writeStock();
  const auto loaded = AsRows(LoadRecords("S.lgr", 3), 3);
  ASSERT_EQ(problems_.size(), 1u);
  const std::string report = problems_[0];
  EXPECT_NE(report.find("S.lgr"), std::string::npos);
  EXPECT_NE(report.find("第 3 行"), std::string::npos) << report;

  problems_.clear();
  std::vector<Lines> walked;
  std::vector<int> lineNumbers;
  double total = 0;
  ASSERT_TRUE(WalkRecords("S.lgr", 3, [&](const RecordView& r) {
    walked.push_back(r.fields());
    lineNumbers.push_back(r.lineNumber());
    if (auto q = r.number(3)) total += *q;  // "x" is no number: it adds nothing
  }));
  EXPECT_EQ(walked, loaded);
  EXPECT_EQ(lineNumbers, (std::vector<int>{1, 2, 5, 6, 7}));
  EXPECT_EQ(total, 23);
  EXPECT_EQ(problems_, Lines{report});

  problems_.clear();
  RecordTable table;
  ASSERT_TRUE(table.load("S.lgr", 3));
  EXPECT_EQ(problems_, Lines{report});
  ASSERT_EQ(table.size(), loaded.size());
  for (size_t r = 0; r < table.size(); ++r)
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(table.field(r, k), loaded[r][static_cast<size_t>(k - 1)]);
  EXPECT_EQ(table.record(4)[1], "五金");
  EXPECT_EQ(table.record(4)[4], "");
}

// A read that runs out of memory names its file: a table read gives back
// the rows it had and is left empty, and so does a walk whose visits run
// out, and LoadRecords.  With memory to spare the same file reads in full.
TEST_F(RecordTableTest, AReadThatRunsOutOfMemoryGivesBackWhatItHadAndNamesTheFile) {
  Lines lines;
  for (int i = 0; i < 6000; ++i) lines.push_back("\"R" + std::to_string(i) + "\",\"A\",\"5\"");
  writeLines("Big.lgr", lines);
  RecordTable table;
  std::vector<std::string> kept;
  const std::pair<const char*, std::function<void()>> reads[] = {
      {"table", [&] { table.load("Big.lgr", 3); }},
      {"walk", [&] { WalkRecords("Big.lgr", 3, [&](const RecordView& r) { kept.emplace_back(r[1]); }); }},
      {"rows", [] { LoadRecords("Big.lgr", 3); }},
  };
  for (const auto& [what, read] : reads) {
    SCOPED_TRACE(what);
    const LargeAllocationsFail noRoom(64 << 10);
    try {
      read();
      ADD_FAILURE() << "the read had all the memory it asked for";
    } catch (const FileTooLarge& e) {
      EXPECT_EQ(e.fileName(), "Big.lgr");
    }
    EXPECT_GT(noRoom.refused(), 0);
  }
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.fileName(), "Big.lgr");
  ASSERT_TRUE(table.load("Big.lgr", 3));
  EXPECT_EQ(table.size(), 6000u);
  EXPECT_EQ(table.field(5999, 1), "R5999");
}

// Whichever allocation of a reading fails (the product catalog's indexes
// are part of its reading), the failure names the file read, and the next
// reading with memory to spare reads it in full.
TEST_F(RecordTableTest, EveryAllocationThatFailsInAReadNamesTheFile) {
  Lines products;
  for (int i = 0; i < 1000; ++i) {
    Lines fields(kProductFields, "x");
    fields[0] = "P" + std::to_string(i);
    products.push_back(QuotedLine(fields));
  }
  writeLines(kProductFile, products);
  RecordTable table;
  ProductCatalog catalog;
  const std::pair<const char*, std::function<size_t()>> reads[] = {
      {"table", [&] { return table.load(kProductFile, kProductFields) ? table.size() : 0; }},
      {"catalog", [&] { return catalog.Load(), static_cast<size_t>(catalog.size()); }},
  };
  for (const auto& [what, read] : reads) {
    SCOPED_TRACE(what);
    long failed = 0;
    for (long allowed = 0; allowed < 100000; ++allowed) {
      try {
        const testing::AllocationFailsAfter limit(allowed);
        const size_t rows = read();
        if (limit.refused()) continue;  // a thread that could not be made: the others read in its place
        EXPECT_EQ(rows, 1000u);
        break;
      } catch (const FileTooLarge& e) {
        EXPECT_EQ(e.fileName(), kProductFile) << allowed;
      } catch (const std::bad_alloc&) {
        ADD_FAILURE() << "allocation " << allowed << " failed naming no file";
      }
      ++failed;
    }
    EXPECT_GT(failed, 10);
  }
  EXPECT_EQ(catalog.FirstRowWithCode("P999"), 999);
}

TEST_F(RecordTableTest, AMissingFileIsCreatedEmptyAndHasNoRecords) {
  RecordTable table;
  EXPECT_TRUE(table.load("New.lgr", 3));
  EXPECT_TRUE(table.empty());
  int visits = 0;
  EXPECT_TRUE(WalkRecords("Other.lgr", 2, [&](const RecordView&) { ++visits; }));
  EXPECT_EQ(visits, 0);
  EXPECT_TRUE(exists("New.lgr"));
  EXPECT_TRUE(exists("Other.lgr"));
  EXPECT_TRUE(problems_.empty());
}

TEST_F(RecordTableTest, TheIndexFindsFirstLastAndEveryRecordOfAKeyFieldByField) {
  writeLines("S.lgr", {
                          R"("A1","201","1")",
                          R"("A12","01","2")",
                          R"("A1","201","3")",
                          R"("a1","201","4")",
                          R"("A1","20","5")",
                      });
  RecordTable table;
  ASSERT_TRUE(table.load("S.lgr", 3));
  ExactIndex pair(table, {1, 2});
  EXPECT_EQ(pair.first({"A1", "201"}), 0u);
  EXPECT_EQ(pair.last({"A1", "201"}), 2u);
  EXPECT_EQ(pair.all({"A1", "201"}), (std::vector<size_t>{0, 2}));
  EXPECT_EQ(pair.all({"A12", "01"}), (std::vector<size_t>{1}));
  EXPECT_FALSE(pair.first({"A120", "1"}));
  EXPECT_FALSE(pair.first({"A", "1201"}));
  EXPECT_FALSE(pair.last({"A1", "2"}));
  EXPECT_TRUE(pair.all({"A1"}).empty()) << "a key of another shape finds nothing";

  ExactIndex code(table, {1});
  EXPECT_EQ(code.all({"A1"}), (std::vector<size_t>{0, 2, 4}));
  EXPECT_EQ(code.last({"a1"}), 3u) << "case counts";
  EXPECT_FALSE(code.first({""}));
  ExactIndex outside(table, {4});
  EXPECT_FALSE(outside.first({""}));
}

TEST_F(RecordTableTest, TheFoldedIndexFindsTheFirstRowWhoseFieldEqualsTheTextLettersWithoutCase) {
  writeLines("S.lgr", {
                          R"("","x")",
                          R"("Ab1","y")",
                          R"("aB1","z")",
                          R"("五金A","w")",
                          R"("ab","v")",
                      });
  RecordTable table;
  ASSERT_TRUE(table.load("S.lgr", 2));
  FoldedFieldIndex code(table, 1);
  const struct {
    const char* text;
    std::optional<size_t> row;
  } cases[] = {
      {"AB1", 1},          // the first of the two that fold alike
      {"ab1", 1},
      {"五金a", 3},         // other bytes as they are, letters folded
      {"五金", std::nullopt},
      {"ab", 4},
      {"ab1 ", std::nullopt},
      {"", 0},             // an empty field is a text like any other
  };
  for (const auto& c : cases) EXPECT_EQ(code.first(c.text), c.row) << '"' << c.text << '"';
  EXPECT_FALSE(FoldedFieldIndex(table, 3).first("")) << "a position outside the records finds nothing";

  Lines many;
  for (int i = 0; i < 3000; ++i) many.push_back(QuotedLine({"C" + std::to_string(i % 1000), std::to_string(i)}));
  writeLines("M.lgr", many);
  RecordTable large;
  ASSERT_TRUE(large.load("M.lgr", 2));
  FoldedFieldIndex first(large, 1);
  for (int c = 0; c < 1000; ++c) EXPECT_EQ(first.first("c" + std::to_string(c)), static_cast<size_t>(c));
}

TEST_F(RecordTableTest, TheIndexKeepsEveryRowOfALargeTable) {
  Lines lines;
  for (int i = 0; i < 5000; ++i) lines.push_back(QuotedLine({std::to_string(i % 1700), i % 2 ? "A" : "B", std::to_string(i)}));
  writeLines("S.lgr", lines);
  RecordTable table;
  ASSERT_TRUE(table.load("S.lgr", 3));
  ASSERT_EQ(table.size(), 5000u);
  ExactIndex pair(table, {1, 2});
  size_t seen = 0;
  for (int c = 0; c < 1700; ++c)
    for (const char* w : {"A", "B"}) {
      const std::string code = std::to_string(c);
      auto rows = pair.all({code, w});
      for (size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(table.field(rows[k], 1), code);
        EXPECT_EQ(table.field(rows[k], 2), w);
        if (k) {
          EXPECT_LT(rows[k - 1], rows[k]);
        }
      }
      seen += rows.size();
    }
  EXPECT_EQ(seen, 5000u);
}

// A large table goes on large-page blocks, which are kept when it goes: a
// table read next on those blocks holds its own file's rows and nothing of
// the earlier table's, also where its lines are shorter.
TEST_F(RecordTableTest, ATableReadOnTheBlocksAnEarlierTableGaveBackHoldsOnlyItsOwnRows) {
  constexpr int kRows = 200'000;  // some 12 MB: past the size read onto large pages
  auto lines = [](const char* tag, int shortEvery) {
    Lines out;
    for (int i = 0; i < kRows; ++i) {
      std::string text = i % shortEvery == 0 ? std::string() : std::string(40, tag[0]);
      out.push_back(QuotedLine({tag + std::to_string(i), text, std::to_string(i % 97)}));
    }
    return out;
  };
  writeLines("S.lgr", lines("A", 1000));
  {
    RecordTable first;
    ASSERT_TRUE(first.load("S.lgr", 3));
    ASSERT_EQ(first.size(), static_cast<size_t>(kRows));
  }
  const size_t kept = KeptLargePageBytes();
  ASSERT_GT(kept, 0u);  // the first table's blocks, waiting for the next
  writeLines("S.lgr", lines("B", 3));
  RecordTable second;
  ASSERT_TRUE(second.load("S.lgr", 3));
  ASSERT_EQ(second.size(), static_cast<size_t>(kRows));
  EXPECT_LT(KeptLargePageBytes(), kept);  // read onto them
  int wrong = 0;
  for (int i = 0; i < kRows; ++i) {
    const bool empty = i % 3 == 0;
    if (second.field(i, 1) != "B" + std::to_string(i) || second.field(i, 2) != (empty ? "" : std::string(40, 'B')) ||
        second.field(i, 3) != std::to_string(i % 97))
      ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

// Walks reuse the room of the last read: a walk inside a visit, and walks
// of a larger and then a smaller file, each read only their own file.
TEST_F(RecordTableTest, AWalkInsideAVisitAndWalksOfOtherSizesReadTheirOwnFile) {
  writeStock();
  std::vector<std::string> big;
  for (int i = 0; i < 3000; ++i) big.push_back("\"" + std::to_string(i) + "\",\"仓库\",\"" + std::to_string(i % 7) + "\"");
  writeLines("Big.lgr", big);
  auto codes = [](const std::string& file) {
    Lines out;
    WalkRecords(file, 3, [&](const RecordView& r) { out.emplace_back(r[1]); });
    return out;
  };
  const Lines stock{"1001", "1001", "100", "1001", "五金"};
  Lines outer, inner;
  WalkRecords("Big.lgr", 3, [&](const RecordView& r) {
    if (r.lineNumber() == 2) inner = codes("S.lgr");
    outer.emplace_back(r[1]);
  });
  ASSERT_EQ(outer.size(), big.size());
  EXPECT_EQ(outer[1], "1");
  EXPECT_EQ(outer.back(), "2999");
  EXPECT_EQ(inner, stock);
  EXPECT_EQ(codes("S.lgr"), stock);
  EXPECT_EQ(codes("Big.lgr"), outer);
  EXPECT_EQ(codes("S.lgr"), stock);
}

TEST_F(RecordTableTest, FindingInAFileTakesTheFirstTheLastOrEveryRecordOfTheKey) {
  writeStock();
  const RecordKey key{{1, "1001"}, {2, "A"}};
  EXPECT_EQ((*FirstRecordOf("S.lgr", 3, key))[3], "5");
  EXPECT_EQ((*LastRecordOf("S.lgr", 3, key))[3], "9");
  EXPECT_EQ(RecordsOf("S.lgr", 3, key).size(), 2u);
  EXPECT_FALSE(LastRecordOf("S.lgr", 3, {{1, "100"}, {2, "1A0"}}));
  EXPECT_FALSE(LastRecordOf("S.lgr", 3, {{1, "1001A"}}));
  EXPECT_EQ((*LastRecordOf("S.lgr", 3, {{2, "仓库"}}))[1], "五金");
  EXPECT_TRUE(KeyMatches(*FirstRecordOf("S.lgr", 3, key), key));
  EXPECT_FALSE(KeyMatches(*FirstRecordOf("S.lgr", 3, key), {}));
}

}  // namespace
}  // namespace wv::testing
