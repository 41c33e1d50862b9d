// The captions, labels, buttons and boxes of the listing windows, each to
// the character, as the user sees them when a window opens.
#include "reports/listings/listings_testing.h"
#include "reports/listings/masterlistings.h"
#include "reports/listings/productlisting.h"
#include "support/windowtexts.h"

namespace wv::testing {
namespace {

using ListingTextsTest = ListingTest;

// Each table pairs a window's opener with its title and the texts its parts must show on opening.
// Label5 and Label2 are listed with an empty text, so a stray caption there fails the test, while
// Label3 and Label4 must already hold a file name and a zero. The runs of five spaces in Label1
// count too.
const WindowTextTable kMasterListings = {Open<MasterListings>,
                                         "名称项目报表",
                                         {{"Command10", "产品名称"},
                                          {"Command1", "供货商资料"},
                                          {"Command2", "员工资料"},
                                          {"Command3", "各类项目"},
                                          {"Command4", "退出"},
                                          {"Label1", "1     2     3     4     5     6     7     8     9"},
                                          {"Label5", ""},
                                          {"Label2", ""},
                                          {"Label3", "Unitage.lgr"},
                                          {"Label4", "0"}}};

// The two code boxes open with "0000" and the other four empty, the same state in which
// ProductListingTest expects every product to be listed. The ampersand in a button's text marks
// its Alt key in Qt and is part of the text compared.
const WindowTextTable kProductListing = {Open<ProductListing>,
                                         "打印设定",
                                         {{"Label1", "从第...:"},
                                          {"Text1", "0000"},
                                          {"Label2", "到"},
                                          {"Text2", "0000"},
                                          {"Label3", "单位...:"},
                                          {"Text3", ""},
                                          {"Label4", "等级...:"},
                                          {"Text4", ""},
                                          {"Label5", "类别...:"},
                                          {"Text5", ""},
                                          {"Label6", "仓库...:"},
                                          {"Text6", ""},
                                          {"Command1", "确定(&E)"},
                                          {"Command2", "取消(&C)"}}};

TEST_F(ListingTextsTest, EveryWindowShowsItsTexts) {
  // Only the tables named in this list are checked, so a new window needs its table added here.
  for (const WindowTextTable& w : {kMasterListings, kProductListing}) ExpectTexts(w);
}

}  // namespace
}  // namespace wv::testing
