// The layout of a product line of Stockpile.lgr, pinned by a line written
// out by hand in the order of the product file's field table, each field
// with a value of its own.
#include "datafiles/productrecord.h"
#include "support/recordlayout.h"

namespace wv::testing {
namespace {

TEST(ProductLayoutTest, ProductLine) {
  ProductRecord r;
  r.productCode = "1001";
  r.productName = "螺丝";
  r.barcodeNumber = "6901234";
  r.unit = "U4";
  r.purchasePrice = "12.50";
  r.rawUnit = "U6";
  r.rawQuantity = "7";
  r.issueUnit = "U8";
  r.issueQuantity = "9";
  r.grade = "G10";
  r.specification = "S11";
  r.department = "D12";
  r.minStock = "13";
  r.maxStock = "14";
  r.category = "C15";
  r.supplierCode = "V16";
  r.location1 = "W17";
  r.location2 = "W18";
  r.location3 = "W19";
  r.location4 = "W20";
  r.rawUnitPrice = "1.79";
  ExpectLayout(r, R"("1001","螺丝","6901234","U4","12.50","U6","7","U8","9","G10","S11","D12","13","14","C15","V16",)"
                  R"("W17","W18","W19","W20","1.79")");
}

}  // namespace
}  // namespace wv::testing
