// zymmenu: the command interpreter that runs the menu's launch script, and
// the machine the menu runs on: each ZYMSHELL line runs the launcher here,
// in the one window the session keeps.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <future>
#include <string>
#include <utility>
#include <vector>

#include "dos/CodePage437.h"
#include "interpreter/CaseTwins.h"
#include "interpreter/DriveCheck.h"
#include "interpreter/Drives.h"
#include "interpreter/InitialFiles.h"
#include "interpreter/Interpreter.h"
#include "interpreter/LauncherShell.h"
#include "interpreter/MaintenanceGuard.h"
#include "interpreter/MenuLock.h"
#include "interpreter/Options.h"
#include "interpreter/Processes.h"
#include "menutext/MenuCommands.h"
#include "platform/host/DisplayLibraries.h"
#include "platform/host/HostSession.h"
#include "platform/host/SessionAbove.h"
#include "programs/StandardOptions.h"
#include "programs/Version.h"
#include "session/Launcher.h"

namespace {

using namespace zym::interpreter;

constexpr int kCannotStart = 1;

// Messages name host paths, whose bytes reach the terminal as glyphs.
void Say(const std::string& message) {
  std::fprintf(stderr, "zymmenu: %s\n", machine::TerminalText(message).c_str());
}

// --export, --import, --list, --list-backups, --restore: the menu's files of drive C:,
// without a display.
int RunMenuCommand(const Options& options) {
  DosDriveTable drives = DriveTableFor(options.drives);
  for (const std::string& note : CaseTwinNotes(drives)) Say(note);
  std::time_t now = std::time(nullptr);
  zym::menutext::ExportOptions exportOptions;
  exportOptions.noStats = options.noStats;
  exportOptions.writer = std::string("zymmenu ") + zym::kVersion;
  switch (options.menuCommand) {
    case MenuCommand::Export:
      return zym::menutext::ExportCommand(drives, options.menuArgument, exportOptions);
    case MenuCommand::Import:
      return zym::menutext::ImportCommand(drives, options.menuArgument, now, options.keepStats,
                                          options.keepBackups);
    case MenuCommand::Check: return zym::menutext::CheckCommand(options.menuArgument);
    case MenuCommand::List:
      return zym::menutext::ListCommand(
          drives, {options.listByCount, options.listFormat, options.listGroups});
    case MenuCommand::ListBackups: return zym::menutext::ListBackupsCommand(drives);
    case MenuCommand::Restore:
      return zym::menutext::RestoreCommand(drives, options.menuArgument, now, options.keepBackups);
    case MenuCommand::GuardMaintenance:
      return GuardMaintenanceCommand(drives, options.menuArgument == "on");
    case MenuCommand::None: break;
  }
  return kCannotStart;
}

// One run of the launcher, from StartUp to its end, on the session's
// machine made fresh, over the interpreter's drives.
LauncherEnd RunLauncherInWindow(DosDriveTable* drives) {
  if (!machine::host::BeginLauncherRun(drives)) return LauncherEnd::NoDisplay;
  try {
    zym::RunLauncher();
  } catch (const std::exception& e) {
    Say(std::string("the menu failed: ") + e.what());
  }
  bool ended = machine::host::EndLauncherRun();
  if (ended && machine::host::SessionEnded()) return LauncherEnd::SessionEnded;
  return ended ? LauncherEnd::Ended : LauncherEnd::Failed;
}

// What a session needs before its first line: drive D: checked, the
// initial files laid down, a menu directory that takes new files and the
// session's lock. `status` is 0 when all is ready, else what zymmenu ends
// with; `said` are the lines to say either way.
struct SessionFiles {
  int status = 0;
  std::vector<std::string> said;
  DosDriveTable drives;
  MenuLock lock;
};

SessionFiles PrepareSessionFiles(Options options) {
  SessionFiles files;
  std::string reason;
  if (!options.drives.hostD.empty()) {
    DriveCheck d = CheckDriveDirectory(options.drives.hostD, !options.driveDGiven, &reason);
    if (d != DriveCheck::Ready && d != DriveCheck::NotWritable) {
      files.said.push_back(DriveCheckMessage('D', options.drives.hostD, d, reason) +
                           "; going on without drive D:");
      options.drives.hostD.clear();
    }
  }
  files.drives = DriveTableFor(options.drives);
  std::string problem = LayDownInitialFiles(files.drives);
  // Not only the drive: the menu's own directory must take new files.
  if (problem.empty()) problem = WriteProblem(files.drives, kScriptPath, true);
  if (!problem.empty()) {
    files.said.push_back(problem);
    files.status = kCannotStart;
    return files;
  }
  for (const std::string& note : CaseTwinNotes(files.drives)) files.said.push_back(note);
  // One session per drive, for as long as this one runs.
  MenuLockAttempt attempt = LockMenu(files.drives, &files.lock);
  if (attempt.state != MenuLockState::Held) {
    files.said.push_back(MenuLockMessage(attempt));
    files.status = attempt.state == MenuLockState::InUse ? kMenuInUseStatus : kCannotStart;
    return files;
  }
  // An import or restore broken off: the menu starts whole old or whole new.
  if (!zym::menutext::SettleMenuChange(files.drives, &files.said)) files.status = kCannotStart;
  return files;
}

// The machine hands the launcher's DOS shell up to the interpreter, which
// answers it on its own drives, and leaves the interpreter's child to it
// when a signal ends the session.
void AnswerTheMachineFrom(Interpreter* in) {
  machine::host::SessionAbove above;
  above.runCommand = [in](const std::string& line) { RunLauncherCommand(in, line); };
  above.startShell = [in](const machine::host::ShellBanner& banner) {
    RunLauncherShell(in, banner.text, banner.ansiColour);
  };
  above.endChildOnSignal = EndChildOnSignal;
  above.lostDisplayStatus = kNoDisplayStatus;
  machine::host::UseSessionAbove(std::move(above));
}

// A session to show the window on, or a video driver the user names.
bool HaveDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = ParseOptions(argc, argv);
  if (!options.error.empty()) return zym::programs::BadCommandLine("zymmenu", options.error);
  if (options.help)
    return zym::programs::PrintHelp(options.helpAll ? FullHelpText(options) : HelpText(options));
  if (options.version) return zym::programs::PrintVersion("zymmenu");
  // A check reads only its file.
  if (options.menuCommand == MenuCommand::Check) return RunMenuCommand(options);
  if (options.menuCommand == MenuCommand::None && !HaveDisplay()) {
    Say("no display: the menu needs an X or Wayland session (DISPLAY is not set)");
    return kNoDisplayStatus;
  }

  // The programs run elsewhere: the drives by full name.
  for (std::string* drive : {&options.drives.hostC, &options.drives.hostD})
    if (!drive->empty()) *drive = std::filesystem::absolute(*drive).lexically_normal().string();
  std::string reason;
  DriveCheck c = CheckDriveDirectory(options.drives.hostC, !options.driveCGiven, &reason);
  // Export and list only read the drive.
  bool readsOnly = options.menuCommand == MenuCommand::Export ||
                   options.menuCommand == MenuCommand::List ||
                   options.menuCommand == MenuCommand::ListBackups;
  if (c != DriveCheck::Ready && !(c == DriveCheck::NotWritable && readsOnly)) {
    Say(DriveCheckMessage('C', options.drives.hostC, c, reason));
    return kCannotStart;
  }
  if (options.menuCommand != MenuCommand::None) return RunMenuCommand(options);

  Interpreter in;
  AnswerTheMachineFrom(&in);
  // The display opens while the session's files are made ready: both wait
  // on others (the X server, the disk), and neither needs the other. Its
  // libraries come first, before there is a second thread to stall.
  machine::host::LoadDisplayLibraries();
  std::future<SessionFiles> ready = std::async(std::launch::async, PrepareSessionFiles, options);
  machine::host::OpenDisplay(options.fourByThree, options.fullScreen);
  SessionFiles files = ready.get();
  for (const std::string& line : files.said) Say(line);
  if (files.status != 0) return files.status;

  in.drives = files.drives;  // files.lock holds the session's lock till the end
  DosChangeDirectory(&in.drives, kMenuDirectory);
  in.launcher = RunLauncherInWindow;
  in.shell = UserShell();
  in.dos = options.dos;
  in.dos.fullScreen = machine::host::WindowInFullScreen;
  in.terminalInUse = machine::host::TerminalInUse;
  machine::host::StartHostSession();

  int status = RunMenuScript(&in);
  if (status == 0) {
    machine::host::TerminalInUse();
    std::printf("zymmenu: the menu has ended at %s (%s)\n",
                machine::Cp437ToUtf8(CurrentDirectoryText(in.drives, in.drives.current)).c_str(),
                CurrentHostDirectory(in.drives).c_str());
  }
  // Before the destructors: a signal from here on simply ends the process.
  machine::host::EndHostSession();
  return status;
}
