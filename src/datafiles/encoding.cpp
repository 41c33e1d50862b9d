#include "datafiles/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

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

  std::optional<std::string> convert(std::string_view in) {
    std::string out;
    if (!append(in, out)) return std::nullopt;
    return out;
  }

  // Neither encoding keeps a shift state, so nothing is left to flush.
  bool append(std::string_view in, std::string& out) {
    if (in.empty()) return true;
    if (!ok()) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh start after any earlier failure
    const size_t start = out.size();
    out.resize(start + in.size() * 2 + 16);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    size_t used = start;
    while (srcLeft > 0) {
      char* dst = out.data() + used;
      size_t dstLeft = out.size() - used;
      size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      used = static_cast<size_t>(dst - out.data());
      if (r == static_cast<size_t>(-1)) {
        if (errno != E2BIG) {  // not a character of the other side
          out.resize(start);
          return false;
        }
        out.resize(out.size() * 2);
      }
    }
    out.resize(used);
    return true;
  }

 private:
  iconv_t cd_;
};

Converter& FromCp936Converter() {
  thread_local Converter fromCp936("UTF-8", "CP936");
  return fromCp936;
}

}  // namespace

bool IsAscii(std::string_view s) {
  const char* p = s.data();
  size_t n = s.size();
  // Eight bytes at a time: any high bit set in the word means a byte >= 0x80.
  while (n >= 8) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    if (w & 0x8080808080808080ull) return false;
    p += 8;
    n -= 8;
  }
  while (n--)
    if (static_cast<unsigned char>(*p++) >= 0x80) return false;
  return true;
}

bool AppendFromCp936(std::string_view bytes, std::string& out) {
  if (IsAscii(bytes)) {
    out.append(bytes);
    return true;
  }
  return FromCp936Converter().append(bytes, out);
}

std::optional<std::string> ToCp936(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  thread_local Converter toCp936("CP936", "UTF-8");
  return toCp936.convert(utf8);
}

std::optional<std::string> FromCp936(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  return FromCp936Converter().convert(bytes);
}

bool StorableInCp936(std::string_view utf8) { return ToCp936(utf8).has_value(); }

}  // namespace wv
