#pragma once
// Stock-out without windows: voucher numbers and headers, line serials, and
// the commit of one issued line against the stock record of its product and
// warehouse.  Each works on the real or the practice file set.
#include <optional>
#include <string>

#include "datafiles/documentfiles.h"
#include "datafiles/filenames.h"
#include "datafiles/issuerecords.h"

namespace wv {

// The number a new voucher gets: the counter's last value plus one.  Nothing
// is written; "" when the counter cannot be read (the user has been told).
std::string DrawVoucherNumber(const FileSet& files);

// Saves a new voucher's header (SaveDocumentHeader), under one hold of the
// data lock: the line to the header file and to the voucher picker's header
// file, then the number to the voucher counter.  When the header file
// refuses the line nothing else is written.  False, the user told why, when
// any write failed.
bool SaveVoucherHeader(const FileSet& files, const IssueVoucherRecord& header);

// The serial the next issued line is expected to get.  Nothing is written.
std::string PeekLineSerial(const FileSet& files);

// Issued lines, losses and returns share one sequence of serials.  A writer
// draws the next one while it holds the data lock and keeps it (writes it
// back to the counter) once the line that carries it is stored, still
// under that lock.  nullopt when the counter cannot be read (told).
std::optional<std::string> DrawLineSerial(const FileSet& files);
bool KeepLineSerial(const FileSet& files, const std::string& serial);

struct IssueCommit {
  enum class Outcome {
    Committed,   // the stock record, the issued line and the serial are written
    NotInStock,  // no stock record of the product in the warehouse: nothing written
    NotANumber,  // the quantity, balance or total issued is no number: nothing written
    TooManyDigits,  // the new balance or total issued would have more than 15 significant
                    // digits, so its text would drop a part: nothing written
    Failed,      // a write failed (the user has been told): nothing is left half done
  };
  Outcome outcome = Outcome::Failed;
  std::string balance;   // the new balance
  std::string totalOut;  // the new total issued
  std::string serial;    // the serial the issued line carries
  bool atMinimum = false;  // the new balance is at or below the product's minimum stock
};

// Commits one issued line.  Under one hold of the data lock: the last stock
// record whose product code and warehouse equal the line's (two fields, case
// counts) gets its balance lowered and its total issued raised by the
// quantity, keeps its other fields and moves to the end of the stock file;
// the line, with the next serial of the line counter and the entry time
// already in `line`, goes to the issued-line file; the serial goes to the
// counter.  The three writes are one change (commitjournal.h): when one
// fails, or the program is cut short, every file is put back byte for byte.
// `minStock` is the product's minimum stock (see AtOrBelowMinimum).
IssueCommit CommitIssueLine(const FileSet& files, IssueLineRecord line, const std::string& minStock);

// The minimum-stock warning: both are numbers and the balance is not above
// the minimum.  An empty or non-number minimum never warns.
bool AtOrBelowMinimum(const std::string& balance, const std::string& minStock);

}  // namespace wv
