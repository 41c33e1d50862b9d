#pragma once
// What the fuzz targets and checks need of the data folder around the
// data-file layer: a folder of their own, the input written and read back
// as raw bytes, and a look for temporary files left behind.
#include <string>
#include <string_view>
#include <vector>

namespace wv::fuzzing {

bool WriteFile(const std::string& path, std::string_view bytes);
// The whole file; "" when it cannot be read.
std::string ReadFile(const std::string& path);
// A file of the data folder whose name holds ".tmp".
bool TemporaryLeftBehind();
// The layer's notices, each in brackets, for a failure message.
std::string Printable(const std::vector<std::string>& problems);

// A fuzz target's own data folder, in memory where there is one, emptied
// and removed when the process ends; the data-file layer's notices go into
// the list returned.
std::vector<std::string>& SetUpFuzzFolder(const char* target);

}  // namespace wv::fuzzing
