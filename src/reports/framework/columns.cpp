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
    const auto quantity = record.number(amount_->quantityField()), price = record.number(amount_->priceField());
    if (quantity && price) {
      row.amount_ = *quantity * *price;
      row.amountText_.emplace(*row.amount_, true);
    }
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

void Columns::write(const Row& row, Copy copy, LineStore& into) const {
  // The exact length first, then every piece copied once into the store.
  // The values are left unset until found: a line is written for each row
  // of a report, and setting 64 views first would cost more than the line.
  const std::vector<Piece>& line = pieces(copy);
  alignas(std::string_view) unsigned char room[64 * sizeof(std::string_view)];
  auto* values = reinterpret_cast<std::string_view*>(room);
  const size_t n = std::min<size_t>(line.size(), 64);
  size_t length = 0;
  for (size_t i = 0; i < n; ++i) {
    new (values + i) std::string_view(text(row, line[i].value));
    length += line[i].lead.size() + values[i].size();
  }
  char* at = into.room(length);
  char* const start = at;
  for (size_t i = 0; i < n; ++i) {
    for (char c : line[i].lead) *at++ = c;
    if (!values[i].empty()) std::memcpy(at, values[i].data(), values[i].size());
    at += values[i].size();
  }
  into.commit(static_cast<size_t>(at - start));
}

std::string Columns::line(const Row& row, Copy copy) const {
  LineStore one;
  write(row, copy, one);
  return std::string(one[0]);
}

}  // namespace wv
