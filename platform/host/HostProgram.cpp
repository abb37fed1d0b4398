// The launcher as a host process: start-up of terminal, signals and
// display, the end on a signal, and DosEndProgram.
#include "platform/host/HostProgram.h"

#include <signal.h>
#include <unistd.h>

#include "platform/Machine.h"
#include "platform/host/HostDrives.h"
#include "platform/host/HostTerminal.h"
#include "platform/host/HostWindow.h"

namespace machine::host {
namespace {

bool g_ended = false;

// A signal ends the launcher at once and abnormally, so the interpreter
// runs no stale line of the script. Nothing is left half-written: a record
// is one write, and the script only replaces the old one when it is closed
// whole.
void EndOnSignal(int signo) {
  TerminalRestore();
  for (const DosOpenFile& f : Files().files)
    if (f.open && f.text && !f.tempPath.empty()) unlink(f.tempPath.c_str());
  signal(signo, SIG_DFL);
  raise(signo);
}

}  // namespace

bool StartHost() {
  TerminalStart();
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  sigemptyset(&action.sa_mask);
  for (int signo : {SIGINT, SIGTERM, SIGHUP}) sigaction(signo, &action, nullptr);
  return StartVideo();
}

bool ProgramEnded() { return g_ended; }

}  // namespace machine::host

namespace machine {

void DosEndProgram() {
  host::g_ended = true;
  host::TerminalResetColours();
  host::TerminalRestore();
}

}  // namespace machine
