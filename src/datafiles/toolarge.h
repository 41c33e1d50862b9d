#pragma once
// A file too large for the memory there is.  A read that runs out of memory
// gives back what it had taken and throws FileTooLarge naming the file, so
// that the window that asked can tell the user and go on as it was before
// the read:
//
//   bool RecordTable::load(...) {
//     return ReadingFile(fileName, [&] { ... });  // a failed allocation names the file
//   }
//   catch (const std::bad_alloc& e) { Message(ShortageProblem(e)); }
#include <new>
#include <string>
#include <utility>

namespace wv {

class FileTooLarge : public std::bad_alloc {
 public:
  explicit FileTooLarge(std::string fileName) : fileName_(std::move(fileName)) {}
  const std::string& fileName() const { return fileName_; }
  const char* what() const noexcept override { return "file too large for the memory there is"; }

 private:
  std::string fileName_;
};

// The message for a file that does not fit in memory, read or written:
// "无法读取数据文件 Stofull.lgr：文件太大，内存不足。",
// "无法写入文件 /home/x/Pre030809.txt：文件太大，内存不足。"
std::string TooLargeToRead(const std::string& fileName);
std::string TooLargeToWrite(const std::string& path);
// The message for a failed allocation: the file it names, or, when it names
// none, that the memory ran out.
std::string ShortageProblem(const std::bad_alloc& failure);
// Tells the user of a failed allocation (ReportProblem, with the message
// above).  The memory kept for reuse goes back to the system first: the
// next try, or any other work, should have all there is.
void ReportShortage(const std::bad_alloc& failure);

// Runs read(); a failed allocation in it becomes FileTooLarge naming the
// file, unless it names a file already (one read inside this read).
template <class Read>
decltype(auto) ReadingFile(const std::string& fileName, Read&& read) {
  try {
    return std::forward<Read>(read)();
  } catch (const FileTooLarge&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw FileTooLarge(fileName);
  }
}

}  // namespace wv
