// The menu for a person or a script to read: one line per program.
#pragma once

#include <string>

#include "interpreter/Options.h"
#include "menutext/MenuImage.h"

namespace zym::menutext {

// Every program in use in a group in use, in group and slot order, or by
// launch count (most first): for people group, slot, title, last launch
// and count aligned in columns; for scripts (TSV with a header line, or
// JSON) also the group's name, the drive, directory and program, the date
// as yyyy-mm-dd. UTF-8; never a password.
std::string ListMenu(const MenuImage& image, bool byCount,
                     interpreter::ListFormat format = interpreter::ListFormat::Text);

// The groups in use alone: slot and name.
std::string ListGroups(const MenuImage& image, interpreter::ListFormat format);

// How many groups the main screen lists, and programs ListMenu shows.
struct MenuCounts {
  int groups = 0;
  int programs = 0;
};
MenuCounts CountMenu(const MenuImage& image);

}  // namespace zym::menutext
