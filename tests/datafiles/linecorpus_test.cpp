// The fuzz target's seed and regression inputs, replayed through the same
// checks: loading keeps to the record rules and a keyed rewrite keeps
// exactly the lines that do not match; the write paths of the windows and
// the posting programs leave the file their plain model gives.
#include <QDir>
#include <fstream>
#include <sstream>

#include "line_check.h"
#include "write_check.h"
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

// Both corpora go through both checks: each reads any bytes.
TEST_F(LineCorpusTest, EveryCorpusInputPassesTheChecks) {
  for (const char* folder : {"lines", "writes"}) {
    QDir corpus(QString(WAREVANE_SOURCE_DIR) + "/fuzz/corpus/" + folder);
    const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 5) << corpus.path().toStdString();
    for (const QString& name : names) {
      const std::string input = ReadWhole(corpus.filePath(name));
      EXPECT_EQ(CheckLineInput(input, problems_), "") << folder << "/" << name.toStdString();
      EXPECT_EQ(CheckWriteInput(input, problems_), "") << folder << "/" << name.toStdString();
    }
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

// Each write path over a file of purchase lines with three lines of one
// product and warehouse (two of them alike), a line that merely contains
// the key, a line that is no record and a line without its end.
TEST_F(LineCorpusTest, HandWrittenInputsCoverEachWritePath) {
  auto pending = [](const std::string& code, const std::string& place, const std::string& quantity,
                    const std::string& serial) {
    return "\"" + code + "\",\"" + place + "\",\"04-02-20\",\"2001\",\"nut\",\"101\",\"" + quantity +
           "\",\"01\",\"2.50\",\"op\",\"" + serial + "\",\"08:30\",\"S\",\"C\"";
  };
  const std::string body = pending("A1", "01", "5", "1001") + "\r\n" + pending("A1", "01", "2.5", "1002") + "\r\n" +
                           pending("A1", "01", "5", "1001") + "\r\n" +
                           pending("A12", "01", "1", "1003") + "\r\n  " + pending("A1", "01", "4", "1005") +
                           "\r\nbad\"line\r\n" +
                           pending("B7", "02", "999999999999999", "1004");
  const std::string journal = "\"post\",\"stock\",\"120\"\r\n" + body;
  // op (0 to 5), field count 14 (byte 1 is 13), steering bytes.
  for (char op = 0; op < 6; ++op)
    for (const std::string& steer : {std::string("\x00\x01\x02\x03\x04\x05"), std::string("\x85\x10\x07\x22\x31\x02"),
                                     std::string("\xff\xfe\x40\x09\x13\x66")})
      for (const std::string* content : {&body, &journal}) {
        const std::string input = std::string{op, '\x0d'} + steer + *content;
        EXPECT_EQ(CheckWriteInput(input, problems_), "") << int(op) << "/" << int(steer[0]);
      }
}

}  // namespace
}  // namespace wv::testing
