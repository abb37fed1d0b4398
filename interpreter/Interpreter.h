// The command interpreter: runs C:\ZYM\MENU\ZYMMENU.BAT the way DOS runs a
// batch file, starting the launcher for its ZYMSHELL lines.
#pragma once

#include <cstdint>
#include <string>

#include "interpreter/Drives.h"

namespace zym::interpreter {

// The launch script, the batch file that starts the launcher.
constexpr char kScriptPath[] = "C:\\ZYM\\MENU\\ZYMMENU.BAT";

// The launcher's exit status when there is no display for its window: the
// interpreter stops without a word of its own (the launcher said why).
constexpr int kNoDisplayStatus = 69;

struct Interpreter {
  DosDriveTable drives;
  std::string launcherProgram;  // what ZYMSHELL starts
  std::string shell;            // the user's shell, for program lines
  // Inside the launcher (its DOS shell) ZYMSHELL and ZYMMENU cannot run.
  bool insideLauncher = false;
};

enum class LineResult { Continue, RestartScript, Stop };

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
