#pragma once
// The first, plain forms of reading and keyed rewriting: every line split
// into strings, every field converted on its own.  Kept as the measure the
// faster paths of the data-file layer must equal, byte for byte, in the
// fuzz target and the equivalence tests.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/record.h"

namespace wv::reference {

// Lines as the data files have them: split at LF, one CR before it dropped.
std::vector<std::string> Lines(std::string_view data);

struct Read {
  std::vector<std::vector<std::string>> records;  // UTF-8 fields
  std::vector<int> badLines;                      // 1-based line numbers
};
// What a read of the file's bytes gives for records of fieldCount fields.
Read ReadRecords(std::string_view bytes, int fieldCount);

// The bytes a keyed rewrite leaves: the lines that are not records of a
// key, each with CR LF, then newLines (already encoded, each with CR LF).
// nullopt when the file is to stay untouched (nothing removed, nothing new).
std::optional<std::string> Rewrite(std::string_view bytes, int fieldCount, const std::vector<RecordKey>& keys,
                                   const std::string& newLines);

// The value ReadCounter gives for the counter file's bytes (nullopt: the
// start value).
std::optional<std::string> CounterValue(std::string_view bytes);

}  // namespace wv::reference
