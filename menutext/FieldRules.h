// The judgement about stored passwords that the menu's text form depends
// on, kept in one place so that it follows the launcher's own rule.
#pragma once

#include <string>

namespace zym::menutext {

// Whether a stored password (a program's slot, a settings record) may hold
// the typed characters themselves rather than a digest: the launcher's own
// judgement of 8-byte values (8 printable bytes without the digest's mark
// may be clear text), and for a value of another length, which nothing
// matches, any printable text. Such a value is only ever written as its
// digest.
bool StoredInClear(const std::string& stored);

}  // namespace zym::menutext
