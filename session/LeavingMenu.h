// The ways out of the main screen to DOS.
#pragma once

#include "session/Flow.h"
#include "session/SessionState.h"

namespace zym {

// EndProgram, or RedrawWorkArea when the DOS password is refused.
Next ExitToDos(SessionState& s);
// RedrawWorkArea after "Cancel "; after "Turn OFF" it keeps only the clock
// running and returns EndProgram only when the machine is closed.
Next EndOfSession(SessionState& s);
// Runs an interactive command interpreter; returns when the user leaves it.
void DosShell(SessionState& s);

// What every way out shares: with Memory "ON" the current group is written
// to LastGroupFile, so the next run starts with it.
void RememberCurrentGroup(SessionState& s);
// Closes the two files that stay open while the launcher runs, then
// whatever else is still open.
void CloseEveryFile(SessionState& s);

}  // namespace zym
