#pragma once
// The columns of a report: one description gives the portrait line, the
// landscape line and the heading line of each copy.  A column names what it
// shows and what stands before it in each copy (tabs, runs of spaces);
// a copy it is not in has kNotShown.
//
//   using L = IssueLineRecord;
//   const Columns kColumns{
//       // heading     shows                          before it: portrait  landscape
//       {"编号",     L::ProductCode,                   "",       ""},
//       {"名称",     L::ProductName,                   "\t",     "\t"},
//       {"仓库",     L::Warehouse,                     "\t\t",   "\t\t\t"},
//       {"合计",     Amount(L::Quantity, L::UnitPrice), "\t   ", "\t\t"},
//       {"部门",     L::Department,                    kNotShown, "\t"},
//   };
//   Row row = kColumns.row(r, {name});   // the amount worked out once
//   out.add(row);                        // both lines, as bytes
//
// A detail report (one copy) uses the portrait places only.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datafiles/numbers.h"
#include "datafiles/numbersum.h"
#include "datafiles/recordtable.h"

namespace wv {

class LineStore;

inline constexpr const char* kNotShown = nullptr;

// What a column shows: a field of the record (its position, by name), a
// text the report gives with the row (Given(0), Given(1) ...: a product
// name, a lost quantity), or the row's amount, quantity times unit price as
// a money text (empty when either is no number, or the product is no finite
// number).
class Value {
 public:
  Value(int field) : kind_(Kind::Field), a_(field) {}  // NOLINT: a field position reads best bare
  static Value Given(int k) { return Value(Kind::Given, k, 0); }
  static Value Amount(int quantityField, int priceField) { return Value(Kind::Amount, quantityField, priceField); }

  enum class Kind { Field, Given, Amount };
  Kind kind() const { return kind_; }
  int field() const { return a_; }
  int given() const { return a_; }
  int quantityField() const { return a_; }
  int priceField() const { return b_; }

 private:
  Value(Kind kind, int a, int b) : kind_(kind), a_(a), b_(b) {}
  Kind kind_;
  int a_, b_ = 0;
};
inline Value Given(int k) { return Value::Given(k); }
inline Value Amount(int quantityField, int priceField) { return Value::Amount(quantityField, priceField); }

struct Column {
  std::string heading;  // UTF-8
  Value value;
  // What stands before the value in the portrait line and in the landscape
  // line: string literals, or kNotShown.
  const char* portrait;
  const char* landscape = kNotShown;
  // What stands before the heading in both copies, when it is not what
  // stands before the value (a heading that does not line up tab for tab
  // with its rows); nullptr: the same.
  const char* headingLead = nullptr;
};

enum class Copy { Portrait, Landscape };

class Columns;

// One record's row: the record, the texts given with it and its amount.
// It lives no longer than the record (a walk's record, until the visit
// returns) and the given texts.
class Row {
 public:
  static constexpr size_t kMostGiven = 6;

  const RecordView& record() const { return record_; }
  std::string_view given(int k) const { return k >= 0 && static_cast<size_t>(k) < given_.size() ? given_[k] : std::string_view(); }
  // Quantity times unit price as its text reads back, what a total adds;
  // nullopt when either is no number, the product is no finite number or
  // the columns show no amount.
  const std::optional<Addend>& amount() const { return amount_; }
  std::string_view amountText() const { return amount_ ? amountText_->view() : std::string_view(); }
  const Columns& columns() const { return *columns_; }

 private:
  friend class Columns;
  Row(const Columns& columns, const RecordView& record) : columns_(&columns), record_(record) {}
  const Columns* columns_;
  RecordView record_;
  std::array<std::string_view, kMostGiven> given_{};
  std::optional<Addend> amount_;
  std::optional<NumberChars> amountText_;
};

class Columns {
 public:
  Columns(std::initializer_list<Column> columns);

  // The heading line of a copy, UTF-8: each column's heading after what
  // stands before it.
  std::string heading(Copy copy) const;
  // The row of a record, with the texts the Given columns show.
  Row row(const RecordView& record, std::initializer_list<std::string_view> given = {}) const;
  // Appends the row's line of a copy to the store.
  void write(const Row& row, Copy copy, LineStore& into) const;
  // Appends both lines of the row, each value found once for the two.
  void writeBoth(const Row& row, LineStore& portrait, LineStore& landscape) const;
  std::string line(const Row& row, Copy copy) const;  // the same line as a text

 private:
  // A column of one copy: what stands before it, its value and its column.
  struct Piece {
    std::string_view lead;
    Value value;
    size_t column;
  };
  std::string_view text(const Row& row, const Value& value) const;
  // The line of `line`'s pieces, each value at its column in `values`.
  static void writeLine(const std::vector<Piece>& line, const std::string_view* values, LineStore& into);
  const std::vector<Piece>& pieces(Copy copy) const { return copy == Copy::Portrait ? portrait_ : landscape_; }

  std::vector<Column> columns_;
  std::vector<Piece> portrait_, landscape_;
  std::optional<Value> amount_;  // the amount the columns show, if any
  bool sameCopies_ = false;      // the landscape line is the portrait line
};

}  // namespace wv
