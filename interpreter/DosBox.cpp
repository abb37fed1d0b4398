#include "interpreter/DosBox.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>
#include <vector>

#include "interpreter/HostText.h"
#include "interpreter/Processes.h"

namespace zym::interpreter {
namespace {

// How much of DOSBox's output is kept: its last lines say why it stopped.
constexpr std::size_t kKeptOutput_bytes = 8192;
constexpr int kOutputPoll_ms = 50;
// What DOSBox prints before it gives up (its exit status is 0 even then).
constexpr char kDosBoxError[] = "Exit to error: ";

bool HoldsConfiguration(const std::string& directory) {
  DIR* dir = opendir(directory.c_str());
  if (!dir) return false;
  bool found = false;
  while (struct dirent* e = readdir(dir)) {
    std::size_t length = std::strlen(e->d_name);
    if (length > 5 && std::strcmp(e->d_name + length - 5, ".conf") == 0) found = true;
  }
  closedir(dir);
  return found;
}

// Whether the user has DOSBox settings of their own: 0.74 keeps them in
// ~/.dosbox, newer builds under $XDG_CONFIG_HOME/dosbox. Asked to load
// them when there are none, DOSBox would write a default file there.
bool UserHasDosBoxSettings() {
  std::string home = EnvironmentValue("HOME");
  std::string config = EnvironmentValue("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) config = home + "/.config";
  return (!home.empty() && HoldsConfiguration(home + "/.dosbox")) ||
         (!config.empty() && HoldsConfiguration(config + "/dosbox"));
}

// Reads a pipe until its writers are gone (or `stop`), keeping the tail.
void KeepOutputTail(int fd, const std::atomic<bool>* stop, std::string* tail) {
  char buffer[4096];
  for (;;) {
    struct pollfd p {
      fd, POLLIN, 0
    };
    int ready = poll(&p, 1, kOutputPoll_ms);
    if (ready == 0) {
      if (stop->load()) return;
      continue;
    }
    if (ready < 0) continue;
    ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) return;
    tail->append(buffer, static_cast<std::size_t>(n));
    if (tail->size() > kKeptOutput_bytes) tail->erase(0, tail->size() - kKeptOutput_bytes);
  }
}

std::string LastLine(const std::string& text) {
  std::size_t end = text.find_last_not_of("\r\n ");
  if (end == std::string::npos) return "";
  std::size_t start = text.find_last_of('\n', end);
  return text.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start + 1));
}

// DOSBox's reason for giving up, from its output.
std::string DosBoxError(const std::string& output) {
  std::size_t at = output.rfind(kDosBoxError);
  if (at == std::string::npos) return "";
  std::size_t from = at + std::strlen(kDosBoxError);
  std::size_t end = output.find_first_of("\r\n", from);
  std::string reason = output.substr(from, end == std::string::npos ? end : end - from);
  while (!reason.empty() && reason.back() == ' ') reason.pop_back();
  return reason;
}

// SDL 1.2, which Debian's DOSBox is built on, falls back from an X
// server it cannot reach to drawing on the terminal, here a pipe: the
// program would run unseen. Held to X, DOSBox says it cannot start.
std::vector<std::string> VideoEnvironment() {
  if (!EnvironmentValue("SDL_VIDEODRIVER").empty() || EnvironmentValue("DISPLAY").empty())
    return {};
  return {"SDL_VIDEODRIVER=x11"};
}

std::string NotInstalled(const DosMachine& dos) {
  if (dos.dosboxCommand == kDefaultDosBoxCommand)
    return std::string("a DOS program; DOSBox runs it, and ") + kDefaultDosBoxCommand +
           " is not installed (Debian package " + kDosBoxPackage + ")";
  return "a DOS program; DOSBox runs it, and the DOSBox command \"" + dos.dosboxCommand +
         "\" is not found (Debian's DOSBox is the package " + kDosBoxPackage + ")";
}

}  // namespace

std::string RunInDosBox(const DosMachine& dos, const DosDriveTable& drives, int directoryFd,
                        const DosBoxShows& shows, const std::function<void()>& started) {
  DosBoxRun run;
  run.command = FindCommand(dos.dosboxCommand);
  if (run.command.empty()) {
    if (started) started();
    return NotInstalled(dos);
  }
  run.userConfiguration = UserHasDosBoxSettings();
  run.fullScreen = dos.fullScreen && dos.fullScreen();
  run.searchPath = dos.searchPath;
  run.shows = shows;
  std::vector<std::string> argv;
  std::string problem;
  if (!DosBoxArguments(run, drives, &argv, &problem)) {
    if (started) started();
    return "DOSBox cannot be given it: " + problem;
  }

  int output[2];
  if (pipe2(output, O_CLOEXEC) != 0) {
    if (started) started();
    return std::string("DOSBox cannot be started: ") + std::strerror(errno);
  }
  std::atomic<bool> stop{false};
  std::string tail;
  std::thread reader(KeepOutputTail, output[0], &stop, &tail);
  ProcessEnd end = RunProgram(argv, directoryFd, VideoEnvironment(), output[1], started);
  close(output[1]);
  stop = true;
  reader.join();
  close(output[0]);

  std::string error = DosBoxError(tail);
  if (!end.started) return "DOSBox (" + run.command + ") could not be started";
  if (!error.empty()) return "DOSBox could not run it: " + error;
  if (end.signalled) return "DOSBox ended by signal " + std::to_string(end.signal);
  if (end.status != 0) {
    std::string last = LastLine(tail);
    return "DOSBox ended with status " + std::to_string(end.status) +
           (last.empty() ? "" : " (" + last + ")");
  }
  return "";
}

}  // namespace zym::interpreter
