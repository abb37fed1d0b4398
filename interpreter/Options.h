// zymmenu's command line: where the drives are, and the menu commands
// that work on the menu's files instead of running the menu.
#pragma once

#include <string>

#include "interpreter/DosMachine.h"
#include "interpreter/Drives.h"

namespace zym::interpreter {

constexpr int kDefaultKeepBackups = 20;
constexpr int kMaxKeepBackups = 9999;
// The environment's say on the backups kept: a number from 1.
constexpr char kKeepBackupsVariable[] = "ZYM_KEEP_BACKUPS";

enum class MenuCommand {
  None,
  Export,
  Import,
  Check,
  List,
  ListBackups,
  Restore,
  GuardMaintenance
};

// --list's output: columns for people, tab-separated fields, JSON.
enum class ListFormat { Text, Tsv, Json };

struct Options {
  DriveSettings drives;
  bool driveCGiven = false;  // by option or environment (not the default)
  bool driveDGiven = false;
  bool help = false;
  bool helpAll = false;  // the whole help, not the page that fits a console
  bool version = false;
  MenuCommand menuCommand = MenuCommand::None;
  std::string menuArgument;  // the FILE or BACKUP, "on" or "off"; "" when none was given
  bool listByCount = false;
  ListFormat listFormat = ListFormat::Text;
  bool listGroups = false;  // the groups alone
  bool noStats = false;     // --export without counts, dates, last group
  bool keepStats = false;   // --import keeping the drive's counts and dates
  // How many backups import and restore keep, the oldest removed first.
  int keepBackups = kDefaultKeepBackups;
  // The 640 x 350 screen shown on a 4:3 area, its pixels taller than wide
  // as on an EGA monitor; square pixels otherwise.
  bool fourByThree = false;
  // The window in full screen from its first showing (a kiosk's screen).
  bool fullScreen = false;
  // The DOSBox command, the DOS search path, where the DOS shell runs.
  DosMachine dos;
  std::string error;  // a bad command line, in one line
  // A bad display or DOS variable of the environment: an error for a
  // session only, since the menu commands use neither.
  std::string sessionError;
};

// The environment's say on the aspect: "4:3" or "1:1".
constexpr char kAspectVariable[] = "ZYM_ASPECT";
// And on full screen: "1" or "0".
constexpr char kFullScreenVariable[] = "ZYM_FULL_SCREEN";

// Options win over the environment (ZYM_DRIVE_C, ZYM_DRIVE_D, ZYM_ASPECT,
// ZYM_FULL_SCREEN, ZYM_DOSBOX, ZYM_DOS_PATH, ZYM_DOS_SHELL, ZYM_KEEP_BACKUPS), which wins
// over the defaults (the drives under the data directory). Long options
// take "--name=value" or "--name value" and may be cut to any unique
// beginning; "--" ends the options.
Options ParseOptions(int argc, char** argv);

// The page that fits a 25-line, 80-column console; the whole help.
std::string HelpText(const Options& options);
std::string FullHelpText(const Options& options);

}  // namespace zym::interpreter
