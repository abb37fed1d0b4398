// The command interpreter of the simulated machine runs nothing: each
// command line and the shell are events, and the commands that change the
// current drive or directory are followed so that the launcher finds its
// files where it would after them.
#include "dos/DosPath.h"
#include "platform/Machine.h"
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

}  // namespace

void DosRunCommand(const std::string& commandLine) {
  sim::LogEvent("run " + commandLine);
  FollowDirectoryCommand(commandLine);
}

void DosStartShell() { sim::LogEvent("shell"); }

}  // namespace machine
