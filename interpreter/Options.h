// zymmenu's command line: where the drives are, and the menu commands
// that work on the menu's files instead of running the menu.
#pragma once

#include <string>

#include "interpreter/DosMachine.h"
#include "interpreter/Drives.h"

namespace zym::interpreter {

enum class MenuCommand { None, Export, Import, List, Restore, GuardMaintenance };

struct Options {
  DriveSettings drives;
  bool driveCGiven = false;  // by option or environment (not the default)
  bool driveDGiven = false;
  bool help = false;
  bool version = false;
  MenuCommand menuCommand = MenuCommand::None;
  std::string menuArgument;  // the FILE or BACKUP, "on" or "off"; "" when none was given
  bool listByCount = false;
  // The 640 x 350 screen shown on a 4:3 area, its pixels taller than wide
  // as on an EGA monitor; square pixels otherwise.
  bool fourByThree = false;
  // The window in full screen from its first showing (a kiosk's screen).
  bool fullScreen = false;
  // The DOSBox command, the DOS search path, where the DOS shell runs.
  DosMachine dos;
  std::string error;  // a bad command line, in one line
};

// The environment's say on the aspect: "4:3" or "1:1".
constexpr char kAspectVariable[] = "ZYM_ASPECT";
// And on full screen: "1" or "0".
constexpr char kFullScreenVariable[] = "ZYM_FULL_SCREEN";

// Options win over the environment (ZYM_DRIVE_C, ZYM_DRIVE_D, ZYM_ASPECT,
// ZYM_FULL_SCREEN, ZYM_DOSBOX, ZYM_DOS_PATH, ZYM_DOS_SHELL), which wins
// over the defaults (the drives under the data directory).
Options ParseOptions(int argc, char** argv);

std::string HelpText(const Options& options);

}  // namespace zym::interpreter
