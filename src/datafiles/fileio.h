#pragma once
// Whole reads and writes on file descriptors, retried when interrupted.
#include <cstddef>
#include <optional>
#include <string>

namespace wv {

// Writes all n bytes; false (errno set) when the write failed.
bool WriteAllFd(int fd, const char* data, size_t n);
// The whole content of the file; nullopt (errno set) when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace wv
