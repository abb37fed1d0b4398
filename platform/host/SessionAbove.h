// The session above the host machine: zymmenu's command interpreter, which
// holds DOS's drives and runs every program. The back end never includes
// it (the build's view of the host leaves it out); what the machine needs
// of it, it asks through these, registered once by zymmenu's main before
// the display opens.
#pragma once

#include <functional>
#include <string>

namespace machine::host {

// The line the launcher printed last in text mode (the DOS shell's
// banner), for a shell that clears the terminal to show again.
struct ShellBanner {
  std::string text;     // code page 437
  int ansiColour = -1;  // its ANSI colour number (0..15)
};

struct SessionAbove {
  // DosRunCommand: one command line, on the session's drives.
  std::function<void(const std::string& commandLine)> runCommand;
  // DosStartShell: the interactive shell, in the current directory of the
  // session's drives, until the user leaves it.
  std::function<void(const ShellBanner& banner)> startShell;
  // Called by the handlers of the signals that end the session: the child
  // the session runs goes too, and the terminal is given back as it was
  // before the child. Async-signal-safe.
  void (*endChildOnSignal)() = nullptr;
  // zymmenu's exit status when the display goes away.
  int lostDisplayStatus = 1;
};

// Called once, before OpenDisplay and StartHostSession. Without it the
// command lines and the shell do nothing.
void UseSessionAbove(SessionAbove above);

const SessionAbove& Above();

}  // namespace machine::host
