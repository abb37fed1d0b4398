// Host names that are one DOS name on the way to the menu's files (a copy
// tool that lower-cased names leaves ZYMMENU.CFG beside zymmenu.cfg). The
// drive always takes the first in byte order; the user is told once which.
#pragma once

#include <string>
#include <vector>

#include "interpreter/Drives.h"

namespace zym::interpreter {

// One line for each such pair (or more) among the root's ZYM, C:\ZYM's
// MENU and the entries of C:\ZYM\MENU: which host name the menu uses and
// which it leaves alone. Empty when there is none.
std::vector<std::string> CaseTwinNotes(const DosDriveTable& drives);

}  // namespace zym::interpreter
