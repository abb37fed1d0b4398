// The whole menu as TOML text.
#pragma once

#include <string>

#include "menutext/MenuImage.h"

namespace zym::menutext {

// The text form of the menu's files: readable fields for every record the
// launcher writes, raw bytes (hexadecimal) beside a readable guess for any
// other, passwords only as digests. A password stored in clear form is
// hashed here (which may throw RunTimeError when the hash has no memory).
struct ExportOptions {
  bool noStats = false;  // without launch counts and dates, nor the last group
  std::string writer;    // "zymmenu 1.0.0", named in the header comment
};
std::string ExportMenu(const MenuImage& image, const ExportOptions& options = {});

}  // namespace zym::menutext
