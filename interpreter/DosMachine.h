// How DOS programs run on this host: in DOSBox, on the interpreter's
// drives. The user's settings, made once for the session.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zym::interpreter {

// The environment the user may set instead of zymmenu's options.
constexpr char kDosBoxVariable[] = "ZYM_DOSBOX";
constexpr char kDosPathVariable[] = "ZYM_DOS_PATH";
constexpr char kDosShellVariable[] = "ZYM_DOS_SHELL";

constexpr char kDefaultDosBoxCommand[] = "dosbox";
// The Debian package that gives the default command.
constexpr char kDosBoxPackage[] = "dosbox";

struct DosMachine {
  std::string dosboxCommand = kDefaultDosBoxCommand;  // a name on $PATH, or a path
  std::vector<std::string> searchPath;                // DOS directories after the current one
  bool shellInDosBox = false;                         // the menu's DOS shell is a DOSBox prompt
  // Whether the menu's window is in full screen now (none: it is not).
  std::function<bool()> fullScreen;
};

}  // namespace zym::interpreter
