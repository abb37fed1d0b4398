// The launcher's DOS shell, answered by the session's interpreter: the
// command lines the launcher runs and the interactive shell, both on the
// interpreter's own drives, so that what they change is what the script's
// next line sees. The machine below hands the launcher's requests up here;
// zymmenu's main connects the two.
#pragma once

#include <string>

#include "interpreter/Interpreter.h"

namespace zym::interpreter {

// One command line the launcher runs ("MODE CO80", "CD\ZYM\MENU"), as a
// line of the script runs; ZYMSHELL and ZYMMENU do not start while the
// launcher runs.
void RunLauncherCommand(Interpreter* in, const std::string& commandLine);

// The interactive shell, in the current directory of the current drive,
// until the user leaves it: a DOSBox prompt when the user chose one, with
// `bannerLine` (code page 437) above it in the ANSI colour `bannerColour`;
// else, or when DOSBox cannot run, the user's shell.
void RunLauncherShell(Interpreter* in, const std::string& bannerLine, int bannerColour);

}  // namespace zym::interpreter
