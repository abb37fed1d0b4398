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
// A byte that would change what the script does rather than be part of a
// line's text: carriage return and line feed end the line, a zero byte
// ends a shell's string, Ctrl+Z ends a DOS batch file. Every other byte,
// Escape and the rest of the control bytes included, is text.
bool BreaksScriptLine(char byte);
// True when no byte of the line breaks it.
bool IsScriptSafe(const std::string& line);

// Writes one line ended by carriage return and line feed. A line holding a
// byte that breaks it is refused as the run-time error "Bad file name",
// before anything of it is written.
void WriteScriptLine(const LaunchScript& script, const std::string& line);
// The new script replaces the old one here.
void CloseLaunchScript(LaunchScript* script);

}  // namespace zym
