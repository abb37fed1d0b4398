// The whole menu as TOML text.
#pragma once

#include <string>

#include "menutext/MenuImage.h"

namespace zym::menutext {

// The text form of the menu's files: readable fields for every record the
// launcher writes, raw bytes (hexadecimal) beside a readable guess for any
// other, passwords only as digests. A password stored in clear form is
// hashed here (which may throw RunTimeError when the hash has no memory).
std::string ExportMenu(const MenuImage& image);

}  // namespace zym::menutext
