/*
 * Gives a fuzz process its own data folder and reads and writes files there as raw bytes, past the
 * data-file layer. SetUpFuzzFolder does its work once: it makes the folder, points the layer at it
 * and routes the layer's notices into one list, which later calls return again. The caller clears
 * that list between checks.
 */
#include "check_files.h"

#include <dirent.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "datafiles/datafolder.h"

namespace wv::fuzzing {

bool WriteFile(const std::string& path, std::string_view bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose stands first so that it runs even after a short write; its result counts because
  // buffered bytes may fail only then.
  return std::fclose(f) == 0 && ok;
}

std::string ReadFile(const std::string& path) {
  std::string out;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

bool TemporaryLeftBehind() {
  DIR* d = ::opendir(DataFolder().c_str());
  if (!d) return false;
  bool found = false;
  while (dirent* e = ::readdir(d))
    if (std::string_view(e->d_name).find(".tmp") != std::string_view::npos) found = true;
  ::closedir(d);
  return found;
}

std::string Printable(const std::vector<std::string>& problems) {
  std::string s;
  for (const auto& p : problems) s += "[" + p + "]";
  return s;
}

namespace {

// Kept at file level because an atexit handler takes no arguments. A target name over 48
// characters would cut the X's that mkdtemp needs.
char folderName[64];

// Leaves nothing behind in the shared temporary folder.
void RemoveFolder() {
  if (DIR* d = ::opendir(folderName)) {
    while (dirent* e = ::readdir(d))
      if (std::string_view(e->d_name) != "." && std::string_view(e->d_name) != "..") ::unlinkat(::dirfd(d), e->d_name, 0);
    ::closedir(d);
  }
  ::rmdir(folderName);
}

// Non-null once set up. Never freed, so the notice handler can still use it during exit.
std::vector<std::string>* problems = nullptr;

}  // namespace

std::vector<std::string>& SetUpFuzzFolder(const char* target) {
  if (problems) return *problems;
  const std::string shm = "/dev/shm/" + std::string(target) + "XXXXXX", tmp = "/tmp/" + std::string(target) + "XXXXXX";
  std::snprintf(folderName, sizeof folderName, "%s", shm.c_str());
  const char* folder = ::mkdtemp(folderName);
  if (!folder) {
    std::snprintf(folderName, sizeof folderName, "%s", tmp.c_str());
    folder = ::mkdtemp(folderName);
  }
  if (!folder) {
    std::perror("mkdtemp");
    std::abort();
  }
  SetDataFolder(folder);
  std::atexit(RemoveFolder);
  problems = new std::vector<std::string>;
  DataNotices notices;
  notices.problem = [](const std::string& text) { problems->push_back(text); };
  SetDataNotices(notices);
  return *problems;
}

}  // namespace wv::fuzzing
