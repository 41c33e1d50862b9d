#pragma once
// Searching by text: exact match first.  This is the one search of the
// product table, the hidden lookups, the pickers, the lists with a search
// box and the posting programs' lookups.  A search picks the first entry
// that is the text itself (letter case counts); only when none is, the
// first entry that equals it with letters compared without their case;
// only when none does, the first entry that contains it (letters without
// case).  So a code typed or stored in full always finds its own record,
// even where another code differs from it only in letter case, and part of
// a code or a name still finds one.
//
// An empty text equals no entry and is contained in every entry that is not
// empty: it picks the first entry that is not empty, and nothing when every
// entry is empty.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "datafiles/record.h"

namespace wv {

// An ASCII capital as its small letter; every other byte as it is.
inline char FoldLetter(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
std::string FoldCase(std::string_view text);  // ASCII letters to lower case
bool ContainsFolded(std::string_view haystack, std::string_view needle);
bool EqualsFolded(std::string_view a, std::string_view b);

// The tests of the search, with the rule for an empty text: TextEquals
// compares letters without case, TextContains likewise.
bool TextEquals(std::string_view entry, std::string_view text);
bool TextContains(std::string_view entry, std::string_view text);

// How an entry's text answers the search text, the better the greater.
enum class Fit { None, Contains, Equals, Itself };
Fit FitOf(std::string_view entry, std::string_view text);

// The search over entries 0..count-1: the entry picked, -1 for none.  An
// entry may show several texts (a product its code, name and barcode):
// fitOf(i) is the best Fit of entry i's texts (FitOf).  One pass, which
// stops at the first entry that is the text itself.
template <class FitOfEntry>
int SearchEntries(size_t count, FitOfEntry fitOf);
// The same where an index (FoldedIndex) already knows firstEqual, the entry
// the first two steps pick (-1 for none): only the last step scans.
template <class Contains>
int SearchEntries(int firstEqual, size_t count, Contains contains);

// The search over a list of texts.
int FindText(const std::vector<std::string>& entries, std::string_view text);

// The first entry of each text, as it is and with letters without their
// case, for the two exact steps of a search without a pass over the
// entries.  Empty texts are not kept, as an empty text equals no entry.
class FoldedIndex {
 public:
  void clear();
  // Entries are added in order; the first entry of a text stays.
  void add(std::string_view text, int entry);
  // The first entry that is this text, else the first whose text equals it
  // with letters without case; -1 for none.
  int find(std::string_view text) const;

 private:
  std::unordered_map<std::string, int> itself_, folded_;
};

// A lookup that is never shown: rows of one file, one key per row, a search
// text, and the fields of the row found.  An exact hit is answered from an
// index built at Load; only a text that equals no key scans the keys for
// one that contains it.
class HiddenLookup {
 public:
  using KeyOf = std::function<std::string(const TextRecord&)>;

  void Load(std::vector<TextRecord> rows, KeyOf keyOf);
  void Clear();
  // Selects the key found for text (FindText).  When one is selected, the
  // fields become the last row whose key equals it and true is returned;
  // otherwise the fields keep what they held.
  bool Search(std::string_view text);

  const TextRecord& fields() const { return fields_; }
  int selected() const { return selected_; }
  const std::vector<std::string>& keys() const { return keys_; }
  const std::vector<TextRecord>& rows() const { return rows_; }
  bool loaded() const { return loaded_; }

 private:
  std::vector<TextRecord> rows_;
  std::vector<std::string> keys_;
  FoldedIndex firstEqual_;                          // key -> first row (itself, else ignoring case)
  std::unordered_map<std::string, int> lastExact_;  // key -> last row
  TextRecord fields_;
  int selected_ = -1;
  bool loaded_ = false;
};

template <class Contains>
int SearchEntries(int firstEqual, size_t count, Contains contains) {
  if (firstEqual >= 0) return firstEqual;
  for (size_t i = 0; i < count; ++i)
    if (contains(i)) return static_cast<int>(i);
  return -1;
}

template <class FitOfEntry>
int SearchEntries(size_t count, FitOfEntry fitOf) {
  int equal = -1, contains = -1;
  for (size_t i = 0; i < count; ++i) {
    const Fit fit = fitOf(i);
    if (fit == Fit::Itself) return static_cast<int>(i);
    if (fit == Fit::Equals && equal < 0) equal = static_cast<int>(i);
    if (fit == Fit::Contains && contains < 0) contains = static_cast<int>(i);
  }
  return equal >= 0 ? equal : contains;
}

}  // namespace wv
