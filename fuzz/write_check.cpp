/*
 * Turns arbitrary bytes into a data file and one change to it, lets the data-file layer make that
 * change on disk, and compares the outcome with a plain model. CheckWriteInput writes the file,
 * reads its records through the reference code and hands both to one change check, which works out
 * its expectation from the bytes in memory. The checks draw their choices from one shared Steer,
 * so the order of the draws is part of what an input means. The first disagreement ends the round;
 * without one, the same bytes go on to the journal check.
 */
#include "write_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "datafiles/datafile.h"
#include "datafiles/datafolder.h"
#include "datafiles/encoding.h"
#include "datafiles/lines.h"
#include "datafiles/numbers.h"
#include "datafiles/purchasefiles.h"
#include "datafiles/postingjournal.h"
#include "check_files.h"
#include "reference_paths.h"

namespace wv {
namespace {

using Fields = std::vector<std::string>;
using MaybeRecord = std::optional<Fields>;

const char* const kFile = "Fuzz.lgr";
const char* const kCounter = "FuzzCount.lgr";
const char* const kJournal = "FuzzPost.lgr";
// Two bytes of choices and the six that Steer cycles through; another size would give saved inputs
// another meaning.
constexpr size_t kHeader = 8;

using fuzzing::Printable;
using fuzzing::ReadFile;
using fuzzing::TemporaryLeftBehind;
using fuzzing::WriteFile;

// The steering bytes, read round and round, each turn a little apart.
class Steer {
 public:
  // Holds only a view, so the input bytes must outlive it.
  explicit Steer(std::string_view bytes) : bytes_(bytes) {}
  // Each full turn adds 37 to the bytes, modulo 256: a byte of 250 gives 250 on the first turn and
  // 287 & 0xFF = 31 on the second.
  unsigned next() {
    if (bytes_.empty()) return 0;
    const unsigned b = static_cast<uint8_t>(bytes_[at_ % bytes_.size()]);
    return (b + 37 * static_cast<unsigned>(at_++ / bytes_.size())) & 0xFF;
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// The encoded text is dereferenced unchecked, so callers first make sure with AllStorable that the
// records can be stored.
std::string EncodedLines(const std::vector<Fields>& records) {
  std::string out;
  for (const Fields& r : records) out += *ToCp936(QuotedLine(r)) + "\r\n";
  return out;
}

bool AllStorable(const std::vector<Fields>& records) {
  for (const Fields& r : records)
    for (const std::string& f : r)
      if (!reference::Storable(f)) return false;
  return true;
}

// What a change found: the file as the model has it, and whether the
// layer's answer agreed.
struct Input {
  // Stays the state before the change while the file on disk moves on, since it views the caller's
  // input.
  std::string_view content;
  int fieldCount;
  std::vector<Fields> records;  // the file's records, in order
  Steer steer;
};

// Keys as the windows and posting give them: the same one or two positions
// each, the values of a record of the file or of none.
std::vector<RecordKey> Keys(Input& in, size_t count) {
  const int n = in.fieldCount;
  const unsigned shape = in.steer.next();
  // Positions are 1-based. With n = 3 and shape = 0x85 (133), p1 is 1 + 133 % 3 = 2, the high bit
  // asks for a second position, and p2 is 2 % 3 + 1 = 3. The second position wraps round, so it
  // differs from the first whenever n > 1; with one field there is no second.
  const int p1 = 1 + static_cast<int>(shape % static_cast<unsigned>(n));
  const bool two = (shape & 0x80) != 0 && n > 1;
  const int p2 = p1 % n + 1;
  std::vector<RecordKey> keys;
  for (size_t k = 0; k < count; ++k) {
    const unsigned pick = in.steer.next();
    // One pick in five names no record, and an empty file leaves no other choice. The same record
    // may be picked twice, so duplicate keys do occur.
    const Fields* source = in.records.empty() || pick % 5 == 4 ? nullptr : &in.records[pick % in.records.size()];
    // The number k keeps the made-up values of different keys apart.
    auto value = [&](int pos) { return source ? (*source)[static_cast<size_t>(pos - 1)] : "nowhere" + std::to_string(k); };
    RecordKey key{{p1, value(p1)}};
    if (two) key.emplace_back(p2, value(p2));
    keys.push_back(std::move(key));
  }
  return keys;
}

// A new record for a key: a record of the file or empty fields, the key's
// values put in and the last field changed.
Fields NewRecord(Input& in, const RecordKey& key, const MaybeRecord& current, size_t tag) {
  // Drawn even when current is given, so that later draws do not depend on whether the key had a
  // record.
  const unsigned pick = in.steer.next();
  Fields r = current ? *current
                     : (!in.records.empty() && pick % 2 ? in.records[pick % in.records.size()]
                                                        : Fields(static_cast<size_t>(in.fieldCount), ""));
  r.back() = "changed" + std::to_string(tag);
  // Comes after the change of the last field: when the key covers that position its value must
  // win, or the new record would no longer belong to its key.
  for (const auto& [pos, value] : key) r[static_cast<size_t>(pos - 1)] = value;
  return r;
}

// The file after a change, as the model has it, against the file on disk.
std::string Compare(const std::string& what, std::string_view content, const std::optional<std::string>& model) {
  const std::string after = ReadFile(DataPath(kFile));
  if (TemporaryLeftBehind()) return what + ": a temporary file was left behind";
  // A model of nullopt stands for an untouched file, which must then equal the old content byte
  // for byte.
  if (after != model.value_or(std::string(content))) return what + ": the file is not what the model gives";
  return "";
}

// With several set, one new record is written per key; otherwise the lines of all the keys give
// way to a single record made for the first key.
std::string CheckReplace(Input& in, std::vector<std::string>& problems, bool several) {
  const size_t count = 1 + in.steer.next() % 4;
  const std::vector<RecordKey> keys = Keys(in, count);
  std::vector<Fields> written;
  if (several)
    for (size_t k = 0; k < keys.size(); ++k) written.push_back(NewRecord(in, keys[k], std::nullopt, k));
  else
    written.push_back(NewRecord(in, keys[0], std::nullopt, 0));
  // Only notices raised by the call under check may count against it.
  problems.clear();
  const RewriteStatus status = several ? ReplaceKeyedRecordSet(kFile, in.fieldCount, keys, written)
                                       : ReplaceKeyedRecords(kFile, in.fieldCount, keys, written[0]);
  const std::string what = several ? "ReplaceKeyedRecordSet" : "ReplaceKeyedRecords";
  // A refusal must be complete: one field that cannot be stored stops the whole change, removals
  // included.
  if (!AllStorable(written)) {
    if (status != RewriteStatus::Refused) return what + ": a record that cannot be stored was not refused";
    return Compare(what, in.content, std::nullopt);
  }
  if (status != RewriteStatus::Ok || !problems.empty()) return what + ": failed" + Printable(problems);
  return Compare(what, in.content, reference::Rewrite(in.content, in.fieldCount, keys, EncodedLines(written)));
}

std::string CheckModify(Input& in, std::vector<std::string>& problems) {
  // Up to twelve keys: eight or more on the same positions are looked up
  // through a table of their texts.
  const size_t count = 1 + in.steer.next() % 12;
  const std::vector<RecordKey> keys = Keys(in, count);
  std::vector<MaybeRecord> current;
  std::vector<bool> keep(count);
  std::vector<RecordChange> changes;
  std::vector<Fields> written;
  bool write = false;
  for (size_t k = 0; k < count; ++k) {
    const unsigned kind = in.steer.next() % 3;
    keep[k] = kind == 0;
    // Stays false only when every key is left as it is, in which case the model expects an
    // untouched file.
    write = write || kind != 0;
    // The empty fields of a Write are a placeholder, filled in once the model has found what the
    // key holds.
    changes.push_back(kind == 0 ? RecordChange::Nothing() : kind == 1 ? RecordChange::Remove() : RecordChange::Write({}));
  }
  // The records written are made from what each key holds.
  reference::Modify(in.content, in.fieldCount, keys, keep, write, "", current);
  // Relies on the model call above, made only to fill current; its returned file is dropped
  // because the new lines were not known yet.
  for (size_t k = 0; k < count; ++k)
    if (changes[k].kind == RecordChange::Kind::Write) {
      changes[k].fields = NewRecord(in, keys[k], current[k], k);
      written.push_back(changes[k].fields);
    }
  // The second run has the real new lines. If one cannot be stored, an empty text stands in, as
  // encoding it would fail; that model is not used, because the refusal is checked first.
  const auto model = reference::Modify(in.content, in.fieldCount, keys, keep, write,
                                       AllStorable(written) ? EncodedLines(written) : "", current);
  // The callback has to return changes and cannot report a mismatch itself, so it leaves the
  // message here for after the call.
  std::string seen;
  auto change = [&](const std::vector<std::optional<TextRecord>>& given) {
    // A wrong count also keeps the loop below from running, so current is not indexed past its
    // end.
    if (given.size() != count) seen = "another number of records";
    for (size_t k = 0; k < given.size() && seen.empty(); ++k) {
      MaybeRecord got;
      if (given[k]) {
        // Position 0 of values is skipped because record positions start at 1: with three fields,
        // values 1 to 3 are taken and positions 4 onwards must be empty.
        got = Fields(given[k]->values.begin() + 1, given[k]->values.begin() + 1 + in.fieldCount);
        for (int p = in.fieldCount + 1; p <= kRecordPositions; ++p)
          if (!(*given[k])[p].empty()) seen = "a position past the record's fields holds text";
      }
      if (got != current[k]) seen = "key " + std::to_string(k) + " was given another record";
    }
    return changes;
  };
  problems.clear();
  // A single key goes through ModifyRecord, whose one record is wrapped in a list so that both
  // entry points share the same callback.
  const RewriteStatus status =
      count == 1 ? ModifyRecord(kFile, in.fieldCount, keys[0],
                                [&](const std::optional<TextRecord>& one) { return change({one})[0]; })
                 : ModifyRecords(kFile, in.fieldCount, keys, change);
  // Looked at before the status, since a wrong record handed to the callback is the more exact
  // finding.
  if (!seen.empty()) return "ModifyRecords: " + seen;
  if (!AllStorable(written)) {
    if (status != RewriteStatus::Refused) return "ModifyRecords: a record that cannot be stored was not refused";
    return Compare("ModifyRecords", in.content, std::nullopt);
  }
  if (status != RewriteStatus::Ok || !problems.empty()) return "ModifyRecords: failed" + Printable(problems);
  return Compare("ModifyRecords", in.content, model);
}

// Up to five records are asked for, possibly the same one repeatedly. Each request takes a line of
// its own: a record held on two lines and asked for three times loses both, and the count is 2.
std::string CheckRemoveLines(Input& in, std::vector<std::string>& problems) {
  std::vector<Fields> gone;
  const size_t count = in.steer.next() % 6;
  for (size_t k = 0; k < count; ++k) {
    const unsigned pick = in.steer.next();
    if (!in.records.empty() && pick % 4 != 3)
      gone.push_back(in.records[pick % in.records.size()]);
    else
      gone.push_back(Fields(static_cast<size_t>(in.fieldCount), "nowhere"));
  }
  size_t modelRemoved = 0;
  const auto model = reference::RemoveRecords(in.content, in.fieldCount, gone, modelRemoved);
  problems.clear();
  // At most five lines can go, so 99 shows up as a mismatch if the call leaves the count unset.
  size_t removed = 99;
  if (RemoveRecordLines(kFile, in.fieldCount, gone, &removed) != RewriteStatus::Ok || !problems.empty())
    return "RemoveRecordLines: failed" + Printable(problems);
  if (removed != modelRemoved) return "RemoveRecordLines: another count of lines removed";
  return Compare("RemoveRecordLines", in.content, model);
}

std::string CheckAppend(Input& in, std::vector<std::string>& problems) {
  std::vector<Fields> added;
  const size_t count = in.steer.next() % 4;
  for (size_t k = 0; k < count && !in.records.empty(); ++k)
    added.push_back(in.records[in.steer.next() % in.records.size()]);
  problems.clear();
  const bool ok = AppendRecords(kFile, added);
  if (!AllStorable(added)) {
    if (ok) return "AppendRecords: a record that cannot be stored was written";
    return Compare("AppendRecords", in.content, std::nullopt);
  }
  if (!ok || !problems.empty()) return "AppendRecords: failed" + Printable(problems);
  // Has to come before the gap is worked out: adding nothing must not complete a last line that
  // lacks its line end.
  if (added.empty()) return Compare("AppendRecords", in.content, std::nullopt);
  // A last line without LF would run together with the first new record, so the model ends it
  // first. An empty file needs no gap.
  const std::string gap = !in.content.empty() && in.content.back() != '\n' ? "\r\n" : "";
  return Compare("AppendRecords", in.content, std::string(in.content) + gap + EncodedLines(added));
}

// The purchase commit: the typed line merged with every pending line of its
// product and warehouse, the quantities summed on their digits, or kept
// apart; nothing written when a quantity or the sum cannot be held whole.
std::string CheckMerge(Input& in, std::vector<std::string>& problems) {
  const auto lineRecords = reference::LineRecords(in.content, kPurchaseLineFields);
  std::vector<Fields> lines;
  for (const MaybeRecord& r : lineRecords)
    if (r) lines.push_back(*r);
  const unsigned pick = in.steer.next();
  // The built-in line serves when the file has no purchase line or the pick says so; it has the
  // same field order, with the quantity at index 6 and the serial at index 10.
  Fields typed = !lines.empty() && pick % 4 != 3 ? lines[pick % lines.size()]
                                                 : Fields{"P1", "W1", "04-03-01", "2001", "螺丝", "101", "1", "01",
                                                          "2.50", "张三", "", "09:05", "S", "C"};
  // Mixes plain values with ones around the limit of 15 significant digits: 123456789012345 just
  // fits, while twenty nines do not.
  const std::string quantities[] = {typed[6], "5", "0.5", "-3", "123456789012345", "99999999999999999999",
                                    "1" + std::string(20, '0'), "0.000000000000001", "abc", ""};
  typed[6] = quantities[in.steer.next() % std::size(quantities)];
  typed[10] = "";
  // Written anew for each round, which is why the serial expected below is 1001 whatever ran
  // before.
  const std::string counter = "1000\r\n";
  if (!WriteFile(DataPath(kCounter), counter)) return "cannot write the counter file";

  // The model.
  enum { Appended, Merged, NotWritten, PendingNotNumber, SumTooLong } expected = Appended;
  std::vector<std::string> terms{typed[6]};
  bool pendingBad = false;
  // Product and warehouse are compared separately and exactly; a pending line that differs in
  // either stays out of the sum and cannot spoil it.
  for (const Fields& l : lines)
    if (l[0] == typed[0] && l[1] == typed[1]) {
      pendingBad = pendingBad || !IsNumber(l[6]);
      terms.push_back(l[6]);
    }
  Fields stored = typed;
  stored[10] = "1001";
  // The order of these tests decides which refusal is expected: a typed quantity that fails is
  // reported as NotWritten even if a pending line is bad too.
  if (!IsNumber(typed[6]) || reference::Significant(typed[6]) > 15) {
    expected = NotWritten;
  } else if (pendingBad) {
    expected = PendingNotNumber;
  } else if (terms.size() > 1) {
    // Terms that fit alone can still fail together: 123456789012345 and 0.5 give
    // 123456789012345.5, which has 16 significant digits and so becomes SumTooLong.
    const std::string sum = reference::DecimalSum(terms).value_or("");
    if (!IsNumber(sum) || reference::Significant(sum) > 15) {
      expected = SumTooLong;
    } else {
      expected = Merged;
      stored[6] = sum;
    }
  }
  // Checked on the stored form, with serial and summed quantity in place, and only once the
  // quantities have passed.
  if ((expected == Appended || expected == Merged) && !AllStorable({stored})) expected = NotWritten;

  PurchaseLineRecord line;
  TextRecord rec;
  // Shifts from 0-based fields to 1-based positions, so the quantity typed[6] lands in rec[7].
  for (int k = 1; k <= kPurchaseLineFields; ++k) rec[k] = typed[static_cast<size_t>(k - 1)];
  line = FromRecord<PurchaseLineRecord>(rec);
  problems.clear();
  // A set of its own around the input file; no posting step of it waits.
  static const FileSet set{false,        kFile,        "FuzzH.lgr",  "FuzzO.lgr",  "FuzzN.lgr",
                           kCounter,     "FuzzA.lgr",  "FuzzS.lgr",  "FuzzI.lgr",  "FuzzV.lgr",
                           "FuzzT.lgr",  "FuzzC.lgr",  "FuzzL.lgr",  "FuzzStep.lgr"};
  const LineCommit done = CommitPurchaseLine(set, line);
  const std::string counterAfter = ReadFile(DataPath(kCounter));
  switch (expected) {
    // A refused commit must leave both the purchase file and the counter as they were, so no
    // serial is used up.
    case NotWritten:
    case PendingNotNumber:
    case SumTooLong: {
      const LineCommit::Status want = expected == PendingNotNumber ? LineCommit::PendingNotNumber
                                      : expected == SumTooLong     ? LineCommit::SumTooLong
                                                                   : LineCommit::NotWritten;
      if (done.status != want) return "the purchase commit gave another status";
      if (counterAfter != counter) return "a refused purchase line moved the counter";
      return Compare("the purchase commit", in.content, std::nullopt);
    }
    case Appended:
    case Merged:
      break;
  }
  if (done.status != LineCommit::Written || !problems.empty())
    return "the purchase commit failed" + Printable(problems);
  if (done.merged != (expected == Merged)) return "the purchase commit merged where the model did not, or not";
  if (done.quantity != stored[6] || done.serial != "1001") return "the purchase commit stored another quantity";
  if (counterAfter != "1001\r\n") return "the counter does not hold the line's serial";
  const std::string newLine = EncodedLines({stored});
  // After a merge, every pending line of the product and warehouse is gone and the one summed line
  // stands at the end.
  if (expected == Merged)
    return Compare("the purchase commit", in.content,
                   reference::Rewrite(in.content, kPurchaseLineFields, {{{1, typed[0]}, {2, typed[1]}}}, newLine));
  // Without a merge the line is appended, under the same rule for a missing line end as in
  // CheckAppend.
  const std::string gap = !in.content.empty() && in.content.back() != '\n' ? "\r\n" : "";
  return Compare("the purchase commit", in.content, std::string(in.content) + gap + newLine);
}

// The bytes as a posting journal: read as the plain model reads it, and a
// journal read is written and read back the same.
std::string CheckJournal(std::string_view content, std::vector<std::string>& problems) {
  const std::string path = DataPath(kJournal);
  if (!WriteFile(path, content)) return "cannot write the journal";
  // The model.
  bool headed = false, bad = false;
  PostingJournal want;
  std::vector<std::string> raw;
  for (const std::string& l : reference::Lines(content)) {
    // Lines of blanks and tabs are passed over even before the header. After the first bad line
    // the rest no longer matters.
    if (bad || l.find_first_not_of(" \t") == std::string::npos) continue;
    const auto rec = reference::LineFields(l);
    if (!rec) {
      bad = true;
      continue;
    }
    const Fields& f = *rec;
    if (!headed) {
      // At most 19 digits are let through, since the largest such number still fits in 64 bits and
      // std::stoull cannot overflow. A header of post, begun, 120 gives stage Begun and history
      // size 120.
      const bool size = !f.empty() && f.size() == 3 && !f[2].empty() && f[2].size() <= 19 &&
                        f[2].find_first_not_of("0123456789") == std::string::npos;
      headed = size && f[0] == "post" && (f[1] == "begun" || f[1] == "stock");
      bad = !headed;
      if (headed) {
        want.stage = f[1] == "begun" ? PostingJournal::Stage::Begun : PostingJournal::Stage::StockWritten;
        want.historySize = std::stoull(f[2]);
      }
    } else if (f.size() == static_cast<size_t>(kPurchaseLineFields)) {
      TextRecord r;
      for (int k = 1; k <= kPurchaseLineFields; ++k) r[k] = f[static_cast<size_t>(k - 1)];
      want.lines.push_back(FromRecord<PurchaseLineRecord>(r));
    } else {
      bad = true;
    }
  }
  problems.clear();
  bool unreadable = false;
  const auto got = ReadPostingJournal(kJournal, unreadable);
  // A journal without a header, such as an empty file, counts as not whole, whereas a header with
  // no lines after it is whole. The failure must raise exactly one notice.
  if (bad || !headed) {
    if (got || !unreadable || problems.size() != 1) return "a journal that is not whole was read";
    return "";
  }
  if (!got || unreadable || !problems.empty()) return "a whole journal was not read" + Printable(problems);
  // Purchase lines are compared through their field texts, in order.
  auto same = [](const PostingJournal& a, const PostingJournal& b) {
    if (a.stage != b.stage || a.historySize != b.historySize || a.lines.size() != b.lines.size()) return false;
    for (size_t i = 0; i < a.lines.size(); ++i)
      if (ToFields(a.lines[i]) != ToFields(b.lines[i])) return false;
    return true;
  };
  if (!same(*got, want)) return "the journal read is not what the model reads";
  // Lines drops a CR only directly before an LF, so one elsewhere in a line survives the split.
  // Writing has to be refused for a field that holds one.
  bool writable = true;
  for (const PurchaseLineRecord& l : want.lines)
    for (const std::string& f : ToFields(l)) writable = writable && f.find_first_of("\r\n") == std::string::npos;
  problems.clear();
  if (WritePostingJournal(kJournal, want) != writable) return "the journal was written where it could not be, or not";
  if (!writable) return "";
  // Reads the file just rewritten over the input journal, so writing and reading are tested
  // against each other.
  const auto back = ReadPostingJournal(kJournal, unreadable);
  if (!back || unreadable || !same(*back, want)) return "the journal written does not read back the same";
  if (TemporaryLeftBehind()) return "the journal's rewrite left a temporary file";
  return "";
}

}  // namespace

// Input shorter than the header describes no change and passes without touching any file.
std::string CheckWriteInput(std::string_view input, std::vector<std::string>& problems) {
  if (input.size() < kHeader) return "";
  // The cast keeps bytes above 0x7F from turning negative: 0xFF gives 255 % 6 = 3.
  const auto op = static_cast<uint8_t>(input[0]) % 6;
  // The field count runs from 1 to 16, so a record has at least one field, which NewRecord needs
  // for its last field.
  Input in{input.substr(kHeader), 1 + static_cast<uint8_t>(input[1]) % 16, {}, Steer(input.substr(2, kHeader - 2))};
  // The purchase commit works on a fixed layout, so the drawn count is replaced before the records
  // are read.
  if (op == 5) in.fieldCount = kPurchaseLineFields;
  if (!WriteFile(DataPath(kFile), in.content)) return "cannot write the input file";
  in.records = reference::ReadRecords(in.content, in.fieldCount).records;
  std::string why;
  switch (op) {
    case 0: why = CheckReplace(in, problems, false); break;
    case 1: why = CheckReplace(in, problems, true); break;
    case 2: why = CheckModify(in, problems); break;
    case 3: why = CheckRemoveLines(in, problems); break;
    case 4: why = CheckAppend(in, problems); break;
    default: why = CheckMerge(in, problems); break;
  }
  if (!why.empty()) return why;
  return CheckJournal(input.substr(kHeader), problems);
}

}  // namespace wv
