// The launcher as a program: what the batch line ZYMSHELL starts.
#pragma once

#include <string>
#include <vector>

#include "core/Flow.h"
#include "core/SessionState.h"

namespace zym {

// Runs the launcher from StartUp until the program ends; returns the exit
// status (0). Every run-time error restarts it through ErrorRestart, except
// one that keeps a way out from writing its script: the launcher then
// returns that error's code at once, without ending the program normally.
// A C++ exception is a run-time error too: out of memory is error 7, any
// other one error 5 (illegal function call).
int RunLauncher();

// From the loading line to the first full screen; EndProgram when no mouse
// driver answers.
Next StartUp(SessionState& s);

// Graphics mode, text grid and palette.
void InitDisplay();

// Shows the error code in text mode (and the lines of `note` below it),
// waits, and closes every file; the caller then starts over with a fresh
// SessionState. True when the user ended the session during the wait
// instead (a close request, Ctrl+C or Ctrl+Break): the caller then ends
// the program, as "Exit to DOS" would but writing nothing.
bool ErrorRestart(int code, const std::vector<std::string>& note = {});

}  // namespace zym
