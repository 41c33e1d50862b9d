// Quillpost: posts the pending purchase lines of the practice set into its
// stock and accepted history, after one confirmation.
#include "posting/window/postingprogram.h"

int main(int argc, char** argv) { return wv::RunQuillpost(argc, argv); }
