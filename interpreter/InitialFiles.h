// The menu files installed with the launcher, laid down by the first start
// of the interpreter. An existing file is never touched.
#pragma once

#include <string>

#include "interpreter/Drives.h"

namespace zym::interpreter {

// The bytes of each initial file.
std::string InitialGroupDirectory();  // ZYMMENU.DAT
std::string InitialSettings();        // ZYMMENU.CFG
std::string InitialScript();          // ZYMMENU.BAT

// Creates C:\ZYM\MENU (found without regard to case when it exists) and
// each missing initial file in it. Returns "" or a one-line reason.
std::string LayDownInitialFiles(const DosDriveTable& drives);

}  // namespace zym::interpreter
