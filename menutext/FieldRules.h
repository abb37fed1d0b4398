// The judgement about stored passwords that the menu's text form depends
// on, kept in one place so that it follows the launcher's own rule.
#pragma once

#include <string>

namespace zym::menutext {

// Whether a stored password (a program's slot, a settings record) holds the
// typed characters themselves rather than their digest. A digest is eight
// arbitrary bytes; a password typed at the keyboard and stored in clear
// form is printable text.
bool StoredInClear(const std::string& stored);

}  // namespace zym::menutext
