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

// The record of each line (nullopt for a line that is no record of
// fieldCount fields), in line order.
std::vector<std::optional<std::vector<std::string>>> LineRecords(std::string_view bytes, int fieldCount);

// A keyed read-modify-write: a record line belongs to the first key whose
// fields it equals; the lines of the keys not kept go, the others stay with
// CR LF, and newLines follow.  current receives the last record of each
// key.  nullopt when the file stays untouched: nothing changed (write
// false), or nothing removed and nothing new.
std::optional<std::string> Modify(std::string_view bytes, int fieldCount, const std::vector<RecordKey>& keys,
                                  const std::vector<bool>& keep, bool write, const std::string& newLines,
                                  std::vector<std::optional<std::vector<std::string>>>& current);

// Removal of record lines by content: for each record given (of fieldCount
// fields), the first line holding exactly it that is not taken yet.
// nullopt when no line goes.
std::optional<std::string> RemoveRecords(std::string_view bytes, int fieldCount,
                                         const std::vector<std::vector<std::string>>& records, size_t& removed);

// The fields of a line of any number of fields, in UTF-8; nullopt when it
// is no record line.
std::optional<std::vector<std::string>> LineFields(const std::string& line);

// Whether a text can be a field of a stored record.
bool Storable(const std::string& text);

// The exact sum of number texts (a sign, digits, a point with digits),
// column by column, in shortest form; nullopt when a term is no such text.
std::optional<std::string> DecimalSum(const std::vector<std::string>& terms);
// Its significant digits, counted on the text.
int Significant(const std::string& number);

}  // namespace wv::reference
