// Fuzzes the write paths of the windows and the posting programs: keyed
// replaces, read-modify-writes, removal of lines by content, appends, the
// purchase merge and the posting journal, each against a plain model of the
// file after it (see write_check.h for how the input bytes are read).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "check_files.h"
#include "write_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string>& problems = wv::fuzzing::SetUpFuzzFolder("fuzz_writes");
  const std::string failure =
      wv::CheckWriteInput(std::string_view(reinterpret_cast<const char*>(data), size), problems);
  if (!failure.empty()) {
    std::fprintf(stderr, "write check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
