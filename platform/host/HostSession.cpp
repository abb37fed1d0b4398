// The host machine's session inside zymmenu: the signals that end it, and
// the machine made fresh for each run of the launcher.
#include "platform/host/HostSession.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/Machine.h"
#include "platform/host/DisplayLibraries.h"
#include "platform/host/HostDrives.h"
#include "platform/host/HostEvents.h"
#include "platform/host/HostSound.h"
#include "platform/host/HostState.h"
#include "platform/host/HostTemporaries.h"
#include "platform/host/HostTerminal.h"
#include "platform/host/HostWindow.h"
#include "platform/host/LostDisplay.h"
#include "platform/host/SessionAbove.h"

namespace machine::host {
namespace {

bool g_ended = false;
bool g_sessionEnded = false;
enum class DisplayState { NotOpened, Open, Missing };
DisplayState g_display = DisplayState::NotOpened;

// Signals that end zymmenu from outside, and the faults of a crash.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kHighestSignal = 64;
// What the handlers read: plain values that no destructor frees, valid
// from a signal at any moment of the process's life.
struct sigaction g_previous[kHighestSignal + 1];
pthread_t g_sessionThread;

void Say(const char* text) {
  ssize_t ignored = write(STDERR_FILENO, text, std::strlen(text));
  (void)ignored;
}

// "zymmenu: ended by signal 15; the rest of ZYMMENU.BAT is not run", from
// a signal handler: no allocation, no stdio.
void SayEndedBy(int signo, bool crash) {
  char number[4] = {};
  int n = 0;
  if (signo >= 10) number[n++] = static_cast<char>('0' + signo / 10);
  number[n] = static_cast<char>('0' + signo % 10);
  Say(crash ? "zymmenu: the menu crashed (signal " : "zymmenu: ended by signal ");
  Say(number);
  Say(crash ? "); the rest of ZYMMENU.BAT is not run\n" : "; the rest of ZYMMENU.BAT is not run\n");
}

bool IsCrash(int signo) {
  for (int s : kCrashSignals)
    if (s == signo) return true;
  return false;
}

// The session ends at once, from a signal handler too. Nothing is left
// half-written: a record is one write, and the script only replaces the
// old one when it is closed whole, so a script still being written is
// dropped.
void EndSession() {
  if (Above().endChildOnSignal) Above().endChildOnSignal();
  TerminalRestore();
  TerminalResetColours();
  RemoveNotedTemporaries();
}

void EndOnSignal(int signo) {
  // An ending signal is handled by the session's thread, which holds it
  // off while it notes a temporary or a child; another thread that got it
  // passes it on.
  if (!IsCrash(signo) && !pthread_equal(pthread_self(), g_sessionThread)) {
    int savedErrno = errno;
    pthread_kill(g_sessionThread, signo);
    errno = savedErrno;
    return;
  }
  EndSession();
  SayEndedBy(signo, IsCrash(signo));
  // The previous handler (the default, or a sanitizer's report) finishes.
  sigaction(signo, &g_previous[signo], nullptr);
  raise(signo);
}

// The X server went away (killed, the display closed, a forwarding
// dropped): the session ends as by a signal, with the status of a missing
// display, and without the destructors and exit handlers of a normal end.
[[noreturn]] void EndOnLostDisplay(const char* display) {
  sigset_t ignored;
  BlockEndingSignals(&ignored);
  EndSession();
  Say("zymmenu: the display ");
  Say(display);
  Say(" went away; the rest of ZYMMENU.BAT is not run\n");
  _exit(Above().lostDisplayStatus);
}

void RestorePreviousHandlers() {
  for (int signo : kEndingSignals) sigaction(signo, &g_previous[signo], nullptr);
  for (int signo : kCrashSignals) sigaction(signo, &g_previous[signo], nullptr);
}

void StayOnStopKey(int) {}

}  // namespace

void BlockEndingSignals(sigset_t* saved) {
  sigset_t ending;
  sigemptyset(&ending);
  for (int signo : kEndingSignals) sigaddset(&ending, signo);
  pthread_sigmask(SIG_BLOCK, &ending, saved);
}

void StartHostSession() {
  TerminalStart();
  g_sessionThread = pthread_self();
  struct sigaction action {};
  action.sa_handler = EndOnSignal;
  sigemptyset(&action.sa_mask);
  for (int signo : kEndingSignals) sigaddset(&action.sa_mask, signo);
  // An ending signal ignored by whoever started us (Ctrl+C for a job in
  // the background) stays ignored.
  for (int signo : kEndingSignals) {
    sigaction(signo, nullptr, &g_previous[signo]);
    if (g_previous[signo].sa_handler != SIG_IGN) sigaction(signo, &action, nullptr);
  }
  for (int signo : kCrashSignals) sigaction(signo, &action, &g_previous[signo]);
  // Ctrl+Z at the terminal would stop zymmenu with its window frozen, and
  // nothing in the menu could bring it back. A program it starts gets the
  // signal's default again (exec resets a handler).
  struct sigaction stay {};
  stay.sa_handler = StayOnStopKey;
  sigemptyset(&stay.sa_mask);
  sigaction(SIGTSTP, &stay, nullptr);
  // An exit() from elsewhere (a library's) ends the session's handling too.
  std::atexit(RestorePreviousHandlers);
}

void EndHostSession() { RestorePreviousHandlers(); }

void OpenDisplay(bool fourByThree, bool fullScreen) {
  if (g_display != DisplayState::NotOpened) return;
  // Without its libraries (said as they fail) there is no display.
  if (!LoadDisplayLibraries()) {
    g_display = DisplayState::Missing;
    return;
  }
  EndSessionOnLostDisplay(EndOnLostDisplay);
  ShowAtFourByThree(fourByThree);
  ShowInFullScreenFirst(fullScreen);
  g_display = StartVideo() ? DisplayState::Open : DisplayState::Missing;
  if (g_display == DisplayState::Open) PrepareWindow();
}

bool BeginLauncherRun(DosDriveTable* drives) {
  if (g_display != DisplayState::Open) {
    std::string reason = VideoFailure().empty() ? "no X or Wayland session" : VideoFailure();
    Say(("zymmenu: no display to open the menu's window on (" + reason + ")\n").c_str());
    return false;
  }
  DosAbandonAllFiles();
  UseDrives(drives);
  HostState& s = State();
  s.mode = DisplayMode::Text;
  s.keys.clear();
  ForgetCloseRequest(&s.close);
  s.textForeground = 7;
  s.textBackground = 0;
  MouseResetDriver(&s.mouse);
  // A button still held is the click that ended the previous run (a quick
  // program returns within a click's length): it must not also click in
  // this one. The next press counts.
  s.mouse.buttons = 0;
  ForgetPolls();
  ClearSound();
  g_ended = false;
  g_sessionEnded = false;
  return true;
}

bool EndLauncherRun() {
  DosAbandonAllFiles();
  UseDrives(nullptr);
  State().mode = DisplayMode::Text;
  HideWindowWhenTerminalIsUsed();
  TerminalResetColours();
  TerminalRestore();
  return g_ended;
}

bool SessionEnded() { return g_sessionEnded; }

void TerminalInUse() { HideWindowIfPending(); }

bool WindowInFullScreen() { return WindowIsFullScreen(); }

}  // namespace machine::host

namespace machine {

void DosEndProgram() {
  host::g_ended = true;
  host::TerminalResetColours();
  host::TerminalRestore();
}

void DosEndSession() {
  host::g_sessionEnded = true;
  DosEndProgram();
}

}  // namespace machine
