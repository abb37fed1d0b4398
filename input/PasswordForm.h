// The stored form of passwords and the comparison rule: pure rules over
// texts, shared by the launcher's checks and by the menu's text form.
#pragma once

#include <string>

namespace zym {

// The stored form of a password: 8 bytes, never eight blanks.
std::string PasswordDigest(const std::string& typed);
// The comparison rule of typed text against a stored value.
bool PasswordMatches(const std::string& typed, const std::string& stored);

}  // namespace zym
