// The host machine inside zymmenu. The terminal, the signals, the window,
// the pointer, the keyboard and the sound belong to the session; each run
// of the launcher (each ZYMSHELL line) gets the machine as after a reset.
#pragma once

#include <signal.h>

#include "dos/DosPath.h"

namespace machine::host {

// Notes the terminal and arms the signals that end zymmenu: whatever ends
// it, the running child's group goes with it (SessionAbove's
// endChildOnSignal), the terminal is given back as it was, no temporary
// file stays, and a line says the script stops.
// Called once by zymmenu's main before the first line runs.
void StartHostSession();

// The signals go back to what they were before StartHostSession, so that
// one that comes while the process ends (its destructors, a sanitizer's
// leak check) simply ends it. Called by zymmenu's main before it returns;
// an exit() meanwhile does the same.
void EndHostSession();

// Holds off the signals that end the session on the calling thread, the
// previous mask saved in `saved`, while what their handler reads is
// written (pthread_sigmask restores it). One that comes meanwhile ends the
// session once the mask is restored.
void BlockEndingSignals(sigset_t* saved);

// Opens the display: the session's window system (our own X11 window or
// SDL's, HostWindow.h's StartVideo) and the menu's window, hidden; a
// connection to the X server that breaks later ends the session as an
// ending signal does, in one line naming the display, with the session's
// status for it (SessionAbove's lostDisplayStatus); `fourByThree` shows
// the screen on a 4:3 area; `fullScreen` shows the window in full screen
// from its first showing. Called once by zymmenu's
// main, while a helper thread readies the session's files, before the
// first run. A display that will not open is said by BeginLauncherRun.
void OpenDisplay(bool fourByThree, bool fullScreen);

// Before a run of the launcher: no open file, the mouse driver and the
// keyboard buffer empty as after a reset, no close request, no sound
// queued, `drives` as DOS's drives: the session's own table, which the
// run's files and its drive changes use until EndLauncherRun. False, said
// in one line, when the display did not open.
bool BeginLauncherRun(DosDriveTable* drives);

// After the run: whether it ended normally (DosEndProgram was called).
// Every file is closed, the session's drives are no longer used and the
// terminal is as it was. The window keeps its
// place, size and full-screen state for the next run; it goes once the
// terminal is used (TerminalInUse), so that a launched program's start
// does not wait for it.
bool EndLauncherRun();

// After the run: whether the user ended the whole session from an error's
// wait (DosEndSession): nothing of the script runs after it.
bool SessionEnded();

// Whether the menu's window is in full screen now (or will be at its
// first showing): a program that opens a window of its own does the same.
bool WindowInFullScreen();

// The terminal is in use between runs (a line says something, a program
// has started): the window of the last run goes, if it has not yet.
void TerminalInUse();

}  // namespace machine::host
