#include "reports/framework/columns.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <new>

#include "desktop/linestore.h"

namespace wv {

Columns::Columns(std::initializer_list<Column> columns) : columns_(columns) {
  for (size_t k = 0; k < columns_.size(); ++k) {
    const Column& c = columns_[k];
    if (c.value.kind() == Value::Kind::Amount) amount_ = c.value;
    if (c.portrait) portrait_.push_back({c.portrait, c.value, k});
    if (c.landscape) landscape_.push_back({c.landscape, c.value, k});
  }
  sameCopies_ = std::equal(portrait_.begin(), portrait_.end(), landscape_.begin(), landscape_.end(),
                           [](const Piece& a, const Piece& b) { return a.column == b.column && a.lead == b.lead; });
}

std::string Columns::heading(Copy copy) const {
  std::string out;
  for (const Piece& p : pieces(copy)) {
    const Column& c = columns_[p.column];
    out.append(c.headingLead ? std::string_view(c.headingLead) : p.lead).append(c.heading);
  }
  return out;
}

Row Columns::row(const RecordView& record, std::initializer_list<std::string_view> given) const {
  Row row(*this, record);
  size_t k = 0;
  for (std::string_view g : given)
    if (k < Row::kMostGiven) row.given_[k++] = g;
  if (amount_) {
    // A product whose text reads back as no number (one near the largest
    // double) has no amount, as one that is no finite number has none.
    if (const auto product = ProductOf(record[amount_->quantityField()], record[amount_->priceField()]))
      row.amount_ = Rounded(*product);
    if (row.amount_) row.amountText_.emplace(*row.amount_, true);
  }
  return row;
}

std::string_view Columns::text(const Row& row, const Value& value) const {
  switch (value.kind()) {
    case Value::Kind::Field:
      return value.field() >= 1 && value.field() <= row.record().fieldCount() ? row.record()[value.field()]
                                                                            : std::string_view();
    case Value::Kind::Given:
      return row.given(value.given());
    case Value::Kind::Amount:
      return row.amountText();
  }
  return {};
}

namespace {

// The most columns a line shows; the values of a row are found into room
// on the stack, left unset until found: a line is written for each row of a
// report, and setting the views first would cost more than the line.
constexpr size_t kMostColumns = 64;

}  // namespace

void Columns::writeLine(const std::vector<Piece>& line, const std::string_view* values, LineStore& into) {
  // The exact length first, then every piece copied once into the store.
  size_t length = 0;
  for (const Piece& p : line)
    if (p.column < kMostColumns) length += p.lead.size() + values[p.column].size();
  char* at = into.room(length);
  char* const start = at;
  for (const Piece& p : line) {
    if (p.column >= kMostColumns) continue;
    for (char c : p.lead) *at++ = c;
    const std::string_view v = values[p.column];
    if (!v.empty()) std::memcpy(at, v.data(), v.size());
    at += v.size();
  }
  into.commit(static_cast<size_t>(at - start));
}

void Columns::write(const Row& row, Copy copy, LineStore& into) const {
  alignas(std::string_view) unsigned char room[kMostColumns * sizeof(std::string_view)];
  auto* values = reinterpret_cast<std::string_view*>(room);
  const std::vector<Piece>& line = pieces(copy);
  for (const Piece& p : line)
    if (p.column < kMostColumns) new (values + p.column) std::string_view(text(row, p.value));
  writeLine(line, values, into);
}

void Columns::writeBoth(const Row& row, LineStore& portrait, LineStore& landscape) const {
  alignas(std::string_view) unsigned char room[kMostColumns * sizeof(std::string_view)];
  auto* values = reinterpret_cast<std::string_view*>(room);
  const size_t n = std::min(columns_.size(), kMostColumns);
  for (size_t k = 0; k < n; ++k) new (values + k) std::string_view(text(row, columns_[k].value));
  writeLine(portrait_, values, portrait);
  if (sameCopies_)
    landscape.add(portrait.back());
  else
    writeLine(landscape_, values, landscape);
}

std::string Columns::line(const Row& row, Copy copy) const {
  LineStore one;
  write(row, copy, one);
  return std::string(one[0]);
}

}  // namespace wv
