#pragma once
// The journal of a posting step: which pending lines the step takes into
// stock, how far it has gone, and how long the history file was before it.
// It is written before the step changes the stock file and removed once the
// step has written every file, so that a run cut short at any instant
// (killed, a power cut) is finished by the next run: the step's lines are
// posted exactly once.  Until then the lines it names stay as they are:
// every other writer of pending lines asks FindWaitingStep first.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "datafiles/purchasefiles.h"

namespace wv {

struct PostingJournal {
  enum class Stage {
    Begun,         // written just before the stock rewrite
    StockWritten,  // the stock rewrite is done
  };
  Stage stage = Stage::Begun;
  uint64_t historySize = 0;  // size of the history file before the step's lines
  std::vector<PurchaseLineRecord> lines;
};

// The journal in the data folder, if there is one.  A journal that exists
// but cannot be read is reported (file name and cause) and `unreadable` set.
std::optional<PostingJournal> ReadPostingJournal(const std::string& fileName, bool& unreadable);
// Writes the journal in one step (see RewriteFile); false, the user told,
// when it could not be written.
bool WritePostingJournal(const std::string& fileName, const PostingJournal& journal);

// A posting step of a set that was cut short and waits for the next run to
// finish it.  The lines it names are as good as posted (their stock may be
// raised already), and it finds them again by their whole content: until a
// run has finished the step, none of them may be changed, removed or merged
// into another line, or it would be posted a second time.  The posting
// programs write and remove the journal under the data lock, so seen under
// that lock it is there only while such a step waits.
struct WaitingStep {
  bool waits = false;       // a step of the set waits
  bool unreadable = false;  // its journal cannot be read (the user has been told)
  std::unordered_set<std::string> serials;  // the lines it names
  // Whether the pending line of this serial must stay as it is; with a
  // journal that cannot be read, every line must.
  bool holds(const std::string& serial) const { return unreadable || serials.count(serial) > 0; }
};
// Reads the set's journal; call it under the data lock that the change
// which asks is made under.
WaitingStep FindWaitingStep(const FileSet& set);

// The size of a data file; 0 when it is missing, nullopt (the user told)
// when it cannot be looked at.
std::optional<uint64_t> DataFileSize(const std::string& fileName);

// The serials of the history lines that follow the first `size` bytes of
// the history file: the lines a step cut short had already written.  A last
// line there without its line end is the part of a line that a write cut
// short left: it is cut off, so the line is written whole again.  nullopt
// (the user told) when the file cannot be read or cut.
std::optional<std::vector<std::string>> HistorySerialsSince(const std::string& fileName, uint64_t size);

}  // namespace wv
