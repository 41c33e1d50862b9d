// Fuzzes record lines: splitting, loading and the keyed rewrite of a data
// file made of the input bytes (see line_check.h for how they are read), and
// the write paths of the windows and the posting programs over the same
// bytes (write_check.h).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datafiles/datafolder.h"
#include "line_check.h"
#include "write_check.h"

namespace {

std::vector<std::string>* problems = nullptr;
char folderName[64];

// Leaves nothing behind in the shared temporary folder.
void RemoveFolder() {
  for (const char* name : {"Fuzz.lgr", "FuzzCount.lgr", "FuzzPost.lgr", wv::kLockFileName})
    ::unlink(wv::DataPath(name).c_str());
  ::rmdir(folderName);
}

void SetUp() {
  // A data folder of our own, in memory where there is one.
  char shm[] = "/dev/shm/fuzz_linesXXXXXX";
  char tmp[] = "/tmp/fuzz_linesXXXXXX";
  const char* folder = ::mkdtemp(shm);
  if (!folder) folder = ::mkdtemp(tmp);
  if (!folder) {
    std::perror("mkdtemp");
    std::abort();
  }
  std::snprintf(folderName, sizeof folderName, "%s", folder);
  wv::SetDataFolder(folder);
  std::atexit(RemoveFolder);
  problems = new std::vector<std::string>;
  wv::DataNotices notices;
  notices.problem = [](const std::string& text) { problems->push_back(text); };
  wv::SetDataNotices(notices);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!problems) SetUp();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string failure = wv::CheckLineInput(input, *problems);
  if (failure.empty()) failure = wv::CheckWriteInput(input, *problems);
  if (!failure.empty()) {
    std::fprintf(stderr, "line check failed: %s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
