// Running a DOS program, or the DOS prompt, in DOSBox: it blocks until
// DOSBox ends. DOSBox's own output is kept back and only its reason is
// told when it could not run.
#pragma once

#include <functional>
#include <string>

#include "interpreter/DosMachine.h"
#include "interpreter/DosProgram.h"
#include "interpreter/Drives.h"

namespace zym::interpreter {

// What DOSBox shows: `program`, after which it ends, or (none) the DOS
// prompt with `bannerLine` above it (see DosBoxRun).
struct DosBoxShows {
  const DosProgram* program = nullptr;
  std::string bannerLine;
  int bannerColour = -1;
};

// Runs DOSBox over `drives` as they stand; `started` once its process runs
// (or could not start). Returns "" when DOSBox ran and ended, else what
// went wrong, in a few words: not installed, could not start, ended by a
// signal. A DOS program's own exit code is not known.
std::string RunInDosBox(const DosMachine& dos, const DosDriveTable& drives,
                        const DosBoxShows& shows, const std::function<void()>& started = {});

}  // namespace zym::interpreter
