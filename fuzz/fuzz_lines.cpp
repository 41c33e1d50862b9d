// Fuzzes record lines: splitting, loading and the keyed rewrite of a data
// file made of the input bytes (see line_check.h for how they are read).
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "check_files.h"
#include "line_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string>& problems = wv::fuzzing::SetUpFuzzFolder("fuzz_lines");
  const std::string failure =
      wv::CheckLineInput(std::string_view(reinterpret_cast<const char*>(data), size), problems);
  if (!failure.empty()) {
    std::fprintf(stderr, "line check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
