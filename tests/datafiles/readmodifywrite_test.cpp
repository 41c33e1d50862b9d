// Two programs changing one record at once through the locked
// read-modify-write: no change is lost between one's read and its write.
#include <map>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "support/children.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

// Starts two child processes that rewrite the same record file at the same time, then reads the
// file back in the parent and checks the totals. Every change goes through ModifyRecord, whose
// callback gets the current record and returns the row to write. A lost update shows as a balance
// that is too low, a failed rewrite as a non-zero child result.
constexpr int kChangesPerProgram = 5000;

class ReadModifyWriteTest : public DataFolderTest {
 protected:
  ReadModifyWriteTest() : DataFolderTest(InMemory{}) {}
};

TEST_F(ReadModifyWriteTest, TwoProgramsEachMakingFiveThousandChangesLoseNone) {
  const std::string file = "Stackdata.lgr";
  for (const char* code : {"1", "2", "3"})
    ASSERT_TRUE(AppendRecord(file, {code, "A", "0", "04-01-01", "0", "0", "1", "D", "C"}));
  auto program = [&](const std::string& own) {
    return RunChild([&, own] {
      for (int i = 0; i < kChangesPerProgram; ++i) {
        // Both raise the shared record; each also raises its own.
        for (const std::string& code : {std::string("2"), own}) {
          // Positions in values count from 1, so the nine fields are copied from there and f[2] is
          // r[3], the balance. The callback dereferences cur unchecked because all three rows were
          // appended beforehand.
          RewriteStatus s = ModifyRecord(file, 9, {{1, code}, {2, "A"}}, [](const std::optional<TextRecord>& cur) {
            std::vector<std::string> f(cur->values.begin() + 1, cur->values.begin() + 10);
            f[2] = std::to_string(std::stoi(f[2]) + 1);
            return RecordChange::Write(f);
          });
          if (s != RewriteStatus::Ok) return 1;
        }
      }
      return 0;
    });
  };
  // Both children are started before either is waited for, so that their changes can overlap.
  const pid_t first = program("1"), second = program("3");
  EXPECT_EQ(WaitChild(first), 0);
  EXPECT_EQ(WaitChild(second), 0);
  std::map<std::string, std::string> balance;
  size_t rows = 0;
  for (const TextRecord& r : LoadRecords(file, 9)) {
    balance[r[1]] = r[3];
    ++rows;
  }
  EXPECT_EQ(rows, 3u);
  // Two programs times 5000 changes gives 10000 here. The private records, each raised by one
  // program, must stop at 5000.
  EXPECT_EQ(balance["2"], std::to_string(2 * kChangesPerProgram));
  EXPECT_EQ(balance["1"], std::to_string(kChangesPerProgram));
  EXPECT_EQ(balance["3"], std::to_string(kChangesPerProgram));
  EXPECT_TRUE(problems_.empty()) << problems_.front();
}

}  // namespace
}  // namespace wv::testing
