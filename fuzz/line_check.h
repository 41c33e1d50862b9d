#pragma once
// One round of the record-line checks on arbitrary bytes, shared by the
// fuzz target and the test that replays its corpus.
//
// The input is split as: byte 0 picks the field count, byte 1 the key
// (one or two positions, which row lends its values, remove or replace),
// and the rest is written as the data file "Fuzz.lgr" of the current data
// folder.  The data-file layer's notices must go into `problems`.
#include <string>
#include <string_view>
#include <vector>

namespace wv {

// Returns "" when every rule held, otherwise what went wrong.
std::string CheckLineInput(std::string_view input, std::vector<std::string>& problems);

}  // namespace wv
