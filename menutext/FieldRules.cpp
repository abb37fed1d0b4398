#include "menutext/FieldRules.h"

#include <algorithm>

#include "files/MenuFiles.h"
#include "input/PasswordForm.h"

namespace zym::menutext {

bool StoredInClear(const std::string& stored) {
  if (stored.size() == kStoredPasswordLength)
    return StoredFormOf(stored) == StoredForm::ClearText;
  return !stored.empty() && std::all_of(stored.begin(), stored.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) <= 0x7E;
  });
}

}  // namespace zym::menutext
