/*
 * Holds the list of files to clear and the two file sets, real and practice, that Files() chooses
 * between. Each is built on its first call and handed out by reference for the rest of the run.
 */
#include "datafiles/filenames.h"

namespace wv {

namespace files {

// Kept by hand: a new data file is cleared only once its name, and that of its practice twin,
// stands here. The staff file is left out on purpose, since the clearing writes it anew.
const std::vector<std::string>& ClearedFiles() {
  static const std::vector<std::string> list = {
      kOrderNotes,     kProductCounter,  kCategories,      kReturns,        kReturnList,
      kDepartments,    kDeliveryMethods, kOperateLog,      kPassexitLog,    kSuppliers,
      kGrades,         kLineEdits,       kLineEditCounter, kVoucherCounter, kVoucherCounterY,
      kVoucherHeaders, kVoucherHeadersY, kOpenVouchers,    kOpenVouchersY,  kIssueSerials,
      kIssueSerialsY,  kStrayIssueSerialsY, kStock,        kStockY,         kIssueLines,
      kIssueLinesY,    kSpecifications,  kOrderCounter,    kOrderCounterY,  kOrderHeaders,
      kOrderHeadersY,  kProducts,        kPendingLines,    kPendingLinesY,  kAcceptedLines,
      kAcceptedLinesY, kPurchaseSerials, kPurchaseSerialsY, kOpenOrders,    kOpenOrdersY,
      kUnits,          kWarehouses,      kLosses,          kLossList,        kPostingJournal,
      kPostingJournalY,
  };
  return list;
}

}  // namespace files

using namespace files;

const FileSet& RealFiles() {
  // Filled by position, in the order FileSet declares its fields. The names all have one type, so
  // two of them swapped would still compile and send records to the wrong file.
  static const FileSet set{false,         kPendingLines, kOrderHeaders,   kOpenOrders,   kOrderCounter,
                           kPurchaseSerials, kAcceptedLines, kStock,      kIssueLines,   kVoucherHeaders,
                           kOpenVouchers, kVoucherCounter, kIssueSerials, kPostingJournal};
  return set;
}

const FileSet& PracticeFiles() {
  static const FileSet set{true,           kPendingLinesY, kOrderHeadersY,   kOpenOrdersY,   kOrderCounterY,
                           kPurchaseSerialsY, kAcceptedLinesY, kStockY,      kIssueLinesY,   kVoucherHeadersY,
                           kOpenVouchersY, kVoucherCounterY, kIssueSerialsY, kPostingJournalY};
  return set;
}

}  // namespace wv
