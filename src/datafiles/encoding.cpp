#include "datafiles/encoding.h"

#include <iconv.h>

#include <cerrno>

namespace wv {
namespace {

// One converter per direction and thread, opened once: opening one for
// every field made reading a large file many times slower than the reading.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Neither encoding keeps a shift state, so nothing is left to flush.
  std::optional<std::string> convert(std::string_view in) {
    if (in.empty()) return std::string();
    if (!ok()) return std::nullopt;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh start after any earlier failure
    std::string out(in.size() * 2 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t used = 0;
    while (srcLeft > 0) {
      char* dst = out.data() + used;
      size_t dstLeft = out.size() - used;
      size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      used = static_cast<size_t>(dst - out.data());
      if (r == static_cast<size_t>(-1)) {
        if (errno != E2BIG) return std::nullopt;  // not a character of the other side
        out.resize(out.size() * 2);
      }
    }
    out.resize(used);
    return out;
  }

 private:
  iconv_t cd_;
};

bool IsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

}  // namespace

std::optional<std::string> ToCp936(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  thread_local Converter toCp936("CP936", "UTF-8");
  return toCp936.convert(utf8);
}

std::optional<std::string> FromCp936(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  thread_local Converter fromCp936("UTF-8", "CP936");
  return fromCp936.convert(bytes);
}

bool StorableInCp936(std::string_view utf8) { return ToCp936(utf8).has_value(); }

}  // namespace wv
