#pragma once
// A change of several data files that stands or falls as one: a stock-out
// line with its stock record and serial, a loss or a return with its
// totals, history, serial and stock record.
//
// Before the first of its files changes, the journal Commitlog.lgr names
// each of them with what puts it back: a file that is rewritten keeps its
// old content under a second name beside it, "<file>.before" (a hard link,
// which copies nothing however large the file); a file that is appended to
// has its old length noted; a file that was missing is noted missing.  The
// journal ends with an "end" line and is flushed before anything else
// happens.  Once every file is written the second names go, then the
// journal.  A change that fails part way is put back from the journal at
// once, before anything is shown; one cut short (the program killed, the
// power gone) is put back by the next program of the system that takes the
// data lock, Warevane or a posting program alike, before it reads or writes
// anything (DataLock calls SettleCutChange).  So the files hold the whole
// change or none of it, byte for byte, and never a stock record lowered
// without its line.
//
// A journal without its "end" line was cut short while it was written:
// nothing had changed yet.  With its end, while every second name is still
// there, the change may be half made and is put back; once one of them is
// gone the change was whole (or already put back) and only the rest of the
// second names and the journal go.
//
//   CommitJournal change;                 // holds the data lock, exclusive
//   if (!change.locked()) ...             // ReportLockProblem
//   ... read and decide ...
//   if (!change.begin({files.stock, files.issueSerials}, {files.issueLines})) return;  // told
//   if (!RewriteOne() || !AppendOther()) return;  // put back as `change` goes
//   change.keep();                        // the change stands
#include <cstdint>
#include <string>
#include <vector>

#include "datafiles/datafolder.h"

namespace wv {

class CommitJournal {
 public:
  CommitJournal();
  // A change begun and not kept is put back (a failed write, an early
  // return, an exception); what cannot be is left for the next program.
  ~CommitJournal();
  CommitJournal(const CommitJournal&) = delete;
  CommitJournal& operator=(const CommitJournal&) = delete;

  bool locked() const { return lock_.held(); }
  const DataLock& lock() const { return lock_; }

  // Checks that every file may be written (MayWrite), then writes the
  // journal and the second names.  A file is either rewritten (every write
  // of it puts a new file in its place) or appended to, never both.  false,
  // the user told and nothing changed, when the change cannot begin.
  bool begin(const std::vector<std::string>& rewritten, const std::vector<std::string>& appended);
  // Every file is written: the change stands, and the journal goes.  It
  // takes no memory and throws nothing before the change stands, so that
  // what the caller then says (worked out before) is what the files hold.
  void keep();

  // What puts one file back.
  struct Entry {
    bool rewritten = false;  // false: appended to
    std::string fileName;
    bool existed = false;  // false: it was missing, and goes again
    uint64_t size = 0;     // appended to: its length before
  };
  // Where the files of a change are, worked out before the change begins
  // (it takes memory): the journal, the second names (of the rewritten
  // files that were there) and the folders written in, the data folder first.
  struct Places {
    std::string journal;
    std::vector<std::string> seconds;
    std::vector<std::string> folders;
  };

 private:
  DataLock lock_;
  std::vector<Entry> entries_;
  Places places_;
  bool begun_ = false;
};

// Whether the data folder holds the journal of a change that was cut short
// (or of one under way, while its program holds the lock).
bool CutChangeWaits();

// Puts back the change the journal names, if there is one, and removes the
// journal; under the exclusive lock, by DataLock only.  false, `why` set
// (and the user told, once), when it could not: no data file may then be
// written until it can.
bool SettleCutChange(std::string& why);

}  // namespace wv
