// The menu for a person to read: one line per program.
#pragma once

#include <string>

#include "menutext/MenuImage.h"

namespace zym::menutext {

// Group, slot, title, last launch and count of every program in use in a
// group in use, aligned, in group and slot order, or by launch count
// (most first). UTF-8, one line each; never a password.
std::string ListMenu(const MenuImage& image, bool byCount);

}  // namespace zym::menutext
