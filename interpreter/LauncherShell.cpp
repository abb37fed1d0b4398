#include "interpreter/LauncherShell.h"

#include <cstdio>

#include "dos/CodePage437.h"
#include "interpreter/DosBox.h"
#include "interpreter/Drives.h"
#include "interpreter/Processes.h"

namespace zym::interpreter {
namespace {

// A DOSBox prompt on the session's drives. False, said, when DOSBox could
// not run it.
bool RunDosBoxShell(Interpreter* in, int directoryFd, const std::string& bannerLine,
                    int bannerColour) {
  DosBoxShows shows;
  shows.bannerLine = bannerLine;
  shows.bannerColour = bannerColour;
  std::string problem = RunInDosBox(in->dos, in->drives, directoryFd, shows);
  if (problem.empty()) return true;
  std::fprintf(stderr, "zymmenu: the DOS shell: %s; your shell opens instead\n",
               machine::Cp437ToUtf8(problem).c_str());
  return false;
}

}  // namespace

void RunLauncherCommand(Interpreter* in, const std::string& commandLine) {
  ExecuteLine(in, commandLine);
  std::fflush(stdout);
}

void RunLauncherShell(Interpreter* in, const std::string& bannerLine, int bannerColour) {
  // The shell starts in the directory checked here, by its descriptor.
  HostDirectory directory = OpenCurrentHostDirectory(in->drives);
  if (in->dos.shellInDosBox && RunDosBoxShell(in, directory.fd(), bannerLine, bannerColour)) return;
  RunInteractiveShell(in->shell, directory.fd());
}

}  // namespace zym::interpreter
