// Which program lines name DOS programs: the line's first word, looked up
// the way COMMAND.COM looks up a command, on the interpreter's drives.
#pragma once

#include <string>
#include <vector>

#include "interpreter/Drives.h"

namespace zym::interpreter {

enum class DosProgramKind { Com, Exe, Batch };

struct DosProgram {
  bool found = false;
  DosProgramKind kind = DosProgramKind::Com;
  std::string dosPath;   // the file by its full DOS path: "C:\WP51\WP.EXE"
  std::string tail;      // the rest of the line, exactly as it stands
  std::string hostPath;  // where the file is on the host
};

// The directories of a DOS search path ("C:\DOS;C:\UTIL"), in order;
// empty entries dropped.
std::vector<std::string> SplitDosSearchPath(const std::string& path);

// The DOS program that the first word of `line` (code page 437, without
// leading blanks) names. A name with the extension .COM, .EXE or .BAT
// names that file; one without an extension is tried as .COM, .EXE, .BAT
// in each directory. A name with a drive or directory is looked for only
// there; a bare name in the current directory of the current drive, then
// along `searchPath`. A .EXE counts only when it starts with "MZ" or "ZM".
// Every path resolves beneath its drive.
DosProgram FindDosProgram(const DosDriveTable& drives, const std::string& line,
                          const std::vector<std::string>& searchPath);

}  // namespace zym::interpreter
