// zymmenu: the command interpreter that runs the menu's launch script.
#include <unistd.h>

#include <climits>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "interpreter/DriveCheck.h"
#include "interpreter/Drives.h"
#include "interpreter/InitialFiles.h"
#include "interpreter/Interpreter.h"
#include "interpreter/Options.h"
#include "interpreter/Processes.h"
#include "menutext/MenuCommands.h"
#include "platform/common/CodePage437.h"
#include "programs/StandardOptions.h"

namespace {

using namespace zym::interpreter;

constexpr int kCannotStart = 1;

void Say(const std::string& message) {
  std::fprintf(stderr, "zymmenu: %s\n", message.c_str());
}

// --export, --import, --list, --restore: the menu's files of drive C:,
// without a display.
int RunMenuCommand(const Options& options) {
  DosDriveTable drives = DriveTableFor(options.drives);
  std::time_t now = std::time(nullptr);
  switch (options.menuCommand) {
    case MenuCommand::Export: return zym::menutext::ExportCommand(drives, options.menuArgument);
    case MenuCommand::Import:
      return zym::menutext::ImportCommand(drives, options.menuArgument, now);
    case MenuCommand::List: return zym::menutext::ListCommand(drives, options.listByCount);
    case MenuCommand::Restore:
      return zym::menutext::RestoreCommand(drives, options.menuArgument, now);
    case MenuCommand::None: break;
  }
  return kCannotStart;
}

// zymshell, the launcher, sits beside zymmenu.
std::string LauncherBesideUs() {
  char self[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return "zymshell";
  std::string path(self, static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/') + 1) + "zymshell";
}

bool HaveDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  if (!options.error.empty()) return zym::programs::BadCommandLine("zymmenu", options.error);
  if (options.help) return zym::programs::PrintHelp(HelpText(options));
  if (options.version) return zym::programs::PrintVersion("zymmenu");
  if (options.menuCommand == MenuCommand::None && !HaveDisplay()) {
    Say("no display: the menu needs an X or Wayland session (DISPLAY is not set)");
    return kNoDisplayStatus;
  }

  // The launcher and the programs run elsewhere: the drives by full name.
  for (std::string* drive : {&options.drives.hostC, &options.drives.hostD})
    if (!drive->empty()) *drive = std::filesystem::absolute(*drive).lexically_normal().string();
  std::string reason;
  DriveCheck c = CheckDriveDirectory(options.drives.hostC, !options.driveCGiven, &reason);
  // Export and list only read the drive.
  bool readsOnly = options.menuCommand == MenuCommand::Export ||
                   options.menuCommand == MenuCommand::List;
  if (c != DriveCheck::Ready && !(c == DriveCheck::NotWritable && readsOnly)) {
    Say(DriveCheckMessage('C', options.drives.hostC, c, reason));
    return kCannotStart;
  }
  if (options.menuCommand != MenuCommand::None) return RunMenuCommand(options);
  if (!options.drives.hostD.empty()) {
    DriveCheck d = CheckDriveDirectory(options.drives.hostD, !options.driveDGiven, &reason);
    if (d != DriveCheck::Ready && d != DriveCheck::NotWritable) {
      Say(DriveCheckMessage('D', options.drives.hostD, d, reason) +
          "; going on without drive D:");
      options.drives.hostD.clear();
    }
  }

  Interpreter in;
  in.drives = DriveTableFor(options.drives);
  std::string problem = LayDownInitialFiles(in.drives);
  if (!problem.empty()) {
    Say(problem);
    return kCannotStart;
  }
  DosChangeDirectory(&in.drives, kMenuDirectory);
  in.launcherProgram = LauncherBesideUs();
  in.shell = UserShell();

  int status = RunMenuScript(&in);
  if (status == 0) {
    std::printf("zymmenu: the menu has ended at %s (%s)\n",
                machine::Cp437ToUtf8(CurrentDirectoryText(in.drives, in.drives.current)).c_str(),
                CurrentHostDirectory(in.drives).c_str());
  }
  return status;
}
