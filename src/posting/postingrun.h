#pragma once
// The posting run: the pending purchase lines of a set taken into stock.
// Each line raises its stock record (product code and warehouse, compared
// as two fields) by its quantity or creates the record, and the record
// takes the line's serial, the product's department and category and
// today's date, and moves to the end of the stock file; the line goes to
// the accepted-purchase history with the date and time of posting; then it
// leaves the pending lines, and an order none of whose lines is pending any
// more leaves the open orders.  At the end of the run every order that was
// open when it began and has no line pending leaves the open orders as well
// (its lines deleted, merged into another order, or never entered), and the
// temporary files that rewrites cut short left behind go.
//
//   PostingRun run(Files(practice), [] { return Now(); });
//   // run.serials(): the lines pending at the start, which the run posts
//   while (run.step().status == PostingStep::Posted) {}
//
// A step posts the next lines in file order (up to linesPerStep), each as
// if alone and each seeing the stock changes of the lines before it, with
// each file written once per step, all under one hold of the data lock so
// that Warevane never sees half a step.  A step writes nothing unless it
// can read every file it needs and write every file it changes: a file
// that cannot be read or written stops the run with the files as they
// were.  Memory that runs out anywhere in a step (a file too large to read)
// stops the run the same way, once the step has let go of the lock; a step
// it cut short after its first write is left to the next run as a kill
// leaves it.  A step cut short at any instant is
// finished by the next run (postingjournal.h): no line is posted twice and
// none is lost.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "datafiles/dates.h"
#include "datafiles/filenames.h"
#include "datafiles/purchasefiles.h"
#include "datafiles/postingjournal.h"
#include "posting/postinglookups.h"

namespace wv {

inline constexpr size_t kLinesPerStep = 1000;

struct PostingStep {
  enum Status {
    Posted,    // lines were posted (or found not postable); there may be more
    Finished,  // every line of the run is done with
    Failed,    // a file could not be written or read, or memory ran out; the user has been told
  } status = Finished;
  size_t posted = 0;  // lines taken into stock by this step
};

class PostingRun {
 public:
  // Reads the pending lines; a missing file is no line, and is not created,
  // so that a run left unconfirmed changes nothing at all.  Pending lines or
  // open orders that cannot be read (or do not fit in memory) are told now,
  // and the first step fails.
  PostingRun(const FileSet& files, std::function<Stamp()> clock, size_t linesPerStep = kLinesPerStep);

  // The serials of the lines pending when the run began, in file order.
  const std::vector<std::string>& serials() const { return serials_; }
  PostingStep step();
  bool finished() const { return finished_; }
  size_t postedCount() const { return posted_; }
  // Lines left pending because their quantity, or an amount of their stock
  // record, is not a number, or a new amount would have more than 15
  // significant digits.
  const std::vector<PurchaseLineRecord>& refused() const { return refused_; }

  // For tests: called after each file a step writes, with its name; it may
  // throw to stop the run right there, as a kill would.
  void setAfterWrite(std::function<void(const std::string& fileName)> hook) { afterWrite_ = std::move(hook); }

 private:
  void readStart();
  PostingStep stepLocked();
  PostingStep postNext();
  PostingStep recover(const PostingJournal& journal);
  // The writes after the stock rewrite: history, pending lines, open orders,
  // and the journal removed.
  bool finish(const PostingJournal& journal);
  // Whether the stock file holds the step's change; nullopt (the user told)
  // when it cannot be read.
  std::optional<bool> stockAlreadyWritten(const PostingJournal& journal) const;
  // Every file a step reads can be read (or is missing), and every file it
  // writes (all but the products) can be written; false, the user told,
  // when not.
  bool filesUsable() const;
  // The end of the run, under the lock of its last step.
  bool end();
  void wrote(const std::string& fileName) {
    if (afterWrite_) afterWrite_(fileName);
  }
  PostingStep fail();

  const FileSet& files_;
  std::function<Stamp()> clock_;
  size_t linesPerStep_;
  std::vector<std::string> serials_;
  std::unordered_map<std::string, int> waiting_;  // serial -> lines of the run not yet done with
  std::vector<PurchaseOrderRecord> openAtStart_;   // the open orders when the run began
  ProductLookup products_;
  std::vector<PurchaseLineRecord> refused_;
  size_t posted_ = 0;
  bool unread_ = false;  // the pending lines or the open orders could not be read at the start
  bool finished_ = false;
  std::function<void(const std::string&)> afterWrite_;
};

}  // namespace wv
