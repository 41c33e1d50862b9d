#pragma once
// The files of a numbered document (a purchase order or a stock-out
// voucher): every header ever saved, the headers still open, the counter of
// document numbers, the document's lines and the counter of line serials.
// The real and the practice set name the same roles with different files
// (the practice files add "Y" before the extension).
#include <string>
#include <vector>

#include "datafiles/filenames.h"

namespace wv {

// A view of a FileSet (filenames.h) by these roles.  The set is what goes
// from a window to the writers; the view is made from it where the roles
// are needed.
struct DocumentFiles {
  std::string allHeaders;     // every header saved, in the order of saving
  std::string openHeaders;    // the same lines, until posting removes the file
  std::string numberCounter;  // the last document number handed out
  std::string lines;          // the document lines
  std::string lineCounter;    // the last line serial handed out
};

// The purchase orders of a set: StockCode, TempCode, Stochecks, Stodata and
// StoLined, or their "Y" twins.
DocumentFiles PurchaseDocumentFiles(const FileSet& set);
// The stock-out vouchers of a set: ShickCode, ShickTemp, Shichecks,
// Stackfull and ShiLined, or their "Y" twins.
DocumentFiles IssueDocumentFiles(const FileSet& set);

// A header line: number, person, date ("yy-mm-dd"), time ("hh:mm"), operator;
// the same positions in an order header and in a voucher header.
inline constexpr int kHeaderFields = 5;
enum HeaderField : int { HeaderNumber = 1, HeaderPerson, HeaderDate, HeaderTime, HeaderOperator };

// The number a new document takes: the counter's last value plus one ("" when
// the counter cannot be read, the user told).  The counter file is created
// when missing and nothing is written.
std::string DrawDocumentNumber(const DocumentFiles& files);

enum class HeaderSave {
  Saved,    // both header files and the counter hold it
  NotSaved, // nothing was written; the user has been told why
  Partial,  // the number is used (the header reached the first file) but a
            // later write failed; the user has been told which
};
// Appends the header line to the file of all headers and to the file of open
// headers and writes its number (field 1) into the counter, under one hold of
// the data lock.  A field that cannot be stored refuses the whole save.
HeaderSave SaveDocumentHeader(const DocumentFiles& files, const std::vector<std::string>& header);

}  // namespace wv
