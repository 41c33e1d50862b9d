/*
 * Issues stock by changing the stock record, the issued line and the line serial as one journaled
 * change. CommitIssueLine opens the journal, works out the new record inside the stock file's
 * rewrite, then appends the line and stores the serial, and only then keeps the change. Voucher
 * numbers and headers are passed on to the shared document functions with the issue side's files.
 */
#include "datafiles/issuecommit.h"

#include "datafiles/commitjournal.h"
#include "datafiles/counters.h"
#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/numberdigits.h"
#include "datafiles/numbers.h"
#include "datafiles/stockrecord.h"

namespace wv {

std::string DrawVoucherNumber(const FileSet& files) { return DrawDocumentNumber(IssueDocumentFiles(files)); }

bool SaveVoucherHeader(const FileSet& files, const IssueVoucherRecord& header) {
  return SaveDocumentHeader(IssueDocumentFiles(files), ToFields(header)) == HeaderSave::Saved;
}

std::string PeekLineSerial(const FileSet& files) { return NextNumber(files.issueSerials).value_or(""); }

// Reads without writing, so two draws with no KeepLineSerial between them give the same serial;
// hence the one lock hold over both.
std::optional<std::string> DrawLineSerial(const FileSet& files) { return NextNumber(files.issueSerials); }

bool KeepLineSerial(const FileSet& files, const std::string& serial) {
  return WriteCounter(files.issueSerials, serial);
}

bool AtOrBelowMinimum(const std::string& balance, const std::string& minStock) {
  // Equal counts as reached: a balance of 5 with a minimum of 5 warns, 6 does not. When the two
  // cannot be compared, order is empty and the answer is false.
  auto order = CompareNumbers(balance, minStock);
  return order && *order <= 0;
}

IssueCommit CommitIssueLine(const FileSet& files, IssueLineRecord line, const std::string& minStock) {
  using Outcome = IssueCommit::Outcome;
  // Starts as Failed, so each early return below reports a failure unless a more exact outcome was
  // set first.
  IssueCommit result;
  // The record's rewrite, the issued line and the serial as one change:
  // all of them written, or, put back by the journal, none.
  CommitJournal change;
  if (!change.locked()) {
    ReportLockProblem(files.stock, change.lock());
    return result;
  }
  std::optional<StockRecord> after;
  // The callback gets the current record, if there is one, and returns its replacement; nullopt
  // refuses the rewrite. The checks come first and the journal is begun only after them, so a
  // refused line has changed nothing.
  const RewriteStatus status =
      ModifyStockRecord(files.stock, line.productCode, line.warehouse,
                        [&](const std::optional<StockRecord>& current) -> std::optional<StockRecord> {
                          if (!current) {
                            result.outcome = Outcome::NotInStock;
                            return std::nullopt;
                          }
                          // The record's own last-in date is handed back in, so that an issue
                          // leaves it as it was.
                          auto lowered = LoweredStock(*current, line.quantity, current->lastInDate);
                          if (!lowered || !NumberHeldWhole(line.quantity)) {
                            // Tells the two refusals apart: if all three texts are numbers, only
                            // the count of digits can have stopped the line.
                            const bool numbers =
                                IsNumber(line.quantity) && IsNumber(current->balance) && IsNumber(current->totalOut);
                            result.outcome = numbers ? Outcome::TooManyDigits : Outcome::NotANumber;
                            return std::nullopt;
                          }
                          for (const std::string& f : ToFields(line))
                            if (CheckStorable(f) != FieldProblem::None) {
                              ReportProblem("出库记录中有不能保存的字符，这一行没有出库，文件保持原样。");
                              return std::nullopt;
                            }
                          // Names the three files this commit writes, before the first of them
                          // changes. A further file written below would have to be named here to
                          // be put back with them.
                          if (!change.begin({files.stock, files.issueSerials}, {files.issueLines}))
                            return std::nullopt;  // told
                          auto serial = DrawLineSerial(files);
                          if (!serial) return std::nullopt;  // told by the counter
                          line.serial = *serial;
                          // Set only when every check has passed, which makes it the sign that a
                          // replacement was handed over. The rewrite itself can still fail after
                          // that, so status is tested as well.
                          after = lowered;
                          return lowered;
                        });
  if (!after || status != RewriteStatus::Ok) return result;
  // The line goes first and the serial second; if either fails, the return leaves the change
  // unkept and the stock record is put back too.
  if (!AppendRecord(files.issueLines, ToFields(line)) || !KeepLineSerial(files, line.serial)) return result;
  // What the caller is told is made before the change stands (it takes
  // memory), so that it is told exactly when the change stands.
  result.balance = after->balance;
  result.totalOut = after->totalOut;
  result.serial = line.serial;
  result.atMinimum = AtOrBelowMinimum(after->balance, minStock);
  change.keep();
  result.outcome = Outcome::Committed;
  return result;
}

}  // namespace wv
