// zymmenu's command line: where the drives are.
#pragma once

#include <string>

#include "interpreter/Drives.h"

namespace zym::interpreter {

struct Options {
  DriveSettings drives;
  bool driveCGiven = false;  // by option or environment (not the default)
  bool driveDGiven = false;
  bool help = false;
  bool version = false;
  std::string error;  // a bad command line, in one line
};

// Options win over the environment (ZYM_DRIVE_C, ZYM_DRIVE_D), which wins
// over the defaults under the data directory.
Options ParseOptions(int argc, char** argv);

std::string HelpText(const Options& options);

}  // namespace zym::interpreter
