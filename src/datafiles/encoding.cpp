#include "datafiles/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <vector>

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

// What the converter makes of every two-byte character, asked once per
// process: a call of the converter for each field of a large file costs
// more than the rest of reading it.  A pair the converter does not take as
// one character is not in the table, and a field with such a pair (or any
// byte that does not start a pair) goes through the converter whole.
bool OneCharacter(std::string_view utf8) {
  if (utf8.empty()) return false;
  const auto first = static_cast<unsigned char>(utf8[0]);
  const size_t length = first < 0x80 ? 1 : (first & 0xE0) == 0xC0 ? 2 : (first & 0xF0) == 0xE0 ? 3 : 0;
  return length == utf8.size();
}

class PairTable {
 public:
  PairTable() : utf8_(kLeads * kTrails, 0) {
    Converter converter("UTF-8", "CP936");
    std::string out;
    for (unsigned single = 0x80; single <= 0xFF; ++single) {
      const char byte = static_cast<char>(single);
      out.clear();
      if (converter.append(std::string_view(&byte, 1), out) && IsAscii(out)) asciiFromPair_ = true;
    }
    for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead)
      for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail) {
        const char pair[2] = {static_cast<char>(lead), static_cast<char>(trail)};
        out.clear();
        if (!converter.append(std::string_view(pair, 2), out) || !OneCharacter(out)) continue;
        if (out.size() == 1) asciiFromPair_ = true;
        uint32_t packed = static_cast<uint32_t>(out.size()) << 24;
        for (size_t i = 0; i < out.size(); ++i) packed |= static_cast<uint32_t>(static_cast<unsigned char>(out[i])) << (8 * i);
        utf8_[(lead - kFirstLead) * kTrails + (trail - kFirstTrail)] = packed;
      }
  }

  // Appends the UTF-8 of the field; false (out as it was) when a byte is
  // not the start of a pair in the table.
  bool append(std::string_view in, std::string& out) const {
    const size_t start = out.size();
    out.resize(start + in.size() * 3 / 2 + 1);  // a pair is at most three bytes of UTF-8
    char* end = write(in, out.data() + start);
    out.resize(end ? static_cast<size_t>(end - out.data()) : start);
    return end != nullptr;
  }

  char* write(std::string_view in, char* dst) const {
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const auto* end = p + in.size();
    while (p < end) {
      const unsigned b = *p;
      if (b < 0x80) {
        *dst++ = static_cast<char>(b);
        ++p;
        continue;
      }
      uint32_t packed = 0;
      if (end - p >= 2 && b >= kFirstLead && b <= kLastLead && p[1] >= kFirstTrail && p[1] <= kLastTrail)
        packed = utf8_[(b - kFirstLead) * kTrails + (p[1] - kFirstTrail)];
      if (packed == 0) return nullptr;
      const size_t n = packed >> 24;
      for (size_t i = 0; i < n; ++i) *dst++ = static_cast<char>((packed >> (8 * i)) & 0xFF);
      p += 2;
    }
    return dst;
  }

  // True when some pair, or some byte above the ASCII range, stands for an
  // ASCII character.
  bool asciiFromPair() const { return asciiFromPair_; }

 private:
  static constexpr unsigned kFirstLead = 0x81, kLastLead = 0xFE, kFirstTrail = 0x40, kLastTrail = 0xFE;
  static constexpr unsigned kLeads = kLastLead - kFirstLead + 1, kTrails = kLastTrail - kFirstTrail + 1;
  std::vector<uint32_t> utf8_;  // per pair: its UTF-8 bytes, the count in the top byte; 0 = not a pair
  bool asciiFromPair_ = false;
};

const PairTable& Pairs() {
  static const PairTable table;
  return table;
}

}  // namespace

bool OnlyAsciiFromAscii() { return !Pairs().asciiFromPair(); }

char* WriteFromCp936(std::string_view bytes, char* out) { return Pairs().write(bytes, out); }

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
  return Pairs().append(bytes, out) || FromCp936Converter().append(bytes, out);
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

std::string UnstorableInCp936(std::string_view utf8) {
  std::string out;
  for (size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    const std::string_view one = utf8.substr(i, n);
    if (!StorableInCp936(one) && out.find(one) == std::string::npos) out += one;
    i += n;
  }
  return out;
}

}  // namespace wv
