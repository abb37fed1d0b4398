// Running a DOS program, or the DOS prompt, in DOSBox: it blocks until
// DOSBox ends. DOSBox's own output is kept back and only its reason is
// told when it could not run.
#pragma once

#include <functional>
#include <string>

#include "interpreter/DosBoxCommand.h"
#include "interpreter/DosMachine.h"
#include "interpreter/Drives.h"

namespace zym::interpreter {

// Runs DOSBox over `drives` as they stand, in `directoryFd` (their current
// directory held open, so that a relative path DOSBox is
// given means what it means here); `started` once its process runs (or
// could not start). Returns "" when DOSBox ran and ended, else what
// went wrong, in a few words: not installed, could not start, ended by a
// signal. A DOS program's own exit code is not known.
std::string RunInDosBox(const DosMachine& dos, const DosDriveTable& drives, int directoryFd,
                        const DosBoxShows& shows, const std::function<void()>& started = {});

}  // namespace zym::interpreter
