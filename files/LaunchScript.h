// The launch script ZYMMENU.BAT: the batch file that starts the launcher and
// that the command interpreter reads on from its second line once the
// launcher ends. It is written from scratch just before the launcher ends;
// the machine keeps the previous script whole until it is closed.
#pragma once

#include <string>

#include "platform/Machine.h"

namespace zym {

// The launcher's own command, always the script's first line.
inline const std::string kLauncherCommand = "ZYMSHELL";

struct LaunchScript {
  machine::FileHandle handle = -1;
  bool IsOpen() const { return handle >= 0; }
};

// Opens ZYMMENU.BAT for writing; its old content is discarded at the close.
LaunchScript CreateLaunchScript();
// Writes one line ended by carriage return and line feed.
void WriteScriptLine(const LaunchScript& script, const std::string& line);
// The new script replaces the old one here.
void CloseLaunchScript(LaunchScript* script);

}  // namespace zym
