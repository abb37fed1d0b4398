#include "interpreter/Options.h"

#include <cstdlib>
#include <cstring>

namespace zym::interpreter {
namespace {

// "--drive-c DIR" or "--drive-c=DIR".
bool TakeValue(int argc, char** argv, int* i, const char* name, std::string* value,
               std::string* error) {
  std::size_t length = std::strlen(name);
  const char* arg = argv[*i];
  if (std::strncmp(arg, name, length) != 0) return false;
  if (arg[length] == '=') {
    *value = arg + length + 1;
  } else if (arg[length] == '\0') {
    if (*i + 1 >= argc) {
      *error = std::string(name) + " needs a directory";
      return true;
    }
    *value = argv[++*i];
  } else {
    return false;
  }
  if (value->empty()) *error = std::string(name) + " needs a directory";
  return true;
}

}  // namespace

Options ParseOptions(int argc, char** argv) {
  Options o;
  o.drives = DriveSettingsFromEnvironment();
  o.driveCGiven = std::getenv(kDriveCVariable) && *std::getenv(kDriveCVariable);
  o.driveDGiven = std::getenv(kDriveDVariable) != nullptr;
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
    } else if (arg == "--no-drive-d") {
      o.drives.hostD.clear();
      o.driveDGiven = true;
    } else {
      o.error = "unknown option " + arg;
    }
  }
  return o;
}

std::string HelpText(const Options& o) {
  return "Usage: zymmenu [--drive-c DIR] [--drive-d DIR | --no-drive-d]\n"
         "\n"
         "Starts ZYM Menu, the program launcher, and runs what it leaves behind:\n"
         "zymmenu is the command interpreter that carries out the launch script\n"
         "C:\\ZYM\\MENU\\ZYMMENU.BAT one line at a time, the way DOS runs a batch\n"
         "file. Its ZYMSHELL line opens the menu's window; after a launch the\n"
         "script changes to the program's drive and directory, runs the program\n"
         "through your shell and starts the menu again. \"Exit to DOS\" ends it.\n"
         "\n"
         "Drives are host directories:\n"
         "  --drive-c DIR   drive C: (or $" + std::string(kDriveCVariable) + ")\n"
         "  --drive-d DIR   drive D: (or $" + std::string(kDriveDVariable) + ")\n"
         "  --no-drive-d    no drive D:\n"
         "Now: C: is " + o.drives.hostC + "\n"
         "     D: is " + (o.drives.hostD.empty() ? std::string("absent") : o.drives.hostD) + "\n"
         "The menu's files are in C:\\ZYM\\MENU; the first start lays down the\n"
         "initial ones where they are missing and never overwrites a file.\n"
         "In the window, Alt+Enter switches full screen on and off.\n";
}

}  // namespace zym::interpreter
