#pragma once
// Reading, appending and rewriting the data files of the data folder.
// Every function takes a bare file name ("Stockpile.lgr") and works on the
// file of that name in the data folder.  Each takes the data lock itself
// (readers shared, writers exclusive); a write that cannot take it does not
// happen and says why.  Every write is flushed to disk before it returns
// true or Ok.
//
// Large files: read them through WalkRecords or RecordTable
// (recordtable.h); LoadRecords is the same read into full rows, for the
// small files of the windows.  A change of one record by key that depends
// on what the record holds goes through ModifyRecord, so no other
// program's change falls between the read and the write.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "datafiles/record.h"

namespace wv {

// Creates the file empty when it is missing; an existing file is left as it is.
bool EnsureFile(const std::string& fileName);

// Whether the data file may be written: an open of it for writing would be
// allowed, the rule an append meets (so a read-only file may not be, unless
// the user may write any file), or it is missing and will be made.
// Otherwise false, the user told "无法写入数据文件 <file>：<cause>".  Every
// rewrite asks it before it reads the file and before it replaces it.
bool MayWrite(const std::string& fileName);

// Reads every record of the file, in file order.  A line that is not a record
// of fieldCount fields is skipped and reported once per read (file name and
// line numbers); it stays in the file untouched.  Blank lines are ignored.
// A file that does not fit in memory gives FileTooLarge (toolarge.h).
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
// having told the user, when nothing was written; a write that fails half
// way is cut back, so the file never keeps part of a line.
bool AppendRecord(const std::string& fileName, const std::vector<std::string>& fields);

// Several records in one write at the end of the file, in order: all of
// them or, when one cannot be stored or the write fails, none.
bool AppendRecords(const std::string& fileName, const std::vector<std::vector<std::string>>& records);

// Adds one line of free text at the end of a log file.
bool AppendLogLine(const std::string& fileName, const std::string& line);

// Missing: no record of the key was there, so nothing was written.
enum class RewriteStatus { Ok, NoTempPath, NoTempName, Refused, Failed, Missing };

// Removes every record line whose key fields equal the key exactly.  Lines
// that are not records of fieldCount fields are kept as they are.  The new
// content is written to a temporary file in the data folder and put in place
// in one step: on any failure the file keeps its old content byte for byte
// and the user is told.  Every kept line is written back as it was, with
// CR LF as its line end.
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
// ReplaceKeyedRecord only while a record of the key is still in the file
// (another program may have removed it since it was read): Missing, and
// nothing written, when none is.
RewriteStatus ReplaceIfPresent(const std::string& fileName, int fieldCount, const RecordKey& key,
                               const std::vector<std::string>& fields);

// Every record of the key, in file order: the lines the keyed rewrites above
// would take for it, read under the shared lock without a rewrite.  Lines
// that are not records of fieldCount fields are passed over in silence.
std::vector<TextRecord> ReadKeyedRecords(const std::string& fileName, int fieldCount, const RecordKey& key);

// What a read-modify-write does with the record of a key once it has seen it.
struct RecordChange {
  enum class Kind { Nothing, Write, Remove };
  Kind kind = Kind::Nothing;
  std::vector<std::string> fields;  // for Write

  static RecordChange Nothing() { return {}; }
  // Every line of the key goes; this record becomes the last line.
  static RecordChange Write(std::vector<std::string> fields) { return {Kind::Write, std::move(fields)}; }
  // Every line of the key goes.
  static RecordChange Remove() { return {Kind::Remove, {}}; }
};

// Locked read-modify-write of one record.  Under one hold of the data lock:
// reads the file, hands `change` the last record of the key in file order
// (nullopt when there is none) and writes what it returns in one rewrite
// (nothing at all for Nothing).  `change` runs under the lock and may
// itself write other data files (a counter, a history line); those writes
// join the same hold.  The status is that of the rewrite (Ok for Nothing).
using ChangeOne = std::function<RecordChange(const std::optional<TextRecord>& current)>;
RewriteStatus ModifyRecord(const std::string& fileName, int fieldCount, const RecordKey& key, const ChangeOne& change);

// The same for several keys in one rewrite: `change` gets the last record of
// each key (in the order of keys) and returns one change per key; the
// written records go to the end of the file in the order of keys, and the
// lines of a key whose change is Nothing stay where they are.  A
// result of another length is refused and nothing is written.
using ChangeMany =
    std::function<std::vector<RecordChange>(const std::vector<std::optional<TextRecord>>& current)>;
RewriteStatus ModifyRecords(const std::string& fileName, int fieldCount, const std::vector<RecordKey>& keys,
                            const ChangeMany& change);

// Removes, for each of the records given, one record line holding exactly
// its fields (the first such line not already taken), in one rewrite; every
// other line stays as it is, in order.  A record with no such line removes
// nothing.  `removed`, when given, receives how many lines went.
RewriteStatus RemoveRecordLines(const std::string& fileName, int fieldCount,
                                const std::vector<std::vector<std::string>>& records, size_t* removed = nullptr);

// Writes the whole file anew with these lines (each without its line end),
// in one step as above.
RewriteStatus RewriteFile(const std::string& fileName, const std::vector<std::string>& lines);

// Deletes the data file under the lock (a missing file is already deleted),
// with the temporary files that rewrites of it cut short left behind.
// false, having told the user, when it could not be deleted.
bool DeleteDataFile(const std::string& fileName);

// Removes, under the lock, the temporary files that rewrites of these data
// files left when they were cut short (a program killed mid-rewrite); for
// the end of a run of changes.  A rewrite under way holds the lock, so
// what is found is left over.
void RemoveStaleTemporaries(const std::vector<std::string>& fileNames);

// Why a field cannot be stored, if it cannot.  A file can hold a tab; only
// the entry check refuses one (datafiles/entrycheck.h).
enum class FieldProblem { None, Comma, Quote, LineBreak, NotInCodePage, Tab };
FieldProblem CheckStorable(const std::string& text);

}  // namespace wv
