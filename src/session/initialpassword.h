#pragma once
// The initial password: the setting with which sign-in admits a user while
// the staff file is empty.  It is kept in its stored (hashed) form only.
#include <string>

namespace wv {

inline constexpr const char* kInitialPasswordKey = "signin/InitialPassword";

// The stored form from the settings; "" when the setting is missing.
std::string InitialPasswordStored();
bool InitialPasswordMatches(const std::string& typed);

}  // namespace wv
