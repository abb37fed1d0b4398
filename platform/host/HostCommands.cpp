// The command interpreter inside the launcher: the DOS shell's command
// lines and its interactive shell.
#include "platform/host/HostCommands.h"

#include <cstdio>

#include "interpreter/DosBox.h"
#include "interpreter/Drives.h"
#include "interpreter/Interpreter.h"
#include "interpreter/Processes.h"
#include "platform/Machine.h"
#include "platform/common/CodePage437.h"
#include "platform/host/HostDrives.h"
#include "platform/host/HostState.h"
#include "platform/host/HostTerminal.h"
#include "platform/host/HostWindow.h"

namespace machine {
namespace {

zym::interpreter::DosMachine g_dos;

zym::interpreter::Interpreter InterpreterOverOurDrives() {
  zym::interpreter::Interpreter in;
  in.drives = host::Drives();
  in.shell = zym::interpreter::UserShell();
  in.dos = g_dos;
  in.insideLauncher = true;
  return in;
}

// A DOSBox prompt on the launcher's drives, the line the launcher printed
// last (its banner) above it. False, said, when DOSBox could not run it.
bool RunDosBoxShell(int directoryFd) {
  zym::interpreter::DosBoxShows shows;
  const host::TextLine& banner = host::State().lastTextLine;
  shows.bannerLine = banner.text;
  shows.bannerColour = host::AnsiColour(banner.foreground);
  std::string problem =
      zym::interpreter::RunInDosBox(g_dos, host::Drives(), directoryFd, shows);
  if (problem.empty()) return true;
  std::fprintf(stderr, "zymmenu: the DOS shell: %s; your shell opens instead\n",
               Cp437ToUtf8(problem).c_str());
  return false;
}

// Whatever the command did to the terminal, text goes on in the colours
// the launcher set.
void RestoreTextColours() {
  host::HostState& s = host::State();
  if (s.mode == host::DisplayMode::Text)
    host::TerminalSetColours(s.textForeground, s.textBackground);
}

}  // namespace

void DosRunCommand(const std::string& commandLine) {
  host::HideWindowIfPending();
  zym::interpreter::Interpreter in = InterpreterOverOurDrives();
  host::TerminalRestore();
  zym::interpreter::ExecuteLine(&in, commandLine);
  std::fflush(stdout);
  host::Drives() = in.drives;
  RestoreTextColours();
}

void DosStartShell() {
  host::HideWindowIfPending();
  host::TerminalRestore();
  // The shell starts in the directory checked here, by its descriptor.
  zym::interpreter::HostDirectory directory =
      zym::interpreter::OpenCurrentHostDirectory(host::Drives());
  if (!g_dos.shellInDosBox || !RunDosBoxShell(directory.fd()))
    zym::interpreter::RunInteractiveShell(zym::interpreter::UserShell(), directory.fd());
  RestoreTextColours();
}

namespace host {

void UseDosMachine(const zym::interpreter::DosMachine& dos) { g_dos = dos; }

}  // namespace host
}  // namespace machine
