#pragma once
// The names of the data files, and the sets of files that the purchase,
// stock-out and posting windows work on: the real set or its practice twin
// (the same name with "Y" before ".lgr").
//
//   const FileSet& files = Files(practice);   // practice: the trainee's set
//   AppendRecord(files.pendingLines, fields);
//
// Use these constants wherever a data file is named, so that the clearing
// of all data and the backup list name the same files as their writers.
#include <string>
#include <vector>

namespace wv::files {

// Reference data and products.
inline constexpr const char* kStaff = "Numbers.lgr";
inline constexpr const char* kSuppliers = "Provider.lgr";
inline constexpr const char* kProducts = "Stockpile.lgr";
inline constexpr const char* kProductCounter = "Checks.lgr";
inline constexpr const char* kUnits = "Unitage.lgr";
inline constexpr const char* kGrades = "Rating.lgr";
inline constexpr const char* kDepartments = "Dept.lgr";
inline constexpr const char* kWarehouses = "Warehouse.lgr";
inline constexpr const char* kSpecifications = "Standard.lgr";
inline constexpr const char* kCategories = "Classes.lgr";
inline constexpr const char* kDeliveryMethods = "Manner.lgr";

// Purchasing and posting.
inline constexpr const char* kOrderNotes = "Append.lgr";
inline constexpr const char* kPendingLines = "Stodata.lgr";
inline constexpr const char* kPendingLinesY = "StodataY.lgr";
inline constexpr const char* kOrderHeaders = "StockCode.lgr";
inline constexpr const char* kOrderHeadersY = "StockCodeY.lgr";
inline constexpr const char* kOpenOrders = "TempCode.lgr";
inline constexpr const char* kOpenOrdersY = "TempCodeY.lgr";
inline constexpr const char* kOrderCounter = "Stochecks.lgr";
inline constexpr const char* kOrderCounterY = "StochecksY.lgr";
inline constexpr const char* kPurchaseSerials = "StoLined.lgr";
inline constexpr const char* kPurchaseSerialsY = "StoLinedY.lgr";
inline constexpr const char* kAcceptedLines = "Stofull.lgr";
inline constexpr const char* kAcceptedLinesY = "StofullY.lgr";
// The posting in hand: written before a posting step changes any file and
// removed once every file of the step is written, so that a run cut short
// is finished by the next one.
inline constexpr const char* kPostingJournal = "Postlog.lgr";
inline constexpr const char* kPostingJournalY = "PostlogY.lgr";
// A change of several files in hand (a stock-out line, a loss or return
// booking): written before its first file changes and removed after its
// last, so that one cut short is put back by the next program
// (commitjournal.h).
inline constexpr const char* kCommitJournal = "Commitlog.lgr";
inline constexpr const char* kLineEdits = "Redact.lgr";
inline constexpr const char* kLineEditCounter = "Redactcks.lgr";

// Stock and stock-out.
inline constexpr const char* kStock = "Stackdata.lgr";
inline constexpr const char* kStockY = "StackdataY.lgr";
inline constexpr const char* kIssueLines = "Stackfull.lgr";
inline constexpr const char* kIssueLinesY = "StackfullY.lgr";
inline constexpr const char* kVoucherHeaders = "ShickCode.lgr";
inline constexpr const char* kVoucherHeadersY = "ShickCodeY.lgr";
inline constexpr const char* kOpenVouchers = "ShickTemp.lgr";
inline constexpr const char* kOpenVouchersY = "ShickTempY.lgr";
inline constexpr const char* kVoucherCounter = "Shichecks.lgr";
inline constexpr const char* kVoucherCounterY = "ShichecksY.lgr";
inline constexpr const char* kIssueSerials = "ShiLined.lgr";
inline constexpr const char* kIssueSerialsY = "ShiLinedY.lgr";
// A name nothing reads or writes; the clearing of all data removes it.
inline constexpr const char* kStrayIssueSerialsY = "ShiLineY.lgr";

// Losses and returns.
inline constexpr const char* kLosses = "Waste.lgr";
inline constexpr const char* kLossList = "Wastelist.lgr";
inline constexpr const char* kReturns = "Comebac.lgr";
inline constexpr const char* kReturnList = "Comelist.lgr";

// Logs.
inline constexpr const char* kOperateLog = "Operate.lgr";
inline constexpr const char* kPassexitLog = "Passexit.lgr";

// Every data file that the clearing of all data deletes (all but the staff
// file, which it writes anew), in name order.
const std::vector<std::string>& ClearedFiles();

}  // namespace wv::files

namespace wv {

// The files of purchasing, stock-out and posting in one set.
struct FileSet {
  bool practice;
  const char* pendingLines;     // Stodata: purchase lines waiting for acceptance
  const char* orderHeaders;     // StockCode: every order header saved
  const char* openOrders;       // TempCode: the headers of the orders not yet posted
  const char* orderCounter;     // Stochecks: last order number
  const char* purchaseSerials;  // StoLined: last purchase-line serial
  const char* acceptedLines;    // Stofull: accepted-purchase history
  const char* stock;            // Stackdata: stock records
  const char* issueLines;       // Stackfull: stock-out lines
  const char* voucherHeaders;   // ShickCode: every stock-out voucher header
  const char* openVouchers;     // ShickTemp: voucher headers for the voucher picker
  const char* voucherCounter;   // Shichecks: last voucher number
  const char* issueSerials;     // ShiLined: last stock-out line serial
  const char* postingJournal;   // Postlog: the posting step in hand, if any
};

const FileSet& RealFiles();
const FileSet& PracticeFiles();
inline const FileSet& Files(bool practice) { return practice ? PracticeFiles() : RealFiles(); }

}  // namespace wv
