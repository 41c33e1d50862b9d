#pragma once
// The flushes of a file written beside its final place and renamed over it
// (an export, a print to a PDF file), seen through the data files' flush
// observer (fileio.h): at each flush, what the folder held under which name.
//
//   FlushWatch watch(folder);
//   ... write the file ...
//   ExpectFlushedBeforeItsName(watch, "report.txt", content, "earlier");
#include <map>
#include <utility>
#include <optional>
#include <string>
#include <vector>

namespace wv::testing {

class FlushWatch {
 public:
  // Watches the flushes made while it lives, noting the files of folder.
  explicit FlushWatch(std::string folder);
  ~FlushWatch();  // stops the observer
  FlushWatch(const FlushWatch&) = delete;
  FlushWatch& operator=(const FlushWatch&) = delete;

  struct Flush {
    std::string path;                          // what was flushed
    std::map<std::string, std::string> files;  // the folder's files then: name -> bytes
  };
  const std::vector<Flush>& flushes() const { return flushes_; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::vector<Flush> flushes_;
};

// Expects the file name of the watched folder to have been written so that
// a power cut at any moment leaves either what the name held before
// (earlier; nullopt for no file) or the whole new content: first the file
// flushed under a temporary name beside it ("<name>.tmp…") holding all of
// content, while the name still held earlier; then the folder flushed, the
// rename in it, with content under the name and no temporary file left.
void ExpectFlushedBeforeItsName(const FlushWatch& watch, const std::string& name, const std::string& content,
                                const std::optional<std::string>& earlier);

}  // namespace wv::testing
