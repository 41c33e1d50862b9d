#pragma once
// Searching by text: the first entry equal to the text (ignoring case) wins;
// only when none is equal, the first entry that contains it.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "datafiles/record.h"

namespace wv {

std::string FoldCase(std::string_view text);  // ASCII letters to lower case
bool ContainsFolded(std::string_view haystack, std::string_view needle);
bool EqualsFolded(std::string_view a, std::string_view b);

// Index of the entry found for text, -1 when none.  An empty text finds the
// first non-empty entry.
int FindText(const std::vector<std::string>& entries, std::string_view text);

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
  std::unordered_map<std::string, int> firstFolded_;  // key ignoring case -> first row
  std::unordered_map<std::string, int> lastExact_;    // key -> last row
  TextRecord fields_;
  int selected_ = -1;
  bool loaded_ = false;
};

}  // namespace wv
