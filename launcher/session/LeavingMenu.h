// The ways out of the main screen to DOS.
#pragma once

#include "core/Flow.h"
#include "core/SessionState.h"

namespace zym {

// EndProgram, or RedrawWorkArea when the DOS password is refused.
Next ExitToDos(SessionState& s);
// The window's close button: "Exit to DOS" behind its guard, except that a
// menu directory that cannot be written ends the session all the same.
Next ExitOnCloseRequest(SessionState& s);
// RedrawWorkArea after "Cancel "; after "Turn OFF" it keeps only the clock
// running and returns EndProgram only when the machine is closed.
Next EndOfSession(SessionState& s);
// Runs an interactive command interpreter; returns when the user leaves it.
void DosShell(SessionState& s);

}  // namespace zym
