// The fuzz target's seed and regression inputs, replayed through the same
// checks: loading keeps to the record rules and a keyed rewrite keeps
// exactly the lines that do not match.
#include <QDir>
#include <fstream>
#include <sstream>

#include "line_check.h"
#include "support/fixture.h"

namespace wv::testing {
namespace {

class LineCorpusTest : public DataFolderTest {};

std::string ReadWhole(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST_F(LineCorpusTest, EveryCorpusInputPassesTheChecks) {
  QDir corpus(QString(WAREVANE_SOURCE_DIR) + "/fuzz/corpus/lines");
  const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
  ASSERT_GE(names.size(), 5) << corpus.path().toStdString();
  for (const QString& name : names) {
    const std::string input = ReadWhole(corpus.filePath(name));
    EXPECT_EQ(CheckLineInput(input, problems_), "") << name.toStdString();
  }
}

// Each key shape (one field, two fields) and each mode (remove, replace,
// a key from a record or one that is nowhere) over one small file.
TEST_F(LineCorpusTest, HandWrittenInputsCoverEachKeyShape) {
  const std::string body = "\"1000\",\"A\",\"x\"\r\n\"1000\",\"B\",\"y\"\r\n\"10000\",\"A\",\"z\"\r\nbad\"line\r\n";
  // field count 3; key bytes: position 1 alone, positions 1 and 2; remove or replace.
  for (char keyShape : {'\x00', '\x20', '\x01', '\x21'})
    for (char mode : {'\x00', '\x01', '\x02', '\x03', '\x04', '\x05'}) {
      const std::string input = std::string{'\x02', keyShape, mode} + body;
      EXPECT_EQ(CheckLineInput(input, problems_), "") << int(keyShape) << "/" << int(mode);
    }
}

}  // namespace
}  // namespace wv::testing
