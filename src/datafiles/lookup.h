#pragma once
// Searching by text: exact match first.  This is the one search of the
// product table, the hidden lookups, the pickers, the lists with a search
// box and the posting programs' lookups.  A search picks the first entry
// that equals the text, letters compared without their case; only when no
// entry equals it, the first entry that contains it.  So a code typed in
// full always finds its own record, and part of a code or a name still
// finds one.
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

// The two tests of the search, with the rule for an empty text.
bool TextEquals(std::string_view entry, std::string_view text);
bool TextContains(std::string_view entry, std::string_view text);

// The search over entries 0..count-1: the entry picked, -1 for none.  An
// entry may show several texts (a product its code, name and barcode):
// equals(i) and contains(i) tell whether one of entry i's texts equals or
// contains the text, through TextEquals and TextContains.
template <class Equals, class Contains>
int SearchEntries(size_t count, Equals equals, Contains contains);
// The same where an index (FoldedIndex) already knows firstEqual, the first
// entry that equals the text (-1 for none): only the second step scans.
template <class Contains>
int SearchEntries(int firstEqual, size_t count, Contains contains);

// The search over a list of texts.
int FindText(const std::vector<std::string>& entries, std::string_view text);

// The first entry of each text, letters without their case, for the exact
// step of a search without a pass over the entries.  Empty texts are not
// kept, as an empty text equals no entry.
class FoldedIndex {
 public:
  void clear() { first_.clear(); }
  void reserve(size_t count) { first_.reserve(count); }
  // Entries are added in order; the first entry of a text stays.
  void add(std::string_view text, int entry);
  // The first entry whose text equals this one; -1 for none.
  int find(std::string_view text) const;

 private:
  std::unordered_map<std::string, int> first_;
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
  FoldedIndex firstFolded_;                         // key ignoring case -> first row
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

template <class Equals, class Contains>
int SearchEntries(size_t count, Equals equals, Contains contains) {
  for (size_t i = 0; i < count; ++i)
    if (equals(i)) return static_cast<int>(i);
  return SearchEntries(-1, count, contains);
}

}  // namespace wv
