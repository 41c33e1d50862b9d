/*
 * Records, at each flush the data-file layer reports, a copy of the watched folder's files, and
 * checks from those copies that a file was replaced in the right order. The observer runs while
 * the file is being written, so the copies show states that are gone by the time the test looks.
 */
#include "support/flushwatch.h"

#include <gtest/gtest.h>

#include <QDir>

#include "datafiles/fileio.h"

namespace wv::testing {

FlushWatch::FlushWatch(std::string folder) : folder_(std::move(folder)) {
  SetSyncObserver([this](const std::string& path) {
    Flush flush{path, {}};
    // Hidden files are listed too, so a temporary file whose name starts with a dot is not missed.
    for (const QString& name : QDir(QString::fromStdString(folder_)).entryList(QDir::Files | QDir::Hidden)) {
      const std::string file = name.toStdString();
      // An unreadable file keeps its entry with a marker text, so it does not pass for an absent
      // one.
      flush.files[file] = ReadWholeFile(folder_ + "/" + file).value_or("(unreadable)");
    }
    flushes_.push_back(std::move(flush));
  });
}

FlushWatch::~FlushWatch() { SetSyncObserver({}); }

namespace {

// The names of files that look like a temporary file of name.
std::vector<std::string> Temporaries(const std::map<std::string, std::string>& files, const std::string& name) {
  std::vector<std::string> out;
  for (const auto& [file, bytes] : files)
    if (file.rfind(name + ".tmp", 0) == 0) out.push_back(file);
  return out;
}

std::optional<std::string> Held(const std::map<std::string, std::string>& files, const std::string& name) {
  // Keeps "no such file" (nullopt) apart from an empty file (an empty string).
  const auto it = files.find(name);
  if (it == files.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void ExpectFlushedBeforeItsName(const FlushWatch& watch, const std::string& name, const std::string& content,
                                const std::optional<std::string>& earlier) {
  const std::vector<FlushWatch::Flush>& flushes = watch.flushes();
  // Stops here on another count, since both entries are indexed below.
  ASSERT_EQ(flushes.size(), 2u) << "the file, then its folder";
  const FlushWatch::Flush& file = flushes[0];
  const std::string temporary = NameOf(file.path);
  EXPECT_EQ(FolderOf(file.path), watch.folder()) << file.path;
  EXPECT_EQ(temporary.rfind(name + ".tmp", 0), 0u) << "written under a name of its own first: " << file.path;
  EXPECT_EQ(Held(file.files, temporary), content) << "all of it flushed";
  EXPECT_EQ(Held(file.files, name), earlier) << "not yet under its name";

  const FlushWatch::Flush& folder = flushes[1];
  EXPECT_EQ(folder.path, watch.folder()) << "the rename flushed with the folder";
  EXPECT_EQ(Held(folder.files, name), content);
  EXPECT_TRUE(Temporaries(folder.files, name).empty());
}

}  // namespace wv::testing
