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
// A byte the interpreter would take as part of a line's structure rather
// than its text (0x00-0x1F, 0x7F): a line feed in a field would start a
// second command.
bool IsControlByte(char byte);
// True when no byte of the line is a control byte.
bool IsScriptSafe(const std::string& line);

// Writes one line ended by carriage return and line feed. A line holding a
// control byte is refused as the run-time error "Bad file name", before
// anything of it is written.
void WriteScriptLine(const LaunchScript& script, const std::string& line);
// The new script replaces the old one here.
void CloseLaunchScript(LaunchScript* script);

}  // namespace zym
