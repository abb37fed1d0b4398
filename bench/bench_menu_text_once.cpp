// One text command's own work, once, in a fresh process: the time of the
// call alone, with the process's start and end left out, and the memory,
// code and caches it uses as cold as a zymmenu that has just started has
// them. bench/host/text_commands.sh takes each command's process time
// less this as what being a process costs it; bench_menu_text measures
// the same calls back to back, warm, for comparison.
//
//   bench_menu_text_once DRIVE_C list|export TARGET|check SOURCE|import SOURCE
//
// Prints the nanoseconds of the call; the command's own output goes to
// /dev/null. Ends with the command's status.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "interpreter/Drives.h"
#include "menutext/MenuCommands.h"

namespace {

using namespace zym::menutext;

int Run(const machine::DosDriveTable& drives, const std::string& command,
        const std::string& argument) {
  if (command == "list") return ListCommand(drives, false);
  if (command == "export") return ExportCommand(drives, argument);
  if (command == "check") return CheckCommand(argument);
  if (command == "import") return ImportCommand(drives, argument, std::time(nullptr));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s DRIVE_C list|export TARGET|check SOURCE|import SOURCE\n",
                 argv[0]);
    return 2;
  }
  machine::DosDriveTable drives = zym::interpreter::DriveTableFor({argv[1], ""});
  std::string command = argv[2], argument = argc > 3 ? argv[3] : "";
  // The time goes where the command's output would have gone.
  int report = dup(STDOUT_FILENO);
  int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (report < 0 || null < 0 || dup2(null, STDOUT_FILENO) < 0 || dup2(null, STDERR_FILENO) < 0)
    return 2;
  auto began = std::chrono::steady_clock::now();
  int status = Run(drives, command, argument);
  auto took = std::chrono::steady_clock::now() - began;
  std::string line =
      std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(took).count()) + "\n";
  if (write(report, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 2;
  return status;
}
