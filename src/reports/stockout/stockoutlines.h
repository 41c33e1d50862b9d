#pragma once
// What the stock-out report and the classified stock-out report share: the
// conditions on a stock-out line and the two lines of a listed line with
// their headings.
#include "datafiles/issuerecords.h"
#include "reports/framework/columns.h"
#include "reports/framework/filter.h"

namespace wv::stockout {

using L = IssueLineRecord;

// The issue date between Text1 and Text5 (both or neither filled), the
// clerk (Text2), the product name (Text3) and the category (Text4), each
// whole and exact.
const Filter& Conditions();

// A listed line in the portrait and the landscape copy, the amount last.
const Columns& SummaryColumns();

// The title the two reports share, and the rules of its head.
inline constexpr const char* kTitle = "出库报表";
inline constexpr int kPortraitTitleSpaces = 24, kLandscapeTitleSpaces = 36;

}  // namespace wv::stockout
