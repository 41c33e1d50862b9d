// Ledgerpost: posts the pending purchase lines of the real set into the
// stock and the accepted history, after one confirmation.
#include "posting/window/postingprogram.h"

int main(int argc, char** argv) { return wv::RunLedgerpost(argc, argv); }
