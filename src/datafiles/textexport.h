#pragma once
// Writing a text file outside the data folder (an export the user names):
// the lines in code page 936, each ending in CR LF.
//
//   if (std::string why = WriteTextFile(path, lines); !why.empty()) show(why);
//
// The file is written beside its final place and renamed over it, so a
// failed write leaves any earlier file of that name as it was.  Nothing is
// shown to the user here: the caller gets the failure as text.
#include <string>
#include <vector>

namespace wv {

// "" when written; otherwise why not, naming the file (a line that cannot
// be stored in code page 936 or holds a line break, a folder that cannot be
// written, a full disk).  Takes no data lock: the file is not a data file.
std::string WriteTextFile(const std::string& path, const std::vector<std::string>& lines);

}  // namespace wv
