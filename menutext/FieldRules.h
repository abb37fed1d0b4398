// Two judgements about stored bytes that the menu's text form depends on,
// kept in one place so that they follow the launcher's own rules.
#pragma once

#include <string>

namespace zym::menutext {

// Whether a stored password (a program's slot, a settings record) holds the
// typed characters themselves rather than their digest. A digest is eight
// arbitrary bytes; a password typed at the keyboard and stored in clear
// form is printable text.
bool StoredInClear(const std::string& stored);

// A control byte (0x00-0x1F, 0x7F): never allowed in a field that becomes a
// line of the launch script.
bool HasControlByte(const std::string& text);

}  // namespace zym::menutext
