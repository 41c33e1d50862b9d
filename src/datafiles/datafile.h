#pragma once
// Reading, appending and rewriting the data files of the data folder.
// Every function takes a bare file name ("Stockpile.lgr") and works on the
// file of that name in the data folder.
#include <string>
#include <utility>
#include <vector>

#include "datafiles/record.h"

namespace wv {

// Creates the file empty when it is missing; an existing file is left as it is.
bool EnsureFile(const std::string& fileName);

// Reads every record of the file, in file order.  A line that is not a record
// of fieldCount fields is skipped and reported once per read (file name and
// line numbers); it stays in the file untouched.  Blank lines are ignored.
std::vector<TextRecord> LoadRecords(const std::string& fileName, int fieldCount);

template <class R>
std::vector<R> LoadTyped(const std::string& fileName) {
  std::vector<R> out;
  for (const TextRecord& rec : LoadRecords(fileName, FieldCount<R>())) out.push_back(FromRecord<R>(rec));
  return out;
}

// Adds one record line at the end of the file, creating the file when missing.
// A field that cannot be stored (a comma, a double quote, a line break, or a
// character outside code page 936) refuses the whole record.  Returns false,
// having told the user, when nothing was written.
bool AppendRecord(const std::string& fileName, const std::vector<std::string>& fields);

// Adds one line of free text at the end of a log file.
bool AppendLogLine(const std::string& fileName, const std::string& line);

// A key: record positions (1-based) with the texts they must hold exactly.
using RecordKey = std::vector<std::pair<int, std::string>>;

enum class RewriteStatus { Ok, NoTempPath, NoTempName, Refused, Failed };

// Removes every record line whose key fields equal the key exactly.  Lines
// that are not records of fieldCount fields are kept as they are.  The new
// content is written to a temporary file in the data folder and put in place
// in one step: on any failure the file keeps its old content byte for byte
// and the user is told.
RewriteStatus RemoveKeyedLines(const std::string& fileName, int fieldCount, const RecordKey& key);

// A changed record: the same rewrite, with the new record line as the last
// line, so the file never lacks the record nor holds it twice.
RewriteStatus ReplaceKeyedRecord(const std::string& fileName, int fieldCount, const RecordKey& key,
                                 const std::vector<std::string>& fields);
// The same for a record that takes the place of the records of several keys
// (two records merged into one): every line matching any key goes, in the
// one rewrite.
RewriteStatus ReplaceKeyedRecords(const std::string& fileName, int fieldCount, const std::vector<RecordKey>& keys,
                                  const std::vector<std::string>& fields);
// Several changed records at once: every line matching any key goes and the
// records follow, in their order, at the end of the file, all in the one
// rewrite, so either every change is made or none.
RewriteStatus ReplaceKeyedRecordSet(const std::string& fileName, int fieldCount, const std::vector<RecordKey>& keys,
                                    const std::vector<std::vector<std::string>>& records);

// Writes the whole file anew with these lines (each without its line end),
// in one step as above.
RewriteStatus RewriteFile(const std::string& fileName, const std::vector<std::string>& lines);

// Why a field cannot be stored, if it cannot.
enum class FieldProblem { None, Comma, Quote, LineBreak, NotInCodePage };
FieldProblem CheckStorable(const std::string& text);

}  // namespace wv
