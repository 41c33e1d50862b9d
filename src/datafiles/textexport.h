#pragma once
// Writing a file outside the data folder that the user names (an export, a
// print to a PDF file): a text file's lines in code page 936, each ending
// in CR LF, or a file's bytes as they are.
//
//   if (std::string why = WriteTextFile(path, lines); !why.empty()) show(why);
//
// The file is written beside its final place and renamed over it, so a
// failed write leaves any earlier file of that name as it was.  Nothing is
// shown to the user here: the caller gets the failure as text.  None
// takes the data lock: the file is not a data file.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wv {

// "" when written; otherwise why not, naming the file (a line that cannot
// be stored in code page 936 or holds a line break, a folder that cannot be
// written, a full disk).
std::string WriteTextFile(const std::string& path, const std::vector<std::string>& lines);
// The same for bytes written as they are.
std::string WriteBytesFile(const std::string& path, std::string_view bytes);
// The same for `count` lines handed over one at a time (UTF-8), so that
// lines kept elsewhere are written without a copy of them all.
std::string WriteTextFile(const std::string& path, size_t count, const std::function<std::string_view(size_t)>& line);

}  // namespace wv
