#include "interpreter/Options.h"

#include <cstdlib>
#include <cstring>

#include "interpreter/DosProgram.h"
#include "interpreter/ManualPage.h"

namespace zym::interpreter {
namespace {

// "--drive-c DIR" or "--drive-c=DIR"; `what` names the value an error
// asks for, and an empty one is an error when `mayBeEmpty` is not set.
bool TakeValue(int argc, char** argv, int* i, const char* name, std::string* value,
               std::string* error, const char* what = "a directory", bool mayBeEmpty = false) {
  std::size_t length = std::strlen(name);
  const char* arg = argv[*i];
  if (std::strncmp(arg, name, length) != 0) return false;
  if (arg[length] == '=') {
    *value = arg + length + 1;
  } else if (arg[length] == '\0') {
    if (*i + 1 >= argc) {
      *error = std::string(name) + " needs " + what;
      return true;
    }
    *value = argv[++*i];
  } else {
    return false;
  }
  if (value->empty() && !mayBeEmpty) *error = std::string(name) + " needs " + what;
  return true;
}

// The value after an option that may stand alone: the next argument,
// unless it is another option ("-" alone is a value: standard output or
// input).
std::string OptionalValue(int argc, char** argv, int* i) {
  if (*i + 1 >= argc) return "";
  std::string next = argv[*i + 1];
  if (next.size() > 1 && next[0] == '-') return "";
  ++*i;
  return next;
}

// One menu command per run.
void SetMenuCommand(Options* o, MenuCommand command) {
  if (o->menuCommand != MenuCommand::None)
    o->error = "give only one of --export, --import, --list and --restore";
  o->menuCommand = command;
}

// "4:3" or "1:1" into `fourByThree`; anything else is an error.
void SetAspect(Options* o, const std::string& value, const std::string& from) {
  if (value == "4:3" || value == "1:1")
    o->fourByThree = value == "4:3";
  else
    o->error = from + " takes 4:3 or 1:1, not \"" + value + "\"";
}

// "1" or "0" into `fullScreen`; anything else is an error.
void SetFullScreen(Options* o, const std::string& value) {
  if (value == "1" || value == "0")
    o->fullScreen = value == "1";
  else
    o->error = std::string(kFullScreenVariable) + " takes 1 or 0, not \"" + value + "\"";
}

// "C:\DOS;C:\UTIL" into the DOS search path; a host path is an error.
void SetDosPath(Options* o, const std::string& value, const std::string& from) {
  if (value.find('/') != std::string::npos) {
    o->error = from + " takes DOS directories such as C:\\DOS;C:\\UTIL, not \"" + value + "\"";
    return;
  }
  o->dos.searchPath = SplitDosSearchPath(value);
}

// "dosbox" or "host": where the menu's DOS shell runs.
void SetDosShell(Options* o, const std::string& value, const std::string& from) {
  if (value == "dosbox" || value == "host")
    o->dos.shellInDosBox = value == "dosbox";
  else
    o->error = from + " takes dosbox or host, not \"" + value + "\"";
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
  Options o;
  o.drives = DriveSettingsFromEnvironment();
  o.driveCGiven = std::getenv(kDriveCVariable) && *std::getenv(kDriveCVariable);
  o.driveDGiven = std::getenv(kDriveDVariable) != nullptr;
  const char* aspect = std::getenv(kAspectVariable);
  if (aspect && *aspect) SetAspect(&o, aspect, kAspectVariable);
  const char* fullScreen = std::getenv(kFullScreenVariable);
  if (fullScreen && *fullScreen) SetFullScreen(&o, fullScreen);
  const char* dosbox = std::getenv(kDosBoxVariable);
  if (dosbox && *dosbox) o.dos.dosboxCommand = dosbox;
  const char* dosPath = std::getenv(kDosPathVariable);
  if (dosPath && *dosPath) SetDosPath(&o, dosPath, kDosPathVariable);
  const char* dosShell = std::getenv(kDosShellVariable);
  if (dosShell && *dosShell) SetDosShell(&o, dosShell, kDosShellVariable);
  std::string value;
  for (int i = 1; i < argc && o.error.empty(); ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
    } else if (arg == "--version") {
      o.version = true;
    } else if (TakeValue(argc, argv, &i, "--drive-c", &o.drives.hostC, &o.error)) {
      o.driveCGiven = true;
    } else if (TakeValue(argc, argv, &i, "--drive-d", &o.drives.hostD, &o.error)) {
      o.driveDGiven = true;
    } else if (arg == "--aspect" || arg.rfind("--aspect=", 0) == 0) {
      SetAspect(&o, arg == "--aspect" ? OptionalValue(argc, argv, &i) : arg.substr(9),
                "--aspect");
    } else if (TakeValue(argc, argv, &i, "--dosbox", &o.dos.dosboxCommand, &o.error,
                         "a command")) {
    } else if (TakeValue(argc, argv, &i, "--dos-path", &value, &o.error,
                         "DOS directories (C:\\DOS;C:\\UTIL)", true)) {
      if (o.error.empty()) SetDosPath(&o, value, "--dos-path");
    } else if (TakeValue(argc, argv, &i, "--dos-shell", &value, &o.error, "dosbox or host")) {
      if (o.error.empty()) SetDosShell(&o, value, "--dos-shell");
    } else if (arg == "--full-screen" || arg == "--windowed") {
      o.fullScreen = arg == "--full-screen";
    } else if (arg == "--export") {
      SetMenuCommand(&o, MenuCommand::Export);
      o.menuArgument = OptionalValue(argc, argv, &i);
    } else if (arg == "--import") {
      SetMenuCommand(&o, MenuCommand::Import);
      o.menuArgument = OptionalValue(argc, argv, &i);
      if (o.menuArgument.empty()) o.error = "--import needs a FILE (or - for standard input)";
    } else if (arg == "--list") {
      SetMenuCommand(&o, MenuCommand::List);
    } else if (arg == "--by") {
      std::string by = OptionalValue(argc, argv, &i);
      if (by != "count") o.error = "--by takes only \"count\" (zymmenu --list --by count)";
      o.listByCount = true;
    } else if (arg == "--restore") {
      SetMenuCommand(&o, MenuCommand::Restore);
      o.menuArgument = OptionalValue(argc, argv, &i);
    } else if (arg == "--guard-maintenance") {
      SetMenuCommand(&o, MenuCommand::GuardMaintenance);
      o.menuArgument = OptionalValue(argc, argv, &i);
      if (o.menuArgument != "on" && o.menuArgument != "off")
        o.error = "--guard-maintenance takes on or off";
    } else if (arg == "--no-drive-d") {
      o.drives.hostD.clear();
      o.driveDGiven = true;
    } else {
      o.error = "unknown option " + arg;
    }
  }
  if (o.error.empty() && o.listByCount && o.menuCommand != MenuCommand::List)
    o.error = "--by count goes with --list";
  return o;
}

std::string HelpText(const Options& o) {
  return "Usage: zymmenu [--drive-c DIR] [--drive-d DIR | --no-drive-d] [--aspect 4:3]\n"
         "               [--full-screen | --windowed] [--dosbox COMMAND]\n"
         "               [--dos-path PATH] [--dos-shell dosbox|host]\n"
         "       zymmenu [--drive-c DIR] --export [FILE|-] | --import FILE|- |\n"
         "               --list [--by count] | --restore [BACKUP] |\n"
         "               --guard-maintenance on|off\n"
         "\n"
         "Starts ZYM Menu, the program launcher, and runs what it leaves behind:\n"
         "zymmenu is the command interpreter that carries out the launch script\n"
         "C:\\ZYM\\MENU\\ZYMMENU.BAT one line at a time, the way DOS runs a batch\n"
         "file. Its ZYMSHELL line opens the menu's window; after a launch the\n"
         "script changes to the program's drive and directory, runs the program\n"
         "and starts the menu again. \"Exit to DOS\" ends it.\n"
         "\n"
         "Drives are host directories:\n"
         "  --drive-c DIR   drive C: (or $" + std::string(kDriveCVariable) + ")\n"
         "  --drive-d DIR   drive D: (or $" + std::string(kDriveDVariable) + ")\n"
         "  --no-drive-d    no drive D:\n"
         "Now: C: is " + o.drives.hostC + "\n"
         "     D: is " + (o.drives.hostD.empty() ? std::string("absent") : o.drives.hostD) + "\n"
         "The menu's files are in C:\\ZYM\\MENU; the first start lays down the\n"
         "initial ones where they are missing and never overwrites a file.\n"
         "In the window, Alt+Enter switches full screen on and off.\n"
         "  --aspect 4:3    the screen on a 4:3 area, its pixels taller than wide as\n"
         "                  on an EGA monitor (or $" + std::string(kAspectVariable) + "=4:3); 1:1, square\n"
         "                  pixels, is the default\n"
         "  --full-screen   full screen from the start (or $" + std::string(kFullScreenVariable) + "=1);\n"
         "  --windowed      in a window, the default\n"
         "\n"
         "A line whose first word names a DOS program (.COM, .EXE, .BAT, found as\n"
         "DOS finds it: in the current directory, then along the DOS path) runs in\n"
         "DOSBox on the same drives and directory; any other line runs through\n"
         "your shell.\n"
         "  --dosbox COMMAND    the DOSBox to run (or $" + std::string(kDosBoxVariable) + "); now: " + o.dos.dosboxCommand + "\n"
         "  --dos-path PATH     the DOS path, in DOS form: C:\\DOS;C:\\UTIL (or\n"
         "                      $" + std::string(kDosPathVariable) + "); empty by default\n"
         "  --dos-shell dosbox  the menu's DOS Shell is a DOSBox prompt on the same\n"
         "                      drives (or $" + std::string(kDosShellVariable) + "=dosbox); host, your\n"
         "                      shell, is the default\n"
         "\n"
         "The menu as a text file (TOML), instead of running the menu:\n"
         "  --export [FILE|-]  write the whole menu of drive C: to FILE (or to\n"
         "                     standard output): groups, programs, settings;\n"
         "                     passwords only as their digests\n"
         "  --import FILE|-    check the whole file (every error with its line and\n"
         "                     column; nothing changes on any), back up the menu\n"
         "                     into C:\\ZYM\\MENU\\BACKUP\\<date-time>, then replace\n"
         "                     it file by file; password = \"text\" is hashed\n"
         "  --list [--by count] one line per program: group, slot, title, last\n"
         "                     launch, count; in slot order or by launch count\n"
         "  --restore [BACKUP] put back the newest backup (or the one named),\n"
         "                     backing up the menu it replaces first\n"
         "  --guard-maintenance on|off  Maintenance asks for the configuration\n"
         "                     password too while Password Config. is ON (a kiosk);\n"
         "                     off, the default, leaves it open\n"
         "Import, restore and the guard refuse while a menu session runs on the drive.\n"
         "A password that a file stores in clear form comes back as its digest.\n"
         "They end with 0 when done, 1 when refused or failed (a bad file\n"
         "changes nothing), 75 while a session holds the menu.\n"
         "\n"
         "  --help, --version\n"
         "\n"
         "Exit status: 0 the script ran out (\"Exit to DOS\") or the command is\n"
         "done; 1 zymmenu cannot start, the menu did not end normally or the\n"
         "command failed; 2 a bad command line; 69 no display; 75 another\n"
         "session holds the menu on drive C:.\n"
         "More: " + ManualCommand() + ", and docs/linux.md (share/doc/zymmenu).\n";
}

}  // namespace zym::interpreter
