// The DOSBox command line that gives a DOS program (or the DOS prompt) the
// machine the interpreter has: the same drives, the same current drive and
// directories, the DOS search path. Everything goes in -c lines, so the
// user's own DOSBox settings stay in force and nothing of theirs is
// written; their [autoexec] does not run, since the drives are the menu's.
#pragma once

#include <string>
#include <vector>

#include "interpreter/DosProgram.h"
#include "interpreter/Drives.h"

namespace zym::interpreter {

// What DOSBox shows: `program`, after which DOSBox ends, or (none) the DOS
// prompt with `bannerLine` (code page 437) above it in ANSI colour
// `bannerColour` (0..15; -1 the prompt's own).
struct DosBoxShows {
  const DosProgram* program = nullptr;
  std::string bannerLine;
  int bannerColour = -1;
};

struct DosBoxRun {
  std::string command;             // the DOSBox program, by its full host path
  bool userConfiguration = false;  // the user has DOSBox settings: load them
  bool fullScreen = false;
  std::vector<std::string> searchPath;  // DOS directories, for PATH
  DosBoxShows shows;
};

// The arguments (the program first). DOSBox takes at most 11 -c lines and
// drops the rest: these are 10 at most. False, with `problem` saying why in
// a few words, when something cannot be said to DOSBox as it is: a drive's
// host directory with a quote in it, a directory name DOS cannot give.
bool DosBoxArguments(const DosBoxRun& run, const DosDriveTable& drives,
                     std::vector<std::string>* argv, std::string* problem);

}  // namespace zym::interpreter
