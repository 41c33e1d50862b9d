#pragma once
// Stored password fields: a salted yescrypt hash ("$y$...") for everything
// this system writes; older staff files may still hold clear text.
#include <string>

namespace wv {

// "" for an empty text, otherwise a new hash with a fresh salt.
std::string MakeStoredPassword(const std::string& text);
// Verifies typed text against a stored field (hash or clear text).
bool PasswordMatches(const std::string& typed, const std::string& stored);
// True when the field has the complete layout of a supported hash.
bool IsHashedPassword(const std::string& stored);

}  // namespace wv
