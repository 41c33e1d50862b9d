#pragma once
// The posting programs, Quillpost (practice set) and Ledgerpost (real
// set): the same window and engine on their own set of files in the
// program's folder.  Started without arguments.
namespace wv {

int RunPostingProgram(int argc, char** argv, bool practice);

}  // namespace wv
