// The command interpreter inside the launcher: the DOS shell's command
// lines and its interactive shell.
#include <cstdio>

#include "interpreter/Drives.h"
#include "interpreter/Interpreter.h"
#include "interpreter/Processes.h"
#include "platform/Machine.h"
#include "platform/host/HostDrives.h"
#include "platform/host/HostState.h"
#include "platform/host/HostTerminal.h"
#include "platform/host/HostWindow.h"

namespace machine {
namespace {

zym::interpreter::Interpreter InterpreterOverOurDrives() {
  zym::interpreter::Interpreter in;
  in.drives = host::Drives();
  in.shell = zym::interpreter::UserShell();
  in.insideLauncher = true;
  return in;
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
  std::string directory = zym::interpreter::CurrentHostDirectory(host::Drives());
  zym::interpreter::RunInteractiveShell(zym::interpreter::UserShell(), directory);
  RestoreTextColours();
}

}  // namespace machine
