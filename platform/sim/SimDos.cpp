// DOS services of the simulated machine other than files: the clock, the
// keyboard, the bell and the command interpreter, all on virtual time.
#include <cmath>

#include "platform/Machine.h"
#include "platform/common/DosPath.h"
#include "platform/sim/SimClock.h"
#include "platform/sim/SimDrives.h"
#include "platform/sim/SimState.h"

namespace machine {
namespace {

bool StartsWithIgnoringCase(const std::string& text, const char* prefix) {
  for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    char a = text[i], b = prefix[i];
    if (a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
    if (a != b) return false;
  }
  return true;
}

std::string TrimBlanks(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  std::size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// The interpreter's built-in commands that change where the next command
// runs: "X:" selects a drive, "CD\path" or "CD path" changes directory.
void FollowDirectoryCommand(const std::string& commandLine) {
  std::string line = TrimBlanks(commandLine);
  sim::SimMachineState& m = sim::Sim();
  if (line.size() == 2 && line[1] == ':') {
    DosSelectDrive(&m.drives, DosDriveIndex(line[0]));
    return;
  }
  if (StartsWithIgnoringCase(line, "CD") && line.size() > 2 &&
      (line[2] == '\\' || line[2] == ' ' || line[2] == '.')) {
    std::string path = TrimBlanks(line.substr(2));
    if (!path.empty()) DosChangeDirectory(&m.drives, path);
  }
}

// Waits up to `seconds` of virtual time for a key and takes it; with
// `closed`, a close request ends the wait too (and *closed says so). The
// script adds keys only when one of its waits ends, so the clock can jump
// from one such moment to the next.
std::string WaitForKey(double seconds, bool* closed) {
  std::deque<std::string>& keys = sim::Sim().keys;
  std::int64_t left_ms = seconds > 0 ? std::llround(seconds * 1000.0) : 0;
  for (;;) {
    if (closed != nullptr && DosCloseRequested()) {
      *closed = true;
      return "";
    }
    if (!keys.empty()) {
      std::string key = std::move(keys.front());
      keys.pop_front();
      return key;
    }
    if (left_ms == 0) return "";
    std::int64_t step = std::min(left_ms, sim::Sim().script.waitRemaining_ms);
    if (step == 0) step = left_ms;  // the script is used up: stops here
    sim::AdvanceClock(step);
    left_ms -= step;
  }
}

}  // namespace

std::string DosDateText() {
  sim::PollTick();
  return sim::ClockDateText();
}

std::string DosTimeText() {
  sim::PollTick();
  return sim::ClockTimeText();
}

double DosTimeOfDay() {
  sim::PollTick();
  return static_cast<double>(sim::Sim().clock.now_ms % sim::kMsPerDay) /
         static_cast<double>(sim::kMsPerSecond);
}

std::string DosReadKey() {
  sim::PollTick();
  if (DropUnaskedCloseRequest(&sim::Sim().close, InputRead::Key)) DosBell();
  std::deque<std::string>& keys = sim::Sim().keys;
  if (keys.empty()) return std::string();
  std::string key = std::move(keys.front());
  keys.pop_front();
  return key;
}

void DosWaitOrKey(double seconds) { WaitForKey(seconds, nullptr); }

std::string DosWaitForKeyOrClose(double seconds, bool* closed) {
  *closed = false;
  return WaitForKey(seconds, closed);
}

void DosBell() { sim::LogEvent("bell"); }

void DosRunCommand(const std::string& commandLine) {
  sim::LogEvent("run " + commandLine);
  FollowDirectoryCommand(commandLine);
}

void DosStartShell() { sim::LogEvent("shell"); }

void DosSetDefaultDrive(int drive) { DosSelectDrive(&sim::Sim().drives, drive); }

void DosEndProgram() { sim::LogEvent("end"); }

void DosEndSession() { sim::LogEvent("end"); }

bool DosCloseRequested() {
  sim::PollTick();
  return TakeCloseRequest(&sim::Sim().close);
}

bool DosClosePending() {
  sim::PollTick();
  return CloseRequestWaits(&sim::Sim().close);
}

}  // namespace machine

namespace sim {

bool SimDriveExists(char letter) {
  int drive = machine::DosDriveIndex(letter);
  return drive >= 0 && Sim().drives.Drive(drive).present;
}

}  // namespace sim
