// The keyboard and the waits: the window's keys in graphics mode, the
// terminal's in text mode.
#include "platform/Machine.h"
#include "platform/host/HostEvents.h"
#include "platform/host/HostState.h"
#include "platform/host/HostTerminal.h"

namespace machine {
namespace {

// The key at the front of the buffer, without taking it.
std::string PeekKey() {
  host::HostState& s = host::State();
  if (s.keys.empty() && s.mode == host::DisplayMode::Text) {
    std::string key = host::TerminalReadKey();
    if (!key.empty()) host::PushKey(key);
  }
  return s.keys.empty() ? "" : s.keys.front();
}

std::string TakeKey() {
  host::HostState& s = host::State();
  std::string key = s.keys.front();
  s.keys.pop_front();
  return key;
}

std::string CloseAnswer() { return host::State().close.waiting ? "close" : ""; }

// Waits up to `seconds` for a key and takes it; with `closed`, a close
// request ends the wait too (taken, and *closed says so).
std::string WaitForKey(double seconds, bool* closed) {
  double end = host::MonotonicSeconds() + seconds;
  for (;;) {
    host::PumpEvents();
    // Taken without the poll's sleep: this wait sleeps on its own deadline.
    if (closed != nullptr && TakeCloseRequest(&host::State().close)) {
      *closed = true;
      return "";
    }
    if (!PeekKey().empty()) return TakeKey();
    double left = end - host::MonotonicSeconds();
    if (left <= 0) return "";
    host::SleepUntilInputOr(left);
  }
}

}  // namespace

std::string DosReadKey() {
  bool none = host::Poll(host::PollKind::Key, PeekKey).empty();
  if (DropUnaskedCloseRequest(&host::State().close, InputRead::Key)) DosBell();
  return none ? "" : TakeKey();
}

void DosWaitOrKey(double seconds) { WaitForKey(seconds, nullptr); }

std::string DosWaitForKeyOrClose(double seconds, bool* closed) {
  *closed = false;
  // The terminal's Ctrl+C is a key for this wait, not the end of zymmenu.
  host::TerminalTakeInterruptKeys(true);
  std::string key = WaitForKey(seconds, closed);
  host::TerminalTakeInterruptKeys(false);
  return key;
}

bool DosClosePending() {
  host::Poll(host::PollKind::Close, CloseAnswer);
  return CloseRequestWaits(&host::State().close);
}

bool DosCloseRequested() {
  host::Poll(host::PollKind::Close, CloseAnswer);
  return TakeCloseRequest(&host::State().close);
}

}  // namespace machine
