#pragma once
// The posting programs, Quillpost (practice set) and Ledgerpost (real
// set): the same window and engine on their own set of files in the
// program's folder.  Started without arguments.
namespace wv {

int RunQuillpost(int argc, char** argv);
int RunLedgerpost(int argc, char** argv);

}  // namespace wv
