// The simulated machine: a deterministic PC behind platform/Machine.h and
// platform/BiosServices.h (zymsim, the tests, the benches). What it
// implements, where, and what it leaves out or does otherwise than the
// host back end (platform/host/HostState.cpp has that one's list). Its
// time is virtual (SimClock.h): it moves only in polls, waits and tones.
//
//  [x] DOS: files and drives                       SimFiles.cpp
//        DosOpenRecordFile DosCreateTextFile DosReadAt DosWriteAt
//        DosWriteText DosCloseFile DosCloseAllFiles DosAbandonAllFiles
//        DosSetDefaultDrive
//        The shared file layer over the scenario's drive directories (C:
//        and D: only); the script's `fail` makes a call fail, and each
//        change can be traced for power cuts (SimPageCache).
//  [x] DOS: clock                                  SimClock.cpp
//        DosDateText DosTimeText DosTimeOfDay
//        The virtual clock, which the script's `clock` sets; each is a
//        poll of 1 ms.
//  [x] DOS: keyboard and close requests            SimKeyboard.cpp
//        DosReadKey DosWaitOrKey DosWaitForKeyOrClose DosCloseRequested
//        DosClosePending
//        Keys that the script's `key` and `type` put in the buffer; a
//        close request is the script's `close`. A wait jumps the clock to
//        the script's next command. There is no terminal, so
//        DosWaitForKeyOrClose has no Ctrl+C to take over.
//  [x] DOS: console                                SimConsole.cpp
//        DosBell
//        The event `bell`, in either mode.
//  [x] DOS: command interpreter                    SimCommands.cpp
//        DosRunCommand DosStartShell
//        Nothing runs: the events `run LINE` and `shell`; a line that
//        changes the drive ("X:") or the directory ("CD path") is followed.
//  [x] DOS: end of the program and of the session  SimSession.cpp
//        DosEndProgram DosEndSession
//        The event `end`, the same for both.
//  [x] Mouse driver                                SimMouse.cpp
//        MouseInterrupt
//        Moved and pressed by the script's `move`, `click`, `press` and
//        `release`; the events `cursor shown` and `cursor hidden`. A press
//        is never forgotten for being old (the host's kClickLatch_ms).
//  [x] Video: the display                          SimVideo.cpp
//        VideoSetGraphicsMode VideoSetTextMode VideoSetPalette
//        VideoSetTextColour VideoLine VideoBox VideoFilledBox VideoLocate
//        VideoPrint VideoNewLine
//        The frame buffer in graphics mode and an 80 x 25 screen in text
//        mode, presented to no one: the script's `shot` takes them
//        (SimShots), text mode's lines go to console.txt; the events
//        `graphics` and `text`.
//  [x] Sound: the PC speaker                       SimSound.cpp
//        SpeakerTone
//        The event `tone F MS`; the tone's length passes on the clock.
//  [x] Secrets                                     ../common/PasswordHash.cpp
//        HashPassword SecretsEqual WipeSecret
//        Shared with the host.
//  [x] BIOS-level services                         SimBios.cpp
//        BiosInterrupt BiosDiskTransfer DosGetExtFreeSpace BiosFarCall
//        BiosReadMemory PortIn PortOut CpuLoadFlags16 CpuShiftLeft16
//        CpuToggleFlag32 FpuInitStoreControlWord FpuInfinitiesCompareEqual
//        DosLargestFreeBlock
//        The PC that zymsim --machine describes (SimHardware.h): processor,
//        coprocessor, adapter, memory, diskettes, drive space; the drive
//        calls are logged for the tests.
//
// It throws one thing into the launcher: once the script is used up, the
// next call that lets time pass (every poll, DosWaitOrKey,
// DosWaitForKeyOrClose, SpeakerTone) throws StopScenario (SimState.h),
// which RunLauncher below catches to end a launcher still running.
//
// Beside the sections: the state of one scenario (SimState), the script
// (SimScript) and its key names (SimKeys), shots (SimShots), the page
// cache (SimPageCache), the hardware's keys (SimHardware.h, SimBios.h) and
// the drives (SimDrives.h).
//
// This file: one scenario on a fresh simulated machine: set it up from the
// options, run the launcher under the script, collect what it showed and
// did.
#include "platform/sim/SimMachine.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

#include <exception>
#include <filesystem>
#include <system_error>

#include "dos/CodePage437.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimHardware.h"
#include "platform/sim/SimScript.h"
#include "platform/sim/SimShots.h"
#include "platform/sim/SimState.h"

namespace sim {
namespace {

namespace fs = std::filesystem;

const char kNoDrive[] = "none";

// The host directories made for this run, removed at its end.
struct TemporaryDrives {
  // Holds only directories that SetUpDrive created, never one named in the options, because the
  // destructor deletes them with their contents.
  std::vector<std::string> paths;
  ~TemporaryDrives() {
    for (const std::string& path : paths) {
      // The error_code overload keeps a failed removal from throwing out of the destructor.
      std::error_code ignored;
      fs::remove_all(path, ignored);
    }
  }
};

// "zymsim-<pid>-<letter>-XXXXXX": the process a temporary drive is for.
constexpr char kDrivePrefix[] = "zymsim-";

// A zymsim killed by SIGKILL cannot remove its drives, and with them every
// temporary its machine left there; the first drive made by a later run
// removes those whose process is gone. Once per process: a test program
// runs thousands of scenarios, and the temporary directory may be large.
void RemoveDrivesOfEndedRuns(const fs::path& temp) {
  static bool swept = false;
  if (swept) return;
  swept = true;
  std::error_code ec;
  const std::string prefix = kDrivePrefix;
  for (const fs::directory_entry& e : fs::directory_iterator(temp, ec)) {
    std::string name = e.path().filename().string();
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    std::size_t dash = name.find('-', prefix.size());
    std::string digits = name.substr(prefix.size(), dash - prefix.size());
    if (dash == std::string::npos || digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string::npos)
      continue;
    pid_t owner = static_cast<pid_t>(std::stol(digits));
    if (owner == getpid() || kill(owner, 0) == 0 || errno != ESRCH) continue;
    std::error_code ignored;
    if (e.is_directory(ignored) && !e.is_symlink(ignored)) fs::remove_all(e.path(), ignored);
  }
}

bool SetUpDrive(int drive, const std::string& option, TemporaryDrives* temps, std::string* error) {
  machine::DosDrive& d = Sim().drives.Drive(drive);
  char letter = static_cast<char>('A' + drive);
  if (option == kNoDrive) return true;
  if (option.empty()) {
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    if (!ec) RemoveDrivesOfEndedRuns(temp);
    std::string pattern =
        (temp / (kDrivePrefix + std::to_string(getpid()) + "-" + letter + "-XXXXXX")).string();
    if (ec || mkdtemp(pattern.data()) == nullptr) {
      *error = std::string("cannot make a directory for drive ") + letter + ":";
      return false;
    }
    temps->paths.push_back(pattern);
    d.hostRoot = pattern;
  } else {
    std::error_code ec;
    if (!fs::is_directory(option, ec)) {
      *error = std::string("drive ") + letter + ": " + option + " is not a directory";
      return false;
    }
    d.hostRoot = option;
  }
  d.present = true;
  return true;
}

// The batch file leaves the launcher in C:\ZYM\MENU.
void SetStartDirectory() {
  machine::DosDriveTable& drives = Sim().drives;
  // Set whether or not C: is present, and without looking for the directory on the host.
  drives.Drive(machine::kDriveC).currentDir = {"ZYM", "MENU"};
  // C: is preferred, then D:; with neither, the current drive is index 0, which is A:.
  for (int drive : {machine::kDriveC, machine::kDriveC + 1}) {
    if (drives.Drive(drive).present) {
      drives.current = drive;
      return;
    }
  }
  drives.current = 0;
}

bool SetUp(const Options& options, const std::string& script, TemporaryDrives* temps,
           std::string* error) {
  SimMachineState& m = Sim();
  if (!ParseScript(script, &m.script.commands, error)) return false;
  if (!SimConfigureHardware(options.hardware, error)) return false;
  if (!ParseClockText(options.clock, &m.clock.now_ms)) {
    *error = "bad clock '" + options.clock + "' (MM-DD-YYYY HH:MM:SS)";
    return false;
  }
  if (!SetUpDrive(machine::kDriveC, options.driveC, temps, error) ||
      !SetUpDrive(machine::kDriveC + 1, options.driveD, temps, error))
    return false;
  SetStartDirectory();
  m.mouse.installed = !options.noMouse;
  if (!options.outDir.empty()) {
    std::error_code ec;
    fs::create_directories(options.outDir, ec);
    if (!fs::is_directory(options.outDir, ec)) {
      *error = "cannot make the output directory " + options.outDir;
      return false;
    }
    m.outDir = options.outDir;
  }
  return true;
}

int RunLauncher(const std::function<int()>& launcher, std::string* error) {
  try {
    // Commands before the first wait happen before the launcher starts:
    // an injected failure can then meet its very first file.
    Sim().script.active = true;
    RunDueCommands();
    // The launcher's return value is not used: any normal return counts as status 0.
    launcher();
    return kStatusEnded;
  } catch (const StopScenario&) {
    // Thrown by AdvanceClock from inside whatever machine call the launcher was making; the error
    // text stays empty.
    return kStatusScriptUsedUp;
  } catch (const std::exception& e) {
    *error = std::string("the launcher stopped with an exception: ") + e.what();
  } catch (...) {
    *error = "the launcher stopped with an exception";
  }
  return kStatusLauncherFailed;
}

void Collect(Result* result) {
  SimMachineState& m = Sim();
  if (m.consoleLineOpen) m.console.push_back(m.consoleLine);
  for (const std::string& line : m.console) result->console.push_back(machine::Cp437ToUtf8(line));
  result->events = m.events;
  result->shots = std::move(m.shots);
  if (m.outDir.empty()) return;
  bool ok = WriteLines(m.outDir + "/console.txt", result->console);
  ok = WriteLines(m.outDir + "/events.log", result->events) && ok;
  if (!ok && m.shotError.empty()) m.shotError = "cannot write into " + m.outDir;
}

}  // namespace

Result RunScenario(const Options& options, const std::string& script,
                   const std::function<int()>& launcher) {
  Result result;
  // Destroyed when the function returns, after the files have been abandoned and the machine
  // reset.
  TemporaryDrives temps;
  ResetSim();
  if (!SetUp(options, script, &temps, &result.error)) {
    result.status = kStatusBadInput;
    ResetSim();
    return result;
  }
  result.status = RunLauncher(launcher, &result.error);
  // From here a clock move runs no commands and cannot throw StopScenario, as no handler is left
  // around it.
  Sim().script.active = false;
  TakeShot("final");
  machine::DosFilesAbandonAll(&Sim().files);
  Collect(&result);
  // The launcher's own error comes first; a shot or write error is reported only without one, and
  // leaves the status as it is.
  if (result.error.empty()) result.error = Sim().shotError;
  // Leaves a blank machine for calls made between scenarios.
  ResetSim();
  return result;
}

}  // namespace sim
