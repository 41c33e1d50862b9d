/*
 * Compares texts with ASCII letters folded and picks entries by how well they fit. FindText grades
 * each entry with FitOf, while HiddenLookup asks its FoldedIndex first and scans its keys only
 * when no key equals the text. Load has to fill the rows, keys and both indexes together, since
 * they share row numbers.
 */
#include "datafiles/lookup.h"

#include <algorithm>

namespace wv {

std::string FoldCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = FoldLetter(c);
  return out;
}

bool EqualsFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (FoldLetter(a[i]) != FoldLetter(b[i])) return false;
  return true;
}

bool ContainsFolded(std::string_view haystack, std::string_view needle) {
  if (needle.empty()) return true;
  auto it = std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end(),
                        [](char x, char y) { return FoldLetter(x) == FoldLetter(y); });
  return it != haystack.end();
}

// An empty text equals nothing, not even an empty entry.
bool TextEquals(std::string_view entry, std::string_view text) { return !text.empty() && EqualsFolded(entry, text); }

bool TextContains(std::string_view entry, std::string_view text) {
  return !entry.empty() && ContainsFolded(entry, text);
}

Fit FitOf(std::string_view entry, std::string_view text) {
  if (!TextContains(entry, text)) return Fit::None;
  if (!TextEquals(entry, text)) return Fit::Contains;
  return entry == text ? Fit::Itself : Fit::Equals;
}

int FindText(const std::vector<std::string>& entries, std::string_view text) {
  return SearchEntries(entries.size(), [&](size_t i) { return FitOf(entries[i], text); });
}

void FoldedIndex::clear() {
  itself_.clear();
  folded_.clear();
}

// try_emplace keeps the entry already there. After "ab" as 0 and "AB" as 1, a search for "AB"
// gives 1, but "Ab" matches neither as it is and gives 0.
void FoldedIndex::add(std::string_view text, int entry) {
  if (text.empty()) return;
  itself_.try_emplace(std::string(text), entry);
  folded_.try_emplace(FoldCase(text), entry);
}

int FoldedIndex::find(std::string_view text) const {
  if (text.empty()) return -1;
  if (auto it = itself_.find(std::string(text)); it != itself_.end()) return it->second;
  auto it = folded_.find(FoldCase(text));
  return it == folded_.end() ? -1 : it->second;
}

void HiddenLookup::Load(std::vector<TextRecord> rows, KeyOf keyOf) {
  rows_ = std::move(rows);
  keys_.clear();
  keys_.reserve(rows_.size());
  firstEqual_.clear();
  lastExact_.clear();
  for (const TextRecord& r : rows_) {
    const int row = static_cast<int>(keys_.size());
    keys_.push_back(keyOf(r));
    firstEqual_.add(keys_.back(), row);
    // Assignment overwrites, so the last row of a key wins here, whereas firstEqual_ keeps the
    // first.
    lastExact_[keys_.back()] = row;
  }
  selected_ = -1;
  loaded_ = true;
}

void HiddenLookup::Clear() {
  rows_.clear();
  keys_.clear();
  firstEqual_.clear();
  lastExact_.clear();
  fields_ = TextRecord();
  selected_ = -1;
  loaded_ = false;
}

bool HiddenLookup::Search(std::string_view text) {
  selected_ = SearchEntries(firstEqual_.find(text), keys_.size(),
                            [&](size_t i) { return TextContains(keys_[i], text); });
  if (selected_ < 0) return false;
  // The selection and the fields may come from different rows: with keys A1, a1, A1 a search for
  // A1 selects row 0 and takes the fields of row 2. Every key was entered at Load, so at() finds
  // it.
  fields_ = rows_[static_cast<size_t>(lastExact_.at(keys_[static_cast<size_t>(selected_)]))];
  return true;
}

}  // namespace wv
