// The launcher's life as a host process: start, signals, normal end.
#pragma once

namespace machine::host {

// Sets up the terminal, the signals and the display. False when there is
// no display (the reason is on stderr).
bool StartHost();

// Whether the launcher ended normally (DosEndProgram was called).
bool ProgramEnded();

}  // namespace machine::host
