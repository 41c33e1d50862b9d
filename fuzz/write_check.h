#pragma once
// One round of the write-path checks on arbitrary bytes, shared by the fuzz
// target and the test that replays its corpus: the changes the windows and
// the posting programs make, each measured against a plain model of the
// file after it.
//
// Byte 0 picks the change and byte 1 the field count; the bytes after them
// steer the keys and records the change is given (mostly taken from the
// file's own records, so that they match); byte 8 on is the data file
// "Fuzz.lgr".  The same bytes are also read as a posting journal.  The
// data-file layer's notices must go into `problems`.
#include <string>
#include <string_view>
#include <vector>

namespace wv {

// Returns "" when every rule held, otherwise what went wrong.
std::string CheckWriteInput(std::string_view input, std::vector<std::string>& problems);

}  // namespace wv
