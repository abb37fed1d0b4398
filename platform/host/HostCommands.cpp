// The launcher's DOS shell on the host: the terminal made ready for its
// command lines and its interactive shell, which the session above runs on
// its own drives.
#include "platform/Machine.h"
#include "platform/host/HostState.h"
#include "platform/host/HostTerminal.h"
#include "platform/host/HostWindow.h"
#include "platform/host/SessionAbove.h"

namespace machine {
namespace {

// The terminal is the command's: the window goes, the terminal's modes are
// as the user had them.
void HandOverTerminal() {
  host::HideWindowIfPending();
  host::TerminalRestore();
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
  HandOverTerminal();
  if (host::Above().runCommand) host::Above().runCommand(commandLine);
  RestoreTextColours();
}

void DosStartShell() {
  HandOverTerminal();
  const host::TextLine& banner = host::State().lastTextLine;
  if (host::Above().startShell)
    host::Above().startShell({banner.text, host::AnsiColour(banner.foreground)});
  RestoreTextColours();
}

}  // namespace machine
