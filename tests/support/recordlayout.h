#pragma once
// Checks a record view against its line as the file holds it, written out
// literally from the record's field table: the record writes exactly that
// line, and the line read back fills each named field with its own value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datafiles/record.h"

namespace wv::testing {

template <class R>
void ExpectLayout(const R& record, const std::string& line) {
  EXPECT_EQ(QuotedLine(ToFields(record)), line) << "written";
  std::vector<std::string> fields;
  ASSERT_TRUE(SplitLine(line, fields)) << line;
  ASSERT_EQ(static_cast<int>(fields.size()), FieldCount<R>()) << line;
  TextRecord rec;
  for (size_t i = 0; i < fields.size(); ++i) rec[static_cast<int>(i) + 1] = fields[i];
  EXPECT_EQ(ToFields(FromRecord<R>(rec)), ToFields(record)) << "read back";
}

}  // namespace wv::testing
