/*
 * Runs one program line over and over while a second thread keeps exchanging the program's
 * directory with a link, and counts what ran. Each of the two programs appends to a mark file of
 * its own, and the counts are read from these files. The threads share only the paths, an atomic
 * stop flag and an atomic swap counter.
 */
#include "DirectoryRace.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "interpreter/Drives.h"
#include "interpreter/Interpreter.h"

namespace zym::reliability {
namespace {

namespace zi = zym::interpreter;

constexpr double kLongestStretch = 10;

// Each run appends one line, which makes the line count of mark a run count.
void WriteProgram(const std::string& path, const std::string& mark) {
  std::ofstream(path) << "#!/bin/sh\necho x >> '" << mark << "'\n";
  chmod(path.c_str(), 0755);
}

int Lines(const std::string& path) {
  std::ifstream in(path);
  int n = 0;
  for (std::string line; std::getline(in, line);) ++n;
  return n;
}

// The race's messages ("D:\TEMP does not exist; PROG is not run") are
// expected by the hundred: they go nowhere while it runs.
class QuietErrors {
 public:
  // Redirects the descriptor itself, so child processes are quiet too: dup2 does not carry
  // O_CLOEXEC over to the copy.
  QuietErrors() : saved_(dup(STDERR_FILENO)) {
    int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    dup2(null, STDERR_FILENO);
    close(null);
  }
  ~QuietErrors() {
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }

 private:
  int saved_;
};

}  // namespace

DirectoryRaceCount RunDirectoryRace(double seconds, int minimumRuns) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zymrace-XXXXXX").string();
  std::string root = mkdtemp(pattern.data());
  std::string c = root + "/C", d = root + "/D";
  std::filesystem::create_directories(c + "/ZYM/MENU");
  std::filesystem::create_directories(d + "/TEMP");
  std::filesystem::create_directories(root + "/OUT");
  WriteProgram(d + "/TEMP/PROG", root + "/inside");
  WriteProgram(root + "/OUT/PROG", root + "/outside");
  // A relative target is resolved from the directory holding the link. Both names lie in D, so it
  // leads to OUT under either.
  if (symlink("../OUT", (d + "/SWAP").c_str()) != 0) std::perror("symlink");

  zi::Interpreter in;
  in.drives = zi::DriveTableFor({c, d});
  in.shell = "/bin/sh";
  zi::DosSelectDrive(&in.drives, zi::kDriveD);
  zi::DosChangeDirectory(&in.drives, "\\TEMP");

  DirectoryRaceCount count;
  std::atomic<bool> stop{false};
  std::atomic<int> swaps{0};
  std::thread swapper([&] {
    std::string temp = d + "/TEMP", swap = d + "/SWAP";
    while (!stop.load()) {
      // The exchange is atomic: TEMP is at every moment either the directory or the link, never
      // missing.
      if (renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE) == 0) ++swaps;
    }
  });
  {
    QuietErrors quiet;
    auto start = std::chrono::steady_clock::now();
    auto end = start + std::chrono::duration<double>(seconds);
    // A race that never once met the directory would prove nothing: it
    // goes on until one run has, within ten times its length.
    auto latest = start + std::chrono::duration<double>(kLongestStretch * seconds);
    int ran = 0;
    for (;;) {
      auto now = std::chrono::steady_clock::now();
      // With seconds = 2 the loop can end after 2 s if some run left a mark, otherwise after 20 s;
      // minimumRuns must be reached in both cases.
      bool done = count.runs >= minimumRuns && now >= end;
      if ((done && ran > 0) || (done && now >= latest)) break;
      int before = Lines(root + "/inside") + Lines(root + "/outside");
      zi::ExecuteLine(&in, "PROG");
      ++count.runs;
      if (Lines(root + "/inside") + Lines(root + "/outside") == before)
        ++count.refused;
      else
        ++ran;
    }
  }
  // Set before the join, or the thread would loop forever; joined before the removal, so that
  // nothing is renamed in a tree being deleted.
  stop = true;
  swapper.join();
  count.inside = Lines(root + "/inside");
  count.outside = Lines(root + "/outside");
  count.swaps = swaps.load();
  std::filesystem::remove_all(root);
  return count;
}

}  // namespace zym::reliability
