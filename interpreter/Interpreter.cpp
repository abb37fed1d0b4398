#include "interpreter/Interpreter.h"

#include <cstdio>

#include "dos/CodePage437.h"
#include "dos/DosFiles.h"
#include "interpreter/BatchFile.h"
#include "interpreter/CommandLine.h"
#include "interpreter/DosBox.h"
#include "interpreter/DosProgram.h"
#include "interpreter/DriveCheck.h"
#include "interpreter/Drives.h"
#include "interpreter/GroupWatch.h"
#include "interpreter/HostText.h"
#include "interpreter/PlainCommand.h"
#include "interpreter/Processes.h"
#include "interpreter/Terminal.h"
#include "platform/Machine.h"

namespace zym::interpreter {
namespace {

constexpr int kStopStatus = 1;
// Times in a row the script may start again from its top with no program
// and no menu run in between: a script of such lines alone would spin for
// ever, doing nothing.
constexpr int kMaxIdlePasses = 100;

void TerminalInUse(Interpreter* in) {
  if (in->terminalInUse) in->terminalInUse();
}

// Messages name DOS paths and lines, which are code page 437 bytes.
void Say(Interpreter* in, const std::string& cp437) {
  TerminalInUse(in);
  std::fprintf(stderr, "zymmenu: %s\n", machine::Cp437ToUtf8(cp437).c_str());
}

std::string DriveName(int drive) { return std::string(1, static_cast<char>('A' + drive)) + ":"; }

bool IsCommandBreak(char c) {
  return c == ' ' || c == '\t' || c == '<' || c == '>' || c == '|' || c == '&' || c == ';' ||
         c == '(' || c == ')';
}

LineOutcome StartLauncher(Interpreter* in) {
  // The watcher of the program line the menu may leave behind.
  PrepareGroupWatch();
  // Its DOS shell's lines run here, on these drives, while it runs.
  bool wasInside = in->insideLauncher;
  in->insideLauncher = true;
  LauncherEnd end = in->launcher ? in->launcher(&in->drives) : LauncherEnd::Failed;
  in->insideLauncher = wasInside;
  switch (end) {
    case LauncherEnd::Ended: return {LineResult::SecondLine, 0};
    case LauncherEnd::NoDisplay: return {LineResult::Stop, kNoDisplayStatus};
    case LauncherEnd::SessionEnded:
      // As "Exit to DOS" ends it, but the old script's rest was written
      // for another end: none of it runs.
      return {LineResult::Stop, 0};
    case LauncherEnd::Failed: break;
  }
  // A way out that could not write its script ends the menu this way too.
  std::string unwritable = WriteProblem(in->drives, kScriptPath, false);
  if (!unwritable.empty()) {
    Say(in, unwritable + "; the session ends");
    return {LineResult::Stop, kStopStatus};
  }
  Say(in, "the menu did not end normally; the rest of ZYMMENU.BAT is not run");
  return {LineResult::Stop, kStopStatus};
}

// A drive or CD line that failed says so, and what it said is kept.
LineOutcome LineFailed(Interpreter* in, const std::string& said) {
  Say(in, said);
  in->lineFailure = said;
  return {};
}

LineOutcome ChangeDirectory(Interpreter* in, const Command& c) {
  if (c.argument.empty()) {
    TerminalInUse(in);
    std::printf("%s\n",
                machine::Cp437ToUtf8(CurrentDirectoryText(in->drives, in->drives.current)).c_str());
    return {};
  }
  int code = DosChangeDirectory(&in->drives, c.argument);
  if (code == machine::kOk) return {};
  if (code == machine::kErrorDiskNotReady)
    return LineFailed(
        in, c.text + ": the directory of drive " + DriveName(in->drives.current) + " is gone");
  // A name that is not there, or no name at all, as DOS's "Invalid
  // directory"; a failure of the host's, as what it is.
  if (code == machine::kErrorPathNotFound || code == machine::kErrorFileNotFound ||
      code == machine::kErrorBadFileName)
    return LineFailed(in, c.text + ": no such directory");
  return LineFailed(in, c.text + ": " + machine::DosErrorText(code));
}

// A line whose first word names a DOS program runs in DOSBox, on the same
// drives, from the same directory.
void RunDosProgramLine(Interpreter* in, const Command& c, const HostDirectory& directory,
                       const DosProgram& program) {
  DosBoxShows shows;
  shows.program = &program;
  std::string problem =
      RunInDosBox(in->dos, in->drives, directory.fd(), shows, [in] { TerminalInUse(in); });
  if (problem.empty()) return;
  Say(in, c.text + ": " + problem);
  WaitForKeyAfterFailure();
}

// ZYMMENU: the script again from its top, but not inside the launcher.
LineOutcome RestartScript(Interpreter* in, const Command& c) {
  if (in->insideLauncher) {
    Say(in, c.text + ": the menu is already running");
    return {};
  }
  return {LineResult::RestartScript, 0};
}

bool IsTheLaunchScript(const Interpreter& in, const DosProgram& program) {
  DosResolvedPath script;
  return DosResolveFile(in.drives, kScriptPath, &script) == machine::kOk &&
         script.hostPath == program.hostPath;
}

// A program line runs through the shell as one command line, unless it
// names a DOS program. When it fails the user gets the time to read what
// it said before the menu's window comes back over the terminal.
LineOutcome RunProgramLine(Interpreter* in, const Command& c) {
  std::string where = CurrentDirectoryText(in->drives, in->drives.current);
  // Checked once and held: what runs, runs in this directory.
  int code = machine::kOk;
  HostDirectory directory = OpenCurrentHostDirectory(in->drives, &code);
  if (directory.fd() < 0) {
    bool missing = code == machine::kErrorPathNotFound || code == machine::kErrorDiskNotReady;
    Say(in,
        where +
            (missing ? " does not exist" : " cannot be entered: " + machine::DosErrorText(code)) +
            "; " + c.text + " is not run");
    WaitForKeyAfterFailure();
    return {};
  }
  DosProgram program = FindDosProgram(in->drives, c.text, in->dos.searchPath);
  // The launch script by any other spelling ("ZYMMENU X", a path to it)
  // chains to it, as on DOS; in DOSBox it would run the menu's lines there.
  if (program.found && IsTheLaunchScript(*in, program)) return RestartScript(in, c);
  if (program.found) {
    RunDosProgramLine(in, c, directory, program);
    return {};
  }
  std::string command = machine::Cp437ToUtf8(c.text);
  std::vector<std::string> words = PlainCommandWords(command);
  std::size_t wordEnd = 0;
  while (wordEnd < command.size() && !IsCommandBreak(command[wordEnd])) ++wordEnd;
  // A program in the current directory runs by its name, as on DOS.
  std::string local = FindExecutableIgnoringCase(directory.fd(), command.substr(0, wordEnd));
  if (!local.empty()) {
    command = "./" + ShellQuote(local) + command.substr(wordEnd);
    if (!words.empty()) words.front() = "./" + local;
  }
  // The terminal is the program's from its start; what else hands it over
  // (the menu's window going) runs alongside the program's own start.
  // A line the shell would only look up and exec starts without it.
  auto terminalInUse = [in] { TerminalInUse(in); };
  ShellFreeStart plan;
  ProcessEnd end = PlanShellFreeStart(in->shell, words, directory.fd(), &plan)
                       ? RunWithoutShell(plan, in->shell, command, directory.fd(), terminalInUse)
                       : RunThroughShell(in->shell, command, directory.fd(), terminalInUse);
  if (end.started && end.status == 0) return {};
  if (!end.started)
    Say(in, c.text + ": the shell " + in->shell + " could not be started");
  else if (end.signalled)
    Say(in, c.text + ": ended by signal " + std::to_string(end.signal));
  else
    Say(in, c.text + ": ended with status " + std::to_string(end.status));
  WaitForKeyAfterFailure();
  return {};
}

}  // namespace

LineOutcome ExecuteLine(Interpreter* in, const std::string& line) {
  Command c = ParseCommandLine(line);
  in->lineFailure.clear();
  switch (c.kind) {
    case CommandKind::Nothing: break;
    case CommandKind::SelectDrive:
      if (!DosSelectDrive(&in->drives, DosDriveIndex(c.argument[0])))
        return LineFailed(in, "drive " + c.argument + ": does not exist");
      break;
    case CommandKind::ChangeDirectory: return ChangeDirectory(in, c);
    case CommandKind::StartLauncher:
      if (in->insideLauncher) {
        Say(in, c.text + ": the menu is already running");
        break;
      }
      return StartLauncher(in);
    case CommandKind::RestartScript: return RestartScript(in, c);
    case CommandKind::SetMode:
      if (c.argument == "CO80") {
        TerminalInUse(in);
        ResetTerminal();
      } else {
        Say(in, c.text + ": only MODE CO80 is known");
      }
      break;
    case CommandKind::Program: return RunProgramLine(in, c);
  }
  return {};
}

namespace {

// Lines that run nothing but the interpreter: the script stays as it is.
bool LeavesTheScriptAlone(const std::string& line) {
  switch (ParseCommandLine(line).kind) {
    case CommandKind::Nothing:
    case CommandKind::SelectDrive:
    case CommandKind::ChangeDirectory:
    case CommandKind::SetMode: return true;
    default: return false;
  }
}

// The lines the menu writes after its ZYMSHELL line for a launch: the
// program's drive, "CD\\" and its directory, then the program. That program
// line runs only where the two before it took the interpreter; a hand-written
// script's other lines run wherever the interpreter stands, as on DOS.
class LaunchLines {
 public:
  void AfterLauncher() {
    position_ = kDriveLine;
    failure_.clear();
  }

  // Whether `kind` is the menu's program line after a drive or CD line
  // that failed; *failure is then what that line said.
  bool SkipsProgram(CommandKind kind, std::string* failure) const {
    if (position_ != kProgramLine || kind != CommandKind::Program || failure_.empty()) return false;
    *failure = failure_;
    return true;
  }

  void After(CommandKind kind, const std::string& failure) {
    bool inPlace = (position_ == kDriveLine && kind == CommandKind::SelectDrive) ||
                   (position_ == kDirectoryLine && kind == CommandKind::ChangeDirectory);
    if (!inPlace) {
      position_ = kNone;
      return;
    }
    if (failure_.empty()) failure_ = failure;
    ++position_;
  }

 private:
  static constexpr int kNone = 0, kDriveLine = 1, kDirectoryLine = 2, kProgramLine = 3;
  int position_ = kNone;
  std::string failure_;  // what the first of them that failed said
};

LineOutcome SkipProgram(Interpreter* in, const Command& c, const std::string& failure) {
  Say(in, c.text + " is not run (" + failure + ")");
  WaitForKeyAfterFailure();
  return {};
}

// Reads the first line of the script as it is now, which the menu has just
// written anew: Line with *secondLine where the second line starts.
BatchRead FindSecondLine(Interpreter* in, DosResolvedPath* script, std::uint64_t* secondLine) {
  if (DosResolveFile(in->drives, kScriptPath, script) != machine::kOk) return BatchRead::Missing;
  std::string first;
  return ReadBatchLine(in->drives, *script, 0, &first, secondLine);
}

int RunScriptLines(Interpreter* in) {
  std::uint64_t offset = 0;
  LaunchLines launch;
  int idlePasses = 0;  // starts from the top since a program or the menu last ran
  DosResolvedPath script;
  KeptBatchFile kept;
  for (;;) {
    if (!kept.IsOpen() && DosResolveFile(in->drives, kScriptPath, &script) != machine::kOk) {
      Say(in, std::string("cannot reach C:\\ZYM\\MENU on drive C: (") +
                  in->drives.drives[kDriveC].hostRoot + ")");
      return kStopStatus;
    }
    std::string line;
    std::uint64_t next = 0;
    BatchRead read = ReadBatchLine(in->drives, script, offset, &line, &next, &kept);
    if (read != BatchRead::Line || !LeavesTheScriptAlone(line)) kept.Close();
    if (read == BatchRead::Missing || (read == BatchRead::End && offset == 0)) {
      Say(in, std::string(kScriptPath) +
                  (read == BatchRead::Missing ? " is missing" : " is empty") +
                  "; starting the menu without it");
      LineOutcome started = StartLauncher(in);
      if (started.result == LineResult::Stop) return started.status;
      if (FindSecondLine(in, &script, &offset) != BatchRead::Line) {
        Say(in, std::string(kScriptPath) + " is still missing or empty; stopping");
        return kStopStatus;
      }
      launch.AfterLauncher();
      continue;
    }
    switch (read) {
      case BatchRead::NotAFile:
        Say(in, std::string(kScriptPath) + " is not a file (" + script.hostPath + ")");
        return kStopStatus;
      case BatchRead::TooLong:
        Say(in, "the line at byte " + std::to_string(offset) + " of " + kScriptPath +
                    " is longer than " + std::to_string(kMaxBatchLine_chars) +
                    " characters; it and the rest are not run");
        return kStopStatus;
      case BatchRead::Unreadable:
        Say(in, std::string("cannot read ") + kScriptPath + " (" + script.hostPath + ")");
        return kStopStatus;
      case BatchRead::End: return 0;
      default: break;
    }
    Command c = ParseCommandLine(line);
    std::string failure;
    LineOutcome outcome =
        launch.SkipsProgram(c.kind, &failure) ? SkipProgram(in, c, failure) : ExecuteLine(in, line);
    if (outcome.result == LineResult::Stop) return outcome.status;
    if (c.kind == CommandKind::StartLauncher)
      launch.AfterLauncher();
    else
      launch.After(c.kind, in->lineFailure);
    if (outcome.result == LineResult::RestartScript) {
      if (++idlePasses > kMaxIdlePasses) {
        Say(in, c.text + " at byte " + std::to_string(offset) + " of " + kScriptPath +
                    " has started the script again " + std::to_string(kMaxIdlePasses) +
                    " times without a program or the menu run between; stopping");
        return kStopStatus;
      }
    } else if (c.kind == CommandKind::StartLauncher || c.kind == CommandKind::Program) {
      idlePasses = 0;
    }
    switch (outcome.result) {
      case LineResult::Stop: return outcome.status;
      case LineResult::RestartScript: offset = 0; break;
      case LineResult::Continue: offset = next; break;
      case LineResult::SecondLine:
        switch (FindSecondLine(in, &script, &offset)) {
          case BatchRead::Line: break;
          case BatchRead::End: return 0;  // the script has run out
          default: offset = 0; break;     // read again, to say what is wrong
        }
        break;
    }
  }
}

}  // namespace

// The script can stop in many places, so the spare watcher is stood down here, after whichever
// return was taken.
int RunMenuScript(Interpreter* in) {
  int status = RunScriptLines(in);
  StandDownSpareGroupWatch();
  return status;
}

}  // namespace zym::interpreter
