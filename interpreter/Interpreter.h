// The command interpreter: runs C:\ZYM\MENU\ZYMMENU.BAT the way DOS runs a
// batch file, starting the launcher for its ZYMSHELL lines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "interpreter/DosMachine.h"
#include "interpreter/Drives.h"

namespace zym::interpreter {

// The launch script, the batch file that starts the launcher.
constexpr char kScriptPath[] = "C:\\ZYM\\MENU\\ZYMMENU.BAT";

// The interpreter's exit status when there is no display for the menu's
// window.
constexpr int kNoDisplayStatus = 69;

// How one run of the launcher ended. Anything but Ended stops the script:
// its rest was written for a menu that ended normally.
enum class LauncherEnd {
  Ended,         // "Exit to DOS", a launch, the no-mouse exit
  NoDisplay,     // no window could be opened (said why)
  Failed,        // it stopped without ending (said why)
  SessionEnded,  // the user ended the session from an error's wait
};

// What ZYMSHELL runs: the launcher over the interpreter's own drives, as
// they stand, returning when it has ended. What the launcher changes there
// (its DOS shell's drive and directory) is what the next line sees: DOS has
// one drive table.
using Launcher = std::function<LauncherEnd(DosDriveTable* drives)>;

struct Interpreter {
  DosDriveTable drives;
  Launcher launcher;  // what ZYMSHELL starts
  std::string shell;  // the user's shell, for program lines
  DosMachine dos;     // where lines that name DOS programs run
  // Inside the launcher (its DOS shell) ZYMSHELL and ZYMMENU cannot run;
  // set while the launcher runs.
  bool insideLauncher = false;
  // Called whenever the terminal comes into use: before a line says
  // something, and once a program line's process has started.
  std::function<void()> terminalInUse;
  // What the last line said when it was a drive or CD line that failed
  // ("CD\\TEMP: no such directory"); empty after any other line.
  std::string lineFailure;
};

// SecondLine: the launcher has ended and rewritten the script, which goes
// on with the second line of its new content, wherever the line that
// started the launcher stood.
enum class LineResult { Continue, SecondLine, RestartScript, Stop };

struct LineOutcome {
  LineResult result = LineResult::Continue;
  int status = 0;  // the interpreter's exit status when it stops
};

// Carries out one line. Problems are reported on standard error in one
// line each; only a launcher that ended abnormally stops the interpreter.
LineOutcome ExecuteLine(Interpreter* in, const std::string& line);

// Runs the launch script from its top until it ends; returns the exit
// status: 0 when the script ran out, otherwise the reason it stopped.
int RunMenuScript(Interpreter* in);

}  // namespace zym::interpreter
