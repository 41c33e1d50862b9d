#pragma once
// The listing of a file of document headers (the stock-out vouchers, the
// purchase orders) into the two-width preview: every header of the file, in
// file order, with no condition, under a head whose title stands after its
// run of spaces and whose rules are 106 wide in both copies.  A header's line
// is its fields joined by two tabs, the same in both copies, so one heading,
// each word at the tab stop of its column, stands over the rows of both (on
// the screen, on paper and in the export alike); a rule of 106 closes each
// copy.  The listing leaves the range note as it is.
//
//   const HeaderListing kVouchers{.title = "出库单编号报表", .titleSpaces = 34,
//       .heading = "出库单号\t采购人员\t建立日期\t\t建立时间\t建立人员",
//       .file = files::kVoucherHeaders, .fieldCount = FieldCount<IssueVoucherRecord>()};
//   void Menu::command3Click() { ListHeaders(kVouchers, *this); }   // closes the menu, shows the preview
namespace wv {

class Window;

struct HeaderListing {
  const char* title;
  int titleSpaces;
  const char* heading;  // both copies
  const char* file;  // made empty when missing
  int fieldCount;
};

// Lists the file into the preview, then closes `from` and shows the preview
// in its place.
void ListHeaders(const HeaderListing& listing, Window& from);

}  // namespace wv
