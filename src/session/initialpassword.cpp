/*
 * Reads the stored initial password from the settings and matches a typed one against it, refusing
 * when either is empty.
 */
#include "session/initialpassword.h"

#include "datafiles/passwords.h"
#include "desktop/settings.h"

namespace wv {

std::string InitialPasswordStored() { return ReadSetting(kInitialPasswordKey).toStdString(); }

bool InitialPasswordMatches(const std::string& typed) {
  std::string stored = InitialPasswordStored();
  return !typed.empty() && !stored.empty() && PasswordMatches(typed, stored);
}

}  // namespace wv
