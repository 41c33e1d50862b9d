#include "datafiles/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <vector>

namespace wv {
namespace {

std::optional<std::string> Convert(const char* to, const char* from, std::string_view in) {
  if (in.empty()) return std::string();
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  std::vector<char> buf(in.size() * 2 + 16);
  char* src = const_cast<char*>(in.data());
  size_t srcLeft = in.size();
  bool ok = true;
  while (srcLeft > 0) {
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    out.append(buf.data(), static_cast<size_t>(dst - buf.data()));
    if (r == static_cast<size_t>(-1) && errno != E2BIG) {
      ok = false;
      break;
    }
  }
  if (ok) {
    // Flush any shift state (none for these encodings, but cheap).
    char* dst = buf.data();
    size_t dstLeft = buf.size();
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    out.append(buf.data(), static_cast<size_t>(dst - buf.data()));
  }
  iconv_close(cd);
  if (!ok) return std::nullopt;
  return out;
}

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::optional<std::string> ToCp936(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return Convert("CP936", "UTF-8", utf8);
}

std::optional<std::string> FromCp936(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  return Convert("UTF-8", "CP936", bytes);
}

bool StorableInCp936(std::string_view utf8) { return ToCp936(utf8).has_value(); }

}  // namespace wv
