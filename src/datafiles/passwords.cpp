#include "datafiles/passwords.h"

#include <crypt.h>

#include <algorithm>
#include <cstring>
#include <regex>

#include "datafiles/encoding.h"

namespace wv {
namespace {

// yescrypt's cost: kept low enough that checking a hundred employees at
// sign-in stays well under a second.
constexpr unsigned long kCost = 1;

bool ConstantTimeEquals(const std::string& a, const std::string& b) {
  unsigned char diff = a.size() == b.size() ? 0 : 1;
  size_t n = std::max(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = i < a.size() ? static_cast<unsigned char>(a[i]) : 0;
    unsigned char y = i < b.size() ? static_cast<unsigned char>(b[i]) : 0;
    diff |= static_cast<unsigned char>(x ^ y);
  }
  return diff == 0;
}

std::string Encoded(const std::string& text) {
  auto raw = ToCp936(text);
  return raw ? *raw : text;
}

// The layout of a yescrypt field: "$y$", parameters, salt, 43-character digest.
bool HasHashLayout(const std::string& stored) {
  static const std::regex yescrypt(R"(^\$y\$[./0-9A-Za-z]+\$[./0-9A-Za-z]{1,86}\$[./0-9A-Za-z]{43}$)");
  return std::regex_match(stored, yescrypt);
}

// The text hashed with the parameters and salt of the stored field; "" when
// libxcrypt cannot use them (the field only looks like a hash).
std::string HashWith(const std::string& text, const std::string& stored) {
  struct crypt_data data;
  std::memset(&data, 0, sizeof data);
  const char* out = crypt_rn(Encoded(text).c_str(), stored.c_str(), &data, sizeof data);
  if (!out || out[0] == '*') return "";
  return out;
}

}  // namespace

bool IsHashedPassword(const std::string& stored) { return HasHashLayout(stored) && !HashWith("", stored).empty(); }

std::string MakeStoredPassword(const std::string& text) {
  if (text.empty()) return "";
  char salt[CRYPT_GENSALT_OUTPUT_SIZE];
  if (!crypt_gensalt_rn("$y$", kCost, nullptr, 0, salt, sizeof salt)) return "";
  return HashWith(text, salt);
}

bool PasswordMatches(const std::string& typed, const std::string& stored) {
  if (HasHashLayout(stored)) {
    const std::string hashed = HashWith(typed, stored);
    if (!hashed.empty()) return ConstantTimeEquals(hashed, stored);
    // Parameters or salt that do not parse: the field is clear text after all.
  }
  return ConstantTimeEquals(typed, stored);
}

}  // namespace wv
